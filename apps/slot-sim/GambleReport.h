#pragma once

// What the two double-up gambles give back (docs/slot-sim.md, "Double-up gambles"): for every guess,
// its chance and return for one guess and for collecting after k wins in a row, exactly (the figures
// come from Classes/Rules/GambleOdds.h, not from a run). The same for every machine.

#include <nlohmann/json.hpp>

#include <string>

class GambleReport {
public:
    // Collect-after-k-wins figures are given for k = 1 to kLongestStreak.
    static constexpr int kLongestStreak = 5;

    static std::string text();
    static nlohmann::json json();
};
