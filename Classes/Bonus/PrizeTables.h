#pragma once
// The prize tables of the two wheels and the daily bonus's day multipliers. The wheels only animate to
// a segment their owner has drawn; what a segment is worth is read from here by the owner and by the
// wheel's labels alike.

#include <array>

// Coins of each of the daily wheel's 20 segments, by segment index.
inline constexpr std::array<int, 20> g_dailyValues = {
    2000000, 1000000, 500000,  5000000, 1500000, 5000000, 4000000, 2500000, 2000000, 3000000,
    5000000, 2000000, 1500000, 3000000, 1500000, 1000000, 2500000, 3000000, 2000000, 4000000,
};

// The bonus wheel's 12 segments: 101 and more are coins in thousands (100000 is 100 million coins),
// 10 to 100 are gems, 0 wins nothing. MultipRotaryLayer rewrites entries 5, 8 and 11 for its mode before it
// builds a wheel, so machine mode pays coins on every segment.
inline std::array<int, 12> g_bonus12 = {100000, 1000, 20000, 3000, 10000, 0, 6000, 2000, 20, 2000, 4000, 40};

// What a bonus wheel value wins.
enum class BonusPrize { Coins, Gems, Nothing };
inline constexpr BonusPrize bonusPrizeOf(int value) {
    return value >= 101 ? BonusPrize::Coins : value >= 10 ? BonusPrize::Gems : BonusPrize::Nothing;
}
// The coins of a value that wins coins.
inline constexpr long long kCoinsPerBonusUnit = 1000;

// The daily bonus's multiplier by day index (consecutive days claimed, 0 to 4).
inline constexpr std::array<float, 5> g_multips = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
