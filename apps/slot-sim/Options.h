#pragma once

// slot-sim's command line (slot-sim --help lists it):
//   slot-sim [--theme NAME|all] [--spins N] [--bet-step K] [--threads T] [--seed S] [--json]
// with the conventions of every program here (apps/command-line/CommandLine.h).

#include "apps/slot-sim/Simulation.h"

#include <optional>
#include <string>
#include <vector>

struct Options {
    std::string theme = "all";
    RunSettings run;
    bool seedGiven = false;
    bool json = false;
    bool help = false;
};

class OptionParser {
public:
    // Nothing, with `error` set to one line, when an option is unknown, lacks its
    // value or the value is out of range. With --help nothing else is checked.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string* error);
    static std::string usage();
};
