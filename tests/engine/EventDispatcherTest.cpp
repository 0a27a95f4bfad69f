/*
 * Checks who hears a touch or a key, in what order, and who is skipped, then runs an application
 * through the headless backend. Touch listeners write to a shared log as the harness taps, and the
 * tests compare the whole log, so an extra call fails as surely as a missing one. Keys are sent
 * straight to the dispatcher, whose return value tells whether a listener took them. The last test
 * drives the main loop and the background and foreground hooks, and watches the director's clock.
 */
#include "engine/touch/EventDispatcher.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Services.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using slot::test::EngineHarness;

namespace {

// Members are initialised in the order they are declared: the harness has to come first, because
// the scene and the dispatcher are obtained through the engine it sets up.
struct EventDispatcherTest : ::testing::Test {
    EngineHarness harness;
    Scene* scene = harness.runScene();
    EventDispatcher& dispatcher = *Director::getInstance()->getEventDispatcher();
    std::vector<std::string> log;

    // Adds a logging touch listener to the node. What onTouchBegan returns decides whether the
    // listener claims the touch and so hears its end; swallowing is a separate setting. The
    // lambdas copy the name and the flag because they outlive this call.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](Touch*) {
            log.push_back(name + " began");
            return claims;
        };
        listener->onTouchEnded = [this, name](Touch*) { log.push_back(name + " ended"); };
        dispatcher.addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
};

} // namespace

// The node drawn last is asked first; a swallowed touch goes no further, an unclaimed one goes on, and
// all-at-once listeners get what nobody swallowed.
TEST_F(EventDispatcherTest, AsksFromTheTopOfTheSceneGraphDown) {
    Node* background = Node::create();
    Node* popup = Node::create();
    Node* badge = Node::create();
    scene->addChild(popup, 10);
    scene->addChild(background, 0);
    popup->addChild(badge, -1); // drawn before the pop-up itself
    listen(background, "background", true, false);
    listen(badge, "badge", true, false);
    // The pop-up is set to swallow but does not claim, so the touch still goes on to the badge and
    // the background, and the pop-up hears no end. The badge and the background claim without
    // swallowing, which leaves the touch for the all-at-once listener too.
    listen(popup, "popup", false, true);
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const std::vector<Touch*>& touches) {
        log.push_back("all began x" + std::to_string(touches.size()));
    };
    dispatcher.addEventListenerWithSceneGraphPriority(all, scene);

    harness.tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"popup began", "badge began", "background began", "all began x1",
                                             "badge ended", "background ended"}));

    // A modal layer on top that claims and swallows hides everything below.
    log.clear();
    Node* modal = Node::create();
    scene->addChild(modal, 100);
    listen(modal, "modal", true, true);
    harness.tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"modal began", "modal ended"}));

    // Off screen, a listener is not asked.
    log.clear();
    modal->removeFromParent();
    popup->setVisible(false); // visibility is for the listener to judge; leaving the tree is not
    harness.tap({10, 10});
    EXPECT_EQ(log.front(), "popup began");
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringDispatchAreNotCalled) {
    Node* top = Node::create();
    Node* bottom = Node::create();
    scene->addChild(bottom, 0);
    scene->addChild(top, 1);
    // Kept so that the upper listener can remove it while the touch is being handed out.
    EventListenerTouchOneByOne* lower = listen(bottom, "bottom", true, false);
    auto* upper = EventListenerTouchOneByOne::create();
    upper->onTouchBegan = [&](Touch*) {
        log.push_back("top began");
        dispatcher.removeEventListener(lower);
        top->removeFromParent(); // its own node goes too; it is kept alive until this returns
        // Returning false leaves the touch unclaimed, so it would go on to the lower listener;
        // only the removal above keeps that one out of the log.
        return false;
    };
    dispatcher.addEventListenerWithSceneGraphPriority(upper, top);
    harness.tap({1, 1});
    EXPECT_EQ(log, std::vector<std::string>{"top began"});
    EXPECT_EQ(dispatcher.getActiveTouchCount(), 0u);
}

// Keys go to the topmost keyboard listener that takes them; touch listeners never see them, and
// neither does anyone while the dispatcher is off (a scene change) or a listener's node is off screen.
TEST_F(EventDispatcherTest, AKeyGoesToTheTopmostKeyboardListenerThatTakesIt) {
    Node* screen = Node::create();
    Node* popup = Node::create();
    Node* offScreen = Node::create(); // never added
    scene->addChild(screen, 0);
    scene->addChild(popup, 1);
    // Sits on the same node as the topmost keyboard listener, so a key that leaked to touch
    // listeners would add a line to the log.
    listen(popup, "touch", true, true);
    auto keyboard = [&](Node* node, const std::string& name, bool takes) {
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyPressed = [this, name, takes](Key key) {
            log.push_back(name + (key == Key::Space ? " space" : " escape"));
            return takes;
        };
        dispatcher.addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    };
    keyboard(screen, "screen", true);
    keyboard(offScreen, "off screen", true);
    EventListenerKeyboard* top = keyboard(popup, "popup", true);

    EXPECT_TRUE(dispatcher.dispatchKey(Key::Escape));
    EXPECT_EQ(log, std::vector<std::string>{"popup escape"});

    log.clear();
    // Swaps the call-back of a listener already registered. It now declines the key, which falls
    // to the screen below, and dispatchKey still returns true because somebody took it.
    top->onKeyPressed = [this](Key) {
        log.push_back("popup passes");
        return false;
    };
    EXPECT_TRUE(dispatcher.dispatchKey(Key::Space));
    EXPECT_EQ(log, (std::vector<std::string>{"popup passes", "screen space"}));

    log.clear();
    popup->removeFromParent();
    screen->removeFromParent();
    EXPECT_FALSE(dispatcher.dispatchKey(Key::Space));
    EXPECT_TRUE(log.empty());

    // With the screen back in the scene, its node being off screen can no longer explain the
    // refusal; the disabled dispatcher must.
    scene->addChild(screen);
    dispatcher.setEnabled(false);
    EXPECT_FALSE(dispatcher.dispatchKey(Key::Space));
    EXPECT_TRUE(log.empty());
    dispatcher.setEnabled(true);
}

namespace {

// An application that records its hooks and posts on returning, as the game does.
class RecordingApp : public Application {
public:
    std::vector<std::string> calls;
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        Director::getInstance()->setWindowTitle("Slot");
        Director::getInstance()->runWithScene(Scene::create());
        return true;
    }
    // Stopping the animation is what holds the director's clock still while in the background; the
    // music is paused separately.
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        Director::getInstance()->stopAnimation();
        audio().pauseBackgroundMusic();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        Director::getInstance()->startAnimation();
        audio().resumeBackgroundMusic();
        NotificationCenter::getInstance().postNotification("show_interstitial");
    }
};

} // namespace

TEST(HeadlessBackendTest, RunsTheMainLoopForItsFramesAndPlaysBackgroundAndForeground) {
    // No harness exists yet in this half, so the engine is reset by hand before the backend runs.
    slot::test::resetEngine();
    HeadlessBackend backend;
    // The limit is what ends the loop: after 30 presented frames runMainLoop returns 0.
    backend.setFrameLimit(30);
    RecordingApp app;
    EXPECT_EQ(runMainLoop(backend, app, {"ignored", {2340, 1080}}), 0);
    EXPECT_EQ(backend.getPresentedFrames(), 30u);
    EXPECT_EQ(app.calls, std::vector<std::string>{"launch"});

    EngineHarness harness({2340, 1080});
    harness.runScene();
    harness.backend().enterBackground(app);
    const double before = Director::getInstance()->getTotalTime();
    harness.advance(1.0);
    // Compared exactly, since not even one frame's time may be added while the animation is
    // stopped.
    EXPECT_EQ(Director::getInstance()->getTotalTime(), before);
    harness.backend().enterForeground(app);
    harness.advance(1.0);
    // Only the second after the return counts: the one spent in the background is not caught up,
    // or the difference would be 2. The tolerance covers the rounding of many small frame steps.
    EXPECT_NEAR(Director::getInstance()->getTotalTime() - before, 1.0, 1e-6);
    // The same app object served both halves, so the launch from the main loop is still first.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    EXPECT_FALSE(harness.audio().isMusicPaused());
}
