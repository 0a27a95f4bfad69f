// The card gamble through the machine's double button. The first press after launch opens the wheel,
// so each test first collects that one at once and wins again: the card gamble then opens on a
// second win of 20,000, with 980,000 coins (1,000,000 less two bets of 30,000 plus two wins).

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/Wallet.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/Data/Balances.h"
#include "tests/Gamble/GambleTest.h"

#include <array>

namespace slot::test {
namespace {

// The stake of 20,000 is already among these coins, so a result is booked as the pot less the
// stake: a pot of 40,000 adds 20,000, and a loss takes 20,000.
constexpr std::int64_t kBefore = 980000;
// Draw indexes of the four suits.
constexpr int kSpade = 0, kClub = 1, kHeart = 2, kDiamond = 3;
// Guess buttons.
constexpr int kBlack = 0, kRed = 1, kHeartButton = 3, kSpadeButton = 4;

class DoubleBonusLayerTest : public GambleTest {
protected:
    DoubleBonusLayerTest() {
        winAndPressDouble();
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function and cannot
        // be used in a constructor.
        EXPECT_NE(wheel(), nullptr) << "the first press after launch opens the wheel";
        pressWheel("dw_collect");
        winAgain();
        // Forgets the posts made while the wheel was open, so that expectClosed can ask for
        // exactly one close_popup, the card gamble's own.
        spy.clear();
        const int clicksBefore = soundCount("sound_slots_click");
        pressDouble();
        EXPECT_NE(card(), nullptr);
        clicksAtOpen = soundCount("sound_slots_click");
        EXPECT_EQ(clicksAtOpen, clicksBefore + 1) << "the double button clicks";
    }
    // The click count once the gamble is open; tests measure their own clicks from here.
    int clicksAtOpen = 0;
    // Compares both the live record and the store, so a result that was booked but not saved
    // fails.
    void expectCoins(std::int64_t coins) {
        EXPECT_EQ(record().getCoins(), coins);
        EXPECT_EQ(storedCoins(), coins) << "saved";
    }
    void expectClosed() {
        EXPECT_EQ(gamble(), nullptr);
        EXPECT_FALSE(record().popupOpen);
        EXPECT_EQ(spy.count("close_popup"), 1);
    }
    void collect() { harness.tapNode(card()->getCollectButton()); }
};

TEST_F(DoubleBonusLayerTest, OpensOnTheLastWinWithThePopupFlagSetAndTheDoubleButtonHidden) {
    EXPECT_EQ(card()->getOpeningWin(), 20000);
    EXPECT_EQ(card()->getPotLabel()->getString(), "20,000");
    EXPECT_EQ(card()->getDoubleLabel()->getString(), "40,000");
    EXPECT_EQ(card()->getQuadrupleLabel()->getString(), "80,000");
    EXPECT_EQ(card()->getStreakLabel()->getString(), "0");
    EXPECT_EQ(card()->getLocalZOrder(), 1010);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_FALSE(levelBg().getBottomUI()->getDoubleMenu()->isVisible());
    EXPECT_EQ(harness.audio().currentMusic(), "sound_double_bgm.mp3");
}

TEST_F(DoubleBonusLayerTest, ARightColourDoublesThePotAndARightSuitQuadruplesIt) {
    guessCard(kBlack, kClub);
    advance(1.6);
    EXPECT_EQ(card()->getPot(), 40000);
    expectCoins(kBefore + 20000);
    // The coins are booked by now, but the labels count up to the new pot, so they get another
    // second before they are read.
    advance(1.0);
    EXPECT_EQ(card()->getPotLabel()->getString(), "40,000");
    EXPECT_EQ(card()->getDoubleLabel()->getString(), "80,000");
    EXPECT_EQ(card()->getQuadrupleLabel()->getString(), "160,000");
    EXPECT_EQ(card()->getStreakLabel()->getString(), "1");

    guessCard(kHeartButton, kHeart);
    advance(1.6);
    EXPECT_EQ(card()->getPot(), 160000);
    // The suit turns 40,000 into 160,000. Less the first stake of 20,000, that is 140,000 above
    // the start.
    expectCoins(kBefore + 140000);
    EXPECT_EQ(card()->getStreakLabel()->getString(), "2");
    EXPECT_EQ(soundCount("sound_double_win"), 2);
    collect();
    expectClosed();
    // Collecting pays nothing more, because each right guess was booked when it was decided.
    expectCoins(kBefore + 140000);
}

TEST_F(DoubleBonusLayerTest, AWrongFirstGuessTakesTheWinBackAndClosesAfterTheCardLands) {
    guessCard(kRed, kSpade);
    // The two checks, at 0.45 s and 0.55 s after the press, bracket the moment of the draw: the
    // coins are untouched at the first and 20,000 lower at the second.
    advance(0.45);
    expectCoins(kBefore);
    advance(0.1);
    expectCoins(kBefore - 20000); // decided at the draw, before the face shows
    advance(1.25);                // the card has landed at 1.5 s
    ASSERT_NE(card(), nullptr) << "still there 0.3 s after the card landed";
    EXPECT_EQ(soundCount("sound_double_fail"), 1);
    EXPECT_EQ(card()->getPotLabel()->getString(), "20,000") << "the labels keep the last pot";
    // The checks at 1.8 s and 1.95 s after the press bracket the closing of the layer.
    advance(0.15);
    expectClosed();
    expectCoins(kBefore - 20000);
    advance(2);
    EXPECT_EQ(coinsShown(), "960,000");
}

TEST_F(DoubleBonusLayerTest, CollectWithoutAGuessChangesNothing) {
    collect();
    expectClosed();
    expectCoins(kBefore);
}

TEST_F(DoubleBonusLayerTest, CollectWhileTheCardTurnsToEdgeOnKeepsThePotBeforeThatGuess) {
    guessCard(kBlack, kSpade);
    // At 0.25 s the card is not drawn yet. The guess would have won, but collecting drops it: the
    // queued spade stays in `draws`, and two more seconds bring no late draw or booking.
    advance(0.25);
    collect();
    expectClosed();
    expectCoins(kBefore);
    EXPECT_FALSE(draws.empty()) << "the card was never drawn";
    advance(2);
    expectCoins(kBefore);
}

TEST_F(DoubleBonusLayerTest, AGuessDrawnStandsWhenCollectIsPressedAsTheFaceTurnsIntoView) {
    guessCard(kSpadeButton, kDiamond);
    // At 0.75 s the draw is over and the loss of a spade guess on a diamond is booked, so
    // collecting closes the layer but cannot bring the stake back.
    advance(0.75);
    collect();
    expectClosed();
    expectCoins(kBefore - 20000);
}

TEST_F(DoubleBonusLayerTest, ButtonsDoNothingWhileACardIsOnItsWay) {
    guessCard(kBlack, kSpade);
    advance(0.2);
    // This queues a heart before it taps. The tap must be ignored, so the heart is still queued at
    // the end and the pot has doubled only once.
    guessCard(kRed, kHeart);
    advance(1.5);
    EXPECT_EQ(card()->getPot(), 40000);
    EXPECT_FALSE(draws.empty()) << "the second press drew nothing";
    EXPECT_EQ(soundCount("sound_slots_click"), clicksAtOpen + 1) << "one click: the first guess";
}

TEST_F(DoubleBonusLayerTest, TheHistoryRowShowsTheLastFiveCardsNewestOnTheLeft) {
    // Six right guesses for a row of five: the first spade must drop out. Read from the newest
    // back, the rest are heart, spade, diamond, club, heart, the order of the pictures in `row`.
    const std::array<std::pair<int, int>, 6> guesses = {{{kBlack, kSpade},
                                                         {kRed, kHeart},
                                                         {kBlack, kClub},
                                                         {kRed, kDiamond},
                                                         {kBlack, kSpade},
                                                         {kRed, kHeart}}};
    for (auto [button, draw] : guesses) {
        guessCard(button, draw);
        advance(1.6);
    }
    const std::array<const char*, 5> row = {"youxi-card-hongtao.png", "youxi-card-heitao.png",
                                            "youxi-card-fangpian.png", "youxi-card-meihua.png",
                                            "youxi-card-hongtao.png"};
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(card()->getHistoryFace(slot), row[static_cast<unsigned>(slot)]) << "slot " << slot + 1;
    }
    EXPECT_EQ(card()->getStreakLabel()->getString(), "6");
    // Six doublings make 20,000 x 64 = 1,280,000; the coins grow by that less the stake,
    // 1,260,000.
    EXPECT_EQ(card()->getPot(), 1280000);
    expectCoins(kBefore + 1260000);
    EXPECT_EQ(card()->getTurnCard()->getPosition().x, 568) << "back on its home";
}

} // namespace
} // namespace slot::test
