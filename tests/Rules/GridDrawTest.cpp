/*
 * Checks how a base grid is drawn and then cut back to its limits on Scatter and Bonus symbols.
 * Scripted tests feed the values for the entries first and those for the replacement symbols after
 * them, then compare the finished grid and its anticipation reel. A last test draws random grids
 * in both geometries and checks that the limits hold on each.
 */
#include "Classes/Rules/GridDraw.h"
#include "Classes/Rules/FastSource.h"

#include "tests/Rules/GridScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Names = std::vector<std::string>;

// Entry 0 and the entry after the last cell are fillers outside the visible reels, so they are
// left out.
Names namesOf(const Grid& grid) {
    Names names;
    for (int entry = 1; entry <= grid.cellCount(); ++entry) {
        names.push_back(grid.name(entry));
    }
    return names;
}

// Reel by reel, top row first, three rows.
GridDraw drawScripted(const Names& cells, const Names& replacements = {}) {
    rnd::ScriptedSource script;
    gridscript::push(script, SymbolList::base(), 3, cells, replacements);
    rnd::ScopedSource scope(script);
    GridDraw draw = drawBaseGrid(SymbolList::base(), 3);
    // A leftover value means fewer symbols were replaced than the case expects, even if the grid
    // looks right.
    EXPECT_EQ(script.remaining(), 0u) << "the draw took fewer values than scripted";
    return draw;
}
} // namespace

TEST(GridDrawTest, DrawsEveryEntryInOrder) {
    rnd::ScriptedSource script;
    script.push(gridscript::uniformValue(12, 11)); // entry 0 from the whole list
    for (int i = 0; i < 15; ++i) {
        // Cells cycle through the nine plain symbols, so the limits replace nothing and the order
        // of entries shows directly.
        script.push(gridscript::weightedValue(3, static_cast<SymbolId>(i % 9)));
    }
    script.push(gridscript::weightedValue(3, 9)); // trailing "Wild"
    rnd::ScopedSource scope(script);

    const GridDraw draw = drawBaseGrid(SymbolList::base(), 3);
    EXPECT_EQ(draw.grid.size(), 17);
    EXPECT_EQ(draw.grid.name(0), "Bonus");
    for (int entry = 1; entry <= 15; ++entry) {
        EXPECT_EQ(draw.grid[entry], (entry - 1) % 9) << entry;
    }
    EXPECT_EQ(draw.grid.name(16), "Wild");
    EXPECT_EQ(draw.anticipationReel, 0);
    EXPECT_EQ(script.remaining(), 0u);
}

// A value arc4random_uniform would draw again for entry 0 is passed over: every later entry takes
// the value after the one it would have taken, whatever values the draw fetched ahead.
TEST(GridDrawTest, ARejectedFillerValueIsDrawnAgain) {
    // Without the redraw, the 2^32 values wouldn't divide evenly among 12 symbols: the four left
    // over would favour some of them. Dropping 0 to 3 leaves a multiple of 12.
    for (const std::uint32_t rejected : {0u, 3u}) { // 2^32 mod 12 = 4: values 0 to 3 are drawn again
        rnd::ScriptedSource script;
        script.push(rejected);
        script.push(gridscript::uniformValue(12, 10)); // "Scatter"
        for (int i = 0; i < 15; ++i) {
            script.push(gridscript::weightedValue(3, static_cast<SymbolId>(8 - i % 9)));
        }
        script.push(gridscript::weightedValue(3, 0));
        rnd::ScopedSource scope(script);

        const GridDraw draw = drawBaseGrid(SymbolList::base(), 3);
        EXPECT_EQ(draw.grid.name(0), "Scatter") << rejected;
        // The cells count down from 8 here, so a shift by one value would show in every cell.
        for (int entry = 1; entry <= 15; ++entry) {
            EXPECT_EQ(draw.grid[entry], 8 - (entry - 1) % 9) << entry;
        }
        EXPECT_EQ(draw.grid.name(16), "5");
        EXPECT_EQ(script.remaining(), 0u);
    }
}

TEST(GridDrawTest, OneScatterAndOneBonusPerReel) {
    // Reel 1 keeps its upper Scatter and the lower one becomes "7". On reel 2 the lower Bonus
    // becomes "8". Replacements are used up in grid order.
    const GridDraw draw =
        drawScripted({"Scatter", "Scatter", "Bonus", /**/ "Bonus", "1", "Bonus", /**/ "1", "2", "3",
                      /**/ "4", "5", "6", /**/ "7", "8", "9"},
                     {"7", "8"});
    EXPECT_EQ(namesOf(draw.grid), (Names{"Scatter", "7", "Bonus", "Bonus", "1", "8", "1", "2", "3", "4", "5",
                                         "6", "7", "8", "9"}));
}

TEST(GridDrawTest, ThreeBonusSymbolsStopLaterScattersAndAFourthBonus) {
    // Reels 1 to 3 each keep a Bonus, which makes three. From then on the Scatter and the Bonus on
    // reel 4 and the Scatter on reel 5 are replaced, while the Scatter on reel 1 came earlier and
    // stays.
    const GridDraw draw =
        drawScripted({"Scatter", "Bonus", "1", /**/ "Bonus", "2", "3", /**/ "4", "Bonus", "5",
                      /**/ "Scatter", "6", "Bonus", /**/ "7", "8", "Scatter"},
                     {"1", "2", "3"});
    EXPECT_EQ(namesOf(draw.grid), (Names{"Scatter", "Bonus", "1", "Bonus", "2", "3", "4", "Bonus", "5", "1",
                                         "6", "2", "7", "8", "3"}));
    EXPECT_EQ(draw.anticipationReel, 2); // no second Scatter: the second Bonus stands on reel 2
}

TEST(GridDrawTest, ThreeScattersStopLaterBonusSymbols) {
    // The third Scatter stands on reel 4, so the Bonus below it and the one on reel 5 turn into
    // "9". The two earlier Bonus symbols stay, and so does the fourth Scatter, as Scatters have no
    // limit of three.
    const GridDraw draw =
        drawScripted({"Bonus", "Scatter", "1", /**/ "Bonus", "2", "3", /**/ "Scatter", "4", "5",
                      /**/ "Scatter", "6", "Bonus", /**/ "Scatter", "Bonus", "7"},
                     {"9", "9"});
    EXPECT_EQ(namesOf(draw.grid), (Names{"Bonus", "Scatter", "1", "Bonus", "2", "3", "Scatter", "4", "5",
                                         "Scatter", "6", "9", "Scatter", "9", "7"}));
    EXPECT_EQ(draw.anticipationReel, 3); // the second Scatter wins over the earlier second Bonus
}

TEST(GridDrawTest, FiveScattersCanStand) {
    const GridDraw draw =
        drawScripted({"Scatter", "1", "2", /**/ "3", "Scatter", "4", /**/ "5", "6", "Scatter",
                      /**/ "Scatter", "7", "8", /**/ "9", "1", "Scatter"});
    int scatters = 0;
    for (int entry = 1; entry <= 15; ++entry) {
        scatters += draw.grid.kind(entry) == SymbolKind::Scatter;
    }
    EXPECT_EQ(scatters, 5);
    // The anticipation reel is where the second Scatter stands, however many follow.
    EXPECT_EQ(draw.anticipationReel, 2);
}

// The limits hold on any draw, for both geometries.
TEST(GridDrawTest, LimitsHoldOnRandomGrids) {
    // The fixed seed makes the same grids come up on each run, so a failure can be repeated.
    rnd::FastSource fast(2024);
    rnd::ScopedSource scope(fast);
    for (const auto& [list, rows] :
         {std::pair{&SymbolList::base(), 3}, std::pair{&SymbolList::richbaby(), 4}}) {
        int fiveScatterGrids = 0;
        for (int spin = 0; spin < 200000; ++spin) {
            const GridDraw draw = drawBaseGrid(*list, rows);
            // Five reels of cells plus the two fillers: 17 entries with three rows, 22 with four.
            ASSERT_EQ(draw.grid.size(), rows * 5 + 2);
            int scatters = 0, bonuses = 0;
            for (int reel = 0; reel < 5; ++reel) {
                int reelScatters = 0, reelBonuses = 0;
                for (int row = 1; row <= rows; ++row) {
                    const SymbolKind kind = draw.grid.kind(draw.grid.cell(reel, row));
                    reelScatters += kind == SymbolKind::Scatter;
                    reelBonuses += kind == SymbolKind::Bonus;
                }
                ASSERT_LE(reelScatters, 1);
                ASSERT_LE(reelBonuses, 1);
                scatters += reelScatters;
                bonuses += reelBonuses;
            }
            ASSERT_LE(bonuses, 3);
            // Three of one kind shut out a third of the other, so a grid can't reach three
            // Scatters and three Bonus symbols together.
            ASSERT_FALSE(scatters >= 3 && bonuses >= 3);
            if (rows == 4) {
                // The four-row list has no Bonus symbol to draw.
                ASSERT_EQ(bonuses, 0);
            }
            fiveScatterGrids += scatters == 5;
        }
        // Guards against limits that are too strict: a cap below five Scatters would pass the
        // checks above but fail here. With four rows about 12 such grids are expected in 200,000.
        EXPECT_GT(fiveScatterGrids, 0) << rows;
    }
}
