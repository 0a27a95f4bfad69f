/*
 * Turns the command line into an Options value, or into one line of error text. declare() ties
 * each option to a callback that checks the value and stores it, and both parse() and usage()
 * build their CommandLine through it, so the help lists just what the parser accepts. Checks on a
 * single value sit in the callbacks; the one rule that joins two options waits until the whole
 * line has been read.
 */
#include "apps/desktop/Options.h"

#include "Classes/Download/DownloadSettings.h"
#include "apps/command-line/CommandLine.h"

#include <charconv>
#include <fstream>

namespace {

constexpr const char* kProgram = "slot";
constexpr const char* kAbout = "Slot: eight slot machines, free to play.";
// Both limits are themselves allowed, and they hold for each side separately.
constexpr int kMinWindowSide = 120;
constexpr int kMaxWindowSide = 16384;

// Accepts the text only if all of it is one decimal number that fits T. "12" gives 12; "12x" stops
// early at the x and gives nothing, as do an empty text, a leading space or plus sign, and a
// number too large for T. A minus sign is refused when T is unsigned.
template <class T> std::optional<T> wholeNumber(std::string_view text) {
    T value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first small x: "1280x720" becomes "1280" and "720". In "1280x720x2" the second
// part is "720x2", which wholeNumber() refuses, and "x720" fails on its empty width.
std::optional<eng::Size> windowSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = wholeNumber<int>(std::string_view(text).substr(0, x));
    const std::optional<int> height = wholeNumber<int>(std::string_view(text).substr(x + 1));
    const auto fits = [](std::optional<int> side) {
        // The optional is tested before it is read, so a side that did not parse simply does not
        // fit.
        return side && *side >= kMinWindowSide && *side <= kMaxWindowSide;
    };
    if (!fits(width) || !fits(height)) {
        return std::nullopt;
    }
    // Sides up to kMaxWindowSide are held exactly by a float, so the conversion loses nothing.
    return eng::Size(static_cast<float>(*width), static_cast<float>(*height));
}

// Every option of `slot`, once: its help line and where its value goes.
void declare(CommandLine& line, Options& options) {
    // A callback answers with an empty string when it took the value, and otherwise with the error
    // to show. The callbacks hold a reference to options, so options must outlive line.
    line.option("--data-dir", "DIR",
                "where the player's data and downloaded machines live\n"
                "(default: $XDG_DATA_HOME/slot, or ~/.local/share/slot)",
                [&options](const std::string& value) {
                    options.dataDir = value;
                    return std::string();
                });
    line.option("--window", "WxH", "window size in pixels (default 1136x640)",
                [&options](const std::string& value) -> std::string {
                    const std::optional<eng::Size> size = windowSize(value);
                    if (!size) {
                        return "--window takes WIDTHxHEIGHT in pixels, each from " +
                               std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) +
                               ", e.g. 1280x720 (not '" + value + "')";
                    }
                    options.window = *size;
                    return "";
                });
    line.option("--content-url", "URL",
                "where machine packs are downloaded from: an https:// address\n"
                "(default: the packs this build made, as a file:// folder)",
                [&options](const std::string& value) -> std::string {
                    const std::optional<std::string> base = normaliseContentUrl(value);
                    if (!base) {
                        return "--content-url must be an https:// address (or a file:// folder), not '" +
                               value + "'";
                    }
                    // The normalised form is kept, not the text as typed.
                    options.contentUrl = *base;
                    return "";
                });
    line.option("--ca-bundle", "FILE",
                "PEM certificates to trust for the content server instead of\nthe system's",
                [&options](const std::string& value) -> std::string {
                    // Opened only to find out now whether the file can be read; its contents are
                    // not looked at here.
                    if (!std::ifstream(value)) {
                        return "--ca-bundle: cannot read '" + value + "'";
                    }
                    options.caBundle = value;
                    return "";
                });
    line.flag("--headless", "no window and no sound; needs --script", options.headless);
    line.option("--seed", "N", "the same random draws every run",
                [&options](const std::string& value) -> std::string {
                    // The test asks whether a number was read, not whether it is nonzero, so 0 is
                    // a valid seed. "-1" is refused, as the type is unsigned.
                    options.seed = wholeNumber<std::uint64_t>(value);
                    return options.seed ? "" : "--seed takes a whole number, not '" + value + "'";
                });
    line.option("--script", "FILE", "play a scripted session (waits, taps, drags, keys, screenshots, states)",
                [&options](const std::string& value) {
                    options.script = value;
                    return std::string();
                });
    line.option(
        "--frame-stats", "FILE",
        "write the session's frame times (fps, percentiles, long frames) to FILE when the program ends",
        [&options](const std::string& value) {
            options.frameStats = value;
            return std::string();
        });
    line.footer("Keys in the window:\n"
                "  Space   the spin button on a machine: tap it to spin, hold it a second for auto-spin\n"
                "  Escape  back to the lobby from a machine; in a pop-up, its close button\n"
                "  Enter   in a pop-up, its confirm button (START, DONE, CONTINUE, SPIN, COLLECT)\n"
                "  Up, Right / Down, Left  raise / lower the bet on a machine\n"
                "  F2      the comfort settings (volumes, reduced motion, larger amounts,\n"
                "          left-handed layout, play-time reminder)");
}

} // namespace

std::optional<Options> OptionParser::parse(const std::vector<std::string>& args, std::string* error) {
    Options options;
    CommandLine line(kProgram, kAbout);
    declare(line, options);
    if (!line.parse(args, *error)) {
        return std::nullopt;
    }
    options.help = line.helpAsked();
    // Checked after the whole line is read because --headless and --script may come in either
    // order. An empty script name counts as none, and --help lifts the rule.
    if (options.headless && options.script.empty() && !options.help) {
        *error = "--headless needs --script FILE: without a window nothing would ever happen";
        return std::nullopt;
    }
    return options;
}

std::string OptionParser::usage() {
    // Only gives the callbacks something to refer to; no arguments are parsed here, so it keeps
    // its defaults.
    Options unused;
    CommandLine line(kProgram, kAbout);
    declare(line, unused);
    return line.help();
}
