// End to end on the base machine: a spin lands three Bonus symbols, the machine announces the bonus
// and opens the game its draw picks (chest 0-4, cards 5-7, wheel 8-9), the game is played with touches,
// pays through YouWon into the coins, and the machine may spin again.

#include "Classes/Bonus/CardGameLayer.h"
#include "Classes/Bonus/ChestGameLayer.h"
#include "Classes/Bonus/MultipRotaryLayer.h"
#include "Classes/Bonus/SpriteFlipCard.h"
#include "Classes/Celebration/YouWon.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/LevelBgLayer.h"
#include "engine/script/SceneQuery.h"
#include "tests/Bonus/MachineBonusTest.h"

using slot::test::MachineBonusTest;

namespace {

class BonusTriggerTest : public MachineBonusTest {
protected:
    // Opens the game of `gameDraw` by the bonus trigger and checks that the machine waits for it.
    template <class Game> Game* open(int gameDraw, const std::vector<std::uint32_t>& gameBuilds = {}) {
        eng::Node* game = triggerBonus(gameDraw, gameBuilds);
        auto* typed = dynamic_cast<Game*>(game);
        EXPECT_NE(typed, nullptr) << "draw " << gameDraw;
        if (typed) {
            EXPECT_EQ(game->getParent(), &levelBg());
            EXPECT_EQ(game->getLocalZOrder(), GameMainLayer::kBonusGameZ);
            EXPECT_FALSE(machine().isCanSpin());
            EXPECT_TRUE(record().popupOpen);
            coinsBefore = record().getCoins();
            EXPECT_EQ(coinsBefore, kStartCoins - betValue()) << "the trigger's spin was paid";
        }
        return typed;
    }
    // The game is over: YouWon pays `prize` 3 s after it shows, then the machine may spin again.
    void expectPaid(std::int64_t prize) {
        YouWon* won = onMachine<YouWon>();
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(won->getAmount(), prize);
        EXPECT_EQ(bonusGame(), nullptr);
        advance(YouWon::kShowSeconds);
        EXPECT_EQ(record().getCoins(), coinsBefore + prize);
        EXPECT_FALSE(record().popupOpen);
        EXPECT_TRUE(machine().isCanSpin());
        EXPECT_FALSE(machine().isBonusPending());

        planSpin(slot::test::grids::kNoWin);
        tapSpin();
        EXPECT_EQ(record().getCoins(), coinsBefore + prize - betValue()) << "the next spin started";
    }

    std::int64_t coinsBefore = 0;
};

TEST_F(BonusTriggerTest, DrawsZeroToFourOpenTheChestGame) {
    ChestGameLayer* game = open<ChestGameLayer>(kChestDraw);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(slot::test::EngineHarness::centreOf(game->getChest(1)), eng::Vec2(418, 410));
    draws.push(2);
    harness.tapNode(game->getChest(1));
    advance(ChestGameLayer::kOpenSeconds);
    expectPaid(2 * betValue());
}

TEST_F(BonusTriggerTest, DrawsFiveToSevenOpenTheCardGame) {
    // The shuffle always takes the first value left: card n and card n + 8 hold 5 x n.
    CardGameLayer* game =
        open<CardGameLayer>(kCardDraw, std::vector<std::uint32_t>(CardGameLayer::kCardCount, 0));
    ASSERT_NE(game, nullptr);
    advance(0.3);
    for (int n = 1; n <= 8; ++n) {
        harness.tapNode(game->getCard(n));
        harness.tapNode(game->getCard(n + 8));
        advance(0.3);
    }
    expectPaid(180 * betValue());
}

TEST_F(BonusTriggerTest, DrawsEightAndNineOpenTheBonusWheel) {
    MultipRotaryLayer* wheel = open<MultipRotaryLayer>(kWheelDraw);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->isLobby());
    draws.push(3);
    harness.tapNode(eng::findShownNode(*wheel, "spin"));
    advance(0.55 + 4.0 + MultipRotaryLayer::kFlightSeconds + MultipRotaryLayer::kMachineEndDelay + 0.1);
    expectPaid(3000000);
}

} // namespace
