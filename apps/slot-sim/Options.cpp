#include "apps/slot-sim/Options.h"

#include "Classes/Rules/Bet.h"

#include <charconv>
#include <thread>

namespace {
// The whole of `text` as a number from `low` to `high`.
template <typename T> bool parseNumber(const std::string& text, T low, T high, T* value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, *value);
    return error == std::errc() && stop == end && *value >= low && *value <= high;
}
} // namespace

const char* OptionParser::usage() {
    return "usage: slot-sim [--theme NAME|all] [--spins N] [--bet-step K] [--threads T] [--seed S] [--json]\n"
           "  --theme     a theme name (GoldenDragon_v2, Richbaby, Circus, Meow, Pharaoh, Tarzan,\n"
           "              LittleRidingHood) or all (default)\n"
           "  --spins     paid spins per theme (default 1000000)\n"
           "  --bet-step  bet step 0 to 10 (default 0)\n"
           "  --threads   worker threads (default: one per core)\n"
           "  --seed      64-bit seed; the same seed gives the same figures at any thread count\n"
           "              (default: a random seed, printed with the figures)\n"
           "  --json      print the figures as JSON\n";
}

std::optional<Options> OptionParser::parse(const std::vector<std::string>& args, std::string* error) {
    Options options;
    options.run.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            options.json = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg != "--theme" && arg != "--spins" && arg != "--bet-step" && arg != "--threads" &&
            arg != "--seed") {
            *error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            *error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (arg == "--theme") {
            options.theme = value;
        } else if (arg == "--spins") {
            ok = parseNumber<std::uint64_t>(value, 1, std::uint64_t{1} << 50, &options.run.spins);
        } else if (arg == "--bet-step") {
            ok = parseNumber(value, 0, Bet::getBetSize() - 1, &options.run.betStep);
        } else if (arg == "--threads") {
            ok = parseNumber(value, 1, 1024, &options.run.threads);
        } else {
            ok = parseNumber<std::uint64_t>(value, 0, UINT64_MAX, &options.run.seed);
            options.seedGiven = true;
        }
        if (!ok) {
            *error = "bad value for " + arg + ": \"" + value + "\"";
            return std::nullopt;
        }
    }
    return options;
}
