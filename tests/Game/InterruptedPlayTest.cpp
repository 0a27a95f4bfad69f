// A spin is the player's the moment it is drawn: leaving the machine, the window closing or the game
// dying mid-spin loses neither the bet's win nor a series or bonus game it set off, and the next start
// completes what was under way.

#include "Classes/Bonus/ChestGameLayer.h"
#include "Classes/Celebration/YouWon.h"
#include "Classes/MainMenu/GameApp.h"
#include "engine/storage/UserDefault.h"
#include "tests/Game/MachineTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace slot::test {
namespace {

using InterruptedPlayTest = MachineTest;

std::int64_t storedCoins() {
    return static_cast<std::int64_t>(eng::UserDefault::shared().getDouble("kCoins"));
}

TEST_F(InterruptedPlayTest, EveryWayOutMidSpinKeepsItsWin) {
    struct WayOut {
        const char* what;
        std::function<void()> leave;
    };
    const WayOut ways[] = {
        {"home button", [this] { tapBarButton(GameMainLayer::kLobby); }},
        {"to the background, then killed there",
         [this] {
             GameApp app;
             app.applicationDidEnterBackground();
             killAndRelaunch();
         }},
        {"window closed or killed", [this] { killAndRelaunch(); }},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.what);
        openMachine(grids::kThreeSevens); // three "7" on line 1: 20,000 at the 30,000 bet
        const std::int64_t start = record().getCoins();
        tapSpin();
        advance(0.3); // the reels still turn
        way.leave();
        advance(1);
        EXPECT_EQ(record().getCoins(), start - 30000 + 20000);
        EXPECT_EQ(storedCoins(), start - 30000 + 20000);
        killAndRelaunch();
        EXPECT_EQ(record().getCoins(), start - 30000 + 20000) << "and it stays after the next start";
        const std::vector<JournalEntry> last = record().wallet().recent(1, true);
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(last[0].win, 20000);
        EXPECT_EQ(last[0].bet, 30000);
        EXPECT_EQ(last[0].coinsAfter, start - 10000);
    }
}

TEST_F(InterruptedPlayTest, AKilledSpinIsToldOnceAtTheNextStart) {
    openMachine(grids::kThreeSevens);
    tapSpin();
    advance(0.3);
    killAndRelaunch();
    EXPECT_EQ(record().takeCompletedPlayNotice(), "Your last spin paid 20,000.");
    EXPECT_EQ(record().takeCompletedPlayNotice(), "") << "told once";
    EXPECT_EQ(record().getShownCoins(), record().getCoins()) << "the lobby shows all of it";
    killAndRelaunch();
    EXPECT_EQ(record().takeCompletedPlayNotice(), "") << "not again at the start after";
}

TEST_F(InterruptedPlayTest, ASeriesUnderWayResumesWithItsSpinsLeftAndItsTotal) {
    // Three Scatters and three "7" on line 1: five free spins, and 20,000 into the series' total.
    openMachine(
        {"1", "7", "2", "3", "7", "4", "Scatter", "7", "6", "Scatter", "8", "9", "Scatter", "1", "2"});
    const std::int64_t start = record().getCoins();
    spinAndStop();
    ASSERT_TRUE(machine().isFreeSpinMode());
    planSpin(grids::kThreeSevens, wildReelDraw(5)); // the first free spin pays 20,000 too
    advance(3.5 + kSpinSeconds);
    ASSERT_EQ(machine().getFreeSpinsLeft(), 4);
    ASSERT_EQ(machine().getFreeSpinTotal(), 40000);

    killAndRelaunch();
    EXPECT_EQ(record().getCoins(), start - 30000 + 40000) << "both wins were paid as they were drawn";
    EXPECT_EQ(record().takeCompletedPlayNotice(),
              "Your last spin paid 40,000. Your free spins on GoldenDragon_v2 go on when you return: 4 left, "
              "40,000 won so far.");
    reopenMachine();
    for (int i = 0; i < 4; ++i) {
        planSpin(grids::kNoWin, wildReelDraw(5));
    }
    EXPECT_TRUE(machine().isFreeSpinMode());
    EXPECT_EQ(machine().getFreeSpinsLeft(), 4);
    EXPECT_EQ(machine().getFreeSpinTotal(), 40000);
    advance(3.5 + 4 * 6.0 + 6);
    EXPECT_FALSE(machine().isFreeSpinMode());
    EXPECT_EQ(record().getCoins(), start - 30000 + 40000) << "the rest of the series paid nothing";
    EXPECT_EQ(record().lastFeatureWin, 40000);
    EXPECT_TRUE(record().play.idle());
}

TEST_F(InterruptedPlayTest, ABonusGameNotPlayedOpensAgainOnItsMachine) {
    // Three Bonus symbols: the bonus game; killed while it is being announced.
    openMachine({"Bonus", "1", "2", "Bonus", "3", "4", "Bonus", "5", "6", "7", "8", "9", "1", "2", "3"});
    spinAndStop();
    advance(1.5);
    killAndRelaunch();
    EXPECT_TRUE(record().play.bonusPending);
    EXPECT_EQ(record().takeCompletedPlayNotice(),
              "Your bonus game on GoldenDragon_v2 opens when you return to it.");

    reopenMachine();
    advance(1.0 + 2.0 + 0.1); // the announcement, then the game
    EXPECT_NE(levelBg().getChildByTag(GameMainLayer::kBonusGameTag), nullptr)
        << "the bonus game is open again";
    EXPECT_FALSE(machine().isCanSpin());
}

} // namespace
} // namespace slot::test
