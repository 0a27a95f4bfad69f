#include "Classes/Rules/CardGuess.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(CardGuessTest, ColoursDoubleOnTwoSuitsAndSuitsQuadrupleOnTheirOwn) {
    // Suits in draw order: spade 1, club 2, heart 4, diamond 8.
    EXPECT_EQ(CardGuess::kSuitOfDraw, (std::array<int, 4>{1, 2, 4, 8}));
    // Rows: black, red, club, heart, spade, diamond; columns: spade, club, heart, diamond.
    const std::array<std::array<int, 4>, 6> pays = {{
        {2, 2, 0, 0},
        {0, 0, 2, 2},
        {0, 4, 0, 0},
        {0, 0, 4, 0},
        {4, 0, 0, 0},
        {0, 0, 0, 4},
    }};
    for (int guess = 0; guess < 6; ++guess) {
        for (int draw = 0; draw < 4; ++draw) {
            EXPECT_EQ(CardGuess::multiplier(guess, CardGuess::kSuitOfDraw[static_cast<unsigned>(draw)]),
                      pays[static_cast<unsigned>(guess)][static_cast<unsigned>(draw)])
                << "guess " << guess << ", draw " << draw;
        }
    }
    EXPECT_EQ(CardGuess::multiplier(6, 1), 0);
}

} // namespace
