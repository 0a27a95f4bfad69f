// The spin history pop-up over the machine screen: opened from its top-bar button after real spins,
// it lists them newest first as the journal recorded them, holds every touch and key meant for the
// machine while it is open, and hands the machine back when closed.

#include "Classes/Game/SpinHistoryLayer.h"
#include "Classes/Celebration/YouWon.h"
#include "Classes/Data/WallClock.h"
#include "engine/core/Director.h"
#include "engine/script/SceneQuery.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/MenuItem.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {
namespace {

using Row = std::vector<std::string>;

// Adds the pop-up helpers to the machine fixture. With the clock set by hand, every row's time is
// known: 22:13:20 UTC plus two hours is 00:13:20 on 15 November, so rows read "11-15 00:13".
class SpinHistoryLayerTest : public MachineTest {
protected:
    // Tuesday 14 November 2023, 22:13:20 UTC, shown two hours ahead: the rows read local time.
    ScopedManualWallClock clock{1700000000, 2 * 3600};

    // Only taps and lets one step pass, and does not check that the pop-up came up. A test that
    // needs it open asserts on history() afterwards.
    void openHistory() {
        tapBarButton(GameMainLayer::kHistory);
        step();
    }
    eng::MenuItem* barButton(int tag) const {
        eng::MenuItem* found = nullptr;
        eng::forEachShownNode(levelBg(), [&](eng::Node& node) {
            // found is assigned afresh at each node, so the walk has to end on the first match:
            // one more visit would put null back. A node with the right tag that is no menu item
            // counts as no match.
            found = node.getTag() == tag ? dynamic_cast<eng::MenuItem*>(&node) : nullptr;
            return !found;
        });
        return found;
    }
    // Looks only at the direct children of the machine's background, where the pop-up hangs while
    // open. Null therefore means closed, which the tests use as their check.
    SpinHistoryLayer* history() const {
        SpinHistoryLayer* found = nullptr;
        for (eng::Node* child : levelBg().getChildren()) {
            found = found ? found : dynamic_cast<SpinHistoryLayer*>(child);
        }
        return found;
    }
};

// Plays seven spins in all: the paid one that wins the series, its five free spins and a paid line
// win.
TEST_F(SpinHistoryLayerTest, ListsAFreeSpinSeriesAndALineWinNewestFirst) {
    openMachine(grids::kThreeScatters);
    spinAndStop();
    // The outcomes of the whole series are planned before it runs, because the free spins start by
    // themselves and leave no moment to plan each one.
    planSpin(grids::kThreeSevens, wildReelDraw(5)); // the first free spin pays 20,000
    for (int i = 0; i < 4; ++i) {
        planSpin(grids::kNoWin, wildReelDraw(5));
    }
    for (int spin = 1; spin <= 5; ++spin) {
        // Read before waiting, so that a drop in the counter marks the start of the next free
        // spin: the first wait sees 5 become 4.
        const int left = machine().getFreeSpinsLeft();
        ASSERT_TRUE(advanceUntil([&] { return machine().getFreeSpinsLeft() < left; }, 10))
            << "free spin " << spin;
        finishSpin();
    }
    // The series' total comes up, and goes by itself.
    ASSERT_TRUE(advanceUntil([&] { return popupCount<YouWon>() == 1; }, 5));
    ASSERT_TRUE(advanceUntil([&] { return !record().popupOpen; }, 10));
    // Moves the rows' time from 00:13:20 to 00:14:20, so the last spin shows a different minute
    // from the series.
    clock->advance(60);
    planSpin(grids::kThreeSevens);
    spinAndStop();
    advance(3);
    // The button does nothing over a spin, so the machine must be at rest here or the pop-up would
    // not open.
    ASSERT_FALSE(record().popupOpen);
    ASSERT_FALSE(machine().isFreeSpinMode());
    ASSERT_EQ(record().reelMotionState, DataCenter::kReelsStopped);

    openHistory();
    ASSERT_NE(history(), nullptr);
    EXPECT_TRUE(record().popupOpen);
    // The columns are time, machine, bet, win and feature. A free spin has "free" for its bet, and
    // the spin that won the series stands below the spins it gave. Seven spins leave the eighth
    // row blank.
    const Row expected[] = {
        {"11-15 00:14", "GoldenDragon_v2", "30,000", "20,000", "-"},
        {"11-15 00:13", "GoldenDragon_v2", "free", "0", "-"},
        {"11-15 00:13", "GoldenDragon_v2", "free", "0", "-"},
        {"11-15 00:13", "GoldenDragon_v2", "free", "0", "-"},
        {"11-15 00:13", "GoldenDragon_v2", "free", "0", "-"},
        {"11-15 00:13", "GoldenDragon_v2", "free", "20,000", "-"},
        {"11-15 00:13", "GoldenDragon_v2", "30,000", "0", "5 free spins"},
        {"", "", "", "", ""},
    };
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(history()->getRowTexts(row), expected[row]) << "row " << row;
    }
    EXPECT_FALSE(history()->isEmptyNoteShown());
    EXPECT_EQ(history()->getPageText(), "Page 1 of 1");
    EXPECT_FALSE(history()->getNextButton()->isVisible());
    EXPECT_FALSE(history()->getPreviousButton()->isVisible());
}

TEST_F(SpinHistoryLayerTest, HoldsTheMachineUntilClosed) {
    openMachine(grids::kNoWin);
    spinAndStop();
    advance(1);
    // Taken after the first spin has settled, so any later change could come only from input that
    // got past the pop-up.
    const std::int64_t coins = record().getCoins();
    const int betStep = record().getBet();
    openHistory();
    ASSERT_NE(history(), nullptr);
    EXPECT_EQ(soundCount("sound_slots_click"), 1);

    // The buttons under it do not even light up: the pop-up takes the touch first.
    eng::MenuItem* betUp = barButton(GameMainLayer::kBetUp);
    ASSERT_NE(betUp, nullptr);
    // Press and release are sent apart so that the button's lit state can be checked between them.
    harness.press(EngineHarness::centreOf(betUp));
    step();
    EXPECT_FALSE(betUp->isSelected());
    harness.release(EngineHarness::centreOf(betUp));
    tapSpin();
    tapBarButton(GameMainLayer::kBetUp);
    tapBarButton(GameMainLayer::kLobby);
    eng::EventDispatcher& keys = *eng::Director::getInstance()->getEventDispatcher();
    keys.dispatchKey(eng::Key::Space, true);
    keys.dispatchKey(eng::Key::Space, false);
    // Long enough for a spin to run, so one started by the taps or the space key would show in the
    // coins.
    advance(kSpinSeconds);
    EXPECT_EQ(record().getCoins(), coins) << "no spin under the pop-up";
    EXPECT_EQ(record().getBet(), betStep);
    EXPECT_EQ(GameMainLayer::Instance(), &machine()) << "still on the machine";
    EXPECT_NE(history(), nullptr);

    harness.tapNode(history()->getCloseButton());
    step();
    EXPECT_EQ(history(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    // One click for opening and one for closing: the taps held back in between made no sound.
    EXPECT_EQ(soundCount("sound_slots_click"), 2);
    planSpin(grids::kNoWin);
    spinAndStop();
    // A spin without a win costs the bet alone, 30,000.
    EXPECT_EQ(record().getCoins(), coins - 30000) << "the machine spins again";
}

TEST_F(SpinHistoryLayerTest, EscapeClosesItAndLeavingTheMachineUnlocksTheLobby) {
    openMachine();
    openHistory();
    eng::Director::getInstance()->getEventDispatcher()->dispatchKey(eng::Key::Escape, true);
    step();
    EXPECT_EQ(history(), nullptr);
    EXPECT_FALSE(record().popupOpen);

    openHistory();
    ASSERT_NE(history(), nullptr);
    // No close button or key is involved here, so the flag has to be cleared as the pop-up is torn
    // down. The record outlives the screen, and a flag left set would stay with it.
    levelBg().removeFromParent(); // the screen goes with the pop-up on it
    EXPECT_FALSE(record().popupOpen);
}

TEST_F(SpinHistoryLayerTest, DoesNotOpenOverASpin) {
    openMachine();
    tapSpin();
    // Half a second in, the reels are still turning when the history button is tapped.
    advance(0.5);
    tapBarButton(GameMainLayer::kHistory);
    step();
    EXPECT_EQ(history(), nullptr);
    EXPECT_FALSE(record().popupOpen);
}

} // namespace
} // namespace slot::test
