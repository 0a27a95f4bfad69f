/*
 * Checks how the game reads time: the current second and millisecond, the number of calendar days
 * between two moments, and the local day in a time zone. The cfg functions take their time and
 * zone from the installed wall clock, so most tests install a manual clock for their scope and set
 * its time or offset. The last tests use the system clock instead and change the process's TZ
 * variable, which their fixture puts back.
 */
#include "Classes/Data/WallClock.h"
#include "Classes/Rules/Cfg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// Seconds since the epoch of a UTC date and time.
std::int64_t utc(int year, int month, int day, int hour = 12, int minute = 0) {
    // The braces zero the fields not set below, seconds among them. timegm reads the fields as UTC
    // whatever TZ says, where mktime would use the local zone and shift the expected values from
    // machine to machine.
    std::tm calendar{};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    return timegm(&calendar);
}

constexpr int kHour = 3600;

TEST(CfgTest, NowTimeAndMillisReadTheInstalledClock) {
    ScopedManualWallClock clock(utc(2023, 3, 14), 0);
    // The second argument is in microseconds: 987,654 of them give 987 whole milliseconds, cut off
    // and not rounded up.
    clock->set(1700000000, 987654);
    EXPECT_EQ(cfg::getNowTime(), 1700000000);
    EXPECT_EQ(cfg::getNowMillis(), 1700000000987);
    clock->advance(60);
    EXPECT_EQ(cfg::getNowTime(), 1700000060);
}

TEST(CfgTest, NowTimeIsTheSystemTimeWhenNoClockIsInstalled) {
    const auto systemSeconds = [] {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::seconds>(since).count();
    };
    // The order of these reads carries the test: each value is taken no earlier than the one
    // before, so each bounds the next. The comparisons use whole seconds, since before has lost
    // its fraction and the millisecond value has not.
    const std::int64_t before = systemSeconds();
    const std::int64_t millis = cfg::getNowMillis();
    const std::int64_t now = cfg::getNowTime();
    EXPECT_GE(millis, before * 1000);
    EXPECT_LE(millis / 1000, now);
    EXPECT_LE(now, systemSeconds());
}

TEST(CfgTest, DiffDaysCountsCalendarDaysNotElapsedTime) {
    ScopedManualWallClock clock;
    struct Case {
        const char* what;
        std::int64_t a, b;
        int days;
    };
    // The day number is year * 365 + day of the year from 0, and the result is a's number less
    // b's. 31 December 2024 is day 365 of its year, which gives the same number as 1 January 2025,
    // so the difference is 0. From time 0 to 2 January 2023 it is 53 * 365 + 1 = 19,346.
    const Case cases[] = {
        {"23:59 to 00:01 the next day", utc(2023, 3, 15, 0, 1), utc(2023, 3, 14, 23, 59), 1},
        {"morning and evening of one day", utc(2023, 3, 15, 20, 30), utc(2023, 3, 15, 8, 0), 0},
        {"earlier a reads negative", utc(2023, 3, 14, 23, 59), utc(2023, 3, 15, 0, 1), -1},
        {"29 February to 1 March", utc(2024, 3, 1), utc(2024, 2, 29), 1},
        {"year end after a common year", utc(2024, 1, 1, 0, 30), utc(2023, 12, 31, 23, 0), 1},
        {"year end after a leap year: every year is 365 days", utc(2025, 1, 1), utc(2024, 12, 31), 0},
        {"1 January to 1 January", utc(2024, 1, 1), utc(2023, 1, 1), 365},
        {"a leap year's 366 days", utc(2025, 1, 1), utc(2024, 1, 1), 365},
        {"never collected (time 0)", utc(2023, 1, 2), 0, 53 * 365 + 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cfg::getDiffDays(c.a, c.b), c.days) << c.what;
    }
}

TEST(CfgTest, DiffDaysFollowsTheLocalTimeZone) {
    // 23:00 and 01:00 in Tokyo are 14:00 and 16:00 of the same day in UTC.
    const std::int64_t before = utc(2023, 6, 10, 14, 0);
    const std::int64_t after = utc(2023, 6, 10, 16, 0);
    ScopedManualWallClock clock(0, 0);
    EXPECT_EQ(cfg::getDiffDays(after, before), 0);
    // The same two moments now give another answer, so the offset is read at each call and must
    // not be cached.
    clock->setUtcOffset(9 * kHour);
    EXPECT_EQ(cfg::getDiffDays(after, before), 1);
    clock->setUtcOffset(-15 * kHour); // 23:00 and 01:00 of the day before and the day itself
    EXPECT_EQ(cfg::getDiffDays(after, before), 1);
}

TEST(CfgTest, DiffDaysSurvivesMomentsTheCalendarCannotHold) {
    // With 14 hours added, time 0 is still 1 January 1970 and midnight UTC on 1 January 2023 is
    // still that day, so both expected values keep to whole years.
    ScopedManualWallClock clock(0, 14 * kHour);
    EXPECT_EQ(cfg::getDiffDays(INT64_MAX, 0), 0) << "an unrepresentable moment reads as 1 January 1970";
    EXPECT_EQ(cfg::getDiffDays(utc(2023, 1, 1, 0, 0), INT64_MIN), 53 * 365);
}

// TZ belongs to the whole process, so a zone left behind would change local times in later tests.
class SystemWallClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied into a string because the pointer from getenv may no longer be valid
        // once setenv changes the variable.
        if (const char* zone = std::getenv("TZ")) {
            savedZone_ = zone;
        }
    }
    void TearDown() override {
        // An unset TZ and an empty one mean different things, so a variable that was not there is
        // removed again and not set to an empty text.
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void useZone(const char* posixZone) {
        setenv("TZ", posixZone, 1);
        // Makes the C library take up the new TZ value; localtime_r, for one, need not look at the
        // variable by itself.
        tzset();
    }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(SystemWallClockTest, LocalDayFollowsTheSystemTimeZone) {
    const SystemWallClock system;
    const std::int64_t lateInUtc = utc(2023, 12, 31, 20, 0);
    useZone("UTC0");
    EXPECT_EQ(system.localDay(lateInUtc), (WallClock::Day{2023, 364}));
    // POSIX counts the offset westward, so -9 means nine hours ahead of UTC. 20:00 on 31 December
    // becomes 05:00 on 1 January, which is day 0 of 2024.
    useZone("JST-9"); // POSIX form: no time-zone database needed
    EXPECT_EQ(system.localDay(lateInUtc), (WallClock::Day{2024, 0}));
    // The manual clock must agree with the system clock, or tests that run on it would prove
    // nothing about the game's real days.
    EXPECT_EQ(system.localDay(lateInUtc), ManualWallClock(0, 9 * kHour).localDay(lateInUtc));
}

TEST_F(SystemWallClockTest, LocalTimeOfDayFollowsTheSystemTimeZone) {
    const SystemWallClock system;
    const std::int64_t lateInUtc = utc(2023, 12, 31, 20, 30);
    useZone("JST-9");
    const std::tm local = system.localTime(lateInUtc);
    EXPECT_EQ((std::vector<int>{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                local.tm_min}),
              (std::vector<int>{2024, 1, 1, 5, 30}));
}

} // namespace
