#pragma once

// The four jackpots of LightCherry at one bet. Mini and Minor are fixed multiples
// of the bet; Major and Grand add the time-grown part of the machine's meters,
// scaled by how many base bets the bet is worth. What the meters show is what a
// collected jackpot special pays.

#include <cstdint>

struct JackpotGrowth {
    double grand = 0; // 11.1 a second of the meters' time
    double major = 0; // 1.1 a second
};

struct JackpotMeters {
    std::int64_t mini = 0;
    std::int64_t minor = 0;
    std::int64_t major = 0;
    std::int64_t grand = 0;

    // `betValue` is the player's bet, `baseBetValue` the lowest step's; the bet
    // multiple is their truncated quotient, and the grown parts are truncated
    // toward zero after scaling (a clock set back gives a negative part, kept as it is).
    static JackpotMeters at(std::int64_t betValue, std::int64_t baseBetValue, JackpotGrowth growth);
};
