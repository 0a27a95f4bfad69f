// The Richbaby machine's base game: four rows, 50 lines paying bet x award / 50, shown on the line's
// own art; and the three rows every other machine plays once it has closed.

#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Globals.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "tests/Game/RichbabyTest.h"

namespace slot::test {
namespace {

constexpr std::int64_t kRichbabyBet = 50000;

TEST_F(RichbabyTest, FourRowLineWinsPayBetTimesAwardOverFiftyOnTheirLine) {
    const struct {
        const char* what;
        Cells grid;
        int line;
        int batchTag;
        const char* frame;
        std::int64_t pay;
        const char* shown;
    } cases[] = {
        {"three 7 on the top row", richgrids::kTopSevens, 1, 334, "lines50_01.png", 25000, "25,000"},
        {"three 7 on the bottom row",
         {"1", "2", "3", "7", "5", "6", "5", "7", "1", "2", "3", "7", "4", "4", "4", "4", "1", "2", "3", "4"},
         2,
         334,
         "lines50_02.png",
         25000,
         "25,000"},
        {"three 5 on line 41 (2-4-2-4-2)",
         {"1", "5", "2", "3", "6", "7", "6", "5", "1", "5", "2", "3", "4", "4", "4", "4", "1", "2", "3", "4"},
         41,
         337,
         "lines50_41.png",
         18000,
         "18,000"},
    };
    // The first case is planned by the opening itself, so the loop plans a grid only from the
    // second case on; planning the first one again would put every later case one spin behind.
    openRichbaby(cases[0].grid);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        if (i > 0) {
            planRichSpin(c.grid);
        }
        const std::int64_t before = record().getCoins();
        spinAndStop();
        EXPECT_EQ(record().getCoins(), before - kRichbabyBet + c.pay);
        // The outcome can also list runs too short to pay. Comparing the whole list of paying
        // lines makes an unexpected second win fail as well as a missing one.
        std::vector<int> paying;
        for (const LineResult& line : machine().getOutcome().lines) {
            if (line.runLength >= 3) {
                paying.push_back(line.lineNumber);
            }
        }
        EXPECT_EQ(paying, std::vector<int>{c.line});
        EXPECT_EQ(machine().getSpinWin(), c.pay);
        EXPECT_EQ(lastWinShown(), c.shown);
        eng::Node* batch = machine().getChildByTag(c.batchTag);
        ASSERT_NE(batch, nullptr);
        auto* art = batch->getChildByTag<eng::Sprite>(GameMainLayer::kCurrentLineTag);
        ASSERT_NE(art, nullptr) << "the line is shown in its batch";
        EXPECT_EQ(art->getSpriteFrame(), eng::SpriteFrameCache::getInstance().getSpriteFrameByName(c.frame));
        // Gives the machine time to show the line and accept a new spin before the next case taps.
        advance(3);
    }
}

TEST_F(RichbabyTest, PlaysFourRowsOfItsOwnSymbolsWithoutBonus) {
    openRichbaby();
    // The row count is a global that outlives the machine, so it is checked apart from the
    // machine's own count. Five reels of four rows give the 20 cells.
    EXPECT_EQ(g_nRowCount, 4);
    EXPECT_EQ(Bet::getBetValue(0), 50000);
    EXPECT_EQ(machine().getRowCount(), 4);
    EXPECT_EQ(machine().getGrid().cellCount(), 20);
    EXPECT_EQ(machine().getReelNode(0)->getChildrenCount(), 4u);
    EXPECT_FALSE(machine().getGrid().symbols().find("Bonus").has_value());
}

TEST_F(RichbabyTest, LeavingForAnotherMachineBringsBackThreeRowsAndThirtyLines) {
    openRichbaby();
    // A full four-row spin before leaving, so that the change back is tried with a used machine
    // and not only with a freshly opened one.
    spinAndStop();
    reopenMachine("GoldenDragon_v2");
    EXPECT_EQ(g_nRowCount, 3);
    EXPECT_EQ(Bet::getBetValue(0), 30000);
    EXPECT_EQ(machine().getRowCount(), 3);

    // A spin afterwards pays as before: three "7" on line 1 of 30, award 20 at 30,000.
    planSpin(grids::kThreeSevens);
    const std::int64_t before = record().getCoins();
    spinAndStop();
    // 30,000 x 20 / 30 = 20,000: both the bet and the divisor must be those of the three-row
    // machines again.
    EXPECT_EQ(record().getCoins(), before - 30000 + 20000);
    EXPECT_EQ(machine().getOutcome().lineWin, 20000);
    EXPECT_EQ(machine().getOutcome().grid.cellCount(), 15);
    EXPECT_EQ(lastWinShown(), "20,000");
}

} // namespace
} // namespace slot::test
