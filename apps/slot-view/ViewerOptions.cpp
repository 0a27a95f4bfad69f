#include "apps/slot-view/ViewerOptions.h"

#include <charconv>
#include <cmath>

#ifndef SLOT_BUILD_ASSET_DIR
#define SLOT_BUILD_ASSET_DIR "assets"
#endif

namespace {

std::optional<double> secondsOf(const std::string& text) {
    double value = 0;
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
    if (e1 != std::errc() || x == end || (*x != 'x' && *x != 'X')) {
        return std::nullopt;
    }
    const auto [last, e2] = std::from_chars(x + 1, end, height);
    if (e2 != std::errc() || last != end || width < 16 || height < 16 || width > 16384 || height > 16384) {
        return std::nullopt;
    }
    return eng::Size(static_cast<float>(width), static_cast<float>(height));
}

// The field an option with a text value fills, or null.
std::string ViewerOptions::*textOption(const std::string& arg) {
    static const std::pair<const char*, std::string ViewerOptions::*> kOptions[] = {
        {"--assets", &ViewerOptions::assetDir},
        {"--play", &ViewerOptions::timeline},
        {"--screenshot", &ViewerOptions::screenshot},
        {"--script", &ViewerOptions::script},
    };
    for (const auto& [name, field] : kOptions) {
        if (arg == name) {
            return field;
        }
    }
    return nullptr;
}

} // namespace

const char* ViewerOptions::usage() {
    return "usage: slot-view [options] LAYOUT\n"
           "Shows a layout: a base name such as SymbolSheetCircus, or a path to a .layout.json file.\n"
           "  --assets DIR       the asset folder; every folder under it is searched (default: this "
           "build's)\n"
           "  --window WxH       window size in pixels (default 1136x640)\n"
           "  --play NAME        play the timeline NAME\n"
           "  --list             print the layout's members, handlers and timelines, and exit\n"
           "  --screenshot PATH  draw without a window, write a PNG and exit\n"
           "  --wait S           seconds of game time before the screenshot (default 0)\n"
           "  --script FILE      run a scripted session\n"
           "  --headless         no window (for --script)\n"
           "  --help             this text\n";
}

std::optional<ViewerOptions> ViewerOptions::parse(const std::vector<std::string>& args, std::string& error) {
    ViewerOptions options;
    options.assetDir = SLOT_BUILD_ASSET_DIR;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (std::string ViewerOptions::*field = textOption(arg)) {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            options.*field = *text;
        } else if (arg == "--window" || arg == "--wait") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            if (arg == "--window") {
                const auto size = windowOf(*text);
                if (!size) {
                    error = "--window wants WIDTHxHEIGHT in pixels, got '" + *text + "'";
                    return std::nullopt;
                }
                options.window = *size;
            } else {
                const auto seconds = secondsOf(*text);
                if (!seconds) {
                    error = "--wait wants seconds, got '" + *text + "'";
                    return std::nullopt;
                }
                options.wait = *seconds;
            }
        } else if (arg.starts_with("-")) {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (options.layout.empty()) {
            options.layout = arg;
        } else {
            error = "one layout at a time (got '" + options.layout + "' and '" + arg + "')";
            return std::nullopt;
        }
    }
    if (options.layout.empty() && !options.help) {
        error = "which layout?";
        return std::nullopt;
    }
    if (options.headless && options.screenshot.empty() && options.script.empty() && !options.list) {
        error = "--headless shows nothing: give it --script or --screenshot";
        return std::nullopt;
    }
    if (!options.screenshot.empty() && !options.script.empty()) {
        error = "--screenshot and --script do not go together (a script takes its own screenshots)";
        return std::nullopt;
    }
    return options;
}
