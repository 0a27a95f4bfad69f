#pragma once

// What one spin pays and sets off, without the lines to show: all the simulator
// sums, and the part of a SpinOutcome both it and the machine screen settle from.

#include <cstdint>

struct SpinPay {
    std::int64_t lineWin = 0;  // coins: bet x award / line count over every line
    int freeSpinsWon = 0;      // 8 for 4 Scatters and so on; 0 below 3 Scatters
    int scatterCount = 0;      // 3 to 5, or 0 below 3
    bool bonusTrigger = false; // three Bonus symbols: a bonus game opens
    bool fiveOfKind = false;   // a run of five along a line
    // Coins the special stage this spin starts pays (LightCherry); its lines and Scatters then pay nothing.
    std::int64_t stageWin = 0;
    // Free spins of a machine with baby votes: the "9" (girl) and "8" (boy) that landed.
    int girlVotes = 0;
    int boyVotes = 0;
};
