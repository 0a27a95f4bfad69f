/*
 * Tests the twelve-segment bonus wheel in its two modes: from the lobby, where a spin costs four
 * gems, and over the machine's reels, where it is free. The segment is drawn when spin is pressed,
 * so a test queues it first, presses, then advances through the turn and the flight of the prize.
 * In the lobby, cost and prize are saved at the press and the counters catch up later; over the
 * machine, the coins are paid through YouWon once the wheel has gone. The prize table is a global
 * whose contents depend on the mode.
 */
#include "Classes/Bonus/MultipRotaryLayer.h"
#include "Classes/Bonus/MultipFunctionRolutette.h"
#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Bonus/RouletteTip.h"
#include "Classes/Celebration/YouWon.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/storage/UserDefault.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/MenuItem.h"
#include "tests/Bonus/BonusTest.h"
#include "tests/Bonus/MachineBonusTest.h"
#include "tests/Data/Balances.h"

using slot::test::BonusTest;
using slot::test::MachineBonusTest;

namespace {

// Back-swing, pause, the 4 s turn, and a frame to spare.
constexpr double kWheelSpinSeconds = 0.5 + 0.05 + 4.0 + 0.02;

// Finds a button by the name its tag stands for; a tag other than kSpin or kInfo means back. The
// result is null when no such node is shown or it is not a menu item.
eng::MenuItem* buttonOf(MultipRotaryLayer& screen, int tag) {
    const char* name = tag == MultipRotaryLayer::kSpin   ? "spin"
                       : tag == MultipRotaryLayer::kInfo ? "info"
                                                         : "back";
    return dynamic_cast<eng::MenuItem*>(eng::findShownNode(screen, name));
}

// Lobby mode: the screen as a scene of its own.
class MultipRotaryLayerTest : public BonusTest {
protected:
    // Ten gems buy two spins at four each and leave 2 over; the balances in the lobby tests are
    // worked out from this unless a test sets its own.
    MultipRotaryLayerTest() {
        slot::test::setCoins(record(), 2000000);
        slot::test::setGems(record(), 10);
    }
    void open() { screen = show(MultipRotaryLayer::createLayer(true), {0, 0}); }
    eng::MenuItem* button(int tag) const { return buttonOf(*screen, tag); }
    void press(int tag) { harness.tapNode(button(tag)); }
    // Presses spin with the wheel drawn to stop on `segment`, and lets it turn.
    void spinTo(int segment) {
        // Queued before the press, because the press itself draws the segment.
        random.push(segment);
        press(MultipRotaryLayer::kSpin);
        harness.advance(kWheelSpinSeconds);
    }

    eng::RefPtr<MultipRotaryLayer> screen;
};

TEST_F(MultipRotaryLayerTest, ItsSegmentsPayCoinsGemsOrNothing) {
    open();
    // Read after open, since the table follows the mode of the wheel that was created: segment 5
    // pays nothing here but holds 1000 over the machine.
    EXPECT_EQ(g_bonus12[5], 0);
    EXPECT_EQ(g_bonus12[8], 20);
    EXPECT_EQ(g_bonus12[11], 40);
    EXPECT_EQ(screen->getWheel()->getSegmentLabel(5)->getString(), "You Lose");
}

TEST_F(MultipRotaryLayerTest, ASpinCostsFourGemsAndEveryGemCanBeSpent) {
    // Exactly the price, to pin the boundary: a check for more than four gems would refuse this
    // spin.
    slot::test::setGems(record(), 4);
    open();
    EXPECT_EQ(screen->getGemsLabel()->getString(), "4");
    random.push(3);
    press(MultipRotaryLayer::kSpin);
    // The gems go at the press, not when the wheel stops: the turn has not been played yet.
    EXPECT_EQ(record().getGems(), 0);
    EXPECT_EQ(screen->getGemsLabel()->getString(), "0");
    EXPECT_EQ(screen->getStopSegment(), 3);
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 1);
    DataCenter::purgeShared();
    EXPECT_EQ(record().getGems(), 0); // saved
}

TEST_F(MultipRotaryLayerTest, WithThreeGemsTheSpinIsNotTakenAndTheButtonStaysUsable) {
    slot::test::setGems(record(), 3);
    open();
    press(MultipRotaryLayer::kSpin);
    EXPECT_EQ(record().getGems(), 3);
    // -1 stands for no segment drawn, so the refusal comes before the draw.
    EXPECT_EQ(screen->getStopSegment(), -1);
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 0);
    // The click sounds even for a refused spin, so it cannot be used to tell that one was taken.
    EXPECT_EQ(soundCount("sound_slots_click"), 1);
    CoinStoreLayer* store = nullptr;
    // The store opens beside the wheel under the same parent, not inside it, so the search goes
    // through the parent's children and keeps the first hit.
    for (eng::Node* child : screen->getParent()->getChildren()) {
        store = store ? store : dynamic_cast<CoinStoreLayer*>(child);
    }
    ASSERT_NE(store, nullptr) << "the gem store opens over the wheel";
    EXPECT_FALSE(store->isCoinPanelInFront());
    EXPECT_EQ(store->getOffer(), 0);
    EXPECT_TRUE(button(MultipRotaryLayer::kSpin)->isEnabled());
}

TEST_F(MultipRotaryLayerTest, APrizeIsPaidAndSavedAndTheNextSpinIsReady) {
    open();
    spinTo(0);
    EXPECT_NE(screen->getChildByTag(MultipRotaryLayer::kParticleTag), nullptr);
    // The prize flies to its counter before the label changes and the wheel is ready again, so
    // this wait comes on top of the turn.
    harness.advance(MultipRotaryLayer::kFlightSeconds);
    EXPECT_EQ(record().getCoins(), 2000000 + 100000000);
    EXPECT_EQ(screen->getCoinsLabel()->getString(), "102,000,000");
    EXPECT_NE(screen->getChildByTag(MultipRotaryLayer::kCollectEffectTag), nullptr);
    EXPECT_EQ(screen->getStopSegment(), -1);
    EXPECT_TRUE(button(MultipRotaryLayer::kSpin)->isEnabled());

    spinTo(11);
    harness.advance(MultipRotaryLayer::kFlightSeconds);
    // Two spins at 4 gems and the 40 of segment 11 give 10 - 8 + 40 = 42; the coins of the first
    // spin leave the gems alone.
    EXPECT_EQ(record().getGems(), 10 - 4 - 4 + 40);
    EXPECT_EQ(screen->getGemsLabel()->getString(), "42");
    DataCenter::purgeShared();
    EXPECT_EQ(record().getCoins(), 102000000);
    EXPECT_EQ(record().getGems(), 42);
}

TEST_F(MultipRotaryLayerTest, ASpinsCostAndPrizeAreSavedTogetherWhenItIsDrawn) {
    open();
    random.push(0); // 100,000,000 coins
    press(MultipRotaryLayer::kSpin);
    // The game could die now, while the wheel turns: the store already holds both.
    EXPECT_EQ(eng::UserDefault::shared().getDouble("kCoins"), 2000000.0 + 100000000.0);
    // 10 - 4 for the spin. The price must not be stored without the prize, or a player who quits
    // during the turn would have paid for nothing.
    EXPECT_EQ(eng::UserDefault::shared().getDouble("kGems"), 6.0);
    EXPECT_EQ(screen->getCoinsLabel()->getString(), "2,000,000") << "the counter waits for the wheel";
    EXPECT_EQ(screen->getGemsLabel()->getString(), "6");
    harness.advance(kWheelSpinSeconds + MultipRotaryLayer::kFlightSeconds);
    EXPECT_EQ(screen->getCoinsLabel()->getString(), "102,000,000");
    // The same amount that was stored at the press: when the prize lands, the label catches up and
    // the record is not credited again.
    EXPECT_EQ(record().getCoins(), 102000000) << "paid once";
}

TEST_F(MultipRotaryLayerTest, ThePanelShowsTheCostTheLastPrizeAndTheSpinsLeftAndABannerEachPrize) {
    open();
    EXPECT_EQ(screen->getSpinCostLabel()->getString(), "4 GEMS");
    EXPECT_EQ(screen->getLastPrizeLabel()->getString(), "-");
    EXPECT_EQ(screen->getSpinsLeftLabel()->getString(), "2"); // 10 gems
    EXPECT_FALSE(eng::isShown(*screen->getPrizeBanner()));

    // The rows share one running balance, so their order matters: 10 - 4 = 6 gems leave one spin,
    // 6 - 4 + 20 = 22 leave five and 22 - 4 = 18 leave four, rounded down.
    const struct {
        int segment;
        const char* panel;
        const char* banner;
        const char* spinsLeft;
    } spins[] = {
        {0, "100M COINS", "100,000,000 COINS", "1"}, // 6 gems
        {8, "20 GEMS", "20 GEMS", "5"},              // 2 + 20 gems
        {5, "NOTHING", "NO PRIZE THIS TIME", "4"},   // 18 gems, and back to the lobby
    };
    for (const auto& spin : spins) {
        SCOPED_TRACE(spin.banner);
        spinTo(spin.segment);
        harness.advance(MultipRotaryLayer::kFlightSeconds);
        EXPECT_EQ(screen->getLastPrizeLabel()->getString(), spin.panel);
        EXPECT_EQ(screen->getPrizeBannerLabel()->getString(), spin.banner);
        EXPECT_EQ(screen->getSpinsLeftLabel()->getString(), spin.spinsLeft);
        EXPECT_TRUE(eng::isShown(*screen->getPrizeBanner()));
        // A loss sends the screen back to the lobby, so the hiding of the banner is checked only
        // for the paying rows.
        if (spin.segment != 5) {
            harness.advance(MultipRotaryLayer::kPrizeBannerSeconds);
            EXPECT_FALSE(eng::isShown(*screen->getPrizeBanner()));
        }
    }
}

TEST_F(MultipRotaryLayerTest, SpaceSpinsAndEscapeGoesBackAsTapsWouldWhileTheTipTakesEscapeFirst) {
    open();
    eng::EventDispatcher& keys = *eng::Director::getInstance()->getEventDispatcher();
    press(MultipRotaryLayer::kInfo);
    ASSERT_NE(slot::test::findOf<RouletteTip>(screen.get()), nullptr);
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Space)); // the tip covers the wheel
    // The key was taken, but no gems are spent, so it never worked the spin button under the tip.
    EXPECT_EQ(record().getGems(), 10);
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Escape)); // closes the tip, not the screen
    harness.step();
    EXPECT_EQ(slot::test::findOf<RouletteTip>(screen.get()), nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition());

    random.push(0);
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Space));
    EXPECT_EQ(record().getGems(), 6);
    EXPECT_EQ(screen->getStopSegment(), 0);
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Space)); // refused while it turns, as a tap is
    // Escape too is taken and ignored while the spin is pending; leaving here would cut off the
    // prize's showing.
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Escape));
    EXPECT_EQ(record().getGems(), 6);
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
    harness.advance(kWheelSpinSeconds + MultipRotaryLayer::kFlightSeconds);
    EXPECT_EQ(record().getCoins(), 2000000 + 100000000);

    random.push(0); // the loading screen's tip
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Escape));
    harness.step();
    EXPECT_TRUE(eng::Director::getInstance()->isInTransition()) << "back to the lobby";
}

TEST_F(MultipRotaryLayerTest, EnterSpinsAsSpaceDoesAndTheOtherKeysDoNothing) {
    open();
    eng::EventDispatcher& keys = *eng::Director::getInstance()->getEventDispatcher();
    for (eng::Key other : {eng::Key::Left, eng::Key::Right, eng::Key::Up, eng::Key::Down, eng::Key::F2}) {
        EXPECT_TRUE(keys.dispatchKey(other)); // taken, so nothing under the screen hears it
        // A frame after each key gives a transition the chance to start, so the check after the
        // loop would see one set off by a wrong key.
        harness.step();
    }
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition()) << "no key but Escape goes back";
    EXPECT_EQ(record().getGems(), 10);
    random.push(0);
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Enter));
    EXPECT_EQ(record().getGems(), 6);
    EXPECT_EQ(screen->getStopSegment(), 0);
}

TEST_F(MultipRotaryLayerTest, TheLosingSegmentReturnsToTheLobby) {
    open();
    spinTo(5);
    harness.step();
    // Nothing flies to a counter after a loss, and only the four gems for the spin are gone.
    EXPECT_EQ(screen->getChildByTag(MultipRotaryLayer::kParticleTag), nullptr);
    EXPECT_EQ(screen->getChildByTag(MultipRotaryLayer::kCollectEffectTag), nullptr);
    EXPECT_EQ(soundCount("sound_double_fail"), 1);
    EXPECT_EQ(record().getGems(), 6);
    press(MultipRotaryLayer::kSpin); // refused while the loss shows
    EXPECT_EQ(record().getGems(), 6);

    // Stops 0.1 s short to show that the return does not come early. The second advance makes up
    // that 0.1 s and adds the loading screen's fade and a little to spare.
    harness.advance(MultipRotaryLayer::kLossEndDelay - 0.1);
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
    random.push(0); // the loading screen's tip
    harness.advance(0.1 + LoadingLayer::kFadeSeconds + 0.05);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getName(), "LoadingLayer");
}

TEST_F(MultipRotaryLayerTest, ButtonsAreRefusedWhileASpinIsPending) {
    open();
    random.push(2);
    press(MultipRotaryLayer::kSpin);
    // Calls the handler directly, since a tap on the disabled button would not reach it and the
    // handler's own refusal would go untested.
    screen->buttonClicked(button(MultipRotaryLayer::kSpin)); // disabled, but even if it got through
    press(MultipRotaryLayer::kInfo);
    press(MultipRotaryLayer::kBack);
    EXPECT_EQ(findOf<RouletteTip>(), nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
    EXPECT_EQ(record().getGems(), 6);
    // One click and one charge of four gems: the three attempts after the first press had no
    // effect.
    EXPECT_EQ(soundCount("sound_slots_click"), 1);
}

TEST_F(MultipRotaryLayerTest, TheTipLocksTheButtonsUntilItCloses) {
    open();
    press(MultipRotaryLayer::kInfo);
    RouletteTip* tip = findOf<RouletteTip>();
    ASSERT_NE(tip, nullptr);
    // In the lobby the flag is set while the tip is open and cleared when it closes. Over the
    // machine it has to outlast the tip, because the game itself still needs it.
    EXPECT_TRUE(record().popupOpen);
    screen->buttonClicked(button(MultipRotaryLayer::kSpin)); // under the tip
    EXPECT_EQ(record().getGems(), 10);

    harness.tapNode(eng::findShownNode(*tip, "close"));
    EXPECT_EQ(findOf<RouletteTip>(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    random.push(1);
    press(MultipRotaryLayer::kSpin);
    // The same spin that was refused under the tip is now taken, so closing it has released the
    // lock.
    EXPECT_EQ(record().getGems(), 6);
}

class MultipRotaryLayerOnATabletTest : public BonusTest {
protected:
    MultipRotaryLayerOnATabletTest() : BonusTest({1024, 768}) {}
};

TEST_F(MultipRotaryLayerOnATabletTest, UsesTheFourByThreeLayoutAndALargerWheel) {
    // Asked before any wheel is created: the layout's name follows from the window alone.
    EXPECT_EQ(MultipRotaryLayer::layoutName(), "MultipRotaryLayer_ipad");
    MultipRotaryLayer* screen = show(MultipRotaryLayer::createLayer(true), {0, 0});
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->getWheel()->getScale(), 0.9f);
}

// Machine mode: the third bonus game over the reels, opened with a free spin.
class MultipRotaryLayerOverTheMachineTest : public MachineBonusTest {
protected:
    MultipRotaryLayerOverTheMachineTest() {
        // Created in machine mode and attached without a triggering spin. The RefPtr keeps the
        // wheel alive after it leaves the tree, so a test can still ask for its parent.
        screen = MultipRotaryLayer::createLayer(false);
        openOnMachine(screen.get(), {0, 0});
    }
    eng::MenuItem* button(int tag) const { return buttonOf(*screen, tag); }
    void press(int tag) { harness.tapNode(button(tag)); }

    eng::RefPtr<MultipRotaryLayer> screen;
};

TEST_F(MultipRotaryLayerOverTheMachineTest, EverySegmentPaysCoins) {
    // The coin entries count in thousands: 1000 on segment 5 is labelled "1M".
    EXPECT_EQ(g_bonus12[5], 1000);
    EXPECT_EQ(g_bonus12[8], 2000);
    EXPECT_EQ(g_bonus12[11], 4000);
    EXPECT_EQ(screen->getWheel()->getSegmentLabel(5)->getString(), "1M");
}

TEST_F(MultipRotaryLayerOverTheMachineTest, TheTopSegmentShowsItsPrizeAndPaysItThroughYouWon) {
    EXPECT_TRUE(record().popupOpen);
    const std::int64_t gems = record().getGems();
    // Goes to draws rather than random: draws is the installed source here and serves its own
    // queue before it turns to the grids planned in random.
    draws.push(0);
    press(MultipRotaryLayer::kSpin);
    EXPECT_EQ(screen->getSpinCostLabel()->getString(), "FREE");
    EXPECT_EQ(screen->getSpinsLeftLabel()->getString(), "0");
    advance(kWheelSpinSeconds);
    EXPECT_EQ(record().getGems(), gems); // free
    advance(MultipRotaryLayer::kFlightSeconds);
    // 500,000 + 100,000,000: the wheel's counter already includes the prize while the record does
    // not.
    EXPECT_EQ(screen->getCoinsLabel()->getString(), "100,500,000");
    EXPECT_EQ(screen->getLastPrizeLabel()->getString(), "100M COINS");
    EXPECT_FALSE(eng::isShown(*screen->getPrizeBanner())); // YouWon announces it
    EXPECT_EQ(record().getCoins(), kStartCoins);           // paid when the game ends
    // YouWon must not appear before the end delay has run out. Once it has, the wheel is off the
    // tree and the amount stands in lastFeatureWin.
    advance(MultipRotaryLayer::kMachineEndDelay - 0.1);
    EXPECT_EQ(onMachine<YouWon>(), nullptr);
    advance(0.1);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(record().lastFeatureWin, 100000000);
    ASSERT_NE(onMachine<YouWon>(), nullptr);
    // By the end of YouWon's showing the coins are in the record and popupOpen is cleared, which
    // frees the machine.
    advance(YouWon::kShowSeconds);
    EXPECT_EQ(record().getCoins(), kStartCoins + 100000000);
    EXPECT_FALSE(record().popupOpen);
}

TEST_F(MultipRotaryLayerOverTheMachineTest, ClosingTheTipKeepsTheMachineLocked) {
    press(MultipRotaryLayer::kInfo);
    RouletteTip* tip = slot::test::findOf<RouletteTip>(screen.get());
    ASSERT_NE(tip, nullptr);
    harness.tapNode(button(MultipRotaryLayer::kSpin)); // the tip takes the touch
    // Still -1, so the free spin has not been used up under the tip.
    EXPECT_EQ(screen->getStopSegment(), -1);
    harness.tapNode(eng::findShownNode(*tip, "close"));
    // The wheel still covers the reels, so closing the tip must not clear the flag that the two
    // share.
    EXPECT_TRUE(record().popupOpen);
}

TEST_F(MultipRotaryLayerOverTheMachineTest, BackForfeitsTheBonus) {
    // Leaving before the spin gives it up: no YouWon follows and the coins stay at 500,000.
    press(MultipRotaryLayer::kBack);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(onMachine<YouWon>(), nullptr);
    EXPECT_EQ(record().getCoins(), kStartCoins);
}

TEST_F(MultipRotaryLayerOverTheMachineTest, ItsMusicPlaysWhileItIsOnScreen) {
    // The fixture has already opened the wheel, so its track is the current one. Leaving must stop
    // it, or it would play on over the reels.
    EXPECT_EQ(harness.audio().currentMusic(), "turntablelayer_music_bg.mp3");
    press(MultipRotaryLayer::kBack);
    EXPECT_FALSE(harness.audio().isBackgroundMusicPlaying());
}

} // namespace
