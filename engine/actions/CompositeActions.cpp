/*
 * Runs child actions as parts of one parent action. Sequence, Spawn and Repeat are driven by
 * update: they turn their progress into seconds, and each child gets its own progress from that
 * time. RepeatForever and Speed are driven by step and pass time on to one inner action. A child's
 * call-back may stop the parent in the middle of an update, so the loops test target_ after
 * running a child and leave when it is null. Each stop() also stops the children still running, so
 * a child that was started is stopped too.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace eng {
namespace {

// The duration helpers and the constructors both filter through this, so the parent's length is
// worked out from exactly the children it keeps.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(kept),
                 [](auto* a) { return a != nullptr; });
    return kept;
}

float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (auto* action : withoutNulls(actions)) {
        total += action->getDuration();
    }
    return total;
}

float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (auto* action : withoutNulls(actions)) {
        longest = std::max(longest, action->getDuration());
    }
    return longest;
}

} // namespace

// --- Sequence ------------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence(actions);
    sequence->autorelease();
    return sequence;
}

// Children of 1, 2 and 0.5 seconds get the starts 0, 1 and 3, and the sequence lasts 3.5. An empty
// list gives a duration of 0 and an update that does nothing.
Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(totalDuration(actions)) {
    double start = 0;
    for (auto* action : withoutNulls(actions)) {
        actions_.emplace_back(action);
        starts_.push_back(start);
        start += action->getDuration();
    }
}

// No child starts here. Each one starts in update when its turn comes, so it reads the node's
// state as the children before it left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    // Moving past the last child ends the loop in update if this stop came from inside a child.
    current_ = actions_.size();
    ActionInterval::stop();
}

// Children run one at a time: each one passed is brought to its end (update(1)) and stopped before
// the next starts, so call-backs between them fire in order even within one frame.
void Sequence::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    while (current_ < actions_.size()) {
        Node* target = target_;
        if (!target) {
            return; // stopped by a child's call-back
        }
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target);
            currentStarted_ = true;
        }
        // At the end of the sequence each remaining child gets exactly 1, so rounding in the start
        // times cannot leave the last one unfinished.
        const float local = t >= 1 ? 1.0f : progressAt(time, starts_[current_], action->getDuration());
        action->update(local);
        // If the child's call-back stopped the sequence, stop() has already stopped this child, so
        // leave before stopping it again.
        if (local < 1 || !target_) {
            return;
        }
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

// --- Spawn ---------------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn(actions);
    spawn->autorelease();
    return spawn;
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(longestDuration(actions)) {
    for (auto* action : withoutNulls(actions)) {
        actions_.emplace_back(action);
    }
}

// Unlike in Sequence, all children start at once, so each reads the node's state before any of
// them has been updated.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // The size test covers a spawn that is stopped before it was ever started, when finished_
        // is still empty. Children that ended earlier are not stopped a second time.
        if (i < finished_.size() && !finished_[i]) {
            actions_[i]->stop();
            finished_[i] = true;
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) {
            continue;
        }
        // Each child is measured against its own duration. In a 3 second spawn at t = 0.5, every
        // child is asked for its progress at 1.5 seconds, so shorter ones end before the spawn
        // does.
        const float local = t >= 1 ? 1.0f : progressAt(time, 0, actions_[i]->getDuration());
        actions_[i]->update(local);
        if (local >= 1 && target_) {
            actions_[i]->stop();
            finished_[i] = true;
        }
    }
}

// --- Repeat --------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

// A null action sets the count to 0 along with the duration, which keeps the loop in update from
// ever using inner_.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(times) : 0), inner_(action),
      times_(action ? times : 0) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) {
        inner_->stop();
        innerRunning_ = false;
    }
    // Counting all rounds as done keeps update from starting another one after a stop.
    completed_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    const double each = inner_ ? inner_->getDuration() : 0;
    while (completed_ < times_ && target_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        // Round n, counted from 0, begins at n times the inner duration: a 2 second action
        // repeated 3 times has rounds at 0, 2 and 4. One long frame can finish several rounds, and
        // at t = 1 all the remaining rounds are run to their end, each with its own start and
        // stop.
        const float local = t >= 1 ? 1.0f : progressAt(time, each * completed_, each);
        inner_->update(local);
        if (local < 1 || !target_) {
            return;
        }
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
    }
}

// --- RepeatForever -------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Each round that ends starts the next with the time left over; a round of zero length runs once
    // per frame.
    while (target_ && inner_->isDone()) {
        // Read the time left over before the restart, which begins a new round. If a 1 second
        // action has 1.25 seconds elapsed, the new round is stepped by 0.25 at once, so the cycle
        // does not drift; a very long frame goes through several rounds here.
        const double left = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= 0) {
            // A zero-length action would be done again straight away and keep this loop going for
            // ever, so its next round waits for the next frame.
            return;
        }
        inner_->step(static_cast<float>(std::max(0.0, left)));
    }
}

// --- Speed ---------------------------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
    auto* wrapper = new Speed(action, speed);
    wrapper->autorelease();
    return wrapper;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // Only the time step is scaled: at speed 2 a frame of 0.1 seconds moves the inner action by
    // 0.2. A new speed affects later steps and leaves the progress made so far as it is.
    inner_->step(dt * speed_);
}

bool Speed::isDone() const {
    return inner_->isDone();
}

} // namespace eng
