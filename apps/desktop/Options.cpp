#include "apps/desktop/Options.h"

#include "Classes/Download/DownloadSettings.h"

#include <charconv>
#include <fstream>

namespace {

constexpr int kMinWindowSide = 120;
constexpr int kMaxWindowSide = 16384;

template <class T> std::optional<T> wholeNumber(std::string_view text) {
    T value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<eng::Size> windowSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = wholeNumber<int>(std::string_view(text).substr(0, x));
    const std::optional<int> height = wholeNumber<int>(std::string_view(text).substr(x + 1));
    const auto fits = [](std::optional<int> side) {
        return side && *side >= kMinWindowSide && *side <= kMaxWindowSide;
    };
    if (!fits(width) || !fits(height)) {
        return std::nullopt;
    }
    return eng::Size(static_cast<float>(*width), static_cast<float>(*height));
}

} // namespace

std::optional<Options> OptionParser::parse(const std::vector<std::string>& args, std::string* error) {
    Options options;
    const auto fail = [error](std::string why) -> std::optional<Options> {
        *error = std::move(why);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        const bool takesValue = arg == "--data-dir" || arg == "--window" || arg == "--content-url" ||
                                arg == "--ca-bundle" || arg == "--seed" || arg == "--script" ||
                                arg == "--frame-stats";
        if (!takesValue) {
            return fail("unknown option '" + arg + "'");
        }
        if (i + 1 == args.size() || args[i + 1].empty()) {
            return fail(arg + " needs a value");
        }
        const std::string& value = args[++i];
        if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--window") {
            const std::optional<eng::Size> size = windowSize(value);
            if (!size) {
                return fail("--window takes WIDTHxHEIGHT in pixels, each from " +
                            std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) +
                            ", e.g. 1280x720 (not '" + value + "')");
            }
            options.window = *size;
        } else if (arg == "--content-url") {
            const std::optional<std::string> base = normaliseContentUrl(value);
            if (!base) {
                return fail("--content-url must be an https:// address (or a file:// folder), not '" + value +
                            "'");
            }
            options.contentUrl = *base;
        } else if (arg == "--ca-bundle") {
            if (!std::ifstream(value)) {
                return fail("--ca-bundle: cannot read '" + value + "'");
            }
            options.caBundle = value;
        } else if (arg == "--seed") {
            options.seed = wholeNumber<std::uint64_t>(value);
            if (!options.seed) {
                return fail("--seed takes a whole number, not '" + value + "'");
            }
        } else if (arg == "--frame-stats") {
            options.frameStats = value;
        } else {
            options.script = value;
        }
    }
    if (options.headless && options.script.empty() && !options.help) {
        return fail("--headless needs --script FILE: without a window nothing would ever happen");
    }
    return options;
}

const char* OptionParser::usage() {
    return "usage: slot [options]\n"
           "  --data-dir DIR     where the player's data and downloaded machines live\n"
           "                     (default: $XDG_DATA_HOME/slot, or ~/.local/share/slot)\n"
           "  --window WxH       window size in pixels (default 1136x640)\n"
           "  --content-url URL  where machine packs are downloaded from: an https:// address\n"
           "                     (default: the packs this build made, as a file:// folder)\n"
           "  --ca-bundle FILE   PEM certificates to trust for the content server instead of\n"
           "                     the system's\n"
           "  --headless         no window and no sound; needs --script\n"
           "  --seed N           the same random draws every run\n"
           "  --script FILE      play a scripted session (waits, taps, drags, screenshots, states)\n"
           "  --frame-stats FILE write the session's frame times (fps, percentiles, long frames)\n"
           "                     to FILE when the program ends\n"
           "  --help             this text\n";
}
