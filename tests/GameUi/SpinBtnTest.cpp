/*
 * Checks how the spin button turns touches into notifications, and notifications into the face it
 * shows. The fixture puts one SpinBtnNode on the scene; gestures reach it through the harness, a
 * NotificationSpy lists the posted names in order, and faces() spells the visible parts as one
 * string. The shared record supplies the free and reward spin counts and the popup flag, and takes
 * the auto-spin state the tests read back. A spy lists what is posted after its construction, so
 * posts that only prepare a case come before it.
 */
#include "Classes/Game/SpinBtn.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/SpinBtnNode.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/ui/MenuItem.h"
#include "tests/GameUi/GameUiTest.h"
#include "tests/support/NotificationSpy.h"

#include <functional>
#include <string>
#include <vector>

using slot::test::EngineHarness;
using slot::test::GameUiTest;
using slot::test::NotificationSpy;
using Names = std::vector<std::string>;

namespace {

class SpinBtnTest : public GameUiTest {
protected:
    // The button's default initializer has already run when this body starts, so the pointer is
    // set here.
    SpinBtnTest() {
        button->setPosition(1000, 80);
        scene->addChild(button);
    }

    eng::Vec2 centre() const { return EngineHarness::centreOf(button->getButtonItem()); }

    // Which of the button's faces show, in a fixed order, with the counter's text when it shows.
    std::string faces() const {
        // Names are joined by single spaces in the order of the calls below, so a test can compare
        // one string: the free words with a counter of 3 give "free 3", and two faces left on
        // together give "spin free 5".
        std::string shown;
        auto add = [&](const eng::Node* node, const char* name) {
            if (node->isVisible()) {
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        };
        add(button->getSpinFace(), "spin");
        add(button->getAutoFace(), "auto");
        add(button->getStopFace(), "stop");
        add(button->getFreeSpinWords(), "free");
        add(button->getRewardSpinWords(), "reward");
        if (button->getCounter()->isVisible()) {
            shown += " " + button->getCounter()->getString();
        }
        return shown;
    }

    SpinBtnNode* button = SpinBtnNode::create();
};

// What one tap spells when no free or reward spins run: auto-spin ends, then the spin is asked for.
const Names kTapPosts = {"auto_spin_over", "over_auto_spin_generator", "touch_spin_btn"};

} // namespace

TEST_F(SpinBtnTest, IsBuiltFromTheSpinImagesAroundItsOrigin) {
    // The pressed picture is spin_up.png and the idle one spin_down.png. The button takes its size
    // from the pressed picture, while the counter's offset comes from the idle one.
    const eng::Size pressed = eng::Sprite::create("spin_up.png")->getContentSize();
    const eng::Size idle = eng::Sprite::create("spin_down.png")->getContentSize();
    EXPECT_EQ(button->getContentSize(), pressed);
    EXPECT_EQ(faces(), "spin");
    EXPECT_EQ(button->getFreeSpinWords()->getAnchorPoint(), eng::Vec2(0.55f, 0.5f));
    EXPECT_EQ(button->getCounter()->getPosition(), eng::Vec2(-0.25f * idle.width, 0));
    EXPECT_EQ(button->getCounter()->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // The idle image is the smaller one, centred on the button like the pressed one.
    eng::Node* idleImage = button->getButtonItem()->getNormalImage();
    EXPECT_FLOAT_EQ(idleImage->getScale(), 0.98f);
    // Compared in world space, because the image and the button each have their own local origin;
    // the button's {0, 0} is its middle, not a corner.
    EXPECT_EQ(EngineHarness::centreOf(idleImage), button->convertToWorldSpace({0, 0}));
    EXPECT_EQ(centre(), button->convertToWorldSpace({0, 0}));
}

// Each row is one gesture with the exact posts and the face it must leave. The rows share one
// button, so they also show that no gesture leaves it stuck for the next.
TEST_F(SpinBtnTest, TouchesTapHoldMoveAndSlideAsThePlayerExpects) {
    struct Case {
        const char* name;
        std::function<void(EngineHarness&, eng::Vec2 centre)> gesture;
        Names posts;
        const char* face;
    };
    // A hold switches auto-spin on first and still ends with touch_spin_btn, so it asks for a spin
    // just as a tap does.
    const Names holdPosts = {"auto_spin_star", "star_auto_spin_generator", "touch_spin_btn"};
    const std::vector<Case> cases = {
        {"hold still for one second, then lift",
         [](EngineHarness& h, eng::Vec2 c) {
             h.press(c);
             // One second is exactly enough for a hold; the 0.9 s row below stays a tap.
             h.advance(1.0);
             h.release(c);
         },
         holdPosts, "auto"},
        {"hold still for two seconds while the finger keeps moving after the hold",
         [](EngineHarness& h, eng::Vec2 c) {
             h.press(c);
             h.advance(1.0);
             // The hold has already counted by now, so this move must neither undo it nor add
             // posts when the finger lifts.
             h.move(c + eng::Vec2(4, 0));
             h.advance(1.0);
             h.release(c + eng::Vec2(4, 0));
         },
         holdPosts, "auto"},
        {"hold 0.9 s and lift",
         [](EngineHarness& h, eng::Vec2 c) {
             h.press(c);
             h.advance(0.9);
             h.release(c);
         },
         kTapPosts, "spin"},
        {"move within the button, keep holding, lift",
         [](EngineHarness& h, eng::Vec2 c) {
             h.press(c);
             // Moving before the second is up gives up the hold: even after 1.5 s more the lift
             // counts as a tap.
             h.move(c + eng::Vec2(5, 3));
             h.advance(1.5);
             h.release(c + eng::Vec2(5, 3));
         },
         kTapPosts, "spin"},
        {"slide off the button and lift within the second",
         [](EngineHarness& h, eng::Vec2 c) {
             h.press(c);
             // A lift 400 units away still counts as a tap when it comes within the second; the
             // next row differs only in waiting 1.2 s, and then nothing is posted.
             h.move(c + eng::Vec2(-400, 0));
             h.advance(0.3);
             h.release(c + eng::Vec2(-400, 0));
         },
         kTapPosts, "spin"},
        {"slide off and stay off past the second",
         [](EngineHarness& h, eng::Vec2 c) {
             h.press(c);
             h.move(c + eng::Vec2(-400, 0));
             h.advance(1.2);
             h.release(c + eng::Vec2(-400, 0));
         },
         {},
         "spin"},
        {"a cancelled touch, then a long wait",
         [](EngineHarness& h, eng::Vec2 c) {
             h.press(c);
             h.cancel();
             h.advance(1.5);
         },
         {},
         "spin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Posted before the spy exists, so the reset does not show up among the gesture's posts.
        notify::post("stop_spin"); // every case starts from the idle face
        NotificationSpy spy;
        c.gesture(harness, centre());
        EXPECT_EQ(spy.names(), c.posts);
        EXPECT_EQ(faces(), c.face);
        // A menu still tracking the old touch, or an item left selected, would show here before
        // the next tap is tried.
        EXPECT_EQ(button->getButtonMenu()->getState(), eng::Menu::State::Waiting);
        EXPECT_FALSE(button->getButtonItem()->isSelected());

        // Whatever the last touch did, the next tap is taken and spins.
        spy.clear();
        // After the hold rows this tap also ends auto-spin, since its posts begin with
        // auto_spin_over.
        harness.tap(centre());
        EXPECT_EQ(spy.names(), kTapPosts);
    }
}

TEST_F(SpinBtnTest, AHoldSwitchesAutoSpinOnAndALaterTapSwitchesItOff) {
    harness.press(centre());
    harness.advance(1.0);
    harness.release(centre());
    EXPECT_EQ(record().autoSpinState, 1);
    EXPECT_EQ(sounds(), Names{"auto_spin_active.mp3"});

    // This tap starts while auto-spin is on, so it has to clear the state and bring the spin face
    // back, not just ask for a spin.
    harness.tap(centre());
    EXPECT_EQ(record().autoSpinState, 0);
    EXPECT_EQ(faces(), "spin");
}

TEST_F(SpinBtnTest, TapsDuringFreeOrRewardSpinsOnlyAskForTheSpin) {
    // The loop goes over pointers to the two counter fields, so the same steps run once with free
    // spins left and once with reward spins left.
    for (int DataCenter::*counter : {&DataCenter::freeSpinCount, &DataCenter::rewardSpinCount}) {
        record().*counter = 2;
        NotificationSpy spy;
        harness.tap(centre());
        // With either counter at 2, the two posts that end auto-spin in kTapPosts are left out.
        EXPECT_EQ(spy.names(), Names{"touch_spin_btn"});
        // Back to zero, so that the reward pass does not also run with free spins left.
        record().*counter = 0;
    }
}

TEST_F(SpinBtnTest, PressesUnderAPopupPostNothing) {
    record().popupOpen = true;
    NotificationSpy spy;
    harness.press(centre());
    EXPECT_TRUE(button->getButtonItem()->isSelected()); // the button still answers the finger
    harness.release(centre());
    // The second press lasts a full second, so the count below covers a hold as well as a short
    // press.
    harness.press(centre());
    harness.advance(1.0);
    harness.release(centre());
    EXPECT_EQ(spy.count("touch_spin_btn"), 0);
}

// The steps form one sequence without a reset between them: each expected face depends on what the
// earlier posts left visible, so moving or inserting a step can change the ones after it.
TEST_F(SpinBtnTest, FacesFollowTheLastNotification) {
    struct Step {
        const char* post;
        int payload; // -1: none
        int freeSpins;
        int rewardSpins;
        const char* face;
    };
    // When both counts are above zero the reward count wins, as 2 free and 4 reward spins give
    // "reward 4"; show_reward_spin with no reward spins falls back to the free count. For
    // stop_spin, payload 1 shows the stop face, while 0 or no payload shows the spin face.
    const std::vector<Step> steps = {
        {"show_free_spin_num", -1, 3, 0, "free 3"},
        {"show_free_spin_num", -1, 0, 0, "spin"},
        {"show_reward_spin", -1, 2, 0, "free 2"},
        {"show_reward_spin", -1, 2, 4, "reward 4"},
        {"show_reward_spin", -1, 0, 0, "spin"},
        {"stop_spin", 1, 0, 0, "stop"},
        {"auto_spin_over", -1, 0, 0, "stop"}, // a spin started by hand keeps its stop face
        {"stop_spin", -1, 0, 0, "spin"},
        {"auto_spin_star", -1, 0, 0, "auto"},
        {"show_free_spin_num", -1, 5, 0, "free 5"},
        {"stop_spin", 0, 0, 0, "spin free 5"}, // each handler sets only the faces it names
        {"auto_spin_over", -1, 0, 0, "spin free 5"},
        {"show_free_spin_num", -1, 0, 0, "spin"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.post) + " -> " + step.face);
        // The counts go into the record before the post, because the notifications carry no count
        // and the counter's text has to match the record at that moment.
        record().freeSpinCount = step.freeSpins;
        record().rewardSpinCount = step.rewardSpins;
        if (step.payload < 0) {
            notify::post(step.post);
        } else {
            notify::post(step.post, step.payload);
        }
        EXPECT_EQ(faces(), step.face);
    }
}

TEST_F(SpinBtnTest, AutoSpinStateFollowsTheAutoSpinNotifications) {
    NotificationSpy spy;
    notify::post("auto_spin_star");
    EXPECT_EQ(record().autoSpinState, 1);
    notify::post("auto_spin_over");
    EXPECT_EQ(record().autoSpinState, 0);
    // Ending auto-spin raises over_auto_spin_generator in turn, but auto_spin_star posted directly
    // raises nothing more; star_auto_spin_generator appears only in the posts of a hold.
    EXPECT_EQ(spy.names(), (Names{"auto_spin_star", "auto_spin_over", "over_auto_spin_generator"}));
    // One sound for two posts: switching on plays it, switching off is silent.
    EXPECT_EQ(sounds(), Names{"auto_spin_active.mp3"});
}

TEST_F(SpinBtnTest, StopsObservingWhenItLeavesTheScreen) {
    eng::NotificationCenter& centre = eng::NotificationCenter::getInstance();
    EXPECT_TRUE(centre.isObserving(button, "stop_spin"));
    // This reference keeps the button alive once its parent lets go, so the pointer can still be
    // used as an observer key below.
    eng::RefPtr<SpinBtnNode> kept(button);
    button->removeFromParent();
    // Zero means there was nothing left to remove: leaving the scene had already unregistered the
    // button.
    EXPECT_EQ(centre.removeAllObservers(button), 0);
    notify::post("auto_spin_star");
    EXPECT_EQ(record().autoSpinState, 0);
}
