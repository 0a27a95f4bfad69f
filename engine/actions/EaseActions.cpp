/*
 * Bends the progress given to an inner action while keeping its duration. The base class forwards
 * start, stop and update to the inner action, and each subclass supplies only the curve in ease().
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

namespace eng {

EaseRateAction::EaseRateAction(ActionInterval* action, float rate)
    : ActionInterval(action ? action->getDuration() : 0), inner_(action), rate_(rate) {}

void EaseRateAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) {
        inner_->startWithTarget(target);
    }
}

void EaseRateAction::stop() {
    if (inner_) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void EaseRateAction::update(float t) {
    if (inner_) {
        // The end skips the curve, so the inner action gets exactly 1 whatever the rate.
        inner_->update(t >= 1 ? 1.0f : ease(t));
    }
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn(action, rate);
    ease->autorelease();
    return ease;
}

// At rate 2, t = 0.5 gives 0.25: a slow start.
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut(action, rate);
    ease->autorelease();
    return ease;
}

// At rate 2, t = 0.25 gives 0.5: a fast start.
float EaseOut::ease(float t) const {
    return std::pow(t, 1 / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseInOut(action, rate);
    ease->autorelease();
    return ease;
}

// Two mirrored halves that meet at 0.5. At rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float EaseInOut::ease(float t) const {
    const float twice = t * 2;
    if (twice < 1) {
        return 0.5f * std::pow(twice, rate_);
    }
    return 1.0f - 0.5f * std::pow(2 - twice, rate_);
}

} // namespace eng
