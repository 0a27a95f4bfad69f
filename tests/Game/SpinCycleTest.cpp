// One spin of the base machine from the tap to the result: what it costs and pays, how the reels run
// (quick stop, the slower reels after a second Scatter), and the spins that must not start.

#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/Rules/Bet.h"
#include "engine/actions/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {
namespace {

using GameMainLayerTest = MachineTest;

constexpr std::int64_t kBet = 30000; // bet step 0 of the three-row ladder

// The symbol the reel node of `reel` (0-based) shows in `row` (1 = top).
std::string shownSymbol(const GameMainLayer& machine, int reel, int row) {
    const int index = reel * 3 + row;
    auto* cell = machine.getReelNode(reel)->getChildByTag<SymbolSpriteUnit>(index);
    return cell ? cell->getSymbolName() : "";
}

TEST_F(GameMainLayerTest, PaidSpinChargesTheBetAndPaysTheLine) {
    openMachine(grids::kThreeSevens);
    const std::int64_t coins = record().coins;
    const std::int64_t piggy = record().piggyCoins;

    tapSpin();
    EXPECT_EQ(record().coins, coins - kBet);
    EXPECT_EQ(record().getExp(), kBet);
    EXPECT_EQ(record().piggyCoins, piggy + kBet * 3 / 10);
    EXPECT_EQ(soundCount("spin"), 1);
    ASSERT_EQ(spy.count("stop_spin"), 1);
    EXPECT_EQ(spy.posts().back().integer(), 1) << "the button shows its stop face";
    EXPECT_FALSE(machine().isCanSpin());

    advance(kSpinSeconds);
    EXPECT_EQ(machine().getSpinWin(), 20000);
    EXPECT_EQ(record().coins, coins - kBet + 20000);
    EXPECT_EQ(record().lastSpinWin, 20000);
    EXPECT_EQ(soundCount("music_lightcherry_last_win_1"), 1);
    EXPECT_EQ(soundCount("reel_stop_5"), 5);
    EXPECT_EQ(spy.count("stop_spin"), 2);
    EXPECT_FALSE(spy.posts().back().integer()) << "the result posts no payload";
    EXPECT_EQ(lastWinShown(), "20,000");

    // The reels stand where they started, showing the grid.
    for (int reel = 0; reel < GameMainLayer::kReels; ++reel) {
        EXPECT_FLOAT_EQ(machine().getReelNode(reel)->getPositionY(),
                        machine().getReelNode(0)->getPositionY());
        EXPECT_EQ(shownSymbol(machine(), reel, 2), reel < 3 ? "7" : reel == 3 ? "9" : "3");
    }
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsStopped);
    advance(0.4);
    EXPECT_TRUE(machine().isCanSpin());
}

} // namespace
} // namespace slot::test
