/*
 * Checks the TimelinePlayer attached to a loaded screen: interpolation between keyframes, timed
 * call-backs, loops, completion reports, stopping and waiting off screen. The fixture reads a
 * sample screen, takes its player, records the name of each timeline that ends and then adds the
 * screen to the scene. The tests let the default timeline run or start another by name, advance
 * the clock, and read the nodes and the recorded calls. Their numbers rest on two timelines: the
 * default one runs once for 0.5 s, and actionframe loops every 1 s.
 */
#include "engine/layout/TimelinePlayer.h"

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "tests/engine/fixtures/SampleScreen.h"

#include <gtest/gtest.h>

using namespace eng;
using slot::test::SampleScreen;

namespace {

class TimelinePlayerTest : public slot::test::SampleScreenTest {
protected:
    void SetUp() override {
        SampleScreenTest::SetUp();
        Scene* scene = harness_.runScene();
        screen_ = readSample();
        ASSERT_NE(screen_, nullptr);
        player_ = TimelinePlayer::of(screen_);
        ASSERT_NE(player_, nullptr);
        // Set before the screen enters the scene, because the default timeline is already chosen
        // by then and its end has to be recorded too.
        player_->setCompletionCallback([this](const std::string& name) { completed_.push_back(name); });
        scene->addChild(screen_);
        // The cast is unchecked, so the sample's child of this name has to be a Sprite.
        wild_ = static_cast<Sprite*>(screen_->getChildByName("wild"));
        badge_ = screen_->getChildByName("badge");
    }

    SpriteFrame* frame(const char* name) {
        return SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }

    SampleScreen* screen_ = nullptr;
    TimelinePlayer* player_ = nullptr;
    Sprite* wild_ = nullptr;
    Node* badge_ = nullptr;
    std::vector<std::string> completed_;
};

TEST_F(TimelinePlayerTest, TheDefaultTimelinePlaysOnceLoadedAndReportsItsEnd) {
    EXPECT_TRUE(player_->hasTimeline("Default Timeline"));
    EXPECT_TRUE(player_->hasTimeline("actionframe"));
    EXPECT_FALSE(player_->hasTimeline("buling"));
    EXPECT_EQ(player_->getRunningName(), "Default Timeline");
    // The first keyframe already holds before any time has passed.
    EXPECT_EQ(wild_->getOpacity(), 0);

    harness_.advance(0.25);
    // Half of the way from 0 to 255 is 127.5, so the margin allows for either rounding.
    EXPECT_NEAR(wild_->getOpacity(), 128, 1);
    EXPECT_TRUE(completed_.empty());
    harness_.advance(0.25);
    EXPECT_EQ(wild_->getOpacity(), 255);
    EXPECT_EQ(completed_, std::vector<std::string>{"Default Timeline"});
    EXPECT_EQ(player_->getRunningName(), "");
    EXPECT_FALSE(player_->isPlaying());
}

TEST_F(TimelinePlayerTest, KeyframesInterpolateWithTheirEaseAndFramesStep) {
    ASSERT_TRUE(player_->play("actionframe"));
    EXPECT_EQ(wild_->getScale(), 1);
    EXPECT_EQ(wild_->getSpriteFrame(), frame("wild_1.png"));

    harness_.advance(0.25); // half of the linear segment from 1 to 2
    // A quarter second into a half-second segment is its middle: 1 + 0.5 * (2 - 1) = 1.5.
    EXPECT_NEAR(wild_->getScale(), 1.5f, 1e-3);
    EXPECT_NEAR(badge_->getPositionX(), 25, 1e-2);
    EXPECT_NEAR(badge_->getPositionY(), 12.5f, 1e-2);
    EXPECT_EQ(wild_->getSpriteFrame(), frame("wild_1.png"));

    harness_.advance(0.5); // half of the eased-out way back from 2 to 1: 1 - (1 - 0.5)^2 of it
    // The ease gives 0.75 of the way, so the scale is 2 - 0.75 = 1.25; a linear segment would
    // stand at 1.5 here.
    EXPECT_NEAR(wild_->getScale(), 1.25f, 1e-3);
    EXPECT_EQ(wild_->getSpriteFrame(), frame("wild_2.png"));
    // The content size follows the frame that the timeline has switched to.
    EXPECT_EQ(wild_->getContentSize(), Size(40, 20));
    EXPECT_EQ(wild_->getOpacity(), 0); // what another timeline set stays as it was
}

TEST_F(TimelinePlayerTest, CallbacksFireOnceAtTheirTimeAndEveryEndOfALoopIsReported) {
    ASSERT_TRUE(player_->play("actionframe"));
    // The two steps stop at 0.45 s and 0.55 s, either side of the call-back at 0.5 s.
    harness_.advance(0.45);
    EXPECT_EQ(screen_->blings, 0);
    harness_.advance(0.1);
    EXPECT_EQ(screen_->blings, 1);
    EXPECT_EQ(owner_.rounds, 0);

    harness_.advance(0.5); // through the end: the end call-back, the report, and the loop starts again
    EXPECT_EQ(owner_.rounds, 1);
    EXPECT_EQ(completed_, std::vector<std::string>{"actionframe"});
    EXPECT_EQ(player_->getRunningName(), "actionframe");
    // About 1.05 s have passed since the start, so the new round is only some 0.05 s old.
    EXPECT_LT(player_->getElapsed(), 0.1f);

    // One more full round, to about 2.05 s, brings each call-back exactly once more.
    harness_.advance(1);
    EXPECT_EQ(screen_->blings, 2);
    EXPECT_EQ(owner_.rounds, 2);
    EXPECT_EQ(completed_, (std::vector<std::string>{"actionframe", "actionframe"}));
}

TEST_F(TimelinePlayerTest, ACallbackThatStartsAnotherTimelineEndsTheRunningOne) {
    // The call arrives at 0.5 s from within the player's own update and replaces the timeline
    // being worked on, so the player must not carry on with the old one after it returns. The
    // default timeline then runs from 0.5 s to 1 s and is the only one to report an end.
    screen_->onBling = [this] { player_->play("Default Timeline"); };
    ASSERT_TRUE(player_->play("actionframe"));
    harness_.advance(2);
    EXPECT_EQ(screen_->blings, 1);
    EXPECT_EQ(owner_.rounds, 0); // the replaced timeline never reached its end
    EXPECT_EQ(completed_, std::vector<std::string>{"Default Timeline"});
    EXPECT_FALSE(player_->isPlaying());
}

TEST_F(TimelinePlayerTest, TheCompletionCallbackMayStartTheNextTimelineItself) {
    // This replaces the fixture's call-back, so it has to record the names itself.
    player_->setCompletionCallback([this](const std::string& name) {
        completed_.push_back(name);
        // Without this test each end of the looping actionframe would start it afresh as well.
        if (name == "Default Timeline")
            player_->play("actionframe");
    });
    // At 0.75 s actionframe has run for only 0.25 s, too short for its call-back.
    harness_.advance(0.75);
    EXPECT_EQ(completed_, std::vector<std::string>{"Default Timeline"});
    EXPECT_EQ(player_->getRunningName(), "actionframe");
    EXPECT_EQ(screen_->blings, 0);
    harness_.advance(0.3); // started at 0.5 s, so its call-back at 0.5 s comes at 1.0 s
    EXPECT_EQ(screen_->blings, 1);
}

TEST_F(TimelinePlayerTest, AnUnknownNameOrAStopChangesNothingFurther) {
    // A failed play leaves the running timeline in place instead of stopping it first.
    EXPECT_FALSE(player_->play("buling"));
    EXPECT_EQ(player_->getRunningName(), "Default Timeline");

    harness_.advance(0.25);
    player_->stop();
    // Read after the stop, about halfway through the fade; had the timeline gone on, the next
    // second would have brought it to 255.
    const std::uint8_t opacity = wild_->getOpacity();
    harness_.advance(1);
    EXPECT_EQ(wild_->getOpacity(), opacity);
    EXPECT_TRUE(completed_.empty());
    EXPECT_FALSE(player_->isPlaying());
}

TEST_F(TimelinePlayerTest, RemovingTheRootWithCleanUpEndsItsTimeline) {
    // Holds the screen while it has no parent; otherwise the removal could free it together with
    // the nodes the test still reads.
    RefPtr<Node> keep(screen_);
    screen_->removeFromParent();
    EXPECT_FALSE(player_->isPlaying());
    // Coming back on screen does not revive the ended timeline: after a whole second the opacity
    // is still that of the first keyframe.
    harness_.runScene()->addChild(screen_);
    harness_.advance(1);
    EXPECT_EQ(wild_->getOpacity(), 0);
    EXPECT_TRUE(completed_.empty());

    ASSERT_TRUE(player_->play("Default Timeline")); // and it plays again when asked
    harness_.advance(0.5);
    EXPECT_EQ(completed_, std::vector<std::string>{"Default Timeline"});
}

TEST_F(TimelinePlayerTest, ARootOffScreenWaitsUntilItIsShown) {
    // A second copy of the screen with its own player, held here because it has no parent yet.
    RefPtr<Node> second(readSample());
    ASSERT_TRUE(second);
    TimelinePlayer* player = TimelinePlayer::of(second.get());
    harness_.advance(1);
    EXPECT_EQ(player->getElapsed(), 0); // not in the running scene: no time passes
    // Joining a screen that is already shown is enough to set its clock going, with no call to
    // play.
    screen_->addChild(second.get());
    harness_.advance(0.25);
    EXPECT_NEAR(player->getElapsed(), 0.25f, 1e-3);
}

} // namespace
