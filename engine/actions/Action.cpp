/*
 * Drives interval actions by a clock: step adds dt and passes progressAt's result to update, and
 * isDone asks progressAt again, so an action ends in the step that sent update(1).
 */
#include "engine/actions/Action.h"

namespace eng {
namespace {
constexpr double kTolerance = 1e-6;
}

float progressAt(double time, double start, double duration) {
    // Duration 0 jumps from 0 to 1 at start and never reaches the division.
    if (duration <= 0 || time + kTolerance >= start + duration) {
        return time + kTolerance >= start ? 1.0f : 0.0f;
    }
    if (time <= start) {
        return 0.0f;
    }
    return static_cast<float>((time - start) / duration);
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    first_ = true;
}

void ActionInterval::step(float dt) {
    if (first_) {
        first_ = false;
        elapsed_ = 0;
    }
    elapsed_ += dt;
    update(progressAt(elapsed_, 0, duration_));
}

bool ActionInterval::isDone() const {
    // Without first_, a zero-length action would be done before its one update.
    return !first_ && progressAt(elapsed_, 0, duration_) >= 1.0f;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

} // namespace eng
