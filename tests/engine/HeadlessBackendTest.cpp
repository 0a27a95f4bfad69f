#include "engine/core/BackgroundWork.h"
#include "engine/core/Director.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double realSecondsFor(slot::test::EngineHarness& harness, int frames) {
    const auto start = Clock::now();
    harness.step(frames);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Game time never outruns background work: while some is pending, a second of frames takes at least a
// second. (Only the lower bound is checked: how fast frames run otherwise is the benchmarks' business.)
TEST(HeadlessBackendTest, PacesFramesAtRealTimeOnlyWhileBackgroundWorkIsPending) {
    slot::test::EngineHarness harness;
    harness.runScene();
    const double clockBefore = eng::Director::getInstance()->getTotalTime();

    eng::backgroundWork::begin();
    EXPECT_GE(realSecondsFor(harness, 30), 29.0 / 60);
    eng::backgroundWork::end();
    EXPECT_NEAR(eng::Director::getInstance()->getTotalTime() - clockBefore, 0.5, 1e-6)
        << "each paced frame is still one animation interval of game time";

    EXPECT_FALSE(eng::backgroundWork::pending());
    harness.step(3000); // fifty seconds of game; unpaced, this ends long before the test's time-out
}

} // namespace
