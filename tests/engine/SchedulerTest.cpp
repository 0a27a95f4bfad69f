#include "engine/core/Scheduler.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using slot::test::EngineHarness;

namespace {

// A node that logs its per-frame updates and its member-function timer.
class Ticker : public Node {
public:
    static Ticker* create(std::vector<std::string>* log, std::string name) {
        auto* ticker = createAutoreleased<Ticker>();
        ticker->log_ = log;
        ticker->name_ = std::move(name);
        return ticker;
    }
    void update(float) override { log_->push_back(name_); }
    void tick(float) { log_->push_back(name_ + ".tick"); }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

struct SchedulerTest : ::testing::Test {
    std::vector<std::string> log;
    EngineHarness harness;
    Scene* scene = harness.runScene();

    double now() const { return Director::getInstance()->getTotalTime(); }
};

} // namespace

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistrationAfterTimers) {
    auto* a = Ticker::create(&log, "a");
    auto* b = Ticker::create(&log, "b");
    auto* c = Ticker::create(&log, "c");
    auto* d = Ticker::create(&log, "d");
    for (Node* n : {a, b, c, d}) {
        scene->addChild(n);
    }
    c->scheduleUpdateWithPriority(0);
    a->scheduleUpdateWithPriority(5);
    d->scheduleUpdateWithPriority(-1);
    b->scheduleUpdateWithPriority(0);
    b->schedule([&](float) { log.push_back("timer2"); }, "two", 0);
    a->schedule([&](float) { log.push_back("timer1"); }, "one", 0);
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"timer2", "timer1", "d", "c", "b", "a"}));
}

// Deadlines at d, d + i, ...: a step that spans several deadlines fires once for each, and the timer's
// clock keeps the remainder so later deadlines stay on the grid.
TEST_F(SchedulerTest, TimersFireOnTheirDeadlinesAndCatchUp) {
    std::vector<double> at;
    std::vector<float> args;
    const double start = now();
    scene->schedule(
        [&](float dt) {
            at.push_back(now() - start);
            args.push_back(dt);
        },
        "driver", 0.5f, kRepeatForever, 3.2f);
    harness.advance(3.1);
    EXPECT_TRUE(at.empty());
    harness.advance(1.1);
    ASSERT_EQ(at.size(), 3u); // 3.2, 3.7, 4.2
    EXPECT_NEAR(at[0], 3.2, 1e-6);
    EXPECT_NEAR(at[1], 3.7, 1e-6);
    EXPECT_NEAR(at[2], 4.2, 1e-6);
    EXPECT_FLOAT_EQ(args[0], 3.2f);
    EXPECT_FLOAT_EQ(args[1], 0.5f);

    at.clear();
    Director::getInstance()->mainLoop(1.5); // one long frame: 4.7, 5.2 and 5.7 are all due
    EXPECT_EQ(at.size(), 3u);
    harness.advance(0.3); // next deadline 6.2: not yet
    EXPECT_EQ(at.size(), 3u);
    harness.advance(0.4);
    EXPECT_EQ(at.size(), 4u);
}

TEST_F(SchedulerTest, WithoutDelayTheFirstCallComesOneIntervalLater) {
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, "jackpot", 0.1f);
    harness.advance(0.09);
    EXPECT_EQ(calls, 0);
    harness.advance(0.02);
    EXPECT_EQ(calls, 1);
    harness.advance(1.0);
    EXPECT_EQ(calls, 11);
}

TEST_F(SchedulerTest, RepeatCountsTheCallsAfterTheFirst) {
    int once = 0, thrice = 0;
    scene->scheduleOnce([&](float) { ++once; }, "once", 0.4f);
    scene->schedule([&](float) { ++thrice; }, "thrice", 0.1f, 2, 0.1f);
    harness.advance(0.39);
    EXPECT_EQ(once, 0);
    harness.advance(5);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_FALSE(scene->isScheduled("once"));
    EXPECT_FALSE(scene->isScheduled("thrice"));
}

// A one-shot that schedules itself again from its own call (the winning lines cycling), and a timer
// that unschedules itself: both safe, neither runs more often than asked.
TEST_F(SchedulerTest, CallBacksMayRescheduleOrUnscheduleThemselves) {
    std::vector<double> cycle;
    const double start = now();
    std::function<void(float)> showLines = [&](float) {
        cycle.push_back(now() - start);
        if (cycle.size() < 3) {
            scene->scheduleOnce(showLines, "lines", 2.5f);
        }
    };
    scene->scheduleOnce(showLines, "lines", 1.0f);
    int ticks = 0;
    scene->schedule(
        [&](float) {
            if (++ticks == 2) {
                scene->unschedule("self");
            }
        },
        "self", 0.2f);
    harness.advance(10);
    ASSERT_EQ(cycle.size(), 3u);
    EXPECT_NEAR(cycle[1] - cycle[0], 2.5, 1e-6);
    EXPECT_NEAR(cycle[2] - cycle[1], 2.5, 1e-6);
    EXPECT_EQ(ticks, 2);
}

TEST_F(SchedulerTest, MemberFunctionTimersAreKeyedByTheFunction) {
    auto* ticker = Ticker::create(&log, "t");
    scene->addChild(ticker);
    ticker->schedule(&Ticker::tick, 0.5f);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    ticker->schedule(&Ticker::tick, 1.0f); // replaces the first
    harness.advance(2.0);
    EXPECT_EQ(log.size(), 2u);
    ticker->unschedule(&Ticker::tick);
    harness.advance(2.0);
    EXPECT_EQ(log.size(), 2u);
}

// A timer scheduled in the middle of a frame counts from that frame: with delay d it fires in the frame
// whose clock reaches now + d, not one frame early.
TEST_F(SchedulerTest, EntriesAddedDuringAFrameStartCountingFromIt) {
    double scheduledAt = 0;
    double firedAt = 0;
    scene->scheduleOnce(
        [&](float) {
            scheduledAt = now();
            scene->scheduleOnce([&](float) { firedAt = now(); }, "hold", 1.0f);
        },
        "press", 0.5f);
    harness.advance(3.0);
    EXPECT_NEAR(firedAt - scheduledAt, 1.0, 1e-6);
}

TEST_F(SchedulerTest, TimersPauseOffScreenAndDieWithTheirNode) {
    int calls = 0;
    RefPtr<Node> node = Node::create();
    scene->addChild(node.get());
    node->schedule([&](float) { ++calls; }, "tick", 0.1f);
    harness.advance(0.5);
    EXPECT_EQ(calls, 5);
    node->removeFromParentAndCleanup(false); // exit pauses
    harness.advance(0.5);
    EXPECT_EQ(calls, 5);
    scene->addChild(node.get());
    harness.advance(0.5);
    EXPECT_EQ(calls, 10);

    // A node that removes itself from its own timer is kept alive through the call, then freed, and
    // its timers go with it.
    Node* self = Node::create();
    scene->addChild(self);
    self->schedule(
        [&, self](float) {
            self->removeFromParent();
            ++calls;
        },
        "close", 0.1f);
    node->removeFromParent();
    node = nullptr;
    harness.advance(1.0);
    EXPECT_EQ(calls, 11);
}
