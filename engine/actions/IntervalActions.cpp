/*
 * Changes one property of a node over time. Each action reads its starting value in
 * startWithTarget, and update works out the value for the given progress from that start rather
 * than adding to the last frame's value. The relative and absolute forms share one update and
 * differ in what they compute at the start, so a repeated action takes fresh values each round.
 */
#include "engine/actions/IntervalActions.h"

#include "engine/core/Node.h"

#include <cmath>

namespace eng {

// --- Moves ---------------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
    drift_ = {0, 0};
}

// Any movement by others since the last update is added to drift_ and kept, so several moves can
// run on one node together. If this action last wrote x = 10 and finds 13, drift grows by 3, and a
// path value of 12 is then written as 15.
void MoveBy::update(float t) {
    drift_ += target_->getPosition() - previous_;
    const Vec2 position = pathAt(t) + drift_;
    target_->setPosition(position);
    previous_ = position;
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The base call must come first because it reads start_. Going from x = 10 to 30 gives a delta
    // of 20.
    delta_ = end_ - start_;
}

namespace {
// Cubic Bezier curve for one coordinate. At t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8, so
// the values 0, 0, 10, 10 give 5.
float bezierAt(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new BezierBy(duration, config);
    action->autorelease();
    return action;
}

// The control points are offsets from the start position, which is why the first point of the
// curve is 0.
Vec2 BezierBy::pathAt(float t) const {
    return start_ +
           Vec2(bezierAt(0, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t),
                bezierAt(0, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new BezierTo(duration, config);
    action->autorelease();
    return action;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Turns the absolute points into the offsets that pathAt expects. absolute_ itself is left
    // unchanged, so a restart from another position still ends at the same place.
    config_ = {absolute_.controlPoint1 - start_, absolute_.controlPoint2 - start_,
               absolute_.endPosition - start_};
}

// --- Scale ---------------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (t >= 1) {
        // Writes the end values themselves, so the result carries no rounding from the
        // interpolation.
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy(duration, factorX, factorY);
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The end depends on the scale found at this start, so repeats multiply: a factor of 2 takes 1
    // to 2 in the first round and 2 to 4 in the next.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// --- Rotation ------------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo(duration, degrees);
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateTo::update(float t) {
    // Goes straight from one number to the other without looking for the shorter way round: from
    // 350 to 10 it turns back through 340 degrees.
    target_->setRotation(t >= 1 ? end_ : start_ + (end_ - start_) * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy(duration, degrees);
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    // Set after the base call has read start_; each round of a repeat therefore turns on from
    // where the last one ended.
    end_ = start_ + delta_;
}

// --- Fade ----------------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The difference is taken in float so that fading down gives a negative step. From 255 to 0 at
    // t = 0.5 the value is 127.5, which rounds to 128. For t from 0 to 1 it stays between the two
    // opacities and so fits the 8-bit type.
    const float value = t >= 1 ? end_ : start_ + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

// --- Delay and orbit -----------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime(duration);
    action->autorelease();
    return action;
}

// Only the duration, angleZ and deltaAngleZ have an effect; the unnamed parameters are accepted
// and ignored.
OrbitCamera* OrbitCamera::create(float duration, float, float, float angleZ, float deltaAngleZ, float,
                                 float) {
    auto* action = new OrbitCamera(duration, angleZ, deltaAngleZ);
    action->autorelease();
    return action;
}

void OrbitCamera::update(float t) {
    // Sets the angle outright, replacing the node's own Y rotation: start 0 and delta 360 give 90
    // at t = 0.25.
    target_->setRotationY(angle_ + delta_ * t);
}

} // namespace eng
