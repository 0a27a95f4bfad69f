// Each bonus game and the daily bonus played by a scripted session, the pictures kept in
// <build>/artefacts/bonus/. The checks only make sure that a screen shows something where it should.

#include "Classes/Bonus/CardGameLayer.h"
#include "Classes/Bonus/ChestGameLayer.h"
#include "Classes/Bonus/DailyBonusLayer.h"
#include "Classes/Bonus/MultipRotaryLayer.h"
#include "Classes/Bonus/SpriteFlipCard.h"
#include "tests/Bonus/BonusTest.h"
#include "tests/Bonus/MachineBonusTest.h"
#include "tests/Bonus/SessionScript.h"
#include "tests/Data/Balances.h"

using slot::test::BonusTest;
using slot::test::MachineBonusTest;
using slot::test::SessionScript;
using Outcome = eng::ScriptRunner::Outcome;

namespace {

// The three colour channels are added and alpha is left out: (20, 20, 19) gives 59 and is dark,
// (20, 20, 20) gives 60 and is not.
bool isDark(eng::Color4B c) {
    return c.r + c.g + c.b < 60;
}

class BonusGameScreenshotTest : public MachineBonusTest {
protected:
    SessionScript session{[this] { step(); }};
};

TEST_F(BonusGameScreenshotTest, CardGame) {
    for (int i = 0; i < CardGameLayer::kCardCount; ++i) {
        // Spreads the values over the board instead of dealing them in order. The shuffle takes
        // each draw modulo the cards left: 3 mod 16 picks a 20, then 10 mod 15 picks the other 20.
        draws.push(7 * i + 3);
    }
    CardGameLayer* game = CardGameLayer::create(betValue());
    openOnMachine(game);
    advance(0.4); // popped in: the cards stand where the taps go
    // Finds a card by its value, so the script need not know the deal. skip goes down only on a
    // match: card(35) is the first 35 and card(35, 1) the second. With no match the text is empty
    // and the tap has no place.
    auto card = [&](int value, int skip = 0) {
        for (int n = 1; n <= CardGameLayer::kCardCount; ++n) {
            if (game->getCardValue(n) == value && skip-- == 0) {
                return SessionScript::at(slot::test::EngineHarness::centreOf(game->getCard(n)));
            }
        }
        return std::string();
    };
    // Two pairs are found, 35 + 20 = 55, and then 5 against 40 misses, so the picture shows found
    // and missed cards together.
    EXPECT_EQ(session.play("tap " + card(35) + "\ntap " + card(35, 1) + "\nwait 0.4\n" + "tap " + card(20) +
                           "\ntap " + card(20, 1) + "\nwait 0.4\n" + "tap " + card(5) + "\ntap " + card(40) +
                           "\nwait 0.4\n" + "screenshot card-game.png\n"),
              Outcome::Finished);
    EXPECT_EQ(game->getScore(), 55);
    // A miss costs its life only when the pair turns back. The script stops 0.4 s after the miss,
    // before that moment, so all five lives are still there.
    EXPECT_EQ(game->getLives(), 5);
    EXPECT_FALSE(isDark(session.pixel(568, 320)));
}

TEST_F(BonusGameScreenshotTest, ChestGame) {
    ChestGameLayer* game = ChestGameLayer::create(betValue());
    openOnMachine(game);
    // Index 3 is the largest prize, 3 x the bet. It is queued before the script because the touch
    // on chest 2 uses it.
    draws.push(3);
    EXPECT_EQ(session.play("wait 1.0\nscreenshot chest-game-closed.png\n"
                           "tap " +
                           SessionScript::at(slot::test::EngineHarness::centreOf(game->getChest(2))) +
                           "\nwait 1.2\nscreenshot chest-game-open.png\n"),
              Outcome::Finished);
    EXPECT_EQ(game->getPrizeWon(), 3 * betValue());
    EXPECT_FALSE(isDark(session.pixel(568, 200)));
}

TEST_F(BonusGameScreenshotTest, BonusWheel) {
    openOnMachine(MultipRotaryLayer::createLayer(false), {0, 0});
    draws.push(0);
    // The waits add up from the tap on spin: 2.0 s is still in the turn, 5.8 s shows the prize and
    // 7.3 s the pop-up.
    EXPECT_EQ(session.play("wait 0.5\nscreenshot bonus-wheel-machine.png\n"
                           "tap-node spin\nwait 2.0\nscreenshot bonus-wheel-turning.png\n"
                           "wait 3.8\nscreenshot bonus-wheel-prize.png\n"
                           "wait 1.5\nscreenshot bonus-wheel-you-won.png\n"),
              Outcome::Finished);
    EXPECT_EQ(record().lastFeatureWin, 100000000);
}

TEST_F(BonusGameScreenshotTest, BonusTriggerOpensTheCardGameOverTheReels) {
    // Here the game is opened by a real spin, so the reels lie behind it. Without a game there is
    // nothing to picture, so the test stops.
    ASSERT_NE(triggerBonus(kCardDraw), nullptr);
    EXPECT_EQ(session.play("wait 0.4\nscreenshot bonus-trigger-card-game.png\n"), Outcome::Finished);
}

class LobbyBonusScreenshotTest : public BonusTest {
protected:
    // Fixed balances make the pictures repeatable and give the gem check below its starting 12.
    LobbyBonusScreenshotTest() {
        slot::test::setCoins(record(), 2500000);
        slot::test::setGems(record(), 12);
    }
    // BonusTest has no step() of its own, so the session drives the harness directly.
    SessionScript session{[this] { harness.step(); }};
};

TEST_F(LobbyBonusScreenshotTest, BonusWheel) {
    show(MultipRotaryLayer::createLayer(true), {0, 0});
    random.push(8);
    EXPECT_EQ(session.play("wait 0.5\ntap-node spin\nwait 5.8\nscreenshot bonus-wheel-lobby.png\n"
                           "tap-node info\nwait 0.2\nscreenshot bonus-wheel-tip.png\n"),
              Outcome::Finished);
    // The spin costs 4 gems and the prize of draw 8 is 20, so 12 gems become 28.
    EXPECT_EQ(record().getGems(), 12 - 4 + 20);
}

TEST_F(LobbyBonusScreenshotTest, DailyBonus) {
    // The lobby, which normally counts the consecutive days, is not opened here, so the run of
    // days is written to the record before the layer is created.
    record().addContinueDay(0);
    record().addContinueDay(2);
    random.push(9);
    // Added directly and not through show(), which would move the layer to its own default place.
    // The session's first wait gives it its first frames.
    scene->addChild(DailyBonusLayer::createLayer(), 9999, 506);
    EXPECT_EQ(session.play("wait 1.5\nscreenshot daily-bonus.png\n"
                           "tap-node spin\nwait 1.5\nscreenshot daily-bonus-spinning.png\n"
                           "wait 4.0\nscreenshot daily-bonus-result.png\n"),
              Outcome::Finished);
    EXPECT_FALSE(isDark(session.pixel(568, 320)));
}

} // namespace
