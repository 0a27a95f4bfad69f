#pragma once
// Actions: changes of a node over time, run by the ActionManager once a frame (Node::runAction).
//
// An interval action maps progress t (0 at its start, 1 at its end) to the target's state in update(t);
// step(dt) advances its clock. Every action ends exactly on its end value: the last update is always
// update(1). Composite actions (Sequence, Spawn, Repeat) drive their children through update, so their
// timing composes exactly: a sequence of a 0.2 s and a 0.3 s action ends 0.5 s after it starts, and time
// left over at the end of one child goes to the next within the same frame.
//
// An action runs on one target at a time; it is retained by whoever runs it (the action manager, or
// the composite holding it). Instant actions (call-backs, show, hide, remove) take no time.

#include "engine/core/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once when the action ends or is stopped; the target is then forgotten.
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a duration (0 for instant ones) whose state is a function of progress.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    // Puts the target in the state at progress t (0..1).
    virtual void update(float t) = 0;

protected:
    float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) { duration_ = duration < 0 ? 0 : duration; }

private:
    double elapsed_ = 0;
    bool first_ = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

// Progress within [start, start + duration] of a clock at `time`, clamped to 0..1; a tolerance of a
// microsecond absorbs the rounding of summed frame times.
float progressAt(double time, double start, double duration);

} // namespace eng
