// The special stage on the real LightCherry screen: the trigger pays only the stage, reward spins run
// by themselves with every button ignored, the held group grows and doubles, and the coins in the
// record and the store equal what the win layer shows, in normal play, in free spins and across a kill.

#include "Classes/Celebration/YouWon.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "engine/nodes/Label.h"
#include "tests/LightCherry/LightCherryScreenTest.h"

namespace slot::test {
namespace {

using cherry::plain;
using cherry::with;

constexpr std::int64_t kBet = 30000;

// Three "Special_2" in the top row of reels 1 to 3, and three "7" along the middle row.
const cherry::Cells kTrigger = with(with(plain(), {0, 3, 6}, "Special_2"), {1, 4, 7}, "7");

class LinkedStageScreenTest : public LightCherryScreenTest {
protected:
    // The held symbol's plate text on the overlay, "" without a plate.
    std::string plateText(int cell) const {
        eng::Node* overlay = cherry().getStageOverlay();
        auto* symbol = overlay ? dynamic_cast<SymbolSpriteUnit*>(
                                     overlay->getChildByTag(GameLightCherryLayer::kHeldSymbolTag + cell))
                               : nullptr;
        eng::Node* slot = symbol && symbol->getSymbolNode()
                              ? symbol->getSymbolNode()->getChildByTag(GameLightCherryLayer::kPlateTag)
                              : nullptr;
        auto* plate =
            slot ? dynamic_cast<SymbolSpriteUnit*>(slot->getChildByTag(GameLightCherryLayer::kPlateTag))
                 : nullptr;
        auto* label = plate && plate->getSymbolNode()
                          ? dynamic_cast<eng::Label*>(
                                plate->getSymbolNode()->getChildByTag(GameLightCherryLayer::kPlateTag))
                          : nullptr;
        return label ? label->getString() : "";
    }
    // Runs until the win layer is up and answers its amount.
    std::string amountOnTheWinLayer() {
        advanceUntil([&] { return !winLayerAmount().empty(); }, 90);
        return winLayerAmount();
    }
};

TEST_F(LinkedStageScreenTest, ThreeSpecialTwosPayTheirValuesAndNothingElse) {
    openCherry();
    planCherry(kTrigger, draws::kNone);
    planPlainRewardSpins(3, false);
    tapSpin();
    // Paid when drawn: the bet out, the stage's 3 x 2 x 30,000 in, the line of 7s not at all.
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 180000);
    EXPECT_EQ(record().getShownCoins(), kCoins - kBet);
    const std::vector<JournalEntry> spins = record().wallet().recent(1, true);
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].win, 180000);
    EXPECT_EQ(spins[0].features, "special stage");

    finishSpin();
    ASSERT_TRUE(stageRuns());
    EXPECT_EQ(machine().getSpinWin(), 0) << "the trigger's lines pay nothing";
    EXPECT_EQ(machine().getFreeSpinsLeft(), 0);
    advance(1.0);
    EXPECT_NE(cherry().getStageOverlay(), nullptr);
    EXPECT_EQ(plateText(0), "60K");
    EXPECT_TRUE(cherry().getMiddleBarNode()->isVisible());
    EXPECT_EQ(record().rewardSpinCount, 3);

    // Every button is ignored while the stage runs.
    const int spinPosts = spy.count(notify::kStopSpin);
    tapBarButton(GameMainLayer::kBetUp);
    tapBarButton(GameMainLayer::kMaxBet);
    tapSpin();
    EXPECT_EQ(record().getBet(), 0);
    EXPECT_EQ(spy.count(notify::kStopSpin), spinPosts);

    EXPECT_EQ(amountOnTheWinLayer(), "180,000");
    EXPECT_EQ(record().lastFeatureWin, 180000);
    EXPECT_EQ(record().getShownCoins(), kCoins - kBet + 180000) << "the bar counts the stage in";
    ASSERT_TRUE(advanceUntil([&] { return !stageRuns(); }, 5));
    EXPECT_EQ(levelBg().getChildByTag(GameLightCherryLayer::kStageLayoutTag), nullptr);
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 180000);
    EXPECT_TRUE(record().play.idle());
    EXPECT_EQ(record().rewardSpinCount, 0);
    // At the start 3, before each reward spin 2, 1, 0, and at the finish.
    EXPECT_EQ(spy.count(notify::kShowRewardSpin), 5);
    EXPECT_EQ(soundCount("music_lightcherry_boom"), 3);

    // Spins go on as before; the next one clears the overlay.
    planCherry(plain(), draws::kNoForcedGroup);
    spinAndStop();
    EXPECT_EQ(cherry().getStageOverlay(), nullptr);
    EXPECT_EQ(record().getCoins(), kCoins - 2 * kBet + 180000);
}

TEST_F(LinkedStageScreenTest, ASpecialJoiningTheGroupDoublesItAndBringsBackThreeRewardSpins) {
    openCherry();
    planCherry(kTrigger, draws::kNone);
    planCherry(with(plain(), {1}, "Special_1"), draws::kNoExtras); // below the first held cell
    planPlainRewardSpins(3, true);
    tapSpin();
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 420000); // (3 x 4 + 2) x 30,000
    finishSpin();
    ASSERT_TRUE(advanceUntil([&] { return record().rewardSpinCount == 2; }, 10)) << "the first reward spin";
    ASSERT_TRUE(advanceUntil([&] { return record().rewardSpinCount == 3; }, 10)) << "the group grew";
    EXPECT_EQ(cherry().getStage().cell(0).value, 4);
    EXPECT_EQ(cherry().getStage().cell(1).value, 2);
    advance(0.3);
    EXPECT_EQ(plateText(0), "120K");
    EXPECT_EQ(plateText(1), "60K");
    EXPECT_EQ(amountOnTheWinLayer(), "420,000");
    ASSERT_TRUE(advanceUntil([&] { return !stageRuns(); }, 5));
    EXPECT_EQ(record().getShownCoins(), kCoins - kBet + 420000);
    EXPECT_EQ(soundCount("music_lightcherry_boom"), 4);
}

TEST_F(LinkedStageScreenTest, AJackpotHeldApartPaysItsJackpotOnceConnected) {
    openCherry();
    planCherry(kTrigger, draws::kNone);
    planCherry(with(plain(), {12}, "Special_Jackpot_Mini"), draws::kNoExtras); // top of reel 5, apart
    planCherry(with(plain(), {9}, "Special_3"), draws::kNoExtras);             // top of reel 4 links it
    planPlainRewardSpins(3, true);
    tapSpin();
    // Three cells doubled to 4, the link at 2, and the Mini: ten bets.
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 720000);
    finishSpin();
    ASSERT_TRUE(advanceUntil([&] { return cherry().getStage().cell(12).held(); }, 15));
    EXPECT_EQ(cherry().getStage().cell(12).value, 0);
    EXPECT_EQ(record().rewardSpinCount, 2) << "a special apart does not grow the group";
    ASSERT_TRUE(advanceUntil([&] { return cherry().getStage().cell(12).value > 0; }, 15));
    EXPECT_EQ(amountOnTheWinLayer(), "720,000");
    ASSERT_TRUE(advanceUntil([&] { return !stageRuns(); }, 5));
    EXPECT_EQ(record().getShownCoins(), kCoins - kBet + 720000);
}

TEST_F(LinkedStageScreenTest, ASpecialOnAHeldCellCountsForNothing) {
    openCherry();
    planCherry(kTrigger, draws::kNone);
    planCherry(with(plain(), {3}, "Special_3"), draws::kNoExtras);
    planPlainRewardSpins(2, false);
    EXPECT_TRUE(playStageToItsEnd());
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 180000);
    EXPECT_EQ(record().getShownCoins(), kCoins - kBet + 180000);
    EXPECT_EQ(soundCount("spin"), 4) << "the spin and three reward spins";
}

TEST_F(LinkedStageScreenTest, AFullBoardEndsTheSpinsAndPaysItsBonus) {
    openCherry();
    planCherry(with(plain(), {0, 3, 6, 9, 12}, "Special_1"), draws::kNone);
    planCherry(with(plain(), {1, 2, 4, 5, 7, 8, 10, 11, 13, 14}, "Special_1"), draws::kNoExtras);
    tapSpin();
    // The top row doubled to 2, ten newcomers at 1, and the last cell once more: 21 bets.
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 630000);
    finishSpin();
    ASSERT_TRUE(advanceUntil([&] { return cherry().getStage().fullBoard(); }, 15));
    EXPECT_EQ(record().rewardSpinCount, 3);
    ASSERT_TRUE(advanceUntil(
        [&] {
            eng::Node* overlay = cherry().getStageOverlay();
            eng::Node* grand =
                overlay ? overlay->getChildByTag(GameLightCherryLayer::kFullBoardTag) : nullptr;
            return grand && grand->isVisible();
        },
        40))
        << "the full-board coin shows";
    EXPECT_EQ(cherry().getCollected(), 630000);
    EXPECT_EQ(amountOnTheWinLayer(), "630,000");
    ASSERT_TRUE(advanceUntil([&] { return !stageRuns(); }, 5));
    EXPECT_EQ(record().getShownCoins(), kCoins - kBet + 630000);
    EXPECT_EQ(soundCount("spin"), 2) << "no reward spin after the board is full";
}

TEST_F(LinkedStageScreenTest, AStageInFreeSpinsJoinsTheSeriesWhichGoesOn) {
    openCherry();
    planCherry(grids::kThreeScatters, draws::kNoForcedGroup);
    planCherry(kTrigger, {wildReelDraw(5)});
    planPlainRewardSpins(3, false);
    for (int spin = 2; spin <= 5; ++spin) {
        planCherry(plain(), {0, wildReelDraw(5)});
    }
    spinAndStop();
    ASSERT_TRUE(machine().isFreeSpinMode());
    ASSERT_EQ(machine().getFreeSpinsLeft(), 5);
    ASSERT_TRUE(advanceUntil([&] { return stageRuns(); }, 15)) << "the first free spin starts the stage";
    EXPECT_EQ(machine().getFreeSpinsLeft(), 4);
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 180000);
    EXPECT_EQ(record().play.freeSpinTotal, 180000);
    ASSERT_TRUE(advanceUntil([&] { return !stageRuns(); }, 60));
    EXPECT_EQ(machine().getFreeSpinsLeft(), 4) << "reward spins use up no free spin";
    EXPECT_EQ(machine().getFreeSpinTotal(), 180000);
    EXPECT_EQ(record().getShownCoins(), kCoins - kBet) << "the series pays its total at its end";
    ASSERT_TRUE(advanceUntil([&] { return popupCount<YouWon>() == 1; }, 40)) << "the series goes on and ends";
    EXPECT_EQ(machine().getFreeSpinsLeft(), 0);
    EXPECT_EQ(record().lastFeatureWin, 180000);
    ASSERT_TRUE(advanceUntil([&] { return popupCount<YouWon>() == 0; }, 10));
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 180000);
    EXPECT_EQ(record().getShownCoins(), kCoins - kBet + 180000);
    EXPECT_TRUE(record().play.idle());
}

TEST_F(LinkedStageScreenTest, TheReelsShowTheMachinesOwnDraw) {
    openCherry();
    // Two Scatters on reel 1 and no group: no group is forced (0), the second Scatter becomes "1".
    planCherry(with(plain(), {0, 1}, "Scatter"), {0, gridscript::uniformValue(9, 4)});
    // A group of three "Special_1" and a "Special_3" the scan reaches later, which turns into "2".
    planCherry(with(with(plain(), {0, 1, 3}, "Special_1"), {14}, "Special_3"), {2});
    planPlainRewardSpins(3, false);
    spinAndStop();
    EXPECT_EQ(machine().getGrid().name(1), "Scatter");
    EXPECT_EQ(machine().getGrid().name(2), "1");
    EXPECT_FALSE(stageRuns());
    advance(2.0);
    spinAndStop();
    EXPECT_EQ(machine().getGrid().name(15), "2");
    EXPECT_TRUE(stageRuns());
    EXPECT_EQ(cherry().getStage().baseValue(), 1);
}

TEST_F(LinkedStageScreenTest, AKillMidStageLosesNothingAndPaysNothingTwice) {
    openCherry();
    planCherry(kTrigger, draws::kNone);
    planPlainRewardSpins(3, false);
    tapSpin();
    finishSpin();
    advance(8);
    ASSERT_TRUE(stageRuns());
    killAndRelaunch();
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 180000);
    EXPECT_NE(record().takeCompletedPlayNotice().find("180,000"), std::string::npos);
    reopenMachine("LightCherry");
    EXPECT_FALSE(stageRuns());
    advance(30);
    EXPECT_EQ(record().getCoins(), kCoins - kBet + 180000);
    EXPECT_EQ(record().getShownCoins(), kCoins - kBet + 180000);
}

} // namespace
} // namespace slot::test
