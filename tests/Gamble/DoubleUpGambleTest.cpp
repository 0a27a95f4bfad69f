// The double button's two gambles together: their turns, a process killed in the middle of one, and
// the largest pot that may still be staked.

#include "Classes/Gamble/DoubleUpGamble.h"
#include "Classes/Data/DataCenter.h"
#include "engine/ui/MenuItem.h"
#include "tests/Data/Balances.h"
#include "tests/Gamble/GambleTest.h"

namespace slot::test {
namespace {

using DoubleUpGambleTest = GambleTest;

TEST_F(DoubleUpGambleTest, PressesOpenTheWheelTheCardGambleAndTheWheelAgain) {
    // The fixture resets the turn as at launch, so the wheel comes first and each press passes the
    // turn to the other gamble, even when the last one was collected without a guess.
    for (bool wheelExpected : {true, false, true}) {
        SCOPED_TRACE(wheelExpected ? "wheel" : "card");
        winAgain();
        pressDouble();
        ASSERT_NE(gamble(), nullptr);
        // card() and wheel() cast the same node, so exactly one of them may be non-null.
        EXPECT_EQ(wheel() != nullptr, wheelExpected);
        EXPECT_EQ(card() != nullptr, !wheelExpected);
        EXPECT_EQ(gamble()->getLocalZOrder(), 1010);
        if (wheel()) {
            pressWheel("dw_collect");
        } else {
            harness.tapNode(card()->getCollectButton());
        }
        EXPECT_EQ(gamble(), nullptr);
        EXPECT_FALSE(record().popupOpen);
    }
    // Three spins of 30,000 that each won 20,000, and three collects at once.
    EXPECT_EQ(record().getCoins(), 970000);
    EXPECT_EQ(storedCoins(), 970000);
}

TEST_F(DoubleUpGambleTest, AKillWhileTheWheelTurnsKeepsTheSpinItDrew) {
    winAndPressDouble();
    pressWheel("dw_four_2", 5); // kind 2: four times
    // The wheel is still turning after one second, but its spin was booked when it was drawn, so
    // the kill cannot undo it.
    advance(1);
    killAndRelaunch();
    // The pot grows from 20,000 to 80,000. The coins and the journal entry below carry the gain of
    // 60,000, not the whole pot.
    EXPECT_EQ(record().getCoins(), 990000 + 60000);
    const std::vector<JournalEntry> last = record().wallet().recent(1, false);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].what, "double-up wheel");
    EXPECT_EQ(last[0].coins, 60000);
}

TEST_F(DoubleUpGambleTest, AKillAfterTheCardIsDrawnKeepsTheLossAndOneBeforeItKeepsThePot) {
    winAndPressDouble();
    pressWheel("dw_collect");
    winAgain();
    pressDouble();
    ASSERT_NE(card(), nullptr);
    guessCard(0, 2); // black on a heart
    // The card is drawn about half a second after the press: 0.3 s is before it, with the coins
    // unchanged, and the kill at 0.6 s comes after it, with the stake already taken.
    advance(0.3);
    EXPECT_EQ(record().getCoins(), 980000);
    advance(0.3);
    killAndRelaunch();
    EXPECT_EQ(record().getCoins(), 960000);
    EXPECT_EQ(record().wallet().recent(1, false)[0].what, "double-up card");
}

TEST_F(DoubleUpGambleTest, OnlyCollectIsOfferedOnceTheWalletCouldNotPayFourTimesThePot) {
    winAndPressDouble();
    pressWheel("dw_collect");
    // 10^15 is the wallet's ceiling: with 3 x 20,000 below it the quadruple can still be paid.
    setCoins(record(), 1'000'000'000'000'000 - 60000);
    eng::RefPtr<DoubleWheelLayer> open = DoubleWheelLayer::create(20000);
    EXPECT_TRUE(open->canGuess());
    // One coin more than before. Quadrupling 20,000 adds 60,000, which no longer fits under the
    // ceiling, so guessing must be refused.
    setCoins(record(), 1'000'000'000'000'000 - 59999);
    // This one draw stays queued through both rounds; finding it there after each shows that the
    // refused guess drew nothing.
    draws.push(0);
    for (bool wheelGamble : {true, false}) {
        SCOPED_TRACE(wheelGamble ? "wheel" : "card");
        // The casts give both branches one pointer type, which the conditional operator needs.
        eng::Node* game = wheelGamble ? static_cast<eng::Node*>(DoubleWheelLayer::create(20000))
                                      : static_cast<eng::Node*>(DoubleBonusLayer::create(20000));
        ASSERT_NE(game, nullptr);
        levelBg().addChild(game, DoubleUpGamble::kDepth, DoubleUpGamble::kTag);
        step();
        if (wheelGamble) {
            EXPECT_FALSE(wheel()->canGuess());
            pressWheel("dw_four_2");
            step();
            EXPECT_FALSE(wheel()->isSpinning());
            pressWheel("dw_collect");
        } else {
            EXPECT_FALSE(card()->canGuess());
            EXPECT_FALSE(card()->getGuessButton(0)->isEnabled());
            // Calls the handler itself, since the button is disabled: the refusal must hold there
            // too, not only in the button's state.
            card()->onClickBtnBlack(nullptr);
            advance(1);
            EXPECT_FALSE(card()->isBusy());
            harness.tapNode(card()->getCollectButton());
        }
        EXPECT_FALSE(draws.empty()) << "nothing drawn";
        EXPECT_EQ(gamble(), nullptr);
        EXPECT_EQ(record().getCoins(), 1'000'000'000'000'000 - 59999);
    }
}

} // namespace
} // namespace slot::test
