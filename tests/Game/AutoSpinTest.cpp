// Auto-spin as a player starts and stops it: a one-second hold on the spin button, spins that follow
// by themselves with their wins shown at once, and a tap that ends it.

#include "tests/Data/Balances.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {
namespace {

using GameMainLayerTest = MachineTest;

TEST_F(GameMainLayerTest, HoldStartsAutoSpinAndATapEndsIt) {
    openMachine();
    for (int i = 0; i < 6; ++i) {
        planSpin(i == 0 ? grids::kThreeSevens : grids::kNoWin); // the first spin lands on the opening grid
    }
    const std::int64_t coins = record().getCoins();
    holdSpin(1.05);
    EXPECT_EQ(spy.count("auto_spin_star"), 1);
    EXPECT_EQ(spy.count("star_auto_spin_generator"), 1);
    EXPECT_TRUE(machine().isAutoSpin());
    EXPECT_EQ(record().autoSpinState, 1);
    EXPECT_EQ(soundCount("spin"), 1) << "the hold spins at once";
    EXPECT_EQ(spy.count("stop_spin"), 0) << "the button keeps its auto face";

    // The first spin lands on nothing: the next follows 1.5 s after its result.
    finishSpin();
    advance(1.4);
    EXPECT_EQ(soundCount("spin"), 1);
    advance(0.2);
    EXPECT_EQ(soundCount("spin"), 2);

    // The second wins: its line is shown at once, and the next spin follows 2 s after the result.
    finishSpin();
    EXPECT_NE(machine()
                  .getChildByTag(GameMainLayer::kLineBatchTag1)
                  ->getChildByTag(GameMainLayer::kFreeSpinLineTag + 1),
              nullptr);
    EXPECT_EQ(record().getCoins(), coins - 2 * 30000 + 20000);
    advance(1.9);
    EXPECT_EQ(soundCount("spin"), 2);
    advance(0.2);
    EXPECT_EQ(soundCount("spin"), 3);

    // A tap while the reels move ends auto-spin (and hurries the reels).
    advance(0.5);
    tapSpin();
    EXPECT_FALSE(machine().isAutoSpin());
    EXPECT_EQ(record().autoSpinState, 0);
    finishSpin();
    advance(5);
    EXPECT_EQ(soundCount("spin"), 3);
}

TEST_F(GameMainLayerTest, ABonusTriggerEndsAutoSpin) {
    openMachine({"Bonus", "1", "2", "Bonus", "3", "4", "Bonus", "5", "6", "7", "8", "9", "1", "2", "3"});
    planSpin(grids::kNoWin);
    holdSpin(1.05);
    ASSERT_TRUE(machine().isAutoSpin());
    finishSpin();
    EXPECT_EQ(spy.count("auto_spin_over"), 1);
    EXPECT_FALSE(machine().isAutoSpin());
    EXPECT_EQ(record().autoSpinState, 0);
    advance(4);
    EXPECT_EQ(soundCount("spin"), 1) << "no spin follows the bonus trigger by itself";
    EXPECT_TRUE(record().play.bonusPending) << "the bonus game is owed until it pays";
}

TEST_F(GameMainLayerTest, TapBetweenAutoSpinsEndsAutoSpinWithOneLastSpin) {
    openMachine();
    for (int i = 0; i < 4; ++i) {
        planSpin(grids::kNoWin);
    }
    holdSpin(1.05);
    finishSpin();
    advance(0.5); // the machine waits for its next automatic spin
    tapSpin();    // ends auto-spin and spins once more, by hand
    EXPECT_FALSE(machine().isAutoSpin());
    EXPECT_EQ(soundCount("spin"), 2);
    advance(2.0);
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsMoving)
        << "the automatic spin it had planned does not come to hurry this one";
    finishSpin();
    advance(5);
    EXPECT_EQ(soundCount("spin"), 2);
}

TEST_F(GameMainLayerTest, AutoSpinEndsWhenTheCoinsRunOut) {
    openMachine();
    planSpin(grids::kNoWin);
    slot::test::setCoins(record(), 2 * 30000);
    holdSpin(1.05);
    finishSpin();
    advance(1.6);
    EXPECT_EQ(soundCount("spin"), 2);
    finishSpin();
    advance(1.6); // a third spin is asked for, and refused
    EXPECT_EQ(record().getCoins(), 0);
    EXPECT_FALSE(machine().isAutoSpin());
    EXPECT_EQ(record().autoSpinState, 0) << "the button leaves its auto face";
    advance(5);
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsStopped);
}

} // namespace
} // namespace slot::test
