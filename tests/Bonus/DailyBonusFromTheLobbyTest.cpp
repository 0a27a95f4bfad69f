// The daily bonus as the lobby opens it on entering: the lobby counts the consecutive days, the screen
// multiplies the wheel's prize by them, and collecting pays into the lobby's counters.

#include "Classes/Bonus/BonusRoulette.h"
#include "Classes/Bonus/DailyBonusLayer.h"
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "Classes/Rules/ScriptedSource.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "tests/MainMenu/LobbyTest.h"

using slot::test::LobbyTest;

namespace {

class DailyBonusFromTheLobbyTest : public LobbyTest {
protected:
    // Enters the lobby with the wheel drawn to stop on `segment`; the daily bonus it opened, or null.
    DailyBonusLayer* enterLobby(int segment) {
        random.push(static_cast<std::uint32_t>(segment));
        openLobby();
        return bar().getChildByTag<DailyBonusLayer>(MainMenuSceneFixLayer::kDailyBonusTag);
    }
    // Spins the wheel, waits for the total and the gems, and collects.
    void playAndCollect(DailyBonusLayer& daily) {
        harness.advance(DailyBonusLayer::kHighlightDelay);
        harness.tapNode(eng::findShownNode(*daily.getWheel(), "spin"));
        harness.advance(3.1 + 0.5 + 0.9 + 0.25 + 0.6);
        ASSERT_TRUE(daily.isCollectEnabled());
        harness.tapNode(eng::findShownNode(daily, "collect"));
        harness.advance(0.45);
    }

    rnd::ScriptedSource random;
    rnd::ScopedSource scoped{random};
};

TEST_F(DailyBonusFromTheLobbyTest, AFirstClaimPaysOnceTheWheelsPrize) {
    const std::int64_t coins = record().getCoins(), gems = record().getGems();
    eng::RefPtr<DailyBonusLayer> daily = enterLobby(3);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(record().getContinueDay(), 0);
    EXPECT_TRUE(record().popupOpen);
    playAndCollect(*daily);
    EXPECT_TRUE(daily->getDaySlot(1)->getTexture()->getPath().ends_with("daily_reel_1.png"));
    EXPECT_EQ(daily->getMultiplierLabel()->getString(), "1.0");
    EXPECT_EQ(daily->getParent(), nullptr);
    EXPECT_EQ(record().getCoins(), coins + 5000000);
    EXPECT_EQ(record().getGems(), gems + 4);
    EXPECT_EQ(record().getDailyTime(), kNow);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(bar().getCoinLabel()->getString(), "105,000,000");
    EXPECT_EQ(bar().getGemLabel()->getString(), "14");

    leaveLobby();
    openLobby(); // the same day: no second daily bonus
    EXPECT_EQ(bar().getChildByTag(MainMenuSceneFixLayer::kDailyBonusTag), nullptr);
}

TEST_F(DailyBonusFromTheLobbyTest, TheFifthConsecutiveClaimPaysFiveTimesThePrize) {
    record().setDailyTime(kNow - kDay);
    record().addContinueDay(0);
    record().addContinueDay(3); // four days claimed in a row, the last yesterday
    const std::int64_t coins = record().getCoins();
    eng::RefPtr<DailyBonusLayer> daily = enterLobby(2);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(record().getContinueDay(), 4);
    EXPECT_EQ(daily->getDayIndex(), 4);
    playAndCollect(*daily);
    EXPECT_TRUE(daily->getDaySlot(5)->getTexture()->getPath().ends_with("daily_reel_4.png"));
    EXPECT_EQ(daily->getMultiplierLabel()->getString(), "5.0");
    EXPECT_EQ(daily->getTotalLabel()->getString(), "2,500,000");
    EXPECT_EQ(record().getCoins(), coins + 5 * 500000);
}

TEST_F(DailyBonusFromTheLobbyTest, AMissedDayStartsTheRunOver) {
    record().setDailyTime(kNow - 2 * kDay);
    record().addContinueDay(0);
    record().addContinueDay(3);
    DailyBonusLayer* daily = enterLobby(0);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->getDayIndex(), 0);
    EXPECT_EQ(daily->getTotal(), 2000000);
}

} // namespace
