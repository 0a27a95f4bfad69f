/*
 * Reads the bet ladders and level limits through clamped indexes; setRow decides which ladder
 * later getBetValue calls use.
 */
#include "Classes/Rules/Bet.h"

#include "Classes/Rules/Globals.h"

#include <algorithm>

void Bet::setRow(int rows) {
    g_nRowCount = rows;
}

int Bet::getBetSize() {
    return static_cast<int>(g_betArray.size());
}

std::int64_t Bet::getBetValue(int step) {
    // Both ladders share this clamp, taken from g_betArray's size, so g_betArray4 needs at least
    // as many steps.
    const auto i = static_cast<std::size_t>(std::clamp(step, 0, getBetSize() - 1));
    return g_nRowCount == 3 ? g_betArray[i] : g_betArray4[i];
}

int Bet::getMaxBetIndex(int index, int level) {
    int j = std::clamp(index, 0, static_cast<int>(g_aLevelLimit.size()) - 1);
    // The search stops at step 0, which is returned even when its own limit is above `level`.
    while (j > 0 && g_aLevelLimit[static_cast<std::size_t>(j)] > level) {
        --j;
    }
    return j;
}
