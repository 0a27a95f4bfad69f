/*
 * Checks which reel the free-spin Wild picks and that applying it fills that reel and no other
 * cell.
 */
#include "Classes/Rules/FreeSpinWild.h"
#include "Classes/Rules/ScriptedSource.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FreeSpinWildTest, ReelOddsFavourTheMiddle) {
    rnd::ScriptedSource script;
    for (std::uint32_t h = 0; h < 15; ++h) {
        // Adding 15,000 leaves the remainder modulo 15 unchanged, so each of the 15 outcomes comes
        // up once.
        script.push(h + 15 * 1000);
    }
    rnd::ScopedSource scope(script);
    std::vector<int> reels;
    for (int i = 0; i < 15; ++i) {
        reels.push_back(FreeSpinWild::drawReel());
    }
    EXPECT_EQ(reels, (std::vector<int>{3, 3, 3, 3, 3, 2, 2, 2, 1, 1, 1, 4, 4, 5, 5}));
}

TEST(FreeSpinWildTest, TurnsTheWholeReelWild) {
    Grid grid(SymbolList::richbaby(), 4);
    FreeSpinWild::apply(grid, 5);
    for (int entry = 0; entry < grid.size(); ++entry) {
        // With four rows, reel 5 starts at entry 1 + 4 * 4 = 17.
        const bool onReel5 = entry >= 17 && entry <= 20;
        EXPECT_EQ(grid.kind(entry) == SymbolKind::Wild, onReel5) << entry;
    }
}
