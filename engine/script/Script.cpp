/*
 * Turns script text into a list of checked commands, driven by one table. Script::load reads a
 * file and hands its text to Script::parse, which cuts it into lines and words; commandOf finds
 * the table row for the first word and checks the rest against it. The first bad line ends the
 * parse with no script at all, so a caller never holds half of one. Words are views into the text,
 * while the finished commands own copies.
 */
#include "engine/script/Script.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

using Kind = ScriptCommand::Kind;

// The word some commands take before their numbers.
enum class Word { None, Text, Key };

// One row of the command table. Arguments are read in a fixed order: the word, then the numbers,
// then the tag. The field numbers counts neither the word nor the tag, so hold-key has 1 although
// it takes two arguments.
struct Grammar {
    std::string_view name;
    Kind kind;
    std::string_view arguments; // as the error message shows them
    int numbers;                // numeric arguments
    bool lastIsDuration;        // the last number is a time in seconds (never negative)
    Word word;                  // one word before the numbers: a NAME or PATH, or a KEY
    bool optionalTag;           // tap-node's TAG
};

// ScriptRunner::execute reads a command's numbers by index without checking, so these counts must
// cover what it reads: drag uses index 4 and needs 5.
constexpr Grammar kGrammar[] = {
    {"wait", Kind::Wait, "S", 1, true, Word::None, false},
    {"tap", Kind::Tap, "X Y", 2, false, Word::None, false},
    {"press", Kind::Press, "X Y", 2, false, Word::None, false},
    {"move", Kind::Move, "X Y", 2, false, Word::None, false},
    {"release", Kind::Release, "X Y", 2, false, Word::None, false},
    {"hold", Kind::Hold, "X Y S", 3, true, Word::None, false},
    {"drag", Kind::Drag, "X1 Y1 X2 Y2 S", 5, true, Word::None, false},
    {"tap-node", Kind::TapNode, "NAME [TAG]", 0, false, Word::Text, true},
    {"key", Kind::Key, "KEY", 0, false, Word::Key, false},
    {"key-down", Kind::KeyDown, "KEY", 0, false, Word::Key, false},
    {"key-up", Kind::KeyUp, "KEY", 0, false, Word::Key, false},
    {"hold-key", Kind::HoldKey, "KEY S", 1, true, Word::Key, false},
    {"screenshot", Kind::Screenshot, "PATH", 0, false, Word::Text, false},
    {"state", Kind::State, "PATH", 0, false, Word::Text, false},
    {"quit", Kind::Quit, "", 0, false, Word::None, false},
};

// Splits a line at blanks. There is no quoting, so a path with a space becomes two words. A #
// inside a word is kept: a#b is one word. The carriage return counts as a blank, which lets files
// with CRLF line ends parse.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        if (i == line.size() || line[i] == '#') {
            break;
        }
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number: 12px stops early and is refused. from_chars also accepts inf
// and nan, so finiteness is tested apart; an infinite wait would never reach its end.
std::optional<double> numberOf(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A fraction such as 3.0 is refused because parsing stops at the point; a value too large for int
// comes back as an error.
std::optional<int> integerOf(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// The command of one line's words, or the reason it is bad.
std::optional<ScriptCommand> commandOf(const std::vector<std::string_view>& words, std::string& problem) {
    const Grammar* grammar = nullptr;
    for (const Grammar& g : kGrammar) {
        if (g.name == words[0]) {
            grammar = &g;
        }
    }
    if (!grammar) {
        problem = "unknown command '" + std::string(words[0]) + "'";
        return std::nullopt;
    }
    const size_t given = words.size() - 1;
    const size_t wanted = static_cast<size_t>(grammar->numbers) + (grammar->word == Word::None ? 0 : 1);
    // tap-node has one word and no numbers, so it wants 1 argument and passes with 1 or 2. Past
    // this check the reads of words below stay in range.
    if (given != wanted && !(grammar->optionalTag && given == wanted + 1)) {
        problem = std::string(grammar->name) + " takes " +
                  (grammar->arguments.empty() ? "no arguments" : std::string(grammar->arguments));
        return std::nullopt;
    }
    ScriptCommand command;
    command.kind = grammar->kind;
    size_t next = 1;
    if (grammar->word != Word::None) {
        command.text = words[next++];
    }
    // Resolved while parsing, so that the runner can dereference the key of a key command without
    // a test.
    if (grammar->word == Word::Key) {
        command.key = keyNamed(command.text);
        if (!command.key) {
            problem = std::string(grammar->name) + ": no key called '" + command.text +
                      "' (the keys: " + keyNames() + ")";
            return std::nullopt;
        }
    }
    for (int i = 0; i < grammar->numbers; ++i, ++next) {
        const std::optional<double> value = numberOf(words[next]);
        if (!value) {
            problem = std::string(grammar->name) + ": '" + std::string(words[next]) + "' is not a number";
            return std::nullopt;
        }
        // In hold X Y S only index 2 is a time, so negative coordinates pass, and so does a time
        // of zero.
        if (grammar->lastIsDuration && i == grammar->numbers - 1 && *value < 0) {
            problem = std::string(grammar->name) + ": a time cannot be negative";
            return std::nullopt;
        }
        command.numbers.push_back(*value);
    }
    if (next < words.size()) {
        command.tag = integerOf(words[next]);
        if (!command.tag) {
            problem =
                std::string(grammar->name) + ": '" + std::string(words[next]) + "' is not a whole number";
            return std::nullopt;
        }
    }
    return command;
}

} // namespace

std::optional<Script> Script::parse(std::string_view text, const std::string& source) {
    Script script;
    script.source_ = source;
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank lines are skipped, so messages give the line's place in the file.
        ++lineNumber;
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Adding 1 to npos wraps to 0, which would yield the
        // same text again and loop forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::vector<std::string_view> words = wordsOf(line);
        if (words.empty()) {
            continue;
        }
        std::string problem;
        std::optional<ScriptCommand> command = commandOf(words, problem);
        if (!command) {
            logf(LogLevel::Error, "script", "%s:%d: %s", source.c_str(), lineNumber, problem.c_str());
            return std::nullopt;
        }
        command->line = lineNumber;
        script.commands_.push_back(std::move(*command));
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path) {
    std::error_code error;
    std::ifstream file;
    // On some systems a directory can be opened as a stream and would read as an empty, valid
    // script. The error_code overload reports failure without throwing.
    if (std::filesystem::is_regular_file(path, error)) {
        file.open(path, std::ios::binary);
    }
    if (!file.is_open()) {
        logf(LogLevel::Error, "script", "%s: cannot read the script", path.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path);
}

} // namespace eng
