#pragma once

// The bet ladder: eleven steps of coin values, one ladder for three-row machines
// (g_betArray) and one for four-row ones (g_betArray4), chosen by g_nRowCount.

#include <cstdint>

class Bet {
public:
    // Sets g_nRowCount; each machine layer calls it when it is built (3 or 4).
    static void setRow(int rows);
    static int getBetSize();
    // The value of `step`, clamped to 0 to 10, from g_betArray when g_nRowCount
    // is 3 and from g_betArray4 otherwise.
    static std::int64_t getBetValue(int step);
    // The largest step j not above `index` (clamped to 0 to 13) whose lowest level
    // g_aLevelLimit[j] is not above `level`: the highest bet open at that level.
    static int getMaxBetIndex(int index, int level);
};
