/*
 * Checks how a grid becomes line results and feature counts. The tests go from one line read by
 * check_if_won, through a whole grid read by getResultFromArray, to the Scatter and Bonus counts
 * of getBonusOrScatter, and end by comparing the first two on random grids. Line results depend on
 * the line count passed in, while feature counts also depend on the global row count, so the
 * feature tests hold a RowCountGuard. Helpers turn symbol names into ids, so the cases read as
 * reels.
 */
#include "Classes/Rules/Result.h"
#include "Classes/Rules/FastSource.h"

#include "tests/Rules/GridScript.h"
#include "tests/Rules/RowCountGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {
using Names = std::vector<std::string>;

// Needs five names, one per reel from left to right.
std::array<SymbolId, 5> lineOf(const Names& names) {
    std::array<SymbolId, 5> ids{};
    for (std::size_t i = 0; i < 5; ++i) {
        ids[i] = gridscript::id(SymbolList::base(), names[i]);
    }
    return ids;
}

// A grid from its cells, reel by reel, top row first.
Grid gridOf(const SymbolList& list, int rows, const Names& cells) {
    Grid grid(list, rows);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Names fill the cells from entry 1, leaving the filler at entry 0 as the Grid constructor
        // set it.
        grid[static_cast<int>(i) + 1] = gridscript::id(list, cells[i]);
    }
    return grid;
}
} // namespace

TEST(CheckIfWonTest, RunsFromReelOne) {
    // Leading Wilds take on the first plain symbol after them, so three Wilds and a "7" are a run
    // of four, while "7", Wild, "8" stops at two. A run needs at least two cells, and a Scatter or
    // Bonus in either of the first two cells leaves no result.
    const struct {
        Names line;
        const char* symbol; // nullptr: no result
        int run, bonuses, scatters;
    } cases[] = {
        {{"7", "7", "7", "2", "3"}, "7", 3, 0, 0},
        {{"Wild", "7", "Wild", "7", "3"}, "7", 4, 0, 0},
        {{"7", "Wild", "8", "8", "8"}, "7", 2, 0, 0},
        {{"Wild", "Wild", "Wild", "7", "3"}, "7", 4, 0, 0},
        {{"6", "6", "6", "6", "Wild"}, "6", 5, 0, 0},
        {{"7", "7", "Scatter", "Scatter", "7"}, "7", 2, 0, 2}, // counts take all five cells
        {{"7", "7", "7", "Bonus", "Bonus"}, "7", 3, 2, 0},
        {{"Wild", "Wild", "Wild", "Wild", "Wild"}, nullptr, 0, 0, 0},
        {{"Scatter", "7", "7", "7", "7"}, nullptr, 0, 0, 0},
        {{"7", "Scatter", "7", "7", "7"}, nullptr, 0, 0, 0},
        {{"Bonus", "Wild", "Wild", "Wild", "Wild"}, nullptr, 0, 0, 0},
        {{"Wild", "Bonus", "Wild", "Wild", "Wild"}, nullptr, 0, 0, 0},
        {{"Scatter", "Scatter", "Scatter", "7", "7"}, nullptr, 0, 0, 0},
        {{"7", "7", "Bonus", "Bonus", "Bonus"}, nullptr, 0, 0, 0}, // three Bonus symbols void the run
        {{"7", "8", "7", "7", "7"}, nullptr, 0, 0, 0},
    };
    // Only the cell numbers of the line; the symbols are passed separately, so the same line
    // serves every case.
    const Line cells = Lines::returnLines(30)[3];
    for (const auto& c : cases) {
        const auto result = check_if_won(SymbolList::base(), lineOf(c.line), cells, 4);
        const std::string label =
            c.line[0] + " " + c.line[1] + " " + c.line[2] + " " + c.line[3] + " " + c.line[4];
        if (!c.symbol) {
            EXPECT_FALSE(result) << label;
            // There is no result to read, so the field checks below must be skipped.
            continue;
        }
        ASSERT_TRUE(result) << label;
        EXPECT_EQ(result->lineNumber, 4) << label;
        EXPECT_EQ(SymbolList::base().name(result->symbol), c.symbol) << label;
        EXPECT_EQ(result->runLength, c.run) << label;
        EXPECT_EQ(result->bonusCount, c.bonuses) << label;
        EXPECT_EQ(result->scatterCount, c.scatters) << label;
        // Both flags stay 0 even in the cases that count two Bonus or two Scatter symbols.
        EXPECT_EQ(result->bonusFlag, 0) << label;
        EXPECT_EQ(result->scatterFlag, 0) << label;
    }
}

TEST(CheckIfWonTest, WinCellsAreTheRunsCellsOfTheLine) {
    const Line line4 = Lines::returnLines(30)[3]; // 1, 5, 9, 11, 13
    const auto result = check_if_won(SymbolList::base(), lineOf({"7", "7", "7", "2", "3"}), line4, 4);
    ASSERT_TRUE(result);
    // runCells stops at the run's length: three of the line's five cells.
    EXPECT_EQ(std::vector<int>(result->runCells().begin(), result->runCells().end()),
              (std::vector<int>{1, 5, 9}));
}

TEST(ResultTest, ScoresEveryLineInOrder) {
    // Middle row all "8"; the top row starts Wild, 8; the bottom row is plain.
    const Grid grid = gridOf(SymbolList::base(), 3,
                             {"Wild", "8", "1", /**/ "8", "8", "2", /**/ "3", "8", "4", /**/ "5", "8", "6",
                              /**/ "7", "8", "9"});
    const LineResults results = Result::getResultFromArray(grid, 30);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0].lineNumber, 1);
    EXPECT_EQ(grid.symbols().name(results[0].symbol), "8");
    EXPECT_EQ(results[0].runLength, 5);
    EXPECT_EQ(results[1].lineNumber, 2); // Wild, 8, 3: a run of two
    EXPECT_EQ(results[1].runLength, 2);
    // Lines without a result are left out, so numbers may skip but must keep rising.
    for (int i = 1; i < results.size(); ++i) {
        EXPECT_LT(results[i - 1].lineNumber, results[i].lineNumber);
    }
    // With no lines to read, even a winning grid gives an empty list.
    EXPECT_TRUE(Result::getResultFromArray(grid, 0).empty());
}

TEST(ResultTest, FourRowGridOnFiftyLines) {
    // Row 1 is "9" on every reel, the rest plain and broken up.
    const Grid grid = gridOf(SymbolList::richbaby(), 4, {"9",      "1", "2", "3", /**/ "9", "4", "5", "6",
                                                         /**/ "9", "7", "8", "1", /**/ "9", "2", "3", "4",
                                                         /**/ "9", "5", "6", "7"});
    const LineResults results = Result::getResultFromArray(grid, 50);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0].lineNumber, 1);
    EXPECT_EQ(results[0].runLength, 5);
    EXPECT_EQ(results[0].winCells, (Line{1, 5, 9, 13, 17}));
}

// The code is 2 for three or more Scatters, 1 for three Bonus symbols and 0 for neither. Two
// Scatters are reported as 0, and the six in the third case as 5, so the reported number is not a
// plain count.
TEST(ResultTest, FeatureCounts) {
    RowCountGuard rows(3);
    const struct {
        Names cells;
        bool bonus;
        int scatters, code;
    } cases[] = {
        {{"Scatter", "1", "2", "3", "Scatter", "4", "5", "6", "Scatter", "Scatter", "7", "8", "9", "1", "2"},
         false,
         4,
         2},
        {{"Bonus", "1", "2", "3", "Bonus", "4", "Scatter", "6", "Bonus", "Scatter", "7", "8", "9", "1", "2"},
         true,
         0,
         1},
        {{"Scatter", "Scatter", "Scatter", "Scatter", "Scatter", "Scatter", "1", "2", "3", "4", "5", "6", "7",
          "8", "9"},
         false,
         5,
         2},
        {{"Scatter", "Scatter", "Bonus", "Bonus", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2"},
         false,
         0,
         0},
    };
    for (const auto& c : cases) {
        const Grid grid = gridOf(SymbolList::base(), 3, c.cells);
        // Starts as the opposite of the expected value, and the count below as -1, so a call that
        // left them unwritten would fail.
        bool bonus = !c.bonus;
        int scatters = -1;
        EXPECT_EQ(Result::getBonusOrScatter(grid, &bonus, &scatters), c.code);
        EXPECT_EQ(bonus, c.bonus);
        EXPECT_EQ(scatters, c.scatters);
        // Both outputs are optional, and leaving them out must not change the code returned.
        EXPECT_EQ(Result::getBonusOrScatter(grid, nullptr, nullptr), c.code);
    }
}

TEST(ResultTest, FeatureCountsFollowTheProcessRowCount) {
    // The fillers never count, and a four-row grid read while the row count says
    // three counts only its first fifteen cells.
    Grid grid = gridOf(SymbolList::richbaby(), 4,
                       {"1", "2", "3", "4", "5", "6",       "7",       "8",       "9",       "1",
                        "2", "3", "4", "5", "6", "Scatter", "Scatter", "Scatter", "Scatter", "Scatter"});
    // Entries 0 and 21 are the fillers on either side of the twenty cells.
    grid[0] = gridscript::id(SymbolList::richbaby(), "Scatter");
    grid[21] = grid[0];
    int scatters = -1;
    {
        // Held in its own block so that this row count ends before the three-row one begins.
        RowCountGuard rows(4);
        EXPECT_EQ(Result::getBonusOrScatter(grid, nullptr, &scatters), 2);
        EXPECT_EQ(scatters, 5);
    }
    RowCountGuard rows(3);
    // Cells 1 to 15 hold no Scatter, as all five stand in 16 to 20 on reel 5. The variable still
    // holds 5 from the first read, so the 0 below shows it was written again.
    EXPECT_EQ(Result::getBonusOrScatter(grid, nullptr, &scatters), 0);
    EXPECT_EQ(scatters, 0);
}

// Reading a whole grid at once gives what reading each line on its own gives, on
// grids dense with Wilds, Scatters and Bonus symbols (every symbol equally likely).
TEST(ResultTest, WholeGridAgreesWithEachLineReadAlone) {
    // Read directly and not installed as the thread's source, because the grids are filled here
    // without the machine's weighted draw. The fixed seed makes a failure repeatable.
    rnd::FastSource fast(77);
    const struct {
        const SymbolList& list;
        int rows, lineCount;
    } cases[] = {
        {SymbolList::base(), 3, 30}, {SymbolList::richbaby(), 4, 50}, {SymbolList::richbaby(), 4, 20}};
    // The third case asks for 20 lines on four rows, which covers reading only the first part of
    // the 50-line table.
    for (const auto& c : cases) {
        const LineSet lines = Lines::returnLines(c.lineCount);
        for (int spin = 0; spin < 20000; ++spin) {
            Grid grid(c.list, c.rows);
            // Runs over every entry, so the fillers get random symbols too and would disturb the
            // results if a line ever read them.
            for (int entry = 0; entry < grid.size(); ++entry) {
                grid[entry] = static_cast<SymbolId>(fast.next() % static_cast<std::uint32_t>(c.list.size()));
            }
            std::vector<LineResult> alone;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const Line& line = lines[i];
                // Line cells count from 1 just as grid entries do, so they index the grid without
                // an offset.
                const std::array<SymbolId, 5> symbols{grid[line[0]], grid[line[1]], grid[line[2]],
                                                      grid[line[3]], grid[line[4]]};
                // Line numbers start at 1 while the index starts at 0. Lines without a result are
                // dropped, as in the whole-grid list.
                if (auto result = check_if_won(c.list, symbols, line, static_cast<int>(i) + 1)) {
                    alone.push_back(*result);
                }
            }
            const LineResults whole = Result::getResultFromArray(grid, c.lineCount);
            // Must stop the test on a mismatch, because the loop below uses one index for both
            // lists.
            ASSERT_EQ(whole.size(), static_cast<int>(alone.size())) << c.lineCount << " lines, spin " << spin;
            for (int i = 0; i < whole.size(); ++i) {
                const LineResult& a = alone[static_cast<std::size_t>(i)];
                const LineResult& w = whole[i];
                // Compares all five winCells, including those past the end of the run.
                ASSERT_EQ(
                    std::tie(w.lineNumber, w.symbol, w.runLength, w.bonusCount, w.scatterCount, w.winCells),
                    std::tie(a.lineNumber, a.symbol, a.runLength, a.bonusCount, a.scatterCount, a.winCells))
                    << c.lineCount << " lines, spin " << spin << ", result " << i;
            }
        }
    }
}
