/*
 * Declares the command line in one place and uses it twice: to parse arguments into a
 * ViewerOptions and to print the help text. Value options write through references captured in
 * their handlers, so the options object must stay alive and in place while the line is in use.
 * Checks on a single value happen in its handler; checks between options run after parsing and are
 * skipped when help is asked for.
 */
#include "apps/slot-view/ViewerOptions.h"

#include "apps/command-line/CommandLine.h"

#include <charconv>
#include <cmath>

#ifndef SLOT_BUILD_ASSET_DIR
// Fallback for builds that define no folder; being relative, it is resolved against the working
// directory.
#define SLOT_BUILD_ASSET_DIR "assets"
#endif

namespace {

constexpr const char* kProgram = "slot-view";
constexpr const char* kAbout =
    "Shows a layout: a base name such as SymbolSheetCircus, or a path to a .layout.json file.";

std::optional<double> secondsOf(const std::string& text) {
    double value = 0;
    // The whole text must be a number: "2.5" passes, "2.5s" stops early and is refused, and empty
    // text gives an error. from_chars also reads "inf" and "nan", hence the isfinite test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<eng::Size> windowOf(const std::string& text) {
    int width = 0;
    int height = 0;
    const char* end = text.data() + text.size();
    const auto [x, e1] = std::from_chars(text.data(), end, width);
    // In "800x600" the first number stops at the x. The test for the end must come before *x is
    // read, since "800" leaves nothing there to look at.
    if (e1 != std::errc() || x == end || (*x != 'x' && *x != 'X')) {
        return std::nullopt;
    }
    const auto [last, e2] = std::from_chars(x + 1, end, height);
    // Both sides must lie in 16 to 16384 inclusive, which also rejects negative numbers, and
    // nothing may follow the height. "800x" fails because no digits are left.
    if (e2 != std::errc() || last != end || width < 16 || height < 16 || width > 16384 || height > 16384) {
        return std::nullopt;
    }
    return eng::Size(static_cast<float>(width), static_cast<float>(height));
}

// Takes an option's value as it is into `field`.
CommandLine::Take text(std::string& field) {
    // An empty string means the value was accepted; any other text is the error to show, as in the
    // handlers below.
    return [&field](const std::string& value) {
        field = value;
        return std::string();
    };
}

// Every option of slot-view, once: its help line and where its value goes.
void declare(CommandLine& line, ViewerOptions& options, std::vector<std::string>& layouts) {
    line.option("--assets", "DIR",
                "the asset folder; every folder under it is searched (default: this build's)",
                text(options.assetDir));
    line.option("--window", "WxH", "window size in pixels (default 1136x640)",
                [&options](const std::string& value) -> std::string {
                    const std::optional<eng::Size> size = windowOf(value);
                    if (!size) {
                        return "--window wants WIDTHxHEIGHT in pixels, got '" + value + "'";
                    }
                    // Stored only after the check, so a refused value leaves the default in place.
                    options.window = *size;
                    return "";
                });
    line.option("--play", "NAME", "play the timeline NAME", text(options.timeline));
    line.flag("--list", "print the layout's members, handlers and timelines, and exit", options.list);
    line.option("--screenshot", "PATH", "draw without a window, write a PNG and exit",
                text(options.screenshot));
    line.option("--wait", "S", "seconds of game time before the screenshot (default 0)",
                [&options](const std::string& value) -> std::string {
                    const std::optional<double> seconds = secondsOf(value);
                    if (!seconds) {
                        return "--wait wants seconds, got '" + value + "'";
                    }
                    options.wait = *seconds;
                    return "";
                });
    line.option("--script", "FILE", "run a scripted session", text(options.script));
    line.flag("--headless", "no window (for --script)", options.headless);
    line.words("LAYOUT", "the layout to show", layouts);
}

// What the options cannot do together, or "".
std::string conflicts(const ViewerOptions& options, const std::vector<std::string>& layouts) {
    // The first conflict found is the one reported. Counting layouts first also means that a
    // caller who gets "" has exactly one.
    if (layouts.empty()) {
        return "which layout?";
    }
    if (layouts.size() > 1) {
        return "one layout at a time (got '" + layouts[0] + "' and '" + layouts[1] + "')";
    }
    // --list is let through because its output is text and needs no window.
    if (options.headless && options.screenshot.empty() && options.script.empty() && !options.list) {
        return "--headless shows nothing: give it --script or --screenshot";
    }
    if (!options.screenshot.empty() && !options.script.empty()) {
        return "--screenshot and --script do not go together (a script takes its own screenshots)";
    }
    return "";
}

} // namespace

std::string ViewerOptions::usage() {
    // Declaring needs somewhere for values to go, but no arguments are parsed here, so these two
    // are thrown away.
    ViewerOptions unused;
    std::vector<std::string> layouts;
    CommandLine line(kProgram, kAbout);
    declare(line, unused, layouts);
    return line.help();
}

std::optional<ViewerOptions> ViewerOptions::parse(const std::vector<std::string>& args, std::string& error) {
    ViewerOptions options;
    // Set before parsing so that --assets can replace it.
    options.assetDir = SLOT_BUILD_ASSET_DIR;
    std::vector<std::string> layouts;
    CommandLine line(kProgram, kAbout);
    declare(line, options, layouts);
    if (!line.parse(args, error)) {
        return std::nullopt;
    }
    options.help = line.helpAsked();
    // Must come before the conflict check, or --help without a layout would be refused.
    if (options.help) {
        return options;
    }
    // Also leaves error empty on success.
    error = conflicts(options, layouts);
    if (!error.empty()) {
        return std::nullopt;
    }
    // Never empty here: conflicts has turned away anything but one layout.
    options.layout = layouts.front();
    return options;
}
