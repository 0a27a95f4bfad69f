/*
 * Checks the bet amount at steps of the three-row and four-row ladders, and how many steps a given
 * level opens.
 */
#include "Classes/Rules/Bet.h"

#include "tests/Rules/RowCountGuard.h"

#include <gtest/gtest.h>

TEST(BetTest, LadderByRowCountClampsTheStep) {
    RowCountGuard guard(3);
    Bet::setRow(3);
    EXPECT_EQ(g_nRowCount, 3);
    EXPECT_EQ(Bet::getBetSize(), 11);
    EXPECT_EQ(Bet::getBetValue(-1), 30000);
    EXPECT_EQ(Bet::getBetValue(0), 30000);
    EXPECT_EQ(Bet::getBetValue(3), 300000);
    EXPECT_EQ(Bet::getBetValue(11), 60000000);
    Bet::setRow(4);
    EXPECT_EQ(g_nRowCount, 4);
    EXPECT_EQ(Bet::getBetValue(-1), 50000);
    EXPECT_EQ(Bet::getBetValue(3), 500000);
    EXPECT_EQ(Bet::getBetValue(11), 100000000);
}

TEST(BetTest, HighestStepOpenAtALevel) {
    const struct {
        // Level 4 still opens step 1 and level 5 opens step 2. At index 10 the answer stays at 10
        // from level 60 on, while index 20 at level 90 gets no further than 13.
        int index, level, step;
    } cases[] = {{10, 0, 1},    {10, 4, 1}, {10, 5, 2}, {10, 12, 3},  {10, 59, 9},  {10, 60, 10},
                 {10, 500, 10}, {5, 12, 3}, {5, 0, 1},  {13, 90, 13}, {20, 90, 13}, {-1, 90, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Bet::getMaxBetIndex(c.index, c.level), c.step) << c.index << " at level " << c.level;
    }
}
