#include "apps/desktop/DesktopKeys.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/Game/MachineTest.h"

#include <gtest/gtest.h>

namespace slot::test {
namespace {

// The keys on a real machine screen (the machine tests' ground, with its stand-in layouts).
class DesktopKeysTest : public MachineTest {
protected:
    void key(SDL_Keycode code, bool down, bool repeat = false) {
        keys.handleKey(code, down, repeat);
        step();
    }

    DesktopKeys keys;
};

TEST_F(DesktopKeysTest, SpaceIsAFingerOnTheSpinButton) {
    openMachine();
    const std::int64_t coins = record().coins;
    key(SDLK_SPACE, true);
    for (int i = 0; i < 5; ++i) {
        key(SDLK_SPACE, true, true); // the system repeating a held key changes nothing
    }
    key(SDLK_SPACE, false);
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 1);
    EXPECT_LT(record().coins, coins) << "the spin took its bet";
    EXPECT_EQ(record().autoSpinState, 0);
    advance(kSpinSeconds);
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsStopped);
}

TEST_F(DesktopKeysTest, TheOpenPopupAnswersAKeyBeforeTheMachineDoes) {
    openMachine();
    eng::Node* popup = eng::Node::create();
    eng::Director::getInstance()->getRunningScene()->addChild(popup, 10000);
    std::vector<eng::Key> heard;
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyPressed = [&](eng::Key pressed) {
        heard.push_back(pressed);
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               popup);
    key(SDLK_SPACE, true);
    key(SDLK_SPACE, false);
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, false);
    EXPECT_EQ(heard, (std::vector<eng::Key>{eng::Key::Space, eng::Key::Escape}));
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 0);
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition()) << "the machine stays";

    popup->removeFromParent(); // closed: the keys reach the machine again
    key(SDLK_SPACE, true);
    key(SDLK_SPACE, false);
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 1);
}

TEST_F(DesktopKeysTest, HoldingSpaceForASecondStartsAutoSpin) {
    openMachine();
    key(SDLK_SPACE, true);
    advance(1.1);
    key(SDLK_SPACE, false);
    EXPECT_EQ(record().autoSpinState, 1);
    EXPECT_GE(spy.count(notify::kAutoSpinStar), 1);
}

TEST_F(DesktopKeysTest, EscapeGoesBackToTheLobby) {
    openMachine();
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, false);
    auto* fade = dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr) << "the loading screen fades in";
    auto* loading = dynamic_cast<LoadingLayer*>(fade->getInScene()->getChildren().front());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingLayer::kLobby);
    EXPECT_TRUE(record().leavingMachine);
}

TEST_F(DesktopKeysTest, TheKeysDoNothingAwayFromAMachine) {
    harness.runScene();
    key(SDLK_SPACE, true);
    key(SDLK_ESCAPE, true);
    key(SDLK_SPACE, false);
    EXPECT_TRUE(spy.posts().empty());
    EXPECT_EQ(eng::Director::getInstance()->getEventDispatcher()->getActiveTouchCount(), 0u);
}

} // namespace
} // namespace slot::test
