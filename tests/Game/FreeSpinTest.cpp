// A free-spin series from the three Scatters that win it to the pay-out of its total: the
// announcement, the spins that play by themselves at no cost, the whole-reel Wild of each, a
// retrigger, and the series that must end early.

#include "Classes/Celebration/FreeSpinNum.h"
#include "Classes/Celebration/YouWon.h"
#include "tests/Data/Balances.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {
namespace {

using GameMainLayerTest = MachineTest;

constexpr std::int64_t kBet = 30000;

class FreeSpinSeriesTest : public MachineTest {
protected:
    // Taps the spin that lands three Scatters and waits for its result.
    void winFreeSpins(const Cells& grid = grids::kThreeScatters) {
        openMachine(grid);
        coinsBefore = record().getCoins();
        spinAndStop();
    }
    // Runs until the next free spin has started and shown its result.
    void nextFreeSpin() {
        const int left = machine().getFreeSpinsLeft();
        ASSERT_TRUE(advanceUntil([&] { return machine().getFreeSpinsLeft() < left; }, 10)) << "no free spin";
        finishSpin();
    }
    std::int64_t coinsBefore = 0;
};

TEST_F(FreeSpinSeriesTest, ThreeScattersPlayFiveFreeSpinsAndPayTheirTotal) {
    winFreeSpins();
    EXPECT_TRUE(machine().isFreeSpinMode());
    EXPECT_EQ(machine().getFreeSpinsLeft(), 5);
    EXPECT_EQ(record().freeSpinCount, 5);
    EXPECT_EQ(popupCount<FreeSpinNum>(), 1);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_EQ(soundCount("scatter"), 1);
    EXPECT_EQ(record().getCoins(), coinsBefore - kBet);

    // The first free spin wins three "7" with reel 5 Wild; the others win nothing.
    planSpin(grids::kThreeSevens, wildReelDraw(5));
    for (int i = 0; i < 4; ++i) {
        planSpin(grids::kNoWin, wildReelDraw(5));
    }
    nextFreeSpin();
    EXPECT_EQ(machine().getSpinWin(), 20000);
    EXPECT_EQ(popupCount<FreeSpinNum>(), 0);
    EXPECT_EQ(record().getCoins(), coinsBefore - kBet + 20000) << "free spins cost nothing, paid as drawn";
    EXPECT_EQ(record().getShownCoins(), coinsBefore - kBet) << "the bar shows the series at its end";
    EXPECT_EQ(machine().getFreeSpinTotal(), 20000);
    advance(0.25);
    EXPECT_NE(machine().getReelNode(4)->getChildByTag(GameMainLayer::kBigWildTag), nullptr)
        << "reel 5 is Wild";
    EXPECT_EQ(soundCount("sound_goldendragon_v2_bigwild"), 1);
    advance(2.5);
    EXPECT_EQ(lastWinShown(), "20,000");
    EXPECT_EQ(soundCount("sound_last_win_3"), 1);

    for (int spin = 2; spin <= 5; ++spin) {
        nextFreeSpin();
    }
    EXPECT_EQ(machine().getFreeSpinsLeft(), 0);
    EXPECT_FALSE(machine().isFreeSpinMode());
    EXPECT_EQ(machine().getPaidSpinCount(), 1);
    EXPECT_EQ(record().getExp(), 6 * kBet) << "every spin adds experience, free or not";

    // Nothing won on the last spin: the total is shown 1.5 s after its result and paid 3 s later.
    advance(1.5);
    ASSERT_EQ(popupCount<YouWon>(), 1);
    EXPECT_EQ(record().lastFeatureWin, 20000);
    advance(3.1);
    EXPECT_EQ(popupCount<YouWon>(), 0);
    EXPECT_EQ(record().getCoins(), coinsBefore - kBet + 20000);
    EXPECT_EQ(record().getShownCoins(), coinsBefore - kBet + 20000);
    EXPECT_TRUE(record().play.idle()) << "nothing of the series is left to complete";
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(record().freeSpinCount, 0);
    EXPECT_TRUE(machine().isCanSpin());
}

TEST_F(FreeSpinSeriesTest, ThreeScattersInAFreeSpinAddFiveMore) {
    winFreeSpins();
    planSpin(grids::kThreeScatters, wildReelDraw(5));
    nextFreeSpin();
    EXPECT_EQ(machine().getFreeSpinsLeft(), 4 + 5);
    EXPECT_EQ(record().freeSpinCount, 9);
    EXPECT_EQ(popupCount<FreeSpinNum>(), 0) << "a retrigger is not announced again";
    EXPECT_EQ(soundCount("scatter"), 1);
}

TEST_F(FreeSpinSeriesTest, RetriggerOnTheLastFreeSpinKeepsTheSeriesGoing) {
    winFreeSpins();
    for (int i = 0; i < 4; ++i) {
        planSpin(grids::kNoWin, wildReelDraw(5));
    }
    planSpin(grids::kThreeScatters, wildReelDraw(5));
    for (int spin = 1; spin <= 5; ++spin) {
        nextFreeSpin();
    }
    EXPECT_EQ(machine().getFreeSpinsLeft(), 5);
    EXPECT_TRUE(machine().isFreeSpinMode());
    nextFreeSpin(); // by itself
    EXPECT_EQ(machine().getFreeSpinsLeft(), 4);
}

TEST_F(FreeSpinSeriesTest, SeriesThatTheCoinsCannotCoverEndsAndPaysWhatItWon) {
    // The Scatters on reels 3 to 5 win the spins; three "7" pay 20,000 into the series' total.
    openMachine(
        {"1", "7", "2", "3", "7", "4", "Scatter", "7", "6", "Scatter", "8", "9", "Scatter", "1", "2"});
    slot::test::setCoins(record(), kBet + 5000);
    spinAndStop();
    ASSERT_TRUE(machine().isFreeSpinMode());
    EXPECT_EQ(machine().getFreeSpinTotal(), 20000);
    EXPECT_EQ(record().getCoins(), 25000) << "the trigger's line win is paid when drawn";
    EXPECT_EQ(record().getShownCoins(), 5000);
    spy.clear();

    advance(3.5); // the first free spin is asked for: the coins do not cover the bet
    EXPECT_FALSE(machine().isFreeSpinMode());
    EXPECT_EQ(machine().getFreeSpinsLeft(), 0);
    EXPECT_EQ(record().freeSpinCount, 0);
    EXPECT_EQ(record().getCoins(), 25000);
    EXPECT_EQ(record().getShownCoins(), 25000);
    EXPECT_EQ(spy.count("auto_spin_over"), 1);
    advance(5);
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsStopped) << "no spin starts by itself";
}

} // namespace
} // namespace slot::test
