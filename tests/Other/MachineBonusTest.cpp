/*
 * Reaches the bonus through a real spin on the real machine screen. The constructor opens the
 * machine with a planned grid, and triggerBonus() spins it, waits for the bonus and returns the
 * game that appears. Draws are planned in the order they are used, so those for the game are
 * queued only after the spin has used up its own.
 */
#include "tests/Other/MachineBonusTest.h"

#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Rules/Bet.h"
#include "engine/core/Director.h"

namespace slot::test {

namespace {

// One Bonus on each of the first three reels and no line win: the first spin's grid.
const Cells kThreeBonus{"Bonus", "2", "3", "4", "Bonus", "6", "7", "8",
                        "Bonus", "1", "2", "3", "4",     "5", "6"};

} // namespace

MachineBonusTest::MachineBonusTest() {
    record().coins = kStartCoins;
    openMachine(kThreeBonus);
}

MachineBonusTest::~MachineBonusTest() {
    g_bonus12 = storedBonusTable_;
}

void MachineBonusTest::openOnMachine(eng::Node* game, eng::Vec2 anchor) {
    ASSERT_NE(game, nullptr);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    game->setAnchorPoint(anchor);
    game->setPosition(visible.width * anchor.x, visible.height * anchor.y);
    levelBg().addChild(game, GameMainLayer::kBonusGameZ, GameMainLayer::kBonusGameTag);
    step();
}

eng::Node* MachineBonusTest::triggerBonus(int gameDraw, const std::vector<std::uint32_t>& gameBuilds) {
    tapSpin();
    // Gives up after 600 steps, so a spin without a bonus fails the check below instead of
    // hanging.
    for (int frame = 0; frame < 10 * 60 && !machine().isBonusPending(); ++frame) {
        step();
    }
    EXPECT_TRUE(machine().isBonusPending()) << "the spin did not trigger the bonus";
    EXPECT_TRUE(random.empty()) << "the spin left planned draws";
    // The draw that picks the game comes first, then those the game uses to build itself.
    random.push(static_cast<std::uint32_t>(gameDraw));
    for (std::uint32_t draw : gameBuilds) {
        random.push(draw);
    }
    for (int frame = 0; frame < 5 * 60 && !bonusGame(); ++frame) {
        step();
    }
    // Null if no game appeared within the 300 steps, so callers need to check it.
    return bonusGame();
}

eng::Node* MachineBonusTest::bonusGame() const {
    return levelBg().getChildByTag(GameMainLayer::kBonusGameTag);
}

std::int64_t MachineBonusTest::betValue() const {
    return Bet::getBetValue(record().getBet());
}

} // namespace slot::test
