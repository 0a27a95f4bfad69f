/*
 * Reads the time and the local calendar through one process-wide clock held in a heap slot, which
 * starts as the system's. Callers reach it through wallClock(), and installWallClock() swaps the
 * slot's content, destroying the previous clock, so a reference must not be kept across a swap.
 * Both localTime versions pass their result through orEpoch, and localDay builds on whichever
 * version is installed.
 */
#include "Classes/Data/WallClock.h"

#include <ctime>
#include <sys/time.h>

namespace {

std::unique_ptr<WallClock>& clockSlot() {
    // Never destroyed: the clock may be read by objects that outlive static destruction.
    static auto* slot = new std::unique_ptr<WallClock>(std::make_unique<SystemWallClock>());
    return *slot;
}

std::tm orEpoch(const std::tm* calendar) {
    if (calendar) {
        return *calendar;
    }
    std::tm epoch{};
    epoch.tm_year = 70;
    epoch.tm_mday = 1;
    return epoch;
}

} // namespace

WallClock::Reading SystemWallClock::now() const {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<std::int64_t>(tv.tv_sec), static_cast<std::int64_t>(tv.tv_usec)};
}

WallClock::Day WallClock::localDay(std::int64_t secondsSinceEpoch) const {
    const std::tm calendar = localTime(secondsSinceEpoch);
    // tm_year counts from 1900, so 126 gives 2026; tm_yday already starts at 0.
    return {calendar.tm_year + 1900, calendar.tm_yday};
}

std::tm SystemWallClock::localTime(std::int64_t secondsSinceEpoch) const {
    const auto moment = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm calendar{};
    return orEpoch(localtime_r(&moment, &calendar));
}

std::tm ManualWallClock::localTime(std::int64_t secondsSinceEpoch) const {
    std::int64_t local = 0;
    // The offset is added first and the sum read as UTC, so the device's own zone plays no part:
    // 84600 (23:30) with offset 3600 becomes 88200, 00:30 on 2 January.
    if (__builtin_add_overflow(secondsSinceEpoch, static_cast<std::int64_t>(utcOffset_), &local)) {
        return orEpoch(nullptr);
    }
    const auto moment = static_cast<std::time_t>(local);
    std::tm calendar{};
    return orEpoch(gmtime_r(&moment, &calendar));
}

WallClock& wallClock() {
    return *clockSlot();
}

WallClock& installWallClock(std::unique_ptr<WallClock> clock) {
    clockSlot() = clock ? std::move(clock) : std::make_unique<SystemWallClock>();
    return *clockSlot();
}

ScopedManualWallClock::ScopedManualWallClock(std::int64_t seconds, int utcOffsetSeconds) {
    auto clock = std::make_unique<ManualWallClock>(seconds, utcOffsetSeconds);
    // Taken before the move empties `clock`. It dangles if another clock is installed during this
    // object's life.
    clock_ = clock.get();
    installWallClock(std::move(clock));
}

ScopedManualWallClock::~ScopedManualWallClock() {
    installWallClock(nullptr);
}
