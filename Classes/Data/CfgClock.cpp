// cfg's clock and calendar operations, read through the installed WallClock.

#include "Classes/Data/WallClock.h"
#include "Classes/Rules/Cfg.h"

#include <algorithm>
#include <climits>

std::int64_t cfg::getNowTime() {
    return wallClock().now().seconds;
}

std::int64_t cfg::getNowMillis() {
    const WallClock::Reading reading = wallClock().now();
    return reading.seconds * 1000 + reading.microseconds / 1000;
}

int cfg::getDiffDays(std::int64_t a, std::int64_t b) {
    const WallClock::Day dayA = wallClock().localDay(a);
    const WallClock::Day dayB = wallClock().localDay(b);
    // In 64 bits: far-apart years must not overflow before the result is clamped.
    const std::int64_t days = (static_cast<std::int64_t>(dayA.year) - dayB.year) * 365 +
                              (static_cast<std::int64_t>(dayA.dayOfYear) - dayB.dayOfYear);
    return static_cast<int>(std::clamp<std::int64_t>(days, INT_MIN, INT_MAX));
}
