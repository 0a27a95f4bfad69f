/*
 * Checks the exact odds of the card and wheel gambles as fractions. Each guess gives its winning
 * outcomes, all outcomes and multiplier, and from these follow the chance of a winning streak and
 * the average return of collecting after it. Nothing is sampled, so the results must match
 * exactly.
 */
#include "Classes/Rules/GambleOdds.h"
#include "Classes/Rules/CardGuess.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A guess with its odds and the return per coin staked when the player collects after one win or
// after three.
struct OddsRow {
    int guess;
    int winning, outcomes, multiplier;
    Fraction oneGuess;
    Fraction afterThreeWins;
};

TEST(GambleOddsTest, EveryCardGuessGivesBackWhatItStakes) {
    const std::array<OddsRow, 6> rows = {{
        {0, 2, 4, 2, {1, 1}, {1, 1}},
        {1, 2, 4, 2, {1, 1}, {1, 1}},
        {2, 1, 4, 4, {1, 1}, {1, 1}},
        {3, 1, 4, 4, {1, 1}, {1, 1}},
        {4, 1, 4, 4, {1, 1}, {1, 1}},
        {5, 1, 4, 4, {1, 1}, {1, 1}},
    }};
    for (const OddsRow& row : rows) {
        SCOPED_TRACE(row.guess);
        const GuessOdds odds = cardGuessOdds(row.guess);
        EXPECT_EQ(odds.winning, row.winning);
        EXPECT_EQ(odds.outcomes, row.outcomes);
        EXPECT_EQ(odds.multiplier, row.multiplier);
        // One win returns winning / outcomes * multiplier. For guess 0 that is 2 / 4 * 2 = 1.
        EXPECT_EQ(returnOfCollectAfterWins(odds, 1), row.oneGuess);
        EXPECT_EQ(returnOfCollectAfterWins(odds, 3), row.afterThreeWins);
    }
    EXPECT_EQ(chanceOfWins(cardGuessOdds(CardGuess::kBlack), 3), (Fraction{1, 8}));
    EXPECT_EQ(chanceOfWins(cardGuessOdds(CardGuess::kHeartOnly), 2), (Fraction{1, 16}));
}

TEST(GambleOddsTest, TheWheelsGuessesFollowItsStopTable) {
    // Of the 21 draws: kind 2 six times, kind 0 six, kind 1 five, kind 3 four.
    const std::array<OddsRow, 6> rows = {{
        {0, 6, 21, 4, {8, 7}, {512, 343}},
        {1, 4, 21, 4, {16, 21}, {4096, 9261}},
        {2, 5, 21, 4, {20, 21}, {8000, 9261}},
        {3, 6, 21, 4, {8, 7}, {512, 343}},
        {4, 12, 21, 2, {8, 7}, {512, 343}},
        {5, 9, 21, 2, {6, 7}, {216, 343}},
    }};
    for (const OddsRow& row : rows) {
        SCOPED_TRACE(row.guess);
        const GuessOdds odds = wheelGuessOdds(row.guess);
        EXPECT_EQ(odds.winning, row.winning);
        EXPECT_EQ(odds.outcomes, row.outcomes);
        EXPECT_EQ(odds.multiplier, row.multiplier);
        // Guess 4 returns 12 / 21 * 2 = 8/7, more than its stake, while guess 1 returns 4 / 21 * 4
        // = 16/21.
        EXPECT_EQ(returnOfCollectAfterWins(odds, 1), row.oneGuess);
        // The stake rides on each win, so the return is the single one cubed: 8/7 becomes 512/343.
        EXPECT_EQ(returnOfCollectAfterWins(odds, 3), row.afterThreeWins);
    }
    // The chance leaves the multiplier out: (12 / 21) squared is 16/49.
    EXPECT_EQ(chanceOfWins(wheelGuessOdds(4), 2), (Fraction{16, 49}));
    EXPECT_EQ(returnOfCollectAfterWins(wheelGuessOdds(0), 0), (Fraction{1, 1})) << "collect at once";
}

TEST(GambleOddsTest, TheLongestStreakStaysExactIn64Bits) {
    // 16 / 21 has the largest terms: 16^12 and 21^12.
    EXPECT_EQ(returnOfCollectAfterWins(wheelGuessOdds(1), kMostWins),
              (Fraction{281474976710656, 7355827511386641}));
    // The chance of one win is 4/21, and 4^12 is 16777216. The denominator 21^12 is about 7.4e15,
    // well below the 64-bit limit of about 9.2e18.
    EXPECT_EQ(chanceOfWins(wheelGuessOdds(1), kMostWins), (Fraction{16777216, 7355827511386641}));
}

} // namespace
