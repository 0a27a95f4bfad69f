#pragma once
// CommandLine: the conventions the programs' command lines share, over CLI11.
//
//   --name VALUE and --name=VALUE alike, options in any order; a repeated option: the last one counts;
//   -h / --help asks for the help text and nothing else is checked then; `--` ends the options.
//   Every error is one line in the program's own words: "unknown option '--speed'", "--window needs a
//   value", or what the option's own check answered. errorReport adds the hint to run --help; only
//   --help prints the whole list.
//
// Each option is declared once, with its help line and what to do with its value: `take` stores it and
// answers "" when it is fine, or why it is refused (a whole line, naming the option).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

class CommandLine {
public:
    using Take = std::function<std::string(const std::string& value)>;

    // `about`: the first line of the help text.
    CommandLine(const std::string& program, const std::string& about);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    void flag(const std::string& name, const std::string& help, bool& set);
    void option(const std::string& name, const std::string& valueName, const std::string& help, Take take);
    // The words that are not options, in order (`valueName` is what the help calls one). Without this a
    // word is refused.
    void words(const std::string& valueName, const std::string& help, std::vector<std::string>& into);
    // Lines after the options in the help text.
    void footer(const std::string& text);

    // False, with `error` set to one line, when the arguments are wrong.
    bool parse(const std::vector<std::string>& args, std::string& error);
    bool helpAsked() const { return helpAsked_; }
    std::string help() const;

    // What a program prints on standard error for a wrong command line: its error, and where to look.
    static std::string errorReport(const std::string& program, const std::string& error);

private:
    struct Declared {
        std::string name;
        CLI::Option* option;
        Take take;
    };
    struct Flag {
        std::string name;
        CLI::Option* option;
        bool* set;
    };
    // Each answers "" or the error.
    std::string takeLeftOvers();
    std::string takeFlags();
    std::string takeValues();

    std::unique_ptr<CLI::App> app_;
    std::vector<Declared> options_;
    std::vector<Flag> flags_;
    CLI::Option* firstWord_ = nullptr;
    std::vector<std::string>* words_ = nullptr;
    bool helpAsked_ = false;
};
