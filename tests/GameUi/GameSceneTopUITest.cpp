/*
 * Checks what the top bar shows from the player record and how its coin label counts towards a new
 * total. Tests fill the record first and then make the bar, because it reads the record while
 * loading; later changes reach it through direct calls or notifications. The counting tests step
 * the engine frame by frame and compare the label's texts with the exact sequence expected.
 */
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/ProgressBar.h"
#include "Classes/Rules/Exp.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItem.h"
#include "tests/Data/Balances.h"
#include "tests/GameUi/BarLayouts.h"
#include "tests/GameUi/GameUiTest.h"

#include <cstdint>
#include <string>
#include <vector>

using slot::test::GameUiTest;
using slot::test::topBarLayout;
using slot::test::TopBarParts;
using Texts = std::vector<std::string>;

namespace {

class GameSceneTopUITest : public GameUiTest {
protected:
    // Each call writes the layout anew, so one test can make bars with different parts. The null
    // check uses EXPECT because GoogleTest's ASSERT macros need a function that returns void.
    GameSceneTopUI* makeBar(TopBarParts parts = {}) {
        writeLayout("GameMainUp", topBarLayout(parts));
        GameSceneTopUI* bar = GameSceneTopUI::createLayer();
        EXPECT_NE(bar, nullptr);
        if (bar) {
            scene->addChild(bar);
        }
        return bar;
    }
    // Every text the coin label shows, frame by frame, for `seconds` (repeats left out).
    Texts coinTexts(GameSceneTopUI* bar, double seconds) {
        Texts texts{bar->getCoinLabel()->getString()};
        // Adding 0.5 rounds to the nearest frame: 0.69 s is 41.4 frames and gives 41.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            harness.step();
            if (bar->getCoinLabel()->getString() != texts.back()) {
                texts.push_back(bar->getCoinLabel()->getString());
            }
        }
        return texts;
    }
};

} // namespace

TEST_F(GameSceneTopUITest, ShowsThePlayersRecordWhenLoaded) {
    slot::test::setCoins(record(), 1234567);
    record().setLevel(4);
    record().setExp(2800000); // 30% of the way from E(4) = 2,500,000 to E(5) = 3,600,000
    GameSceneTopUI* bar = makeBar();
    EXPECT_EQ(bar->getCoinLabel()->getString(), "1,234,567");
    EXPECT_EQ(bar->getLevelLabel()->getString(), "5");
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.1f%%", Exp::returnExpPercentage(2800000));
    EXPECT_EQ(bar->getPercentLabel()->getString(), percent);
    // 300,000 of the 1,100,000 between the two levels is 27.27%. The literal pins the figure
    // itself, while the check above only compares the label with the same rule.
    EXPECT_EQ(bar->getPercentLabel()->getString(), "27.3%");
    EXPECT_FALSE(bar->isCounting());
    EXPECT_NE(bar->getHomeMenu(), nullptr);
    EXPECT_NE(bar->getBackdrop(), nullptr);
}

TEST_F(GameSceneTopUITest, PiggyButtonShowsUntilThePiggyBankIsBought) {
    GameSceneTopUI* bar = makeBar();
    EXPECT_TRUE(bar->getPiggyItem()->isVisible());

    eng::UserDefault::shared().setBool("piggy_bank", true);
    EXPECT_TRUE(bar->getPiggyItem()->isVisible()); // only a closing pop-up refreshes it
    eng::NotificationCenter::getInstance().postNotification("close_popup");
    EXPECT_FALSE(bar->getPiggyItem()->isVisible());

    // A bar made after the purchase must read the flag while loading, with no notification to
    // prompt it.
    GameSceneTopUI* later = makeBar();
    EXPECT_FALSE(later->getPiggyItem()->isVisible());
}

TEST_F(GameSceneTopUITest, CountsTowardsANewTotalByHalvesThenByTenThousands) {
    struct Case {
        std::int64_t from, to;
        Texts shown;
    };
    // Each tick moves by half of what is left, but by at least 10,000, and stops at the target.
    // From 1,000 to 31,000 that is 15,000, then 10,000 because half of 15,000 is too little, then
    // the last 5,000. A gap of 7,000 closes in one tick.
    const std::vector<Case> cases = {
        {1000, 31000, {"1,000", "16,000", "26,000", "31,000"}},
        {100000, 0, {"100,000", "50,000", "25,000", "12,500", "2,500", "0"}},
        {5000, 12000, {"5,000", "12,000"}},
        {400000, 400000, {"400,000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        slot::test::setCoins(record(), c.from);
        GameSceneTopUI* bar = makeBar();
        bar->setCoinsWithAnimation(c.to);
        // Nothing moves for 0.7 s; then one value every 0.03 s, and one more tick ends the count.
        EXPECT_EQ(coinTexts(bar, 0.69), Texts{c.shown.front()});
        EXPECT_EQ(coinTexts(bar, 0.03 * (c.shown.size() - 1) + 0.02), c.shown);
        // The label has reached its total by now, but the count still runs until the next tick
        // finds nothing left to add. Equal totals start no count at all.
        EXPECT_EQ(bar->isCounting(), c.from != c.to);
        harness.advance(0.03);
        EXPECT_FALSE(bar->isCounting());
        bar->removeFromParent();
    }
}

TEST_F(GameSceneTopUITest, ASecondChangeDuringACountShowsItsTotalAtOnce) {
    slot::test::setCoins(record(), 1000);
    GameSceneTopUI* bar = makeBar();
    bar->setCoinsWithAnimation(31000);
    // The 0.7 s wait and one tick have passed, so the count is caught on its first step.
    harness.advance(0.74);
    EXPECT_EQ(bar->getCoinLabel()->getString(), "16,000");
    slot::test::setCoins(record(), 31000);
    // The label must take the amount it is handed, not the 31,000 in the record, and the old count
    // must not go on afterwards.
    bar->setCoinsWithAnimation(2000000);
    EXPECT_EQ(bar->getCoinLabel()->getString(), "2,000,000");
    EXPECT_FALSE(bar->isCounting());
    EXPECT_EQ(coinTexts(bar, 2.0), Texts{"2,000,000"});
}

TEST_F(GameSceneTopUITest, SetCoinsAndTheCoinNotificationStopTheCount) {
    slot::test::setCoins(record(), 1000);
    GameSceneTopUI* bar = makeBar();

    // Before the count has begun: what was set stays.
    bar->setCoinsWithAnimation(500000);
    // Still inside the 0.7 s wait, so setCoins has to cancel a count that has not yet moved.
    harness.advance(0.3);
    bar->setCoins(7000);
    EXPECT_EQ(coinTexts(bar, 2.0), Texts{"7,000"});

    // While it runs: the record's total shows and stays; the count stays marked as running, so the
    // next change is shown at once.
    bar->setCoinsWithAnimation(500000);
    harness.advance(0.74);
    slot::test::setCoins(record(), 123456);
    eng::NotificationCenter::getInstance().postNotification("update_coin_diamond_effect");
    EXPECT_EQ(coinTexts(bar, 2.0), Texts{"123,456"});
    EXPECT_TRUE(bar->isCounting());
    bar->setCoinsWithAnimation(200000);
    EXPECT_EQ(bar->getCoinLabel()->getString(), "200,000");
    EXPECT_FALSE(bar->isCounting());
}

TEST_F(GameSceneTopUITest, TheExperienceBarGoesIntoItsFrameOrOntoTheBackdrop) {
    GameSceneTopUI* framed = makeBar();
    ProgressBar* bar = ProgressBar::create();
    bar->setPosition(1080, 58);
    // Inside the frame the bar's own position is replaced by the frame's origin; without a frame,
    // further down, it keeps 1080, 58 on the backdrop.
    framed->addProgressBar(bar);
    EXPECT_EQ(bar->getParent(), framed->getExperienceFrame());
    EXPECT_EQ(bar->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(bar->getLocalZOrder(), 0);

    GameSceneTopUI* frameless = makeBar({.experienceFrame = false});
    ProgressBar* loose = ProgressBar::create();
    loose->setPosition(1080, 58);
    frameless->addProgressBar(loose);
    EXPECT_EQ(loose->getParent(), frameless->getBackdrop());
    EXPECT_EQ(loose->getPosition(), eng::Vec2(1080, 58));
}

TEST_F(GameSceneTopUITest, LabelsTheLayoutLacksAreSkipped) {
    record().setLevel(2);
    GameSceneTopUI* bar = makeBar({.experienceFrame = false, .levelLabels = false});
    EXPECT_EQ(bar->getLevelLabel(), nullptr);
    // Must do without the level and percent labels, which are null here.
    bar->updateExpValue();
    bar->setCoins(5);
    EXPECT_EQ(bar->getCoinLabel()->getString(), "5");
}

TEST_F(GameSceneTopUITest, ObservesOnlyWhileOnTheScreen) {
    GameSceneTopUI* bar = makeBar();
    // The extra reference keeps the bar alive after it leaves the scene, so its pointer can still
    // be used below.
    eng::RefPtr<GameSceneTopUI> kept(bar);
    EXPECT_TRUE(eng::NotificationCenter::getInstance().isObserving(bar, "update_coin_diamond_effect"));
    bar->removeFromParent();
    // The call returns how many observers it removed; 0 shows that leaving the screen had already
    // removed them.
    EXPECT_EQ(eng::NotificationCenter::getInstance().removeAllObservers(bar), 0);
}
