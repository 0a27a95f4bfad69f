#include "Classes/Data/Platform.h"
#include "Classes/Data/HostClock.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

class FixedHostClock : public HostClock {
public:
    explicit FixedHostClock(std::optional<int> answer) : answer_(answer) {}
    std::optional<int> unixTime() override { return answer_; }

private:
    std::optional<int> answer_;
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::delta = 0;
        previousSink_ =
            eng::setLogSink([this](eng::LogLevel level, std::string_view tag, std::string_view text) {
                lines_.push_back(std::string(eng::logLevelName(level)) + " " + std::string(tag) + ": " +
                                 std::string(text));
            });
    }
    void TearDown() override {
        eng::setLogSink(previousSink_);
        installHostClock(nullptr);
        Platform::delta = 0;
    }

    std::vector<std::string> lines_;

private:
    eng::LogSink previousSink_;
};

TEST_F(PlatformTest, DeltaTimeAccumulatesOnTopOfTheHostClock) {
    installHostClock(std::make_unique<FixedHostClock>(1700000000));
    EXPECT_EQ(Platform::unixTime(), 1700000000);
    Platform::setDeltaTime(5);
    Platform::setDeltaTime(5);
    EXPECT_EQ(Platform::unixTime(), 1700000010);
    Platform::setDeltaTime(-30);
    EXPECT_EQ(Platform::unixTime(), 1699999980);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PlatformTest, HostWithoutAClockAnswersZeroAndSaysSoAtDebugLevel) {
    installHostClock(std::make_unique<FixedHostClock>(std::nullopt));
    Platform::setDeltaTime(5);
    EXPECT_EQ(Platform::unixTime(), 0);
    EXPECT_EQ(
        lines_,
        std::vector<std::string>{
            "debug Platform: Failed to find static method id of com.quillmoth.tools.Platform.unixTime()"});
}

TEST_F(PlatformTest, DesktopHostAnswersTheSystemTime) {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto before = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    const int host = Platform::unixTime();
    EXPECT_GE(host, before);
    EXPECT_LE(host, before + 5);
}

} // namespace
