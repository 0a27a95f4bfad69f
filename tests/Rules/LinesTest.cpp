/*
 * Pins the payline tables by spot values and by general rules, then checks the heights at which
 * line art is placed. Cells are numbered reel by reel from 1, top row first, so reel 2 holds 4 to
 * 6 with three rows and 5 to 8 with four. The requested count picks the line table, while the art
 * position depends on the global row count, which is why only the last test holds a RowCountGuard.
 */
#include "Classes/Rules/Lines.h"
#include "Classes/Rules/Globals.h"
#include "Classes/Rules/LinesPosition.h"

#include "tests/Rules/RowCountGuard.h"

#include <gtest/gtest.h>

#include <set>

TEST(LinesTest, ThreeRowSet) {
    const LineSet lines = Lines::returnLines(30);
    ASSERT_EQ(lines.size(), 30u);
    // Both calls must hand out the same storage, so a set is a view of a shared table and not a
    // fresh copy.
    EXPECT_EQ(Lines::returnLines(30).data(), lines.data());
    EXPECT_EQ(lines[0], (Line{2, 5, 8, 11, 14}));  // middle row
    EXPECT_EQ(lines[1], (Line{1, 4, 7, 10, 13}));  // top row
    EXPECT_EQ(lines[2], (Line{3, 6, 9, 12, 15}));  // bottom row
    EXPECT_EQ(lines[29], (Line{3, 5, 7, 10, 14})); // 3-2-1-1-2
}

TEST(LinesTest, FourRowSet) {
    const LineSet lines = Lines::returnLines(50);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0], (Line{1, 5, 9, 13, 17}));  // top row
    EXPECT_EQ(lines[1], (Line{4, 8, 12, 16, 20})); // bottom row
    EXPECT_EQ(lines[2], (Line{2, 6, 10, 14, 18}));
    EXPECT_EQ(lines[3], (Line{3, 7, 11, 15, 19}));
    EXPECT_EQ(lines[49], (Line{4, 7, 10, 13, 17})); // 4-3-2-1-1
}

TEST(LinesTest, EveryLineTakesOneCellPerReelAndNoLineRepeats) {
    // Each count is paired with its rows to bound a reel's cells: with four rows, reel index 2 may
    // use 9 to 12.
    for (const auto& [count, rows] : {std::pair{30, 3}, std::pair{50, 4}}) {
        std::set<Line> seen;
        for (const Line& line : Lines::returnLines(count)) {
            for (int reel = 0; reel < 5; ++reel) {
                const int cell = line[static_cast<std::size_t>(reel)];
                EXPECT_GE(cell, reel * rows + 1) << count;
                EXPECT_LE(cell, reel * rows + rows) << count;
            }
            // insert reports false for a line already in the set, which exposes a repeat.
            EXPECT_TRUE(seen.insert(line).second) << count;
        }
    }
}

TEST(LinesTest, OtherCountsTakeTheFirstLinesOfTheFourRowSet) {
    EXPECT_TRUE(Lines::returnLines(0).empty());
    EXPECT_TRUE(Lines::returnLines(-4).empty());
    // A short first request does not shorten a later full one.
    EXPECT_EQ(Lines::returnLines(10).size(), 10u);
    EXPECT_EQ(Lines::returnLines(50).size(), 50u);
    EXPECT_EQ(Lines::returnLines(70).size(), 50u);
    EXPECT_EQ(Lines::returnLines(10)[0], Lines::returnLines(50)[0]);
}

TEST(LinesPositionTest, ArtHeightsByRowCount) {
    RowCountGuard rows(3);
    EXPECT_FLOAT_EQ(LinesPosition::getLinePosition(2, 1136, 640).x, 568);
    EXPECT_FLOAT_EQ(LinesPosition::getLinePosition(2, 1136, 640).y, 0.81f * 640);
    EXPECT_FLOAT_EQ(LinesPosition::getLinePosition(3, 1136, 640).y, 0.188f * 640);
    EXPECT_FLOAT_EQ(LinesPosition::getLinePosition(30, 1136, 640).y, 320);
    // The guard is still alive, so changing the global here switches the same call to its four-row
    // answers.
    g_nRowCount = 4;
    for (const int line : {1, 2, 3, 49}) {
        EXPECT_FLOAT_EQ(LinesPosition::getLinePosition(line, 1000, 600).x, 500);
        EXPECT_FLOAT_EQ(LinesPosition::getLinePosition(line, 1000, 600).y, 300);
    }
}
