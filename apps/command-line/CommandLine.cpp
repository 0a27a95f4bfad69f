#include "apps/command-line/CommandLine.h"

#include <CLI/CLI.hpp>

namespace {

// CLI11 fills a flag's result with this when the flag is given bare.
constexpr const char* kBareFlag = "true";

} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& about)
    : app_(std::make_unique<CLI::App>(about, program)) {
    // Unknown words are kept, not thrown, so the error can name them in our words.
    app_->allow_extras();
    app_->set_help_flag();
    app_->add_flag("-h,--help", helpAsked_, "this text");
    app_->get_formatter()->column_width(22);
}

CommandLine::~CommandLine() = default;

void CommandLine::flag(const std::string& name, const std::string& help, bool& set) {
    flags_.push_back({name, app_->add_flag(name)->description(help), &set});
}

void CommandLine::option(const std::string& name, const std::string& valueName, const std::string& help,
                         Take take) {
    // Zero values are accepted here so that a missing one is reported as such, not as CLI11's mismatch.
    CLI::Option* option = app_->add_option(name, help)
                              ->type_name(valueName)
                              ->expected(0, 1)
                              ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    options_.push_back({name, option, std::move(take)});
}

void CommandLine::words(const std::string& valueName, const std::string& help,
                        std::vector<std::string>& into) {
    // CLI11 takes the first word (so the help shows one); the others are left over, in order.
    firstWord_ = app_->add_option(valueName, help)->type_name("");
    words_ = &into;
}

void CommandLine::footer(const std::string& text) {
    app_->footer(text);
}

bool CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    std::vector<std::string> lastFirst(args.rbegin(), args.rend()); // the order CLI11 reads
    try {
        app_->parse(lastFirst);
    } catch (const CLI::ParseError& problem) {
        error = problem.what();
        return false;
    }
    if (helpAsked_) {
        return true;
    }
    error = takeLeftOvers();
    if (error.empty()) {
        error = takeFlags();
    }
    if (error.empty()) {
        error = takeValues();
    }
    return error.empty();
}

std::string CommandLine::takeFlags() {
    for (const Flag& flag : flags_) {
        for (const std::string& value : flag.option->results()) {
            if (value != kBareFlag) {
                return flag.name + " takes no value";
            }
        }
        if (flag.option->count() > 0) {
            *flag.set = true;
        }
    }
    return "";
}

std::string CommandLine::takeValues() {
    for (const Declared& declared : options_) {
        if (declared.option->count() == 0) {
            continue;
        }
        const std::vector<std::string>& values = declared.option->results();
        if (values.empty() || values.back().empty()) {
            return declared.name + " needs a value";
        }
        if (std::string refused = declared.take(values.back()); !refused.empty()) {
            return refused;
        }
    }
    return "";
}

std::string CommandLine::takeLeftOvers() {
    if (words_) {
        *words_ = firstWord_->results();
    }
    bool optionsEnded = false;
    for (const std::string& word : app_->remaining()) {
        if (word == "--" && !optionsEnded) {
            optionsEnded = true; // the end of the options, itself no word
            continue;
        }
        if (!optionsEnded && word.size() > 1 && word.front() == '-') {
            return "unknown option '" + word.substr(0, word.find('=')) + "'";
        }
        if (!words_) {
            return "unexpected argument '" + word + "'";
        }
        words_->push_back(word);
    }
    return "";
}

std::string CommandLine::help() const {
    return app_->help();
}

std::string CommandLine::errorReport(const std::string& program, const std::string& error) {
    return program + ": " + error + "\nTry '" + program + " --help' for the list of options.\n";
}
