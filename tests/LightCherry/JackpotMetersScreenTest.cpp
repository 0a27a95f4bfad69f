// The jackpot meters on the LightCherry screen with a manual wall clock: their amounts at the bet, their
// growth, their start moment kept across visits, and their standing still during a stage.

#include "engine/storage/UserDefault.h"
#include "tests/LightCherry/LightCherryScreenTest.h"

namespace slot::test {
namespace {

using Meters = LightCherryScreenTest;
using cherry::with;

TEST_F(Meters, ShowTheJackpotsAtTheBetAndGrowWithTheClock) {
    openCherry();
    EXPECT_EQ(meterText(GameLightCherryLayer::kMiniTag), "300,000");
    EXPECT_EQ(meterText(GameLightCherryLayer::kMinorTag), "600,000");
    EXPECT_EQ(meterText(GameLightCherryLayer::kMajorTag), "1,350,000");
    EXPECT_EQ(meterText(GameLightCherryLayer::kGrandTag), "7,800,000");
    clock->advance(10);
    advance(0.15);
    // At the lowest bet the Grand grows by 111 and the Major by 11 a second.
    EXPECT_EQ(meterText(GameLightCherryLayer::kGrandTag), "7,801,110");
    EXPECT_EQ(meterText(GameLightCherryLayer::kMajorTag), "1,350,110");

    // Five base bets (150,000) scale the growth five times: 555 a second for the Grand.
    record().setBet(2); // 120,000: four base bets
    advance(0.15);
    EXPECT_EQ(meterText(GameLightCherryLayer::kMiniTag), "1,200,000");
    EXPECT_EQ(meterText(GameLightCherryLayer::kGrandTag), "31,204,440");
}

TEST_F(Meters, KeepTheirStartMomentAcrossVisitsHoursApart) {
    openCherry();
    EXPECT_EQ(eng::UserDefault::shared().getDouble("LightCherry"), static_cast<double>(kStartTime));
    clock->advance(3 * 3600);
    killAndRelaunch();
    reopenMachine("LightCherry");
    advance(0.15);
    EXPECT_EQ(eng::UserDefault::shared().getDouble("LightCherry"), static_cast<double>(kStartTime));
    // 10,800 seconds of 111.
    EXPECT_EQ(meterText(GameLightCherryLayer::kGrandTag), "8,998,800");
}

TEST_F(Meters, HoldStillWhileAStageRuns) {
    openCherry();
    planCherry(with(cherry::plain(), {0, 3, 6}, "Special_Jackpot_Grand"), draws::kNone);
    planPlainRewardSpins(3, false);
    tapSpin();
    // Three Grands at the meter as it stood: 3 x 7,800,000.
    EXPECT_EQ(record().getCoins(), kCoins - 30000 + 23400000);
    finishSpin();
    clock->advance(100);
    advance(0.15);
    EXPECT_EQ(meterText(GameLightCherryLayer::kGrandTag), "7,800,000");
    ASSERT_TRUE(advanceUntil([&] { return !stageRuns(); }, 90));
    advance(0.15);
    EXPECT_EQ(meterText(GameLightCherryLayer::kGrandTag), "7,811,100")
        << "the stage has not restarted the meter";
    EXPECT_EQ(record().getShownCoins(), kCoins - 30000 + 23400000);
}

} // namespace
} // namespace slot::test
