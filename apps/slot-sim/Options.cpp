/*
 * Turns the command line into an Options value, or into the help text. One function declares the
 * options for both uses, so the help and the parser cannot list different ones. Each option
 * carries a callback that writes straight into the Options being filled and answers with an error
 * text, empty when the value is accepted.
 */
#include "apps/slot-sim/Options.h"

#include "Classes/Rules/Bet.h"
#include "apps/command-line/CommandLine.h"

#include <charconv>
#include <thread>

namespace {

constexpr const char* kProgram = "slot-sim";
constexpr const char* kAbout = "slot-sim: plays paid spins of each machine and reports what it pays.";

// Takes the whole of an option's value as a number from `low` to `high` into `value`.
template <typename T> CommandLine::Take number(const std::string& name, T low, T high, T& value) {
    // The name and limits are copied into the callback but the target is held by reference, so the
    // target must outlive the parse.
    return [name, low, high, &value](const std::string& text) -> std::string {
        const char* end = text.data() + text.size();
        // The number is stored before its range is checked. Comparing `stop` with the end refuses
        // trailing text: "10x" reads 10 but stops at the x.
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end || value < low || value > high) {
            return name + " takes a whole number from " + std::to_string(low) + " to " +
                   std::to_string(high) + ", not '" + text + "'";
        }
        return "";
    };
}

// Every option of slot-sim, once: its help line and where its value goes.
void declare(CommandLine& line, Options& options) {
    line.option("--theme", "NAME|all",
                "a theme name (GoldenDragon_v2, LightCherry, Richbaby, Circus, Meow, Pharaoh,\n"
                "Tarzan, LittleRidingHood) or all (default)",
                [&options](const std::string& value) {
                    options.theme = value;
                    return std::string();
                });
    line.option("--spins", "N", "paid spins per theme (default 1000000)",
                number<std::uint64_t>("--spins", 1, std::uint64_t{1} << 50, options.run.spins));
    // The upper limit follows the bet table's size, while the 10 in the help text is typed by
    // hand.
    line.option("--bet-step", "K", "bet step 0 to 10 (default 0)",
                number("--bet-step", 0, Bet::getBetSize() - 1, options.run.betStep));
    line.option("--threads", "T", "worker threads (default: one per core)",
                number("--threads", 1, 1024, options.run.threads));
    line.option(
        "--jackpot-seconds", "T",
        "LightCherry: seconds the jackpot meters have grown when a stage is decided\n"
        "(default 0: Major and Grand at their bet-based part only)",
        number<std::int64_t>("--jackpot-seconds", 0, std::int64_t{1} << 40, options.run.jackpotSeconds));
    line.option("--seed", "S",
                "64-bit seed; the same seed gives the same figures at any thread count\n"
                "(default: a random seed, printed with the figures)",
                [&options](const std::string& value) {
                    // Records that a seed was given, since 0 is a valid seed and the value alone
                    // could not tell.
                    options.seedGiven = true;
                    return number<std::uint64_t>("--seed", 0, UINT64_MAX, options.run.seed)(value);
                });
    line.flag("--json", "print the figures as JSON", options.json);
}

} // namespace

std::string OptionParser::usage() {
    // Declaring needs somewhere to point the callbacks, but no arguments are parsed here, so these
    // options are never read.
    Options unused;
    CommandLine line(kProgram, kAbout);
    declare(line, unused);
    return line.help();
}

std::optional<Options> OptionParser::parse(const std::vector<std::string>& args, std::string* error) {
    Options options;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1. It is set
    // before parsing so that --threads can replace it.
    options.run.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    CommandLine line(kProgram, kAbout);
    declare(line, options);
    if (!line.parse(args, *error)) {
        return std::nullopt;
    }
    options.help = line.helpAsked();
    return options;
}
