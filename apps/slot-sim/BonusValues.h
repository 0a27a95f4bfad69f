#pragma once

// What one bonus game is worth, for the simulator, which values each game by its
// expected prize instead of playing it. Amounts are in bets (prize / bet value).
//
// - Chest pick: 0, 1, 2 or 3 bets, each with probability 1/4, whatever chest is
//   tapped: 1.5 bets.
// - Bonus wheel in machine mode: one of 12 equally likely segments, each a fixed
//   number of thousands of coins (not scaled by the bet).
// - Card pick (memory game): the score depends on the player. Valued for a player
//   with perfect memory who turns an unseen card first, completes every pair it
//   can and never turns a card it knows will not match; computed exactly.
// The machine opens the chest pick 5 times in 10, the card pick 3 and the wheel 2.

#include <array>
#include <cstdint>

struct PrizeMoments {
    double mean;       // bets
    double meanSquare; // bets squared
};

class BonusValues {
public:
    static PrizeMoments chestPick();
    static PrizeMoments cardPick();
    static PrizeMoments wheel(std::int64_t betValue);
    // One bonus game as the machine draws it: chest, card or wheel.
    static PrizeMoments anyGame(std::int64_t betValue);

    // Odds of finding 0 to 8 pairs in the card pick under the perfect-memory play above.
    static std::array<double, 9> cardPairsFound();

    // The machine-mode wheel's segments, in coins.
    static const std::array<std::int64_t, 12>& wheelSegments();

    static constexpr double kChestShare = 0.5;
    static constexpr double kCardShare = 0.3;
    static constexpr double kWheelShare = 0.2;
};
