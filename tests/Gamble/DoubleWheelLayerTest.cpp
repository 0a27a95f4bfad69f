// The double wheel through the machine's double button (the first press after launch opens it), on
// the first spin's win of 20,000 with 990,000 coins (1,000,000 less the bet of 30,000 plus the win).

#include "Classes/Data/DataCenter.h"
#include "Classes/Gamble/DoubleUpGamble.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "tests/Gamble/GambleTest.h"

#include <array>
#include <cmath>

namespace slot::test {
namespace {

// The win is already among these coins, so a spin moves them by the change of the pot: four times
// adds 60,000, a loss takes 20,000.
constexpr std::int64_t kBefore = 990000;

class DoubleWheelLayerTest : public GambleTest {
protected:
    DoubleWheelLayerTest() {
        winAndPressDouble();
        // Drops the posts of the spin and the opening, so that close_popup is counted from here.
        spy.clear();
    }
    void expectCoins(std::int64_t coins) {
        EXPECT_EQ(record().getCoins(), coins);
        EXPECT_EQ(storedCoins(), coins) << "saved";
    }
};

TEST_F(DoubleWheelLayerTest, OpensOnTheLastWinAtTheMiddleOfTheScreen) {
    ASSERT_NE(wheel(), nullptr);
    EXPECT_EQ(wheel()->getOpeningWin(), 20000);
    EXPECT_EQ(wheel()->getYouWinLabel()->getString(), "20,000");
    EXPECT_EQ(wheel()->getTwoWinLabel()->getString(), "40,000");
    EXPECT_EQ(wheel()->getFourWinLabel()->getString(), "80,000");
    EXPECT_EQ(wheel()->getScale(), 0.83f);
    EXPECT_EQ(wheel()->getLocalZOrder(), 1010);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_EQ(harness.audio().currentMusic(), "sound_double_bgm.mp3");
}

// `draw` is the value given to pressWheel, `segment` the 30-degree sector the wheel ends in,
// `kind` what decides whether a guess wins, and `frames` the updates that turned the wheel. From
// segment 0 upwards the kinds repeat as 2, 1, 0, 3.
struct StopRow {
    int draw, segment, kind, frames;
};
// Where the wheel stops for every value of its draw.
constexpr std::array<StopRow, 21> kStops = {{
    {5, 8, 2, 381},  {6, 10, 0, 416}, {7, 11, 3, 377}, {8, 1, 1, 377},   {9, 2, 0, 378},   {10, 4, 2, 379},
    {11, 6, 0, 381}, {12, 7, 3, 382}, {13, 9, 1, 384}, {14, 11, 3, 386}, {15, 0, 2, 388},  {16, 2, 0, 389},
    {17, 4, 2, 391}, {18, 5, 1, 393}, {19, 0, 2, 399}, {20, 9, 1, 396},  {21, 10, 0, 397}, {22, 0, 2, 399},
    {23, 2, 0, 400}, {24, 3, 3, 402}, {25, 5, 1, 403},
}};

TEST_F(DoubleWheelLayerTest, EverySpeedTheDrawCanGiveStopsTheWheelOnItsSegment) {
    // Closes the wheel opened by the fixture, so that wheel() finds the one each row adds under
    // the same tag.
    pressWheel("dw_collect");
    for (const StopRow& row : kStops) {
        SCOPED_TRACE(row.draw);
        eng::RefPtr<DoubleWheelLayer> game = DoubleWheelLayer::create(1000);
        ASSERT_NE(game, nullptr);
        levelBg().addChild(game.get(), DoubleUpGamble::kDepth, DoubleUpGamble::kTag);
        step();
        // Read again for each row, because the wins and losses of earlier rows stay in the wallet.
        const std::int64_t coins = record().getCoins();
        pressWheel("dw_two_warm", row.draw); // wins on kinds 0 and 2
        untilWheelStops();
        ASSERT_TRUE(game->getSpin());
        EXPECT_EQ(game->getSpin()->frames(), row.frames) << "updates that turned it";
        // The rotation includes whole turns, which fmod takes off. For draw 5, segment 8, the rest
        // must lie from 240 up to but not including 270 degrees.
        const float rotation = std::fmod(game->getWheel()->getRotation(), 360.0f);
        EXPECT_GE(rotation, 30.0f * row.segment);
        EXPECT_LT(rotation, 30.0f * row.segment + 30);
        const bool warm = row.kind == 0 || row.kind == 2;
        EXPECT_EQ(game->getPot(), warm ? 2000 : 0);
        // A win doubles the stake of 1,000 and so adds 1,000; a loss empties the pot and takes
        // 1,000.
        EXPECT_EQ(record().getCoins(), coins + (warm ? 1000 : -1000));
        // Taken off at once, without a collect or the second a lost game stays open, so that the
        // next row starts with no gamble on the screen.
        game->removeFromParent();
    }
}

TEST_F(DoubleWheelLayerTest, TheDrawSettlesTheSpinOnItsFirstFrameAndTheWheelThenTurnsThere) {
    pressWheel("dw_four_2", 5); // u = 5 stops on segment 8, kind 2: four times
    step();
    // One frame after the press the 80,000 is already won: less the stake, 60,000 more coins,
    // saved before the wheel has stopped.
    expectCoins(kBefore + 60000);
    EXPECT_TRUE(wheel()->isSpinning());
    EXPECT_EQ(wheel()->getPot(), 20000) << "the labels wait for the stop";
    pressWheel("dw_collect");
    EXPECT_NE(wheel(), nullptr) << "collect does nothing while the wheel turns";
    // This queues a draw before it taps, and an ignored tap must leave it there.
    pressWheel("dw_two_cool", 7);
    EXPECT_FALSE(draws.empty()) << "nor does another guess";
    untilWheelStops();
    EXPECT_EQ(wheel()->getPot(), 80000);
    EXPECT_EQ(soundCount("sound_double_win"), 1);
    EXPECT_GT(soundCount("sound_double_point"), 10);
    // Gives the labels time to count up from 20,000. The four-times label then offers four times
    // the new pot, 320,000.
    advance(2);
    EXPECT_EQ(wheel()->getYouWinLabel()->getString(), "80,000");
    EXPECT_EQ(wheel()->getFourWinLabel()->getString(), "320,000");
}

TEST_F(DoubleWheelLayerTest, SpinAgainOnTheGrownPotThenCollect) {
    pressWheel("dw_four_2", 5);
    untilWheelStops();
    // At once, while the pot still counts up: the labels jump to it.
    pressWheel("dw_two_warm", 15); // segment 0, kind 2: double
    // The second guess stakes the whole pot of 80,000, so the labels must show it at once even
    // though they were still counting.
    EXPECT_EQ(wheel()->getYouWinLabel()->getString(), "80,000");
    EXPECT_EQ(wheel()->getTwoWinLabel()->getString(), "160,000");
    untilWheelStops();
    EXPECT_EQ(wheel()->getPot(), 160000);
    // 80,000 doubled is 160,000, which is 140,000 more than the first stake. Collecting below adds
    // nothing to it.
    expectCoins(kBefore + 140000);
    pressWheel("dw_collect");
    EXPECT_EQ(gamble(), nullptr);
    expectCoins(kBefore + 140000);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(spy.count("close_popup"), 1);
}

TEST_F(DoubleWheelLayerTest, ALossTakesTheWinBackAndClosesOneSecondAfterTheStop) {
    pressWheel("dw_two_cool", 5); // kind 2 is warm
    step();
    expectCoins(kBefore - 20000);
    untilWheelStops();
    // Unlike the card gamble, whose labels keep the last pot after a loss, the wheel shows 0.
    EXPECT_EQ(wheel()->getYouWinLabel()->getString(), "0");
    EXPECT_EQ(soundCount("sound_double_fail"), 1);
    // The checks at 0.95 s and 1.05 s after the stop bracket the one second the lost wheel stays
    // open.
    advance(0.95);
    ASSERT_NE(wheel(), nullptr);
    advance(0.1);
    EXPECT_EQ(gamble(), nullptr);
    expectCoins(kBefore - 20000);
    advance(2);
    EXPECT_EQ(coinsShown(), "970,000");
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(spy.count("close_popup"), 1);
}

TEST_F(DoubleWheelLayerTest, CollectAtOnceChangesNothing) {
    pressWheel("dw_collect");
    EXPECT_EQ(gamble(), nullptr);
    expectCoins(kBefore);
    EXPECT_EQ(spy.count("close_popup"), 1);
}

TEST_F(DoubleWheelLayerTest, AStakeOf2AtTheLeastAndCollectingItMovesNothing) {
    pressWheel("dw_collect");
    // 0 and 1 are raised to the smallest stake, and 2 is that limit itself.
    for (std::int64_t win : {0, 1, 2}) {
        eng::RefPtr<DoubleWheelLayer> game = DoubleWheelLayer::create(win);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getPot(), 2);
        EXPECT_EQ(game->getYouWinLabel()->getString(), "2");
        levelBg().addChild(game.get(), DoubleUpGamble::kDepth, DoubleUpGamble::kTag);
        step();
        pressWheel("dw_collect");
        EXPECT_EQ(gamble(), nullptr);
    }
    // No spin was made, so none of the three pots of 2 may reach the wallet: collecting closes the
    // gamble and does not pay out the pot.
    expectCoins(kBefore);
}

} // namespace
} // namespace slot::test
