// What a result is worth and how it is shown: the win's sound and pop-up by its size, the coin burst,
// the winning lines one after another, the level-up reward and the bonus trigger.

#include "Classes/Bonus/CardGameLayer.h"
#include "Classes/Bonus/ChestGameLayer.h"
#include "Classes/Bonus/MultipRotaryLayer.h"
#include "Classes/Celebration/BonusGame.h"
#include "Classes/Celebration/FiveOfKindLayer.h"
#include "Classes/Celebration/LevelUp.h"
#include "Classes/Celebration/MegaWin.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/Rules/Exp.h"
#include "engine/script/SceneQuery.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItem.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {
namespace {

using GameMainLayerTest = MachineTest;

// The stake of a spin at the lowest bet step. It covers 30 lines, so one line bet is 1,000: the 30
// + 60 + 30 line bets of kFourBets come to 120,000.
constexpr std::int64_t kBet = 30000;

// Three lines pay 30, 60 and 30 times the line bet: exactly four bets, not yet a big win.
const Cells kFourBets{"9", "5", "2", "8", "8", "9", "9", "9", "4", "9", "1", "2", "9", "5", "1"};
// Three lines of four "9": six bets without a five of a kind.
const Cells kSixBets{"9", "9", "9", "7", "4", "9", "9", "5", "5", "6", "1", "9", "5", "7", "4"};
// Cells run reel by reel, three to a reel from the top down, so the 9 here is the middle cell of
// reels 1 to 3 and pays 30 line bets. The next two grids lengthen that run to four cells (60 line
// bets) and five (180).
const Cells kNineThree{"1", "9", "2", "3", "9", "4", "5", "9", "6", "8", "7", "1", "2", "3", "4"};
const Cells kNineFour{"1", "9", "2", "3", "9", "4", "5", "9", "6", "8", "9", "1", "2", "3", "4"};
const Cells kNineFive{"1", "9", "2", "3", "9", "4", "5", "9", "6", "8", "9", "1", "2", "9", "4"};

// The win is the whole payout, before the stake is taken off. The two flags say which pop-up must
// be up when the result is checked; no case expects both.
struct WinCase {
    const char* name;
    Cells grid;
    std::int64_t win;
    const char* sound;
    bool fiveOfKind;
    bool bigWin;
};

class WinSizeTest : public MachineTest, public ::testing::WithParamInterface<WinCase> {};

// With BelowTheBet the player ends 10,000 down: 30,000 staked, 20,000 won. popupOpen has to agree
// with the pop-ups, so a plain win must leave it clear.
TEST_P(WinSizeTest, SoundAndPopupFollowTheWin) {
    const WinCase& c = GetParam();
    openMachine(c.grid);
    const std::int64_t coins = record().getCoins();
    spinAndStop();
    step(2);
    EXPECT_EQ(machine().getSpinWin(), c.win);
    EXPECT_EQ(record().getCoins(), coins - kBet + c.win);
    EXPECT_EQ(soundCount(c.sound), 1);
    EXPECT_EQ(popupCount<FiveOfKindLayer>(), c.fiveOfKind ? 1 : 0);
    EXPECT_EQ(popupCount<MegaWin>(), c.bigWin ? 1 : 0);
    EXPECT_EQ(record().popupOpen, c.fiveOfKind || c.bigWin);
}

// SixBets and FiveOfAKindBeforeBigWin both win 180,000, yet the second must show the five of a
// kind in place of MegaWin. The names become test-name suffixes, so they have to be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Wins, WinSizeTest,
    ::testing::Values(
        WinCase{"BelowTheBet", grids::kThreeSevens, 20000, "music_lightcherry_last_win_1", false, false},
        WinCase{"TheBet", kNineThree, 30000, "music_lightcherry_last_win_4", false, false},
        WinCase{"TwoBets", kNineFour, 60000, "sound_last_win_2", false, false},
        WinCase{"FourBets", kFourBets, 120000, "sound_last_win_2", false, false},
        WinCase{"SixBets", kSixBets, 180000, "sound_last_win_2", false, true},
        WinCase{"FiveOfAKindBeforeBigWin", kNineFive, 180000, "music_lightcherry_last_win_4", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Here coins is the number of coins in the air, not an amount won. The level is the stored one,
// which the player sees as one higher.
struct BurstCase {
    int level;
    int betStep;
    Cells grid;
    int coins;
};

class CoinBurstTest : public MachineTest, public ::testing::WithParamInterface<BurstCase> {};

// Level and experience are set as a pair, so the record agrees with itself before the spin adds
// more experience.
TEST_P(CoinBurstTest, BiggerWinsBurstIntoMoreCoins) {
    const BurstCase& c = GetParam();
    openMachine(c.grid);
    record().setLevel(c.level);
    record().setExp(Exp::getPassExperence(c.level));
    record().setBet(c.betStep);
    spinAndStop();
    EXPECT_EQ(coinsInFlight(), c.coins) << "a win of " << machine().getSpinWin();
}

// The sevens pay 20 line bets, so with the grid unchanged it is the bet step that makes the win
// grow: 20 x 1,000 at step 0, 20 x 40,000 at step 5.
INSTANTIATE_TEST_SUITE_P(Wins, CoinBurstTest,
                         ::testing::Values(BurstCase{0, 0, grids::kNoWin, 0},             // nothing won
                                           BurstCase{0, 0, grids::kThreeSevens, 20},      // 20,000
                                           BurstCase{0, 0, kNineThree, 50},               // 30,000
                                           BurstCase{20, 5, grids::kThreeSevens, 75},     // 800,000
                                           BurstCase{30, 7, grids::kThreeSevens, 90},     // 4,000,000
                                           BurstCase{60, 10, grids::kThreeSevens, 100})); // 40,000,000

TEST_F(GameMainLayerTest, WinningLinesAreShownInTurnUntilTheNextSpin) {
    openMachine(kFourBets); // lines 24, 27 and 28
    spinAndStop();
    // Looks the line up afresh on each call and gives null when none is shown. The batch node must
    // exist, because it is used unchecked.
    const auto shownLine = [this]() -> eng::Node* {
        return machine()
            .getChildByTag(GameMainLayer::kLineBatchTag2)
            ->getChildByTag(GameMainLayer::kCurrentLineTag);
    };
    // Reels count from 0 and rows from 1 at the top, which gives tags 1 to 15: framed(1, 3) asks
    // for tag 6, the sixth entry of the grid. A missing cell counts as not framed.
    const auto framed = [this](int reel, int row) {
        auto* cell = machine().getReelNode(reel)->getChildByTag(reel * 3 + row);
        return cell && cell->getChildByTag(SymbolSpriteUnit::kWinFrameTag);
    };
    ASSERT_NE(shownLine(), nullptr) << "line 24 at once";
    EXPECT_TRUE(framed(0, 1) && framed(1, 3) && framed(2, 1)) << "its run: the 9 of reels 1 to 3";
    EXPECT_FALSE(framed(3, 1));
    EXPECT_EQ(machine().getReelNode(0)->getLocalZOrder(), GameMainLayer::kWinReelZ);
    EXPECT_EQ(machine().getReelNode(4)->getLocalZOrder(), GameMainLayer::kReelZ);
    advance(2.5);
    EXPECT_TRUE(framed(3, 1)) << "line 27 runs four cells, to the 9 on top of reel 4";
    // After the third line the three start again, until a spin clears them.
    advance(7.0);
    EXPECT_NE(shownLine(), nullptr);

    // The reels are left turning: the tap alone, not the next result, must clear the line, its
    // frames and the timer.
    planSpin(grids::kNoWin);
    tapSpin();
    EXPECT_EQ(shownLine(), nullptr);
    EXPECT_FALSE(framed(0, 1));
    EXPECT_FALSE(machine().isScheduled(&GameMainLayer::showWinAnimation))
        << "the cycle of the last result ends";
    // 720 frames are 12 seconds at 60 a second, longer than the 9.5 watched above, so a leftover
    // timer would have time to show a line.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        step();
        ASSERT_EQ(shownLine(), nullptr) << "a line of the last result came back " << frame << " frames on";
    }
}

TEST_F(GameMainLayerTest, LevelUpPaysFiftyThousandAndShowsTheNewMaximumBet) {
    openMachine();
    // A spin earns experience equal to its bet, so starting one bet short lands this one exactly
    // on the threshold.
    record().setExp(Exp::getPassExperence(1) - kBet);
    const std::int64_t coins = record().getCoins();
    // Drops what was recorded while the machine opened, so the count below covers this spin alone.
    spy.clear();
    spinAndStop();
    EXPECT_EQ(record().getLevel(), 1);
    EXPECT_EQ(spy.count("show_levelup_tip"), 1);
    EXPECT_EQ(record().getCoins(), coins - kBet + 50000);
    EXPECT_EQ(static_cast<std::int64_t>(eng::UserDefault::shared().getDouble("kCoins")), record().getCoins());
    EXPECT_EQ(record().getShownCoins(), record().getCoins()) << "the pop-up has counted the reward in";
    EXPECT_EQ(record().wallet().recent(1, false).at(0).what, "level up");
    ASSERT_EQ(popupCount<LevelUp>(), 1);
    EXPECT_FALSE(record().popupOpen) << "the level-up pop-up does not cover the spin button";
}

TEST_F(GameMainLayerTest, ReachingLevelSixOpensTheThirdBetStepForMaxBet) {
    openMachine();
    record().setLevel(4); // shown as level 5: the highest bet is the second step, 60,000
    record().setExp(Exp::getPassExperence(5) - kBet);
    tapBarButton(GameMainLayer::kMaxBet);
    EXPECT_EQ(betShown(), "60,000");
    tapBarButton(GameMainLayer::kBetDown);
    tapBarButton(GameMainLayer::kBetDown);
    EXPECT_EQ(betShown(), "60,000") << "down from the lowest step wraps to the highest";
    // The spin must be made at 30,000, the amount by which the experience was left short, to land
    // exactly on the new level.
    tapBarButton(GameMainLayer::kBetDown);
    EXPECT_EQ(betShown(), "30,000");
    spinAndStop();
    advance(3);
    EXPECT_EQ(record().getLevel(), 5);
    tapBarButton(GameMainLayer::kMaxBet);
    EXPECT_EQ(betShown(), "120,000") << "the new level's highest step";
}

// Besides Bonus the first two reels share no symbol, so no line win mixes into the coin check.
const Cells kThreeBonus{"Bonus", "1", "2", "Bonus", "3", "4", "Bonus", "5",
                        "6",     "7", "8", "9",     "1", "2", "3"};

TEST_F(GameMainLayerTest, ThreeBonusSymbolsHoldTheReelsForTheBonusGame) {
    openMachine();
    // openMachine settles the first spin's result and planSpin the one after it, so two spins are
    // needed to bring up the Bonus symbols.
    planSpin(kThreeBonus, bonusGameDraw(0));
    spinAndStop();
    advance(0.4);
    // Read after the first spin and lowered by the second one's stake, so the bonus prize is the
    // only difference left at the end.
    const std::int64_t coins = record().getCoins() - 30000;
    spinAndStop();
    EXPECT_TRUE(machine().isBonusPending());
    EXPECT_FALSE(machine().isCanSpin());
    advance(0.5);
    EXPECT_FALSE(machine().isCanSpin()) << "no spin while the bonus is pending";
    advance(0.6);
    EXPECT_EQ(popupCount<BonusGame>(), 1);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_EQ(soundCount("bonus"), 1);
    advance(2.1);
    auto* chests = levelBg().getChildByTag<ChestGameLayer>(GameMainLayer::kBonusGameTag);
    ASSERT_NE(chests, nullptr) << "the draw chose the chest pick";
    EXPECT_EQ(chests->getLocalZOrder(), GameMainLayer::kBonusGameZ);
    EXPECT_FALSE(machine().isCanSpin());

    // The player opens a chest; whatever it holds is paid and the machine may spin again.
    eng::Node* chest = nullptr;
    // Returning false ends the walk at the first shown menu item. Other nodes set chest back to
    // null, so null afterwards means that none was found.
    eng::forEachShownNode(*chests, [&](eng::Node& node) {
        chest = dynamic_cast<eng::MenuItem*>(&node) ? &node : nullptr;
        return chest == nullptr;
    });
    ASSERT_NE(chest, nullptr);
    harness.tapNode(chest);
    ASSERT_TRUE(advanceUntil([this] { return machine().isCanSpin() && !record().popupOpen; }, 10));
    EXPECT_EQ(record().getCoins(), coins + record().lastFeatureWin);
    EXPECT_FALSE(machine().isBonusPending());
}

// The games share one tag, so their type has to tell them apart. The lambdas below capture nothing
// and therefore convert to this plain function pointer.
struct BonusGameCase {
    int draw;
    const char* game;
    bool (*isGame)(eng::Node*);
};

class BonusGameChoiceTest : public MachineTest, public ::testing::WithParamInterface<BonusGameCase> {};

TEST_P(BonusGameChoiceTest, TheDrawChoosesTheGame) {
    openMachine();
    planSpin(kThreeBonus, bonusGameDraw(GetParam().draw));
    spinAndStop();
    advance(0.4);
    spinAndStop();
    // The same wait as the 0.5 + 0.6 + 2.1 seconds of the test above, by which time the game has
    // opened.
    advance(3.2);
    eng::Node* game = levelBg().getChildByTag(GameMainLayer::kBonusGameTag);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(GetParam().isGame(game)) << "expected the " << GetParam().game;
}

// Draws 4 and 5 sit on either side of the border between the chests and the cards.
INSTANTIATE_TEST_SUITE_P(
    Draws, BonusGameChoiceTest,
    ::testing::Values(BonusGameCase{4, "chest pick",
                                    [](eng::Node* n) { return dynamic_cast<ChestGameLayer*>(n) != nullptr; }},
                      BonusGameCase{5, "card pick",
                                    [](eng::Node* n) { return dynamic_cast<CardGameLayer*>(n) != nullptr; }},
                      BonusGameCase{8, "wheel", [](eng::Node* n) {
                                        return dynamic_cast<MultipRotaryLayer*>(n) != nullptr;
                                    }}));

} // namespace
} // namespace slot::test
