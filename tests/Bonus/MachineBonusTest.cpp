/*
 * Sets up the machine screen with a grid that triggers the bonus on the first spin, and opens
 * bonus games over its reels. triggerBonus spins, waits until the bonus is pending and only then
 * queues the game's draws; openOnMachine skips the spin and adds a given game directly. Either way
 * the game sits under GameMainLayer's bonus tag, where bonusGame finds it.
 */
#include "tests/Bonus/MachineBonusTest.h"
#include "tests/Data/Balances.h"

#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Rules/Bet.h"
#include "engine/core/Director.h"

namespace slot::test {

namespace {

// One Bonus on each of the first three reels and no line win: the opening grid, which the first spin
// lands on.
const Cells kThreeBonus{"Bonus", "2", "3", "4", "Bonus", "6", "7", "8",
                        "Bonus", "1", "2", "3", "4",     "5", "6"};

} // namespace

MachineBonusTest::MachineBonusTest(eng::Size window) : MachineTest(window) {
    slot::test::setCoins(record(), kStartCoins);
    openMachine(kThreeBonus);
}

MachineBonusTest::~MachineBonusTest() {
    // Creating a bonus wheel changes this global table to suit its mode, so the copy taken at
    // construction is put back for the next test.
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

std::uint32_t QueuedDraws::next() {
    if (queue_.empty()) {
        return rest_.next();
    }
    const std::uint32_t value = queue_.front();
    queue_.pop_front();
    return value;
}

eng::Node* MachineBonusTest::triggerBonus(int gameDraw, const std::vector<std::uint32_t>& gameBuilds) {
    tapSpin();
    EXPECT_TRUE(advanceUntil([this] { return machine().isBonusPending(); }, 10))
        << "the spin did not trigger the bonus";
    // Queued draws are served first, so one taken by the spin would shift those meant for the
    // game.
    EXPECT_TRUE(draws.empty()) << "the spin took queued draws";
    draws.push(static_cast<std::uint32_t>(gameDraw));
    for (std::uint32_t draw : gameBuilds) {
        draws.push(draw);
    }
    advanceUntil([this] { return bonusGame() != nullptr; }, 5);
    return bonusGame();
}

eng::Node* MachineBonusTest::bonusGame() const {
    return levelBg().getChildByTag(GameMainLayer::kBonusGameTag);
}

std::int64_t MachineBonusTest::betValue() const {
    return Bet::getBetValue(record().getBet());
}

} // namespace slot::test
