#pragma once
// DoubleWheelTurn: one spin of the double-up wheel, frame by frame, as the screen turns it and as the
// odds are computed. The wheel has 12 segments of 30 degrees in four kinds. A spin starts from the
// unrotated wheel at a start speed u (degrees a frame) that a single draw decides; the first whole
// turn runs at u, after that the speed falls with the angle, v = u - (angle - 360) / 50, and the wheel
// stops on the first frame whose speed is 0.01 or less. So the draw alone decides where it stops.
//
// All arithmetic is in 32-bit floats, and the angle is not reduced while the wheel turns: the stop
// segment of every draw depends on it. Pure rules: no screen, no random source.

namespace DoubleWheelTurn {

inline constexpr int kSegments = 12;
inline constexpr int kKinds = 4;
// The draw is uniform over these values, both included.
inline constexpr int kLowestDraw = 5;
inline constexpr int kHighestDraw = 25;
inline constexpr int kGuessCount = 6;

// The start speed a draw gives: the draw itself, except 19 (22) and 6 (35).
float startSpeed(int draw);
// The kind of segment 0 to 11: 2, 1, 0, 3, and again.
int kindOfSegment(int segment);
// What the pot is multiplied by when `guess` (0 to 5) meets `kind`: guesses 0 to 3 name one kind
// (2, 3, 1, 0) and quadruple the pot, 4 names kinds 0 and 2, 5 kinds 1 and 3, both doubling it; 0 for
// a loss or a code that is no guess.
int multiplier(int guess, int kind);

// The wheel during one spin.
class Spin {
public:
    explicit Spin(float startSpeed) : startSpeed_(startSpeed) {}

    // One frame: the speed at the angle, the stop when it has fallen to 0.01 (the rest angle taken
    // first), then the turn by that speed. Nothing once stopped.
    void advance();

    bool stopped() const { return stopped_; }
    // Degrees turned, clockwise, not reduced modulo 360.
    float angle() const { return angle_; }
    int frames() const { return frames_; }
    // At the stop: the angle modulo 360, the segment under the pointer and its kind.
    float restAngle() const { return restAngle_; }
    int segment() const;
    int kind() const { return kindOfSegment(segment()); }

private:
    float startSpeed_;
    float angle_ = 0;
    float restAngle_ = 0;
    int frames_ = 0;
    bool stopped_ = false;
};

// The spin that `startSpeed` gives, played to its stop.
Spin playedOut(float startSpeed);

} // namespace DoubleWheelTurn
