#pragma once
// WallClock: the device's clock and calendar as the game reads them (cfg::getNowTime, cfg::getNowMillis,
// cfg::getDiffDays). The game keeps the system's clock and local time zone; tests install a
// ManualWallClock to pin the date, the time of day and the zone.
//
// One process-wide clock, replaced with installWallClock. Main thread only.

#include <cstdint>
#include <ctime>
#include <memory>

class WallClock {
public:
    struct Reading {
        std::int64_t seconds = 0;      // since the Unix epoch
        std::int64_t microseconds = 0; // 0 to 999999 within that second
    };
    // A day of the local calendar.
    struct Day {
        int year = 1970;
        int dayOfYear = 0; // 0 on 1 January
        bool operator==(const Day&) const = default;
    };

    virtual ~WallClock() = default;
    virtual Reading now() const = 0;
    // The local calendar date and time of day of a moment; a moment the calendar cannot represent
    // reads 1 January 1970, 00:00:00.
    virtual std::tm localTime(std::int64_t secondsSinceEpoch) const = 0;
    // The local calendar day of a moment (of localTime).
    Day localDay(std::int64_t secondsSinceEpoch) const;
};

// The system's time of day and its local time zone (the TZ setting).
class SystemWallClock : public WallClock {
public:
    Reading now() const override;
    std::tm localTime(std::int64_t secondsSinceEpoch) const override;
};

// A clock that stands still until told otherwise, in a time zone with a fixed offset from UTC (no
// daylight saving).
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(std::int64_t seconds = 0, int utcOffsetSeconds = 0)
        : reading_{seconds, 0}, utcOffset_(utcOffsetSeconds) {}

    void set(std::int64_t seconds, std::int64_t microseconds = 0) { reading_ = {seconds, microseconds}; }
    void advance(std::int64_t seconds) { reading_.seconds += seconds; }
    void setUtcOffset(int seconds) { utcOffset_ = seconds; }

    Reading now() const override { return reading_; }
    std::tm localTime(std::int64_t secondsSinceEpoch) const override;

private:
    Reading reading_;
    int utcOffset_;
};

// The installed clock (a SystemWallClock until another is installed).
WallClock& wallClock();
// Replaces the clock (null: back to the system's). Returns the installed one.
WallClock& installWallClock(std::unique_ptr<WallClock> clock);

// Installs a ManualWallClock for the life of this object, then the system's clock again (tests).
class ScopedManualWallClock {
public:
    explicit ScopedManualWallClock(std::int64_t seconds = 0, int utcOffsetSeconds = 0);
    ~ScopedManualWallClock();
    ScopedManualWallClock(const ScopedManualWallClock&) = delete;
    ScopedManualWallClock& operator=(const ScopedManualWallClock&) = delete;

    ManualWallClock& operator*() const { return *clock_; }
    ManualWallClock* operator->() const { return clock_; }

private:
    ManualWallClock* clock_; // owned by the installed slot
};
