/*
 * Writes the starting text, then lets a repeating timer on the label recompute the shown value
 * from the elapsed time until the count is over.
 */
#include "Classes/Celebration/AmountCountUp.h"

#include "Classes/Rules/Cfg.h"
#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of the amount shown after the share t of the time: fast at first, easing into the end.
double easedShare(double t) {
    // Cubic ease-out: at t = 0.5 the rest is 0.125, so 0.875 of the amount already shows.
    const double left = 1 - std::clamp(t, 0.0, 1.0);
    return 1 - left * left * left;
}

} // namespace

void AmountCountUp::start(eng::Label* label, std::int64_t amount, float seconds, Format format) {
    if (!label) {
        return;
    }
    if (!format) {
        format = [](std::int64_t value) { return cfg::formatTo3digitsValue(value); };
    }
    label->setString(format(0));
    double elapsed = 0;
    label->schedule(
        [label, amount, seconds, format, elapsed](float dt) mutable {
            elapsed += dt;
            // Tested before the division below, so a duration of 0 ends on the first tick. The
            // final text uses the integer itself, free of floating-point rounding.
            if (elapsed >= seconds) {
                label->setString(format(amount));
                label->unschedule("count up");
                return;
            }
            const double shown = std::floor(static_cast<double>(amount) * easedShare(elapsed / seconds));
            label->setString(format(static_cast<std::int64_t>(shown)));
        },
        "count up", kTickSeconds);
}
