// slot-sim: plays millions of paid spins of each machine with the game's own rules
// and reports what the machine pays (docs/slot-sim.md explains every figure).

#include "Classes/Rules/Random.h"

#include "apps/command-line/CommandLine.h"
#include "apps/slot-sim/GambleReport.h"
#include "apps/slot-sim/Options.h"
#include "apps/slot-sim/Report.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {
// A bar on stderr, only when it is a terminal.
void drawProgress(const std::string& theme, double done) {
    // done must stay within 0 to 1: above that the count of dots would go negative and turn into a
    // huge size. At 0.5 the bar has 20 hashes, 20 dots and reads 50%.
    constexpr int kWidth = 40;
    const int filled = static_cast<int>(done * kWidth);
    std::fprintf(stderr, "\r%-18s [%s%s] %3d%%", theme.c_str(),
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(),
                 static_cast<int>(done * 100));
    if (done >= 1.0) {
        // Blanks the finished bar so the report starts on a clean line. The 26 extra columns are
        // the 18 of the name, 4 of brackets and spaces, and 4 of the percentage.
        std::fprintf(stderr, "\r%*s\r", kWidth + 26, "");
    }
    std::fflush(stderr);
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = OptionParser::parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fputs(CommandLine::errorReport("slot-sim", error).c_str(), stderr);
        return 2;
    }
    if (options->help) {
        std::fputs(OptionParser::usage().c_str(), stdout);
        return 0;
    }

    std::vector<MachineRules> machines;
    if (options->theme == "all") {
        machines = Machines::all();
    } else if (auto machine = Machines::forTheme(options->theme, &error)) {
        machines.push_back(*machine);
    } else {
        std::fprintf(stderr, "slot-sim: %s\n", error.c_str());
        return 2;
    }

    RunSettings settings = options->run;
    if (!options->seedGiven) {
        // Two 32-bit draws fill the 64-bit seed. It is drawn once, before the loop, so every
        // machine shares it and the theme index alone separates their streams.
        settings.seed = (std::uint64_t{rnd::arc4random()} << 32) | rnd::arc4random();
    }
    const bool showProgress = isatty(STDERR_FILENO) == 1;

    // JSON is gathered and printed once at the end, as an array even for a single machine, so the
    // output parses as one document. Text goes out as each machine finishes.
    nlohmann::json all = nlohmann::json::array();
    for (const MachineRules& machine : machines) {
        std::function<void(double)> progress;
        if (showProgress) {
            // Holds the machine by reference, which is enough because the callback lives no longer
            // than this pass of the loop.
            progress = [&machine](double done) { drawProgress(machine.theme, done); };
        }
        const RunResult result = Simulation::run(machine, settings, progress);
        if (options->json) {
            all.push_back(Report::json(result));
            // Repeated in each machine's object, while the text form prints the gamble report once
            // after all machines.
            all.back()["double_up"] = GambleReport::json();
        } else {
            std::cout << Report::text(result) << (machines.size() > 1 ? "\n" : "") << std::flush;
        }
    }
    if (options->json) {
        std::cout << all.dump(2) << "\n";
    } else {
        std::cout << "\n" << GambleReport::text() << std::flush;
    }
    return 0;
}
