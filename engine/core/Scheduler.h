#pragma once
// Scheduler: per-frame updates and timers, run once per frame by the director.
//
// Order within a frame: first every timer, in the order they were scheduled; then every per-frame
// update, by priority (lower first), ties in the order they were registered. (Actions run after both;
// see ActionManager.) Entries added during a frame start in the next frame, and do not count the time of
// the frame they were added in: a timer scheduled at clock time T with delay d fires in the frame whose
// clock reaches T + d.
//
// Timers: with delay d and interval i a timer fires at d, d + i, d + 2i, ... after it was scheduled, and
// `repeat` more times after the first (kRepeatForever: until unscheduled). Without a delay (d = 0) the
// first call comes one interval after scheduling, at i, 2i, ... When one frame spans several
// deadlines the timer fires once for each of them, in that frame, as a fixed-step game expects; its
// clock keeps the remainder, so deadlines never drift. The call-back's argument is the time since its
// previous deadline (the delay or interval; the frame time for interval 0).
// Interval 0 means once every frame. The last call of a timer has already removed it when it runs, so
// the call-back may schedule the same key again (a one-shot that re-arms itself). Unscheduling anything,
// from anywhere, is safe; a removed entry is never called again, not even later in the same frame.
//
// Targets are not owned; a target is retained only while one of its call-backs runs, so a call-back may
// remove its own node from the tree. Node's destructor unschedules everything of the node.

#include "engine/core/Node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    void schedule(Callback callback, Ref* target, const std::string& key, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    void scheduleUpdate(Callback callback, Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    // The target's timers and update.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Runs the director's current frame, dt seconds long.
    void update(double dt);

private:
    struct Timer {
        Callback callback;
        Ref* target;
        std::string key;
        double interval;
        double delay;
        unsigned repeatsLeft; // calls after the next one; kRepeatForever: endless
        double elapsed = 0;
        bool fired = false; // the first (delayed) call happened
        bool paused;
        bool dead = false;
        std::uint64_t bornInFrame;
    };
    struct Update {
        Callback callback;
        Ref* target;
        int priority;
        std::uint64_t sequence;
        bool paused;
        bool dead = false;
        std::uint64_t bornInFrame;
    };

    void runTimer(Timer& timer, double dt);
    void compact();
    void pruneDeadOutsideUpdate();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_; // sorted by (priority, sequence)
    std::vector<std::unique_ptr<Update>> pendingUpdates_;
    std::uint64_t nextSequence_ = 0;
    int updating_ = 0;
};

} // namespace eng
