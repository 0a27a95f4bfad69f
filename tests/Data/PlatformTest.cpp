/*
 * Checks that Platform's time is the host clock's answer plus a running correction, and that it
 * falls back to 0 with a debug line when the host has no answer. The correction and the installed
 * clock outlive a single test, so the fixture resets both.
 */
#include "Classes/Data/Platform.h"
#include "Classes/Data/HostClock.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

class FixedHostClock : public HostClock {
public:
    // An empty `answer` plays a host that cannot tell the time.
    explicit FixedHostClock(std::optional<int> answer) : answer_(answer) {}
    std::optional<int> unixTime() override { return answer_; }

private:
    std::optional<int> answer_;
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::delta = 0; }
    void TearDown() override {
        installHostClock(nullptr);
        Platform::delta = 0;
    }

    slot::test::LogCapture log_;
};

TEST_F(PlatformTest, DeltaTimeAccumulatesOnTopOfTheHostClock) {
    installHostClock(std::make_unique<FixedHostClock>(1700000000));
    EXPECT_EQ(Platform::unixTime(), 1700000000);
    // Each call adds to the correction: 5 + 5 makes 10, and the -30 below leaves -20, hence
    // 1699999980.
    Platform::setDeltaTime(5);
    Platform::setDeltaTime(5);
    EXPECT_EQ(Platform::unixTime(), 1700000010);
    Platform::setDeltaTime(-30);
    EXPECT_EQ(Platform::unixTime(), 1699999980);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PlatformTest, HostWithoutAClockAnswersZeroAndSaysSoAtDebugLevel) {
    installHostClock(std::make_unique<FixedHostClock>(std::nullopt));
    Platform::setDeltaTime(5);
    // The correction of 5 is not added to a missing host time, so the answer is 0 and not 5.
    EXPECT_EQ(Platform::unixTime(), 0);
    ASSERT_EQ(log_.lines().size(), 1u);
    const slot::test::LogCapture::Line& line = log_.lines()[0];
    EXPECT_EQ(line.level, eng::LogLevel::Debug);
    EXPECT_EQ(line.tag, "Platform");
    EXPECT_EQ(line.message, "Failed to find static method id of com.quillmoth.tools.Platform.unixTime()");
}

TEST_F(PlatformTest, DesktopHostAnswersTheSystemTime) {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto before = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    const int host = Platform::unixTime();
    // `before` is taken first and cut to whole seconds, so it cannot exceed the host's answer.
    EXPECT_GE(host, before);
    EXPECT_LE(host, before + 5);
}

} // namespace
