/*
 * Sends key presses through the director's dispatcher to a real machine screen and checks what
 * they cause: a spin, auto spin, leaving for the lobby, or nothing. Keys arrive either one at a
 * time through key() or from a script through play(), and both advance the game by the test's own
 * frames. Results are read from the player's record, the notifications the spy counted and the
 * running scene.
 */
#include "apps/desktop/DesktopKeys.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/script/ScriptRunner.h"
#include "engine/storage/UserDefault.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/Game/MachineTest.h"

#include <gtest/gtest.h>

namespace slot::test {
namespace {

// The keys on a real machine screen (the machine tests' ground, with its stand-in layouts).
class DesktopKeysTest : public MachineTest {
protected:
    // A key as the window's driver passes it on: to the director's key handler, then a frame.
    void key(eng::Key code, bool down) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchKey(code, down);
        step();
    }

    // Plays a script on the screen as `slot --script` does, its frames the test's.
    eng::ScriptRunner::Outcome play(const std::string& text) {
        const std::optional<eng::Script> script = eng::Script::parse(text, "keys.slot");
        // A script that does not parse counts as a failed run, so the caller's check on the
        // outcome reports it.
        if (!script) {
            return eng::ScriptRunner::Outcome::Failed;
        }
        eng::ScriptRunner runner(*script,
                                 [this]() -> std::optional<double> {
                                     // The runner gets its time from here: one test frame is
                                     // played and its length returned, so a script's waits pass in
                                     // game time and not on the clock.
                                     step();
                                     return eng::Director::getInstance()->getAnimationInterval();
                                 },
                                 {});
        return runner.run();
    }

    // The tests do not call this object; it exists from the fixture's construction, and the keys
    // reach it through the dispatcher.
    DesktopKeys keys;
};

TEST_F(DesktopKeysTest, SpaceIsAFingerOnTheSpinButton) {
    openMachine();
    const std::int64_t coins = record().getCoins();
    key(eng::Key::Space, true);
    for (int i = 0; i < 5; ++i) {
        key(eng::Key::Space, true); // a second key-down while the key is held presses nothing more
    }
    key(eng::Key::Space, false);
    // Six key-downs and one release make one press of the button.
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 1);
    EXPECT_LT(record().getCoins(), coins) << "the spin took its bet";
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
    // Only presses are recorded, so two keys pressed and released leave two entries. Returning
    // true claims the key, which keeps it from the machine.
    listener->onKeyPressed = [&](eng::Key pressed) {
        heard.push_back(pressed);
        return true;
    };
    // Tied to the popup, the listener goes when the popup is removed, and its place in the scene
    // puts it ahead of the machine.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               popup);
    key(eng::Key::Space, true);
    key(eng::Key::Space, false);
    key(eng::Key::Escape, true);
    key(eng::Key::Escape, false);
    EXPECT_EQ(heard, (std::vector<eng::Key>{eng::Key::Space, eng::Key::Escape}));
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 0);
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition()) << "the machine stays";

    popup->removeFromParent(); // closed: the keys reach the machine again
    key(eng::Key::Space, true);
    key(eng::Key::Space, false);
    // The count is over the whole test, so 1 also confirms that the press under the popup never
    // arrived.
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 1);
}

TEST_F(DesktopKeysTest, HoldingSpaceForASecondStartsAutoSpin) {
    openMachine();
    key(eng::Key::Space, true);
    // Just past the one-second hold, with the key still down.
    advance(1.1);
    key(eng::Key::Space, false);
    EXPECT_EQ(record().autoSpinState, 1);
    EXPECT_GE(spy.count(notify::kAutoSpinStar), 1);
}

TEST_F(DesktopKeysTest, EscapeGoesBackToTheLobby) {
    openMachine();
    key(eng::Key::Escape, true);
    key(eng::Key::Escape, false);
    // During the fade the running scene is the transition; the loading screen is inside it, as the
    // scene coming in. A failed cast gives null, and the ASSERTs stop the test before it is used.
    auto* fade = dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr) << "the loading screen fades in";
    auto* loading = dynamic_cast<LoadingLayer*>(fade->getInScene()->getChildren().front());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingLayer::kLobby);
    EXPECT_TRUE(record().leavingMachine);
}

TEST_F(DesktopKeysTest, EscapeMidSpinKeepsTheSpinsWin) {
    openMachine(grids::kThreeSevens); // three "7" on line 1: 20,000 at the 30,000 bet
    const std::int64_t start = record().getCoins();
    tapSpin();
    // Long enough for the bet to be taken but not for the reels to stop, so the win is still to be
    // paid when the player leaves.
    advance(0.3); // the reels still turn
    key(eng::Key::Escape, true);
    key(eng::Key::Escape, false);
    advance(6); // the loading screen and the lobby
    // The bet and the win both count: 30,000 less and 20,000 more leave the player 10,000 down.
    EXPECT_EQ(record().getCoins(), start - 30000 + 20000);
    // The stored balance has to agree with the one in memory, or the win would be lost at the next
    // start.
    EXPECT_EQ(eng::UserDefault::shared().getDouble("kCoins"), static_cast<double>(start - 10000));
    EXPECT_EQ(record().getShownCoins(), record().getCoins()) << "the lobby shows the win";
}

TEST_F(DesktopKeysTest, AScriptsKeysSpinStartAutoSpinAndLeaveTheMachine) {
    using Outcome = eng::ScriptRunner::Outcome;
    openMachine();
    const std::int64_t coins = record().getCoins();
    ASSERT_EQ(play("key space\n"), Outcome::Finished);
    EXPECT_EQ(spy.count(notify::kTouchSpinBtn), 1);
    EXPECT_LT(record().getCoins(), coins) << "the spin took its bet";
    // Each play() makes a new runner on the same screen, so this wait lets the spin begun by the
    // previous script finish.
    ASSERT_EQ(play("wait 3\n"), Outcome::Finished);
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsStopped);
    EXPECT_EQ(record().autoSpinState, 0) << "a tap of the key is no hold";

    // 1.2 s is past the one-second hold, unlike the tap above, which left auto spin off.
    ASSERT_EQ(play("hold-key space 1.2\n"), Outcome::Finished);
    EXPECT_EQ(record().autoSpinState, 1);
    EXPECT_GE(spy.count(notify::kAutoSpinStar), 1);

    // Auto spin is running at this point, so Escape has to work during it as well.
    ASSERT_EQ(play("key escape\n"), Outcome::Finished);
    auto* fade = dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr) << "the loading screen fades in";
    auto* loading = dynamic_cast<LoadingLayer*>(fade->getInScene()->getChildren().front());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingLayer::kLobby);
    EXPECT_TRUE(record().leavingMachine);
}

TEST_F(DesktopKeysTest, TheKeysDoNothingAwayFromAMachine) {
    // A plain scene without a machine on it.
    harness.runScene();
    key(eng::Key::Space, true);
    key(eng::Key::Escape, true);
    key(eng::Key::Space, false);
    EXPECT_TRUE(spy.posts().empty());
    // Space acts as a finger on the spin button, so a press without a machine must not leave a
    // touch behind.
    EXPECT_EQ(eng::Director::getInstance()->getEventDispatcher()->getActiveTouchCount(), 0u);
}

} // namespace
} // namespace slot::test
