// The card gamble's counter, frame by frame, on gambles opened over the machine screen for small and
// odd stakes.

#include "Classes/Gamble/DoubleUpGamble.h"
#include "Classes/Game/GameMainLayer.h"
#include "engine/nodes/Label.h"
#include "tests/Gamble/GambleTest.h"

namespace slot::test {
namespace {

class DoubleBonusCounterTest : public GambleTest {
protected:
    // Adds the layer to the machine screen directly, because the double button would only offer
    // the spin's win of 20,000 as the stake.
    void open(std::int64_t win) {
        game = DoubleBonusLayer::create(win);
        ASSERT_NE(game, nullptr);
        levelBg().addChild(game.get(), DoubleUpGamble::kDepth, DoubleUpGamble::kTag);
        step();
    }
    // Wins a colour guess and runs to the frame the face shows.
    void winColour() {
        guessCard(0, 0);
        // The pot changes before the counter moves: the displayed pot is still the stake here, so
        // the tests count their frames from 1.
        advanceUntil([this] { return game->getPot() != game->getOpeningWin(); }, 2);
    }
    eng::RefPtr<DoubleBonusLayer> game;
};

TEST_F(DoubleBonusCounterTest, BelowAPotOf100TheCounterStepsByOne) {
    open(40);
    winColour();
    EXPECT_EQ(game->getPot(), 80);
    for (int frame = 1; frame <= 40; ++frame) {
        step();
        ASSERT_EQ(game->getDisplayedPot(), 40 + frame);
    }
    EXPECT_EQ(game->getPotLabel()->getString(), "80");
    EXPECT_EQ(game->getDoubleLabel()->getString(), "160");
    EXPECT_EQ(game->getQuadrupleLabel()->getString(), "320");
    // The counter has arrived, and a further frame must not carry it past the pot.
    step();
    EXPECT_EQ(game->getDisplayedPot(), 80);
}

TEST_F(DoubleBonusCounterTest, APotOf24690CountsUpBy246AFrameAndStopsOnIt) {
    open(12345);
    winColour();
    step();
    // 246 is a hundredth of the new pot, 24,690 / 100 rounded down. The labels show one, two and
    // four times the displayed 12,591, not the final pot.
    EXPECT_EQ(game->getDisplayedPot(), 12345 + 246);
    EXPECT_EQ(game->getPotLabel()->getString(), "12,591");
    EXPECT_EQ(game->getDoubleLabel()->getString(), "25,182");
    EXPECT_EQ(game->getQuadrupleLabel()->getString(), "50,364");
    for (int frame = 2; frame <= 50; ++frame) {
        step();
    }
    // Fifty steps of 246 make 12,300 of the 12,345 to go. The last 45 are less than a step, so the
    // next frame lands on the pot exactly.
    EXPECT_EQ(game->getDisplayedPot(), 12345 + 50 * 246);
    step();
    EXPECT_EQ(game->getDisplayedPot(), 24690);
    EXPECT_EQ(game->getPotLabel()->getString(), "24,690");
}

} // namespace
} // namespace slot::test
