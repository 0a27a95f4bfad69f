// LightCherry's grid draw on scripted random values: the group it keeps, the group it forces, the
// stage's extra specials and the one-Scatter-a-reel limit.

#include "Classes/Rules/LightCherryDraw.h"
#include "tests/LightCherry/CherryGrid.h"

#include <gtest/gtest.h>

namespace {

using cherry::plain;
using cherry::with;

// Scripts entry 0, the cells (and a plain trailing filler), then the cells' special values.
void pushGrid(rnd::ScriptedSource& source, const cherry::Cells& cells) {
    source.push(gridscript::uniformValue(18, 0));
    for (const std::string& name : cells) {
        source.push(cherry::symbolValue(name));
    }
    source.push(cherry::symbolValue("5"));
    for (const std::string& name : cells) {
        source.push(cherry::specialValue(name));
    }
}

cherry::Cells namesOf(const Grid& grid) {
    cherry::Cells names;
    for (int entry = 1; entry <= 15; ++entry) {
        names.push_back(grid.name(entry));
    }
    return names;
}

GridDraw drawScripted(const cherry::Cells& cells, std::initializer_list<std::uint32_t> singles,
                      CherryDraw mode = CherryDraw::Base) {
    rnd::ScriptedSource source;
    pushGrid(source, cells);
    for (std::uint32_t value : singles) {
        source.push(value);
    }
    rnd::ScopedSource scoped(source);
    GridDraw draw = drawLightCherryGrid(cherry::symbols(), mode);
    EXPECT_EQ(source.remaining(), 0u) << "a draw was planned but not made";
    return draw;
}

TEST(LightCherryDrawTest, TheFirstGroupOfThreeStaysAndSpecialsNotYetScannedTurnPlain) {
    // "Special_2" on the top two cells of reel 1 and the top of reel 2; a lone "Special_1" scanned
    // before would stay, so it sits after: a "Special_3" on the last cell.
    const cherry::Cells drawn = with(with(plain(), {0, 1, 3}, "Special_2"), {14}, "Special_3");
    const GridDraw draw = drawScripted(drawn, {2}); // 2 mod 7 + 1: index 3, "2"
    EXPECT_EQ(namesOf(draw.grid), with(with(plain(), {0, 1, 3}, "Special_2"), {14}, "2"));
}

TEST(LightCherryDrawTest, SmallerGroupsScannedBeforeTheFirstGroupOfThreeStay) {
    const cherry::Cells drawn = with(with(plain(), {0}, "Special_1"), {6, 7, 9}, "Special_3");
    EXPECT_EQ(namesOf(drawScripted(drawn, {}).grid), drawn);
}

TEST(LightCherryDrawTest, WithoutAGroupOneInSeventyFiveDrawsForceOne) {
    const cherry::Cells lone = with(plain(), {10}, "Special_1");
    EXPECT_EQ(namesOf(drawScripted(lone, {0}).grid), lone) << "74 of 75 draws force nothing";
    EXPECT_EQ(namesOf(drawScripted(lone, {74}).grid), lone);
    // 76 mod 75 is 1: "Special_3" from the top of reel 1, down (left is off the grid), then the last
    // direction that leaves the grid and the start behind: down again.
    const GridDraw forced = drawScripted(lone, {76, cherry::specialValue("Special_3"), 0, 0, 0, 2});
    EXPECT_EQ(namesOf(forced.grid), with(lone, {0, 1, 2}, "Special_3"));
}

TEST(LightCherryDrawTest, AForcedGroupAlwaysHasThreeTouchingCells) {
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t reel = 0; reel < 5; ++reel) {
            for (std::uint32_t first = 0; first < 4; ++first) {
                for (std::uint32_t third = 0; third < 4; ++third) {
                    const GridDraw draw = drawScripted(
                        plain(), {1, cherry::specialValue("Special_1"), row, reel, first, third});
                    int specials = 0;
                    for (int entry = 1; entry <= 15; ++entry) {
                        specials += draw.grid.name(entry) == "Special_1";
                    }
                    EXPECT_EQ(specials, 3) << row << " " << reel << " " << first << " " << third;
                }
            }
        }
    }
}

TEST(LightCherryDrawTest, BeforeTheStageGrowsHalfTheDrawsAddOneToThreeSpecialOnes) {
    const struct {
        std::initializer_list<std::uint32_t> singles;
        std::vector<int> cells;
    } cases[] = {
        {{1}, {}},                  // odd: nothing added
        {{0, 0, 4}, {4}},           // 0 mod 3 + 1 = one placement
        {{2, 2, 5, 20, 7}, {5, 7}}, // three placements, 20 mod 15 = 5 twice
    };
    for (const auto& c : cases) {
        const GridDraw draw = drawScripted(plain(), c.singles, CherryDraw::StageBeforeGrowth);
        EXPECT_EQ(namesOf(draw.grid), with(plain(), c.cells, "Special_1"));
    }
    // Once the group has grown, nothing more is drawn, and no group is kept or forced either.
    const cherry::Cells pair = with(plain(), {0, 1}, "Special_2");
    EXPECT_EQ(namesOf(drawScripted(pair, {}, CherryDraw::StageAfterGrowth).grid), pair);
}

TEST(LightCherryDrawTest, AReelKeepsOneScatterAndTheSecondKeptOneSlowsTheLaterReels) {
    const cherry::Cells drawn = with(plain(), {0, 1, 3}, "Scatter");
    // No group: the force draw (0), then the second Scatter of reel 1 becomes index 4, "1".
    const GridDraw draw = drawScripted(drawn, {0, gridscript::uniformValue(9, 4)});
    EXPECT_EQ(namesOf(draw.grid), with(with(plain(), {0, 3}, "Scatter"), {1}, "1"));
    EXPECT_EQ(draw.anticipationReel, 2);
}

} // namespace
