/*
 * Plays the chest game by touch: one tap draws the prize, fills all four labels and locks the
 * other chests. That is why the tests open the game first, queue a single draw and then tap, and
 * can read labels and pictures without waiting. Advancing by kOpenSeconds closes the game, which
 * leads to the pop-up after a win and straight back to the machine after an empty chest.
 */
#include "Classes/Bonus/ChestGameLayer.h"
#include "Classes/Celebration/YouWon.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/ui/MenuItem.h"
#include "tests/Bonus/MachineBonusTest.h"

#include <array>
#include <string>

using slot::test::MachineBonusTest;

namespace {

class ChestGameLayerTest : public MachineBonusTest {
protected:
    void open(std::int64_t bet) {
        game = ChestGameLayer::create(bet);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(game, nullptr);
        openOnMachine(game.get());
    }
    void tapChest(int k) { harness.tapNode(game->getChest(k)); }
    std::string label(int k) const { return game->getPrizeLabel(k)->getString(); }
    // The picture chest k shows.
    std::string picture(int k) const {
        // Expects the chest's normal image to be a sprite. The cast is not checked, so another
        // kind of node would be a null pointer here.
        auto* image = dynamic_cast<eng::Sprite*>(game->getChest(k)->getNormalImage());
        return image->getTexture()->getPath();
    }

    // Keeps the game readable after it has closed and left the machine.
    eng::RefPtr<ChestGameLayer> game;
};

TEST_F(ChestGameLayerTest, ThirdChestWithPrizeTwoShowsTheOtherPrizesInTheTablesOrder) {
    open(1000);
    // Prize 2 pays 2 x 1,000. The other labels go on from there and wrap round: 3,000, 0, 1,000.
    draws.push(2);
    tapChest(3);
    EXPECT_EQ(label(3), "2,000");
    EXPECT_EQ(label(2), "3,000");
    EXPECT_EQ(label(1), "0");
    EXPECT_EQ(label(4), "1,000");
    EXPECT_TRUE(picture(3).ends_with("bonus_chests_in_8.png"));
    EXPECT_TRUE(picture(1).ends_with("bonus_chests_0.png"));

    // Just before the end the labels of the other chests stand at half size and the game is still
    // on the machine. The last 0.1 s closes it.
    advance(ChestGameLayer::kOpenSeconds - 0.1);
    EXPECT_FLOAT_EQ(game->getPrizeLabel(1)->getScale(), 0.5f);
    EXPECT_EQ(game->getParent(), &levelBg());
    advance(0.1);
    EXPECT_EQ(game->getParent(), nullptr);
    EXPECT_EQ(record().lastFeatureWin, 2000);
    ASSERT_NE(onMachine<YouWon>(), nullptr);
    advance(YouWon::kShowSeconds);
    EXPECT_EQ(record().getCoins(), kStartCoins + 2000);
    EXPECT_FALSE(record().popupOpen);
}

// With prize index 0 drawn, the labels read from the tapped chest's own 0 through the others.
struct OrderCase {
    int chest;
    std::array<const char*, 4> labels; // chests 1 to 4
};

// googletest finds this by the type of its argument and uses it to name the case in its messages,
// in place of the struct's raw bytes.
void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << "chest " << c.chest;
}

class ChestOrderTest : public ChestGameLayerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ChestOrderTest, TheOtherLabelsStepThroughThePrizes) {
    open(1000);
    draws.push(0);
    tapChest(GetParam().chest);
    // Chests count from 1 and the array from 0, hence k - 1.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(label(k), GetParam().labels[k - 1]) << "chest " << k;
    }
}

// The other prizes go to chests 2, 3 and 4 in that order, with chest 1 standing in for the tapped
// one. For chest 3 that is 2, 1, 4, which get 1,000, 2,000 and 3,000.
INSTANTIATE_TEST_SUITE_P(ChestGameLayerTest, ChestOrderTest,
                         ::testing::Values(OrderCase{1, {"0", "1,000", "2,000", "3,000"}},
                                           OrderCase{2, {"1,000", "0", "2,000", "3,000"}},
                                           OrderCase{3, {"2,000", "1,000", "0", "3,000"}},
                                           OrderCase{4, {"3,000", "1,000", "2,000", "0"}}),
                         [](const auto& info) { return "Chest" + std::to_string(info.param.chest); });

TEST_F(ChestGameLayerTest, NothingDrawnOpensAnEmptyChestAndEndsWithoutAPopUp) {
    open(5000);
    // The flag is up as soon as the game opens and has to be down again at the end, although no
    // pop-up follows.
    EXPECT_TRUE(record().popupOpen);
    draws.push(4); // 4 mod 4: index 0
    EXPECT_EQ(game->getRuleLabel()->getString(), "Pick a chest: it pays up to 3 x your bet");
    tapChest(1);
    EXPECT_EQ(label(1), "0");
    EXPECT_TRUE(picture(1).ends_with("bonus_chests_empty_4.png"));
    EXPECT_EQ(game->getRuleLabel()->getString(), "Empty chest: no prize this time");
    advance(ChestGameLayer::kOpenSeconds - 0.1);
    EXPECT_TRUE(eng::isShown(*game->getRuleLabel())); // read before the game closes
    advance(0.1);
    EXPECT_EQ(game->getParent(), nullptr);
    EXPECT_EQ(onMachine<YouWon>(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(record().getCoins(), kStartCoins);
}

TEST_F(ChestGameLayerTest, TapsAfterTheFirstDoNothing) {
    open(1000);
    draws.push(3);
    tapChest(2);
    // Only one draw is queued, so a tap that drew again would have no scripted value to take.
    tapChest(4); // a second draw would change the prize
    tapChest(2);
    EXPECT_EQ(game->getPrizeWon(), 3000);
    EXPECT_EQ(label(2), "3,000");
    // Chest 4 still has the picture of a chest that was not picked.
    EXPECT_TRUE(picture(4).ends_with("bonus_chests_0.png"));
}

TEST_F(ChestGameLayerTest, ItsMusicPlaysWhileItIsOnScreen) {
    open(1000);
    EXPECT_EQ(harness.audio().currentMusic(), "cndragon_bonus_bg.mp3");
    EXPECT_TRUE(harness.audio().isBackgroundMusicPlaying());
    draws.push(1);
    tapChest(1);
    // The music stops when the game closes, not at the tap.
    advance(ChestGameLayer::kOpenSeconds);
    EXPECT_FALSE(harness.audio().isBackgroundMusicPlaying());
}

} // namespace
