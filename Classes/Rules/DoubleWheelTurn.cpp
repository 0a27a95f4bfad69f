/*
 * Simulates a wheel that turns at constant speed for one full turn, then slows with the angle
 * beyond it until it rests. No randomness enters after the start speed, so playedOut finds the
 * same resting segment as a spin advanced frame by frame.
 */
#include "Classes/Rules/DoubleWheelTurn.h"

#include <array>

namespace DoubleWheelTurn {

namespace {

constexpr float kFullTurn = 360;
constexpr float kSlowdownDegrees = 50; // the speed falls by 1 for every 50 degrees past the first turn
constexpr float kStopSpeed = 0.01f;
constexpr int kSegmentDegrees = 30;
constexpr std::array<int, kKinds> kKindOfSegment = {2, 1, 0, 3};
// The kind each single-kind guess names.
constexpr std::array<int, 4> kNamedKind = {2, 3, 1, 0};

} // namespace

float startSpeed(int draw) {
    switch (draw) {
    case 19:
        return 22;
    case 6:
        return 35;
    default:
        return static_cast<float>(draw);
    }
}

int kindOfSegment(int segment) {
    return kKindOfSegment[static_cast<unsigned>(segment) % kKinds];
}

int multiplier(int guess, int kind) {
    if (guess >= 0 && guess < 4) {
        return kNamedKind[static_cast<unsigned>(guess)] == kind ? 4 : 0;
    }
    // Guesses 4 and 5 each cover two kinds, so they pay half of what a single-kind guess does.
    if (guess == 4) {
        return kind == 0 || kind == 2 ? 2 : 0;
    }
    if (guess == 5) {
        return kind == 1 || kind == 3 ? 2 : 0;
    }
    return 0;
}

void Spin::advance() {
    if (stopped_) {
        return;
    }
    ++frames_;
    float speed = startSpeed_;
    if (angle_ >= kFullTurn) {
        // From a start speed of 20 the angle nears 360 + 20 x 50 = 1360 and the spin stops within
        // half a degree of it: 3 full turns and a rest just under 280, which is 9 whole steps of
        // 30 degrees.
        speed = startSpeed_ - (angle_ - kFullTurn) / kSlowdownDegrees;
        if (speed <= kStopSpeed) {
            const int turns = static_cast<int>(angle_) / static_cast<int>(kFullTurn);
            // Taken before the last small step is added to angle_, so the segment must come from
            // restAngle_, not from angle_.
            restAngle_ = angle_ - kFullTurn * static_cast<float>(turns);
            stopped_ = true;
        }
    }
    angle_ += speed;
}

int Spin::segment() const {
    return (static_cast<int>(restAngle_) / kSegmentDegrees) % kSegments;
}

Spin playedOut(float startSpeed) {
    Spin spin(startSpeed);
    // Needs a positive start speed: the angle has to reach a full turn before the stop test
    // applies.
    while (!spin.stopped()) {
        spin.advance();
    }
    return spin;
}

} // namespace DoubleWheelTurn
