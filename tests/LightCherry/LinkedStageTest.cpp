// The special stage's rules on planned results: what starts it, what joins the held group, what it pays.

#include "Classes/Rules/LinkedStage.h"
#include "tests/LightCherry/CherryGrid.h"

#include <gtest/gtest.h>

namespace {

using cherry::grid;
using cherry::plain;
using cherry::with;

// The meters of a bet of 1,000 on a ladder starting at 1,000, with no time grown.
const JackpotMeters kMeters = JackpotMeters::at(1000, 1000, {});

// Three "Special_2" in the top row of reels 1 to 3.
LinkedStage threeSpecialTwos() {
    // The start check is not fatal: if it fails, the calling test carries on with a stage that
    // never started, so look at this failure first when several tests break together. Cells are
    // numbered down each reel, three to a reel, which puts 0, 3 and 6 side by side.
    LinkedStage stage(cherry::symbols());
    EXPECT_TRUE(stage.start(grid(with(plain(), {0, 3, 6}, "Special_2"))));
    return stage;
}

// Three cells at the base value 2, times the bet of 1,000, make 6,000. Cell indexes count from 0
// but the reported position counts from 1, so cell 6 has position 7.
TEST(LinkedStageTest, ThreeTouchingIdenticalSpecialsStartItAndPayTheirValue) {
    LinkedStage stage = threeSpecialTwos();
    EXPECT_TRUE(stage.active());
    EXPECT_EQ(stage.rewardSpinsLeft(), 3);
    EXPECT_EQ(stage.baseValue(), 2);
    for (int cell : {0, 3, 6}) {
        EXPECT_EQ(stage.cell(cell).value, 2);
        EXPECT_EQ(stage.cell(cell).position, cell + 1);
    }
    EXPECT_FALSE(stage.cell(1).held());
    EXPECT_EQ(stage.total(1000, kMeters), 6000);
}

// Each case breaks one condition. Cells 0, 3 and 6 touch but hold two kinds; 0, 3 and 12 are alike
// but cell 9 leaves a gap; 0, 4 and 8 each go one reel right and one row down, and a diagonal is
// not touching.
TEST(LinkedStageTest, OnlyThreeIdenticalTouchingSpecialsStartIt) {
    const struct {
        const char* what;
        cherry::Cells cells;
    } cases[] = {
        {"two alike and a third kind", with(with(plain(), {0, 3}, "Special_1"), {6}, "Special_2")},
        {"three alike, one apart", with(with(plain(), {0, 3}, "Special_3"), {12}, "Special_3")},
        {"diagonal neighbours",
         with(with(with(plain(), {0}, "Special_1"), {4}, "Special_1"), {8}, "Special_1")},
    };
    for (const auto& c : cases) {
        LinkedStage stage(cherry::symbols());
        EXPECT_FALSE(stage.start(grid(c.cells))) << c.what;
        EXPECT_FALSE(stage.active()) << c.what;
    }
}

TEST(LinkedStageTest, ThreeRewardSpinsWithoutGrowthEndIt) {
    LinkedStage stage = threeSpecialTwos();
    for (int spin = 0; spin < 3; ++spin) {
        // Asked before the spin is taken, so collection must still be refused with 3, 2 and 1
        // spins left.
        EXPECT_FALSE(stage.readyToCollect());
        stage.takeRewardSpin();
        EXPECT_FALSE(stage.advance(grid(plain())));
    }
    EXPECT_TRUE(stage.readyToCollect());
    EXPECT_EQ(stage.total(1000, kMeters), 6000);
}

// Growth doubles the cells held before it and gives the newcomer the stage's base value undoubled,
// so a "Special_1" is worth 2 here. Two spins taken leave 1, and the growth puts the count back to
// 3.
TEST(LinkedStageTest, ASpecialTouchingTheGroupJoinsItDoublesItAndResetsTheSpins) {
    LinkedStage stage = threeSpecialTwos();
    stage.takeRewardSpin();
    stage.takeRewardSpin();
    EXPECT_TRUE(stage.advance(grid(with(plain(), {1}, "Special_1")))); // below the first held cell
    EXPECT_EQ(stage.cell(1).value, 2);
    for (int cell : {0, 3, 6}) {
        EXPECT_EQ(stage.cell(cell).value, 4);
        EXPECT_TRUE(stage.cell(cell).fresh);
    }
    EXPECT_EQ(stage.rewardSpinsLeft(), 3);
    EXPECT_EQ(stage.growthCount(), 1);
    EXPECT_EQ(stage.total(1000, kMeters), 14000); // 3 x 4,000 + 2,000
}

// Cell 9 is next to held cell 6, so the symbol joins as it lands and gives up its jackpot: it is
// worth the base value, and the total takes nothing from the Grand meter, 260,000 at this bet.
TEST(LinkedStageTest, AJackpotTouchingTheGroupJoinsAsACoin) {
    LinkedStage stage = threeSpecialTwos();
    stage.takeRewardSpin();
    EXPECT_TRUE(stage.advance(grid(with(plain(), {9}, "Special_Jackpot_Grand"))));
    EXPECT_EQ(stage.cell(9).kind, 1);
    EXPECT_EQ(stage.cell(9).value, 2);
    EXPECT_EQ(stage.total(1000, kMeters), 14000);
}

TEST(LinkedStageTest, AJackpotApartIsHeldWithoutValueUntilConnectedThenPaysItsJackpot) {
    LinkedStage stage = threeSpecialTwos();
    stage.takeRewardSpin();
    // The result tells whether the group grew, not whether something was held: the Mini stays on
    // cell 12, yet nothing doubles and the spin count is not reset.
    EXPECT_FALSE(stage.advance(grid(with(plain(), {12}, "Special_Jackpot_Mini"))));
    EXPECT_TRUE(stage.cell(12).held());
    EXPECT_EQ(stage.cell(12).value, 0);
    EXPECT_EQ(stage.cell(12).kind, 4);
    EXPECT_EQ(stage.rewardSpinsLeft(), 2);
    EXPECT_EQ(stage.total(1000, kMeters), 6000);

    stage.takeRewardSpin();
    // Cell 9 touches both 6 and 12, so one landing brings in two cells. The old three still double
    // once, from 2 to 4.
    EXPECT_TRUE(stage.advance(grid(with(plain(), {9}, "Special_3")))); // between the group and the Mini
    // Once connected the Mini has a value like its neighbours, but its amount comes from the
    // meter: 10,000 and not 2 x 1,000.
    EXPECT_EQ(stage.cell(12).value, 2);
    EXPECT_EQ(stage.cell(9).value, 2);
    EXPECT_EQ(stage.rewardSpinsLeft(), 3);
    // Three cells of 4, the newcomer 2, and the Mini: ten bets.
    EXPECT_EQ(stage.amountOf(12, 1000, kMeters), 10000);
    EXPECT_EQ(stage.total(1000, kMeters), 24000);
}

// Jackpots that start the stage keep their meters, unlike one that joins as a coin. The meters
// differ and the bet is 1, so a swapped meter or a payment by value (3 x 1) would show; three
// Minors must give 3 x 20 = 60.
TEST(LinkedStageTest, EachJackpotPaysItsOwnMeter) {
    const JackpotMeters meters{.mini = 10, .minor = 20, .major = 45, .grand = 260};
    const struct {
        const char* name;
        std::int64_t pay;
    } cases[] = {{"Special_Jackpot_Mini", 10},
                 {"Special_Jackpot_Minor", 20},
                 {"Special_Jackpot_Major", 45},
                 {"Special_Jackpot_Grand", 260}};
    for (const auto& c : cases) {
        LinkedStage stage(cherry::symbols());
        ASSERT_TRUE(stage.start(grid(with(plain(), {0, 3, 6}, c.name)))) << c.name;
        EXPECT_EQ(stage.baseValue(), 1) << c.name;
        EXPECT_EQ(stage.total(1, meters), 3 * c.pay) << c.name;
    }
}

// The landing symbol neither replaces the held one nor counts as growth, so the spin is simply
// used up.
TEST(LinkedStageTest, ASpecialOnAHeldCellIsNotNew) {
    LinkedStage stage = threeSpecialTwos();
    stage.takeRewardSpin();
    EXPECT_FALSE(stage.advance(grid(with(plain(), {3}, "Special_1"))));
    EXPECT_EQ(stage.rewardSpinsLeft(), 2);
    EXPECT_EQ(stage.cell(3).value, 2);
    EXPECT_EQ(stage.total(1000, kMeters), 6000);
}

TEST(LinkedStageTest, AFullBoardEndsTheSpinsAndPaysTheLastCellOnceMore) {
    LinkedStage stage(cherry::symbols());
    ASSERT_TRUE(stage.start(grid(with(plain(), {0, 3, 6, 9, 12}, "Special_1"))));
    stage.takeRewardSpin();
    EXPECT_TRUE(stage.advance(grid(with(plain(), {1, 2, 4, 5, 7, 8, 10, 11, 13, 14}, "Special_1"))));
    // The growth has just put the count back to 3, so it is the full board that ends the stage
    // here, not spent spins.
    EXPECT_TRUE(stage.readyToCollect());
    EXPECT_EQ(stage.rewardSpinsLeft(), 3);
    EXPECT_TRUE(stage.fullBoard());
    // The top row doubled to 2, ten newcomers at 1, and cell 14 (value 1) once more.
    EXPECT_EQ(stage.total(1000, kMeters), 21000);
    // Cell 14 is the bottom of reel 5 and so comes last. It is listed once although it pays twice:
    // the extra payment shows in the total, not in the length of the order.
    const std::vector<int> order = stage.collectionOrder();
    ASSERT_EQ(order.size(), 15u);
    EXPECT_EQ(order.front(), 0);
    EXPECT_EQ(order[1], 3); // row by row, left to right
    EXPECT_EQ(order.back(), 14);
}

// The fixed parts are 10, 20, 45 and 260 bets. The first grown figure belongs to the Grand and the
// second to the Major; at five times the ladder's start they count fifty times, so 11.1 adds 555
// and 1.1 adds 55.
TEST(JackpotMetersTest, MiniAndMinorAreBetsAndTheGrownPartsScaleWithTheBetMultiple) {
    const JackpotMeters none = JackpotMeters::at(5000, 1000, {});
    EXPECT_EQ(none.mini, 50000);
    EXPECT_EQ(none.minor, 100000);
    EXPECT_EQ(none.major, 225000);
    EXPECT_EQ(none.grand, 1300000);
    const JackpotMeters oneSecond = JackpotMeters::at(5000, 1000, {11.1, 1.1});
    EXPECT_EQ(oneSecond.grand - none.grand, 555);
    EXPECT_EQ(oneSecond.major - none.major, 55);
    // A clock set back: the grown part is negative, and kept.
    EXPECT_EQ(JackpotMeters::at(5000, 1000, {-11.1, -1.1}).grand, 1300000 - 555);
}

} // namespace
