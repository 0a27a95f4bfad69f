#pragma once

// A LightCherry special stage decided whole the moment the spin that starts it is
// drawn: every reward spin's grid, the jackpots as the meters stood then, and what
// it pays. The machine screen settles the pay with the spin and then plays the
// reward spins back through its own LinkedStage; the simulator sums the figures.

#include "Classes/Rules/Grid.h"
#include "Classes/Rules/JackpotMeters.h"

#include <array>
#include <cstdint>
#include <vector>

struct StageOutcome {
    std::vector<Grid> rewardGrids; // in the order they are spun
    JackpotMeters jackpots;        // what a collected jackpot special pays in this stage
    std::int64_t pay = 0;          // every linked cell, and the full-board bonus
    int linkedCells = 0;           // cells that pay at the end
    bool fullBoard = false;
    // Jackpot specials collected: Mini, Minor, Major, Grand, and what each paid in all.
    std::array<int, 4> jackpotCount{};
    std::array<std::int64_t, 4> jackpotPay{};

    // Plays out the stage `trigger` starts (it must start one) at `betValue`.
    static StageOutcome play(const Grid& trigger, std::int64_t betValue, const JackpotMeters& jackpots);
};
