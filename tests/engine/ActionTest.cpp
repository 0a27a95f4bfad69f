#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextureCache.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;
using slot::test::EngineHarness;

namespace {

struct ActionTest : ::testing::Test {
    EngineHarness harness;
    Scene* scene = harness.runScene();

    Node* addNode(Vec2 position = {0, 0}) {
        Node* node = Node::create();
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }
};

struct EndValueCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node*)> setUp;
    std::function<void(const Node*)> check;
};

} // namespace

// Every action lands exactly on its end value, whatever rounding the frame steps carry.
TEST_F(ActionTest, EndsExactlyOnEndValues) {
    const std::vector<EndValueCase> cases = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.7f, {0.3f, 123.456f});
         },
         [](Node* n) { n->setPosition(0.1f, 7.7f); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 123.456f)); }},
        {"MoveBy",
         [] {
             return MoveBy::create(0.35f, {10, -20});
         },
         [](Node* n) { n->setPosition(5, 5); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, -15)); }},
        {"BezierTo",
         [] {
             return BezierTo::create(0.9f, {{100, 300}, {200, -50}, {0.7f, 33.3f}});
         },
         [](Node* n) { n->setPosition(3.3f, 1.1f); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.7f, 33.3f)); }},
        {"BezierBy",
         [] {
             return BezierBy::create(0.5f, {{10, 30}, {20, 40}, {50, 60}});
         },
         [](Node* n) { n->setPosition(1, 2); },
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(51, 62)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.3f, 0.1f, 1.7f); }, [](Node* n) { n->setScale(0.3f); },
         [](const Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.1f);
             EXPECT_EQ(n->getScaleY(), 1.7f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.3f, 2); }, [](Node* n) { n->setScale(0.75f); },
         [](const Node* n) { EXPECT_EQ(n->getScale(), 1.5f); }},
        {"RotateTo", [] { return RotateTo::create(0.45f, 33.3f); }, [](Node* n) { n->setRotation(-10); },
         [](const Node* n) { EXPECT_EQ(n->getRotation(), 33.3f); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, -10); }, [](Node* n) { n->setRotation(45); },
         [](const Node* n) { EXPECT_EQ(n->getRotation(), 35.0f); }},
        {"FadeTo", [] { return FadeTo::create(0.2f, 77); }, [](Node* n) { n->setOpacity(250); },
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"FadeOut", [] { return FadeOut::create(0.2f); }, [](Node*) {},
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"EaseInOut",
         [] {
             return EaseInOut::create(MoveTo::create(0.4f, {99.9f, 0.1f}), 2);
         },
         [](Node*) {}, [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(99.9f, 0.1f)); }},
        {"EaseIn", [] { return EaseIn::create(ScaleTo::create(0.4f, 1.3f), 0.6f); }, [](Node*) {},
         [](const Node* n) { EXPECT_EQ(n->getScale(), 1.3f); }},
        {"EaseOut", [] { return EaseOut::create(RotateTo::create(0.4f, 270), 0.4f); }, [](Node*) {},
         [](const Node* n) { EXPECT_EQ(n->getRotation(), 270.0f); }},
        {"OrbitCamera", [] { return OrbitCamera::create(0.25f, 1, 0, 270, 90, 0, 0); }, [](Node*) {},
         [](const Node* n) { EXPECT_EQ(n->getRotationY(), 360.0f); }},
        {"Repeat",
         [] {
             return Repeat::create(MoveBy::create(0.1f, {1.5f, 0}), 3);
         },
         [](Node*) {}, [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(4.5f, 0)); }},
    };
    for (const EndValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        c.setUp(node);
        FiniteTimeAction* action = c.make();
        node->runAction(action);
        harness.advance(action->getDuration());
        c.check(node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// Children of a sequence follow each other without losing time, and instant children in between fire
// in order at their moment, even when several fall in one frame.
TEST_F(ActionTest, SequenceAndSpawnComposeTimingExactly) {
    Node* node = addNode();
    std::vector<std::string> events;
    std::vector<double> times;
    auto mark = [&](const char* what) {
        return CallFunc::create([&, what] {
            events.push_back(what);
            times.push_back(Director::getInstance()->getTotalTime());
        });
    };
    auto* sequence = Sequence::create({
        mark("start"),
        Spawn::create({MoveBy::create(0.2f, {10, 0}), ScaleTo::create(0.1f, 2)}),
        mark("after spawn"),
        DelayTime::create(0.3f),
        mark("after delay"),
        mark("same moment"),
        Hide::create(),
    });
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);
    node->runAction(sequence);
    const double start = Director::getInstance()->getTotalTime();

    harness.advance(0.1);
    EXPECT_EQ(node->getScale(), 2.0f);          // the spawn's shorter child is done
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4); // the longer one half way
    harness.advance(0.4);

    EXPECT_EQ(events, (std::vector<std::string>{"start", "after spawn", "after delay", "same moment"}));
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[0] - start, 1.0 / 60, 1e-6); // the first frame after it was started
    EXPECT_NEAR(times[1] - start, 0.2, 1e-6);
    EXPECT_NEAR(times[2] - start, 0.5, 1e-6);
    EXPECT_EQ(times[3], times[2]);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

// The prize wheel's stop: from the back-swing angle a rotate-to turns along the plain difference and
// rests exactly on the absolute angle, several turns on.
TEST_F(ActionTest, RotateToTurnsThePlainDifferenceWithoutWrapping) {
    Node* wheel = addNode();
    for (int segment : {0, 7, 19}) {
        SCOPED_TRACE(segment);
        wheel->setRotation(-10);
        const float target = 1440.0f + 18.0f * static_cast<float>(segment);
        wheel->runAction(RotateTo::create(2.5f, target));
        harness.advance(1.25);
        EXPECT_NEAR(wheel->getRotation(), (-10 + target) / 2, 0.5f); // linear: half way at half time
        harness.advance(1.25);
        EXPECT_EQ(wheel->getRotation(), target);
    }
}

// A move adds its progress to wherever the node is: the reels' per-frame update jumps a moving strip
// back up while its move runs, and the move carries on from there.
TEST_F(ActionTest, MovesKeepShiftsMadeWhileTheyRun) {
    Node* strip = addNode({0, 1000});
    strip->runAction(MoveBy::create(1.0f, {0, -600}));
    harness.advance(0.5);
    EXPECT_NEAR(strip->getPositionY(), 700, 1e-3);
    strip->setPositionY(strip->getPositionY() + 400); // wrapped back up by game code
    harness.advance(0.5);
    EXPECT_NEAR(strip->getPositionY(), 800, 1e-3);

    Node* twice = addNode({0, 0});
    twice->runAction(MoveBy::create(0.5f, {100, 0}));
    twice->runAction(MoveBy::create(0.5f, {0, 50}));
    harness.advance(0.5);
    EXPECT_EQ(twice->getPosition(), Vec2(100, 50));
}

// The quick stop of the reels raises a running Speed's factor; the rest of the move then runs faster.
TEST_F(ActionTest, SpeedCanChangeWhileRunning) {
    Node* reel = addNode();
    auto* speed = Speed::create(MoveBy::create(2.0f, {0, -200}), 1);
    reel->runAction(speed);
    harness.advance(1.0);
    EXPECT_NEAR(reel->getPositionY(), -100, 1e-3);
    speed->setSpeed(4);
    harness.advance(0.25); // 1 more second of the move
    EXPECT_EQ(reel->getPositionY(), -200);
    EXPECT_EQ(reel->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EasingShapesProgressButKeepsEnds) {
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float atQuarter; // progress shown a quarter of the way through
    };
    const std::vector<Case> cases = {
        {"in 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.0625f},
        {"out 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.5f},
        {"in-out 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.wrap(MoveBy::create(1.2f, {1000, 0})));
        harness.advance(0.3);
        EXPECT_NEAR(node->getPositionX(), 1000 * c.atQuarter, 0.5f);
        harness.advance(0.9);
        EXPECT_EQ(node->getPositionX(), 1000);
    }
}

// RepeatForever carries the time left over at the end of a round into the next, so rounds never drift.
TEST_F(ActionTest, RepeatForeverDoesNotDrift) {
    Node* node = addNode();
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.07f), CallFunc::create([&] { ++rounds; })})));
    harness.advance(7.0); // 420 frames; 100 rounds of 0.07 s
    EXPECT_EQ(rounds, 100);
}

TEST_F(ActionTest, ActionsByTagAndStoppingFromInsideAreSafe) {
    Node* node = addNode();
    auto* tagged = MoveBy::create(1, {10, 0});
    tagged->setTag(333);
    node->runAction(tagged);
    EXPECT_EQ(node->getActionByTag(333), tagged);
    node->stopActionByTag(333);
    EXPECT_EQ(node->getActionByTag(333), nullptr);

    // A call-back that stops every action of its node, its own sequence included, and then removes the
    // node: nothing after it runs and nothing is touched after it is gone (ASan watches).
    int after = 0;
    node->runAction(Sequence::create({CallFunc::create([node] {
                                          node->stopAllActions();
                                          node->removeFromParent();
                                      }),
                                      CallFunc::create([&] { ++after; })}));
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    harness.advance(0.5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, ActionsOfANodeOffScreenWaitUntilItEnters) {
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(0.5f, {50, 0}));
    harness.advance(1.0);
    EXPECT_EQ(node->getPositionX(), 0);
    scene->addChild(node.get());
    harness.advance(0.5);
    EXPECT_EQ(node->getPositionX(), 50);

    // Removed without clean-up, the action pauses and resumes when the node comes back.
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    harness.advance(0.5);
    node->removeFromParentAndCleanup(false);
    harness.advance(1.0);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    scene->addChild(node.get());
    harness.advance(0.5);
    EXPECT_EQ(node->getPositionX(), 150);
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeOutAtItsMoment) {
    Node* star = addNode();
    star->runAction(Sequence::create({ScaleTo::create(0.2f, 0.1f), RemoveSelf::create()}));
    harness.advance(0.1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    harness.advance(0.1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, AnimateShowsEachFrameForItsDelayAndRestartsForever) {
    auto* texture =
        TextureCache::getInstance().addTexture("coins", 50, 10, std::vector<std::uint8_t>(50 * 10 * 4));
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 5; ++i) {
        frames.push_back(SpriteFrame::create(texture, Rect(static_cast<float>(i) * 10, 0, 10, 10)));
    }
    Sprite* coin = Sprite::createWithSpriteFrame(frames[0]);
    scene->addChild(coin);
    coin->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.1f))));
    std::vector<int> shown;
    for (int frame = 0; frame < 60; frame += 3) { // sample every 0.05 s for 1 s
        harness.step(3);
        shown.push_back(static_cast<int>(coin->getTextureRect().minX() / 10));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 0}));
}
