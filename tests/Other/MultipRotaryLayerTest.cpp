/*
 * Plays the bonus wheel in its two modes: in the lobby a spin costs gems and prizes go straight to
 * the record, while over the machine the spin is free and the win is paid through YouWon. Tests
 * open the screen in one mode, queue the segment to stop on, press spin and advance time past the
 * turn, the prize's flight and the closing delay, checking the state between these stages.
 */
#include "Classes/Other/MultipRotaryLayer.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Other/MultipFunctionRolutette.h"
#include "Classes/Other/PrizeTables.h"
#include "Classes/Other/RouletteTip.h"
#include "Classes/Other/YouWon.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/ui/Menu.h"
#include "tests/Other/BonusTest.h"

using slot::test::BonusTest;

namespace {

// Back-swing, pause, the 4 s turn, and a frame to spare.
constexpr double kSpinSeconds = 0.5 + 0.05 + 4.0 + 0.02;

class MultipRotaryLayerTest : public BonusTest {
protected:
    // Later sums start from these: 2,000,000 coins and 10 gems.
    MultipRotaryLayerTest() {
        record().coins = 2000000;
        record().gems = 10;
    }

    void openLobby() { screen = show(MultipRotaryLayer::createLayer(true), {0, 0}); }
    void openMachine() {
        screen = MultipRotaryLayer::createLayer(false);
        openOnMachine(screen.get(), {0, 0});
    }
    // The screen must be open already. A tag other than kSpin or kInfo looks up "back", and the
    // result is null when the button is not shown.
    eng::MenuItem* button(int tag) const {
        const char* name = tag == MultipRotaryLayer::kSpin   ? "spin"
                           : tag == MultipRotaryLayer::kInfo ? "info"
                                                             : "back";
        return dynamic_cast<eng::MenuItem*>(eng::findShownNode(*screen, name));
    }
    // A real tap at the button's place, so a disabled button or a layer on top can stop it.
    // Calling buttonClicked() directly skips that and tests the screen's own refusal.
    void press(int tag) { harness.tapNode(button(tag)); }
    // Presses spin with the wheel drawn to stop on `segment`, and lets it turn.
    void spinTo(int segment) {
        // The stop segment is drawn during the press, so the draw has to be queued first. The
        // method returns with the wheel stopped but the prize still to be paid.
        random.push(segment);
        press(MultipRotaryLayer::kSpin);
        harness.advance(kSpinSeconds);
    }

    // Holds a reference, so tests can still ask the screen for its parent after it has removed
    // itself from the scene.
    eng::RefPtr<MultipRotaryLayer> screen;
};

// Both modes write the same slots of one global table, so the mode opened last decides. Coin
// entries are in thousands: 1000 reads "1M". The lobby's 0 reads "You Lose".
TEST_F(MultipRotaryLayerTest, EachModePatchesItsPrizesIntoTheTable) {
    openMachine();
    EXPECT_EQ(g_bonus12[5], 1000);
    EXPECT_EQ(g_bonus12[8], 2000);
    EXPECT_EQ(g_bonus12[11], 4000);
    EXPECT_EQ(screen->getWheel()->getSegmentLabel(5)->getString(), "1M");
    screen->removeFromParent();
    openLobby();
    EXPECT_EQ(g_bonus12[5], 0);
    EXPECT_EQ(g_bonus12[8], 20);
    EXPECT_EQ(g_bonus12[11], 40);
    EXPECT_EQ(screen->getWheel()->getSegmentLabel(5)->getString(), "You Lose");
}

// Exactly four gems is the lowest balance that allows a spin. Purging the record makes the next
// record() load from the store, which shows that the payment was saved at the press.
TEST_F(MultipRotaryLayerTest, ALobbySpinCostsFourGemsAndEveryGemCanBeSpent) {
    record().gems = 4;
    openLobby();
    EXPECT_EQ(screen->getGemsLabel()->getString(), "4");
    random.push(3);
    press(MultipRotaryLayer::kSpin);
    EXPECT_EQ(record().gems, 0);
    EXPECT_EQ(screen->getGemsLabel()->getString(), "0");
    EXPECT_EQ(screen->getStopSegment(), 3);
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 1);
    DataCenter::purgeShared();
    EXPECT_EQ(record().gems, 0); // saved
}

// No draw is queued, since a refused press must not reach the random source. A stop segment of -1
// means that no spin is pending.
TEST_F(MultipRotaryLayerTest, WithThreeGemsTheSpinIsNotTakenAndTheButtonStaysUsable) {
    record().gems = 3;
    openLobby();
    press(MultipRotaryLayer::kSpin);
    EXPECT_EQ(record().gems, 3);
    EXPECT_EQ(screen->getStopSegment(), -1);
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 0);
    EXPECT_EQ(soundCount("sound_slots_click"), 1);
    EXPECT_EQ(harness.log().count(eng::LogLevel::Info, "gem store not available yet"), 1);
    EXPECT_TRUE(button(MultipRotaryLayer::kSpin)->isEnabled());
}

// The prize is credited only once its flight ends; the stop segment then returns to -1 and spin is
// enabled again.
TEST_F(MultipRotaryLayerTest, ALobbyPrizeIsPaidAndTheNextSpinIsReady) {
    openLobby();
    spinTo(0);
    EXPECT_NE(screen->getChildByTag(MultipRotaryLayer::kParticleTag), nullptr);
    harness.advance(MultipRotaryLayer::kFlightSeconds);
    EXPECT_EQ(record().coins, 2000000 + 100000000);
    EXPECT_EQ(screen->getCoinsLabel()->getString(), "102,000,000");
    EXPECT_NE(screen->getChildByTag(MultipRotaryLayer::kCollectEffectTag), nullptr);
    EXPECT_EQ(screen->getStopSegment(), -1);
    EXPECT_TRUE(button(MultipRotaryLayer::kSpin)->isEnabled());

    // Segment 11 pays 40 gems, and the second spin costs 4 again: 10 - 4 - 4 + 40 = 42.
    spinTo(11);
    harness.advance(MultipRotaryLayer::kFlightSeconds);
    EXPECT_EQ(record().gems, 10 - 4 - 4 + 40);
    EXPECT_EQ(screen->getGemsLabel()->getString(), "42");
    DataCenter::purgeShared();
    EXPECT_EQ(record().coins, 102000000);
    EXPECT_EQ(record().gems, 42);
}

// Segment 5 is the lobby's losing one: the 4 gems are gone, nothing flies, and spin stays refused
// until the screen leaves.
TEST_F(MultipRotaryLayerTest, TheLosingSegmentSendsTheLobbyPlayerBack) {
    openLobby();
    spinTo(5);
    harness.step();
    EXPECT_EQ(screen->getChildByTag(MultipRotaryLayer::kParticleTag), nullptr);
    EXPECT_EQ(screen->getChildByTag(MultipRotaryLayer::kCollectEffectTag), nullptr);
    EXPECT_EQ(soundCount("sound_double_fail"), 1);
    EXPECT_EQ(record().gems, 6);
    press(MultipRotaryLayer::kSpin); // refused while the loss shows
    EXPECT_EQ(record().gems, 6);
    // Stops 0.1 s short to show that the return does not come early; the last 0.1 s brings it.
    harness.advance(MultipRotaryLayer::kLossEndDelay - 0.1);
    EXPECT_EQ(harness.log().count(eng::LogLevel::Info, "lobby not available yet"), 0);
    harness.advance(0.1);
    EXPECT_EQ(harness.log().count(eng::LogLevel::Info, "lobby not available yet"), 1);
}

// The label shows the new total when the flight ends, but the record keeps 2,000,000 until YouWon
// has run its time. The screen removes itself as the pop-up opens, and the mini game counts as
// closed only after payment.
TEST_F(MultipRotaryLayerTest, MachineModeShowsTheTopPrizeAndPaysItThroughYouWon) {
    openMachine();
    EXPECT_TRUE(record().popupOpen);
    spinTo(0);
    EXPECT_EQ(record().gems, 10); // free
    harness.advance(MultipRotaryLayer::kFlightSeconds);
    EXPECT_EQ(screen->getCoinsLabel()->getString(), "102,000,000");
    EXPECT_EQ(record().coins, 2000000); // paid by the pop-up
    harness.advance(MultipRotaryLayer::kMachineEndDelay - 0.1);
    EXPECT_EQ(findOf<YouWon>(machine), nullptr);
    harness.advance(0.1);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(record().lastFeatureWin, 100000000);
    ASSERT_NE(findOf<YouWon>(machine), nullptr);
    harness.advance(YouWon::kShowSeconds);
    EXPECT_EQ(record().coins, 102000000);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(miniGameCloses, 1);
}

// One draw is queued for one spin, so a second spin getting through would ask for a draw that is
// not there. The single click sound shows that the later presses were dropped before any feedback.
TEST_F(MultipRotaryLayerTest, ButtonsAreRefusedWhileASpinIsPending) {
    openMachine();
    random.push(2);
    press(MultipRotaryLayer::kSpin);
    screen->buttonClicked(button(MultipRotaryLayer::kSpin)); // disabled, but even if it got through
    press(MultipRotaryLayer::kInfo);
    press(MultipRotaryLayer::kBack);
    EXPECT_EQ(findOf<RouletteTip>(), nullptr);
    EXPECT_EQ(screen->getParent(), machine);
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 1);
    EXPECT_EQ(soundCount("sound_slots_click"), 1);
}

TEST_F(MultipRotaryLayerTest, TheTipLocksTheLobbyButtonsUntilItCloses) {
    openLobby();
    press(MultipRotaryLayer::kInfo);
    RouletteTip* tip = findOf<RouletteTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(record().popupOpen);
    screen->buttonClicked(button(MultipRotaryLayer::kSpin)); // under the tip
    EXPECT_EQ(record().gems, 10);

    // In the lobby, closing the tip clears popupOpen and spinning works again: 10 - 4 = 6 gems.
    harness.tapNode(eng::findShownNode(*tip, "close"));
    EXPECT_EQ(findOf<RouletteTip>(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    random.push(1);
    press(MultipRotaryLayer::kSpin);
    EXPECT_EQ(record().gems, 6);
}

// Here the wheel itself is a pop-up over the machine, so popupOpen has to stay set after the tip
// is gone, unlike in the lobby.
TEST_F(MultipRotaryLayerTest, ClosingTheTipOverTheMachineKeepsTheMachineLocked) {
    openMachine();
    press(MultipRotaryLayer::kInfo);
    RouletteTip* tip = findOf<RouletteTip>();
    ASSERT_NE(tip, nullptr);
    harness.tapNode(button(MultipRotaryLayer::kSpin)); // the tip takes the touch
    EXPECT_EQ(screen->getStopSegment(), -1);
    harness.tapNode(eng::findShownNode(*tip, "close"));
    EXPECT_TRUE(record().popupOpen);
}

// Leaving without a spin pays nothing, yet it must still unlock the machine and report the close
// once, as a paid bonus does.
TEST_F(MultipRotaryLayerTest, BackOverTheMachineForfeitsTheBonus) {
    openMachine();
    press(MultipRotaryLayer::kBack);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(miniGameCloses, 1);
    EXPECT_EQ(findOf<YouWon>(machine), nullptr);
}

TEST_F(MultipRotaryLayerTest, ItsMusicPlaysWhileItIsOnScreen) {
    openMachine();
    EXPECT_EQ(harness.audio().currentMusic(), "turntablelayer_music_bg.mp3");
    press(MultipRotaryLayer::kBack);
    EXPECT_FALSE(harness.audio().isBackgroundMusicPlaying());
}

// 1024 × 768 is 4:3. The size goes to the base constructor because the harness and scene are
// created there.
class MultipRotaryLayerOnATabletTest : public BonusTest {
protected:
    MultipRotaryLayerOnATabletTest() : BonusTest({1024, 768}) {}
};

TEST_F(MultipRotaryLayerOnATabletTest, UsesTheFourByThreeLayoutAndALargerWheel) {
    EXPECT_EQ(MultipRotaryLayer::layoutName(), "MultipRotaryLayer_ipad");
    MultipRotaryLayer* screen = show(MultipRotaryLayer::createLayer(true), {0, 0});
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->getWheel()->getScale(), 0.9f);
}

} // namespace
