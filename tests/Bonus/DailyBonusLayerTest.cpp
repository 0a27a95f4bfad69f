/*
 * Plays the daily bonus screen from opening to claim under a planned random source, and measures
 * its layout in several window shapes. A test calls open, which queues the wheel's segment and
 * puts the screen on the scene, then spin, then advances through the result before it taps
 * collect. The wheel's prize times the day's multiplier gives the total, and the player's record
 * shows whether it was paid, and paid once. The window tests stop after open and compare
 * rectangles in world coordinates.
 */
#include "Classes/Bonus/DailyBonusLayer.h"
#include "Classes/Bonus/BonusRoulette.h"
#include "Classes/Data/NotificationNames.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/MenuItem.h"
#include "tests/Bonus/BonusTest.h"
#include "tests/Data/Balances.h"

using slot::test::BonusTest;

namespace {

// The wheel's whole spin, then the result's steps up to the gems: "showresult", the two stars, the
// count-up of 11 frames and "diamond".
constexpr double kSpinSeconds = 0.5 + 0.05 + 2.5 + 0.02;
// About 2.23 s in all: 1.4 s before the count-up, 0.18 s of counting at 60 frames a second, 0.6 s
// for the gems and a last 0.05 s. Tests that stop partway subtract from this or add up the same
// steps, so a changed duration in the screen has to be followed in both places.
constexpr double kResultSeconds = 0.5 + 0.6 + 0.3 + 11.0 / 60 + 0.6 + 0.05;

class DailyBonusLayerTest : public BonusTest {
protected:
    // The small starting balances make a payment easy to read off: a first-day claim of 1,000,000
    // must leave 1,001,000 coins and 6 gems.
    explicit DailyBonusLayerTest(eng::Size window = {1136, 640}) : BonusTest(window) {
        slot::test::setCoins(record(), 1000);
        slot::test::setGems(record(), 2);
    }
    // The lobby's count of consecutive days, then the screen with the wheel drawn to `segment`.
    void open(int consecutiveDays, int segment) {
        record().addContinueDay(0);
        record().addContinueDay(consecutiveDays);
        // The segment is queued before the screen is created because today's win is already fixed
        // when open returns: the tests read getTodayWin and getTotal before any spin.
        random.push(segment);
        screen = DailyBonusLayer::createLayer();
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen.get(), 9999, 506);
        harness.step();
    }
    // Covers the wheel's turn only. The result's steps come afterwards, so a test has to advance
    // by kResultSeconds as well before it can collect.
    void spin() {
        harness.tapNode(eng::findShownNode(*screen->getWheel(), "spin"));
        harness.advance(kSpinSeconds);
    }
    eng::Node* collectButton() const { return eng::findShownNode(*screen, "collect"); }
    // Slots count from 1 while getDayIndex counts from 0, so index 2 lights slot 3. Callers
    // compare just the end of the path, which leaves the folder of the art free to change.
    std::string litSlot(int day) const { return screen->getDaySlot(day)->getTexture()->getPath(); }

    eng::RefPtr<DailyBonusLayer> screen;
};

TEST_F(DailyBonusLayerTest, AFirstClaimPaysTheDayOneWheelPrizeAndFourGems) {
    open(0, 1);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_EQ(screen->getDayIndex(), 0);
    EXPECT_EQ(screen->getTodayWin(), 1000000);
    EXPECT_EQ(screen->getTotal(), 1000000);
    EXPECT_FLOAT_EQ(screen->getScale(), DailyBonusLayer::kScreenScale);

    harness.advance(DailyBonusLayer::kHighlightDelay);
    // Slot 1 is today's and slot 2 its unlit neighbour, so a highlight put on both would fail
    // here.
    EXPECT_TRUE(litSlot(1).ends_with("daily_reel_1.png"));
    EXPECT_NE(screen->getDaySlot(1)->getChildByTag(DailyBonusLayer::kDayEffectTag), nullptr);
    EXPECT_TRUE(litSlot(2).ends_with("daily_reel_0.png"));

    spin();
    EXPECT_EQ(spy.count(notify::kUpdateDailyScene), 1);
    harness.advance(kResultSeconds);
    EXPECT_EQ(screen->getTodayWinLabel()->getString(), "1,000,000");
    EXPECT_EQ(screen->getMultiplierLabel()->getString(), "1.0");
    EXPECT_EQ(screen->getTotalLabel()->getString(), "1,000,000");
    // An ASSERT, because a tap on a disabled collect button would pay nothing and make the
    // failures below misleading.
    ASSERT_TRUE(screen->isCollectEnabled());

    harness.tapNode(collectButton());
    // The payment is in the record right after the tap, while the screen is still on the scene. It
    // is given 0.4 s more to leave and to clear popupOpen.
    EXPECT_EQ(record().getCoins(), 1000 + 1000000);
    EXPECT_EQ(record().getGems(), 2 + 4);
    EXPECT_EQ(record().getDailyTime(), kNoon);
    EXPECT_EQ(soundCount("sound_daily_reward"), 1);
    EXPECT_EQ(screen->getParent(), scene);
    harness.advance(0.4);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    const auto& posts = spy.posts();
    // Guards size() - 2, which would wrap round to a huge index with fewer than two posts. The
    // order matters: the coin and gem effect is posted first and the reward video last.
    ASSERT_GE(posts.size(), 2u);
    EXPECT_EQ(posts[posts.size() - 2].name, notify::kUpdateCoinDiamondEffect);
    EXPECT_EQ(posts.back().name, notify::kShowRewardVideo);
    EXPECT_EQ(posts.back().integer(), 1);

    DataCenter::purgeShared(); // what was saved
    EXPECT_EQ(record().getCoins(), 1001000);
    EXPECT_EQ(record().getGems(), 6);
    EXPECT_EQ(record().getDailyTime(), kNoon);
}

class DailyBonusFifthDayTest : public DailyBonusLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(DailyBonusFifthDayTest, FromTheFifthConsecutiveClaimOnTheMultiplierIsFive) {
    open(GetParam(), 0);
    EXPECT_EQ(screen->getDayIndex(), 4);
    EXPECT_EQ(screen->getTotal(), 5 * 2000000);
    harness.advance(DailyBonusLayer::kHighlightDelay);
    // Slot 5 lights with picture 4: the number in the file name is not the slot's.
    EXPECT_TRUE(litSlot(5).ends_with("daily_reel_4.png"));
    spin();
    harness.advance(kResultSeconds);
    EXPECT_EQ(screen->getMultiplierLabel()->getString(), "5.0");
    EXPECT_EQ(screen->getTotalLabel()->getString(), "10,000,000");
    harness.tapNode(collectButton());
    EXPECT_EQ(record().getCoins(), 1000 + 10000000);
}

// A count of 4 lands on day index 4 and 9 goes beyond it. Both must give that same index and pay 5
// x 2,000,000, so the multiplier stops growing there.
INSTANTIATE_TEST_SUITE_P(DailyBonusLayerTest, DailyBonusFifthDayTest, ::testing::Values(4, 9));

TEST_F(DailyBonusLayerTest, TheTotalCountsUpInTenthsToTheDaysMultipleOfTheSegment) {
    open(2, 3);
    EXPECT_EQ(screen->getTodayWin(), 5000000);
    EXPECT_EQ(screen->getTotal(), 15000000);
    harness.advance(DailyBonusLayer::kHighlightDelay);
    EXPECT_TRUE(litSlot(3).ends_with("daily_reel_3.png"));
    spin();
    harness.advance(0.5 + 0.6 + 0.3 + 4.0 / 60); // a few frames into the count-up
    std::string shown = screen->getTotalLabel()->getString();
    // std::stoi stops at the first comma and would read "4,500,000" as 4.
    std::erase(shown, ',');
    const int counted = std::stoi(shown);
    // Both bounds are needed: 0 and the full 15,000,000 are multiples of the 1,500,000 step too,
    // so the remainder alone would also pass before the count-up starts or after it ends.
    EXPECT_GT(counted, 0);
    EXPECT_LT(counted, 15000000);
    EXPECT_EQ(counted % 1500000, 0);
    harness.advance(kResultSeconds);
    EXPECT_EQ(screen->getTotalLabel()->getString(), "15,000,000");
    harness.tapNode(collectButton());
    EXPECT_EQ(record().getCoins(), 15001000);
    EXPECT_EQ(record().getGems(), 6);
}

TEST_F(DailyBonusLayerTest, CollectIsRefusedUntilTheGemsHaveShown) {
    // Segment 9 pays 3,000,000 and the second day doubles it, so one claim is worth 6,000,000.
    open(1, 9);
    harness.tapNode(collectButton());
    spin();
    // At 1.73 s into the result the total has finished counting (at 1.58 s), but the gems run
    // until 2.18 s, so collect must still refuse.
    harness.advance(kResultSeconds - 0.5);
    harness.tapNode(collectButton());
    EXPECT_EQ(record().getCoins(), 1000);
    EXPECT_EQ(record().getDailyTime(), 0);
    screen->onPressCollect(screen->getWheel()); // a sender that is not the collect button
    harness.advance(0.5);
    EXPECT_EQ(record().getCoins(), 1000);
    harness.tapNode(collectButton());
    harness.tapNode(collectButton()); // the second press of the disappearing screen
    // A single 6,000,000 and a single reward sound show that the first press paid and the second
    // did nothing.
    EXPECT_EQ(record().getCoins(), 1000 + 2 * 3000000);
    EXPECT_EQ(soundCount("sound_daily_reward"), 1);
}

TEST_F(DailyBonusLayerTest, SpaceSpinsAndEscapeCollectsAsTheirTapsWouldAndTheSpinButtonGoesDark) {
    open(2, 3); // segment 3 on day index 2: 5,000,000 x 3
    eng::EventDispatcher& keys = *eng::Director::getInstance()->getEventDispatcher();
    auto* spinButton = dynamic_cast<eng::MenuItemSprite*>(eng::findShownNode(*screen->getWheel(), "spin"));
    ASSERT_NE(spinButton, nullptr);
    // Which of the two pictures is drawn depends on the button's state, so both are searched and
    // only a visible one counts. An image that is missing or not a sprite makes the cast give null
    // and is passed over.
    auto showing = [&](const char* file) {
        for (eng::Node* image : {spinButton->getNormalImage(), spinButton->getDisabledImage()}) {
            const auto* face = dynamic_cast<const eng::Sprite*>(image);
            if (face && face->isVisible() && face->getTexture()->getPath().ends_with(file)) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(showing("roulette_spin_up.png"));

    // dispatchKey answers true when a listener took the key, even if nothing comes of it, so the
    // record has to show whether it had an effect.
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Escape)); // nothing to collect yet: taken, and ignored
    harness.step();
    EXPECT_TRUE(record().popupOpen);

    EXPECT_TRUE(keys.dispatchKey(eng::Key::Space));
    EXPECT_TRUE(screen->getWheel()->isSpinning());
    EXPECT_EQ(soundCount("sound_slots_click"), 1);
    EXPECT_TRUE(showing("roulette_spin_off.png")) << "dark while it turns";
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Space)); // a second Space, like a second tap, does nothing
    EXPECT_EQ(soundCount("sound_slots_click"), 1);

    // The spin and the whole result in one stretch, about 5.3 s, so that Escape now has something
    // to collect.
    harness.advance(kSpinSeconds + kResultSeconds);
    ASSERT_TRUE(screen->isCollectEnabled());
    EXPECT_TRUE(keys.dispatchKey(eng::Key::Escape));
    // Paid while the key is handled, before another frame runs.
    EXPECT_EQ(record().getCoins(), 1000 + 15000000);
    EXPECT_EQ(record().getGems(), 2 + 4);
    harness.advance(2);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_FALSE(keys.dispatchKey(eng::Key::Escape)); // gone, and its keys with it
    DataCenter::purgeShared();
    EXPECT_EQ(record().getCoins(), 1000 + 15000000);
}

class DailyBonusLayerOnATabletTest : public DailyBonusLayerTest {
protected:
    DailyBonusLayerOnATabletTest() : DailyBonusLayerTest({1024, 768}) {}
};

TEST_F(DailyBonusLayerOnATabletTest, ShrinksItsContentOnNarrowScreens) {
    open(0, 0);
    eng::Node* content = eng::findShownNode(*screen, "nodeRes");
    ASSERT_NE(content, nullptr);
    // A 1024 x 768 window is 853.3 units wide at a height of 640, and 853.3 / 930 gives a scale of
    // about 0.918. The screen's own scale stays as it is, so the shrinking is left to nodeRes.
    EXPECT_NEAR(content->getScale(), (640.0 * 1024 / 768) / 930, 1e-4);
    EXPECT_FLOAT_EQ(screen->getScale(), DailyBonusLayer::kScreenScale);
}

// The first shown sprite under `root` drawing the picture `file`.
eng::Sprite* spriteShowing(eng::Node& root, std::string_view file) {
    eng::Sprite* found = nullptr;
    // The visitor returns true to go on, so the walk ends at the first match and a later sprite
    // with the same picture cannot replace it.
    eng::forEachShownNode(root, [&](eng::Node& node) {
        auto* sprite = dynamic_cast<eng::Sprite*>(&node);
        if (sprite && sprite->getTexture() && sprite->getTexture()->getPath().ends_with(file)) {
            found = sprite;
        }
        return found == nullptr;
    });
    return found;
}

class DailyBonusLayerWindowTest : public DailyBonusLayerTest,
                                  public ::testing::WithParamInterface<eng::Size> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the base constructor can
    // already take the window from it.
    DailyBonusLayerWindowTest() : DailyBonusLayerTest(GetParam()) {}
};

// The panel keeps its size on wider screens, so the wheel on it must too.
TEST_P(DailyBonusLayerWindowTest, TheWheelStaysWithinThePanel) {
    open(0, 0);
    // The rectangles are measured a second after opening rather than on the first frame.
    harness.advance(1);
    eng::Sprite* panel = spriteShowing(*screen, "daily_panel.png");
    eng::Sprite* disc = spriteShowing(*screen, "roulette_daily_disc.png");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(disc, nullptr);
    const eng::Rect outer = eng::worldRectOf(*panel);
    const eng::Rect wheel = eng::worldRectOf(*disc);
    EXPECT_GE(wheel.minX(), outer.minX());
    EXPECT_GE(wheel.minY(), outer.minY());
    EXPECT_LE(wheel.maxY(), outer.maxY());
    EXPECT_LE(wheel.maxX(), outer.maxX());
}

// The panel's picture keeps its outer 46 points (of 1100) for its glow and gold frame: the day slots sit
// on the purple inside.
TEST_P(DailyBonusLayerWindowTest, TheDaySlotsStayInsideThePanelsFrame) {
    open(0, 0);
    harness.advance(1);
    eng::Sprite* panel = spriteShowing(*screen, "daily_panel.png");
    ASSERT_NE(panel, nullptr);
    const eng::Rect outer = eng::worldRectOf(*panel);
    // Scales the 46 points to the drawn size: a panel 880 wide has a frame of 36.8. The inset
    // comes from the width and serves the top edge as well, which holds while the picture is
    // scaled evenly.
    const float frame = outer.size.width * 46 / 1100;
    for (int day = 1; day <= DailyBonusLayer::kDays; ++day) {
        const eng::Rect slot = eng::worldRectOf(*screen->getDaySlot(day));
        EXPECT_LE(slot.maxX(), outer.maxX() - frame) << "day " << day;
        EXPECT_LE(slot.maxY(), outer.maxY() - frame) << "day " << day;
    }
}

// The gold frame (inside the picture's glow of 29 points of 1100) keeps clear of the screen's edges.
TEST_P(DailyBonusLayerWindowTest, ThePanelKeepsAMarginOnEverySide) {
    open(0, 0);
    harness.advance(1);
    eng::Sprite* panel = spriteShowing(*screen, "daily_panel.png");
    ASSERT_NE(panel, nullptr);
    const eng::Rect picture = eng::worldRectOf(*panel);
    // The glow may run off the screen but the frame may not: with the picture drawn 1100 wide, its
    // left edge can sit at -5, since 29 points further in is the required 24.
    const float glow = picture.size.width * 29 / 1100;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    EXPECT_GE(picture.minX() + glow, 24);
    EXPECT_LE(picture.maxX() - glow, visible.width - 24);
    EXPECT_GE(picture.minY() + glow, 24);
    EXPECT_LE(picture.maxY() - glow, visible.height - 24);
}

// Close to 16:9, then 4:3, then wider than 2:1, so the layout is tried on both sides of the usual
// shape.
INSTANTIATE_TEST_SUITE_P(DailyBonusLayerTest, DailyBonusLayerWindowTest,
                         ::testing::Values(eng::Size{1136, 640}, eng::Size{1024, 768}, eng::Size{2340, 1080}),
                         [](const ::testing::TestParamInfo<eng::Size>& window) {
                             // The casts drop the decimals: "1136x640" is a valid test name, while
                             // the point in "1136.000000" is not allowed in one.
                             return std::to_string(static_cast<int>(window.param.width)) + "x" +
                                    std::to_string(static_cast<int>(window.param.height));
                         });

} // namespace
