#pragma once

// The process-wide values and constant tables the whole game reads by name.

#include <array>
#include <cstdint>

// Rows per reel of the machine in use (3, or 4 on Richbaby). Set by each machine
// layer through Bet::setRow when it is built; it selects the pay table, the bet
// ladder, the symbol draw and the feature count, and stays after the machine closes.
inline int g_nRowCount = 3;

// Draw weights of the base symbol list, by symbol index ("5", "4", "3", "2", "1",
// "9", "8", "7", "6", "Wild", "Scatter", "Bonus").
inline constexpr std::array<int, 12> g_symbolRates{60, 60, 60, 110, 120, 120, 130, 160, 160, 40, 40, 40};

// Draw weights of LightCherry's seven special symbols (sum 125).
inline constexpr std::array<int, 7> g_specialRates{33, 32, 30, 14, 10, 5, 1};

// Bet ladders in coins, by bet step: three-row machines, then four-row ones.
inline constexpr std::array<std::int64_t, 11> g_betArray{
    30000, 60000, 120000, 300000, 600000, 1200000, 3000000, 6000000, 12000000, 30000000, 60000000};
inline constexpr std::array<std::int64_t, 11> g_betArray4{
    50000, 100000, 200000, 500000, 1000000, 2000000, 5000000, 10000000, 20000000, 50000000, 100000000};

// Lowest level (0-based) of each bet step; entries 0 to 7 are also the levels at
// which the themes open.
inline constexpr std::array<int, 14> g_aLevelLimit{0, 0, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90};

// Gem price of unlocking each theme early (entries 0 to 7 are used).
inline constexpr std::array<int, 14> g_aLevelGems{0,   0,   25,  50,  80,  100, 150,
                                                  200, 300, 400, 500, 600, 650, 7000};
