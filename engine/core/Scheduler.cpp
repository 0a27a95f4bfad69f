/*
 * Runs timers and per-frame updates from lists whose entries are marked dead, not erased, while a
 * pass is in progress. update() walks the lists by index and calls the entries that are alive,
 * unpaused and not created in the current frame. compact() then erases the dead ones and merges
 * pending updates into the sorted list; it is reached only while updating_ is zero.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Director.h"

#include <algorithm>

namespace eng {
namespace {

// Summed frame times carry rounding; a deadline this close counts as reached.
constexpr double kTolerance = 1e-6;

// Stamps an entry with the frame it is created in, so update() skips it for that frame even when
// it was added before the pass began. Outside a frame the stamp is 0, which matches no frame with
// a higher number.
std::uint64_t frameForNewEntries() {
    const Director& director = *Director::getInstance();
    return director.isInFrame() ? director.getTotalFrames() : 0;
}

} // namespace

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    // Replacing marks the old timer dead instead of editing it: its call-back may be running right now.
    unschedule(key, target);
    // Negative times are clamped to 0. A replacement starts with a zero clock and goes to the end
    // of the list, so it loses the old timer's place in the order.
    auto timer = std::make_unique<Timer>(Timer{std::move(callback), target, key, std::max(0.0f, interval),
                                               std::max(0.0f, delay), repeat, 0, false, paused, false,
                                               frameForNewEntries()});
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    for (auto& timer : timers_) {
        if (!timer->dead && timer->target == target && timer->key == key) {
            timer->dead = true;
        }
    }
    pruneDeadOutsideUpdate();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->dead && t->target == target && t->key == key; });
}

void Scheduler::scheduleUpdate(Callback callback, Ref* target, int priority, bool paused) {
    unscheduleUpdate(target);
    // New updates wait in the pending list, so updates_ neither grows nor changes order while
    // update() walks it. Outside a pass they are merged at once.
    pendingUpdates_.push_back(std::make_unique<Update>(
        Update{std::move(callback), target, priority, nextSequence_++, paused, false, frameForNewEntries()}));
    if (!updating_) {
        compact();
    }
}

void Scheduler::unscheduleUpdate(Ref* target) {
    // Both lists are searched because an update scheduled during a pass may be cancelled before
    // that pass has merged it.
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& update : *list) {
            if (update->target == target) {
                update->dead = true;
            }
        }
    }
    pruneDeadOutsideUpdate();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->dead = true;
        }
    }
    // This comes last because it also prunes the timers marked above.
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) {
        timer->dead = true;
    }
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& update : *list) {
            update->dead = true;
        }
    }
    pruneDeadOutsideUpdate();
}

// Pausing freezes a timer's clock, since update() skips it without adding dt: a 1 second timer
// paused at 0.4 still needs 0.6 after it resumes.
void Scheduler::pauseTarget(Ref* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->paused = true;
        }
    }
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& update : *list) {
            if (update->target == target) {
                update->paused = true;
            }
        }
    }
}

void Scheduler::resumeTarget(Ref* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->paused = false;
        }
    }
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& update : *list) {
            if (update->target == target) {
                update->paused = false;
            }
        }
    }
}

// The first live entry found answers for the target. A target with nothing scheduled counts as not
// paused.
bool Scheduler::isTargetPaused(const Ref* target) const {
    for (const auto& timer : timers_) {
        if (!timer->dead && timer->target == target) {
            return timer->paused;
        }
    }
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const auto& update : *list) {
            if (!update->dead && update->target == target) {
                return update->paused;
            }
        }
    }
    return false;
}

void Scheduler::update(double dt) {
    const std::uint64_t frame = Director::getInstance()->getTotalFrames();
    // A counter rather than a flag, so a nested update() does not compact the lists under the
    // outer one.
    ++updating_;
    // Entries added while this runs land beyond these counts (timers) or in the pending list (updates).
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        // The reference survives growth of timers_ during the call-back, because the vector holds
        // pointers to separately allocated timers.
        Timer& timer = *timers_[i];
        if (!timer.dead && !timer.paused && timer.bornInFrame != frame) {
            runTimer(timer, dt);
        }
    }
    for (size_t i = 0; i < updates_.size(); ++i) {
        Update& entry = *updates_[i];
        if (!entry.dead && !entry.paused && entry.bornInFrame != frame) {
            RefPtr<Ref> keep(entry.target);
            entry.callback(static_cast<float>(dt));
        }
    }
    --updating_;
    if (!updating_) {
        compact();
    }
}

void Scheduler::runTimer(Timer& timer, double dt) {
    timer.elapsed += dt;
    RefPtr<Ref> keep(timer.target);
    // Each turn handles one deadline. With interval 0.5, no delay and a frame of 1.2 seconds, the
    // timer fires at 1.2 and again with 0.7 left, then returns keeping 0.2. The conditions are
    // tested again each turn because the call-back may unschedule or pause its own timer.
    while (!timer.dead && !timer.paused) {
        // Without a delay the first call comes one interval after scheduling.
        const double due = timer.fired || timer.delay <= 0 ? timer.interval : timer.delay;
        const bool everyFrame = due <= 0;
        if (!everyFrame && timer.elapsed + kTolerance < due) {
            return;
        }
        const double argument = everyFrame ? dt : due;
        timer.elapsed = everyFrame ? 0 : std::max(0.0, timer.elapsed - due);
        // `repeat` counts the calls after the first one.
        bool last;
        // With repeat 2 the first call leaves the counter alone, the second lowers it to 1 and the
        // third to 0, which makes it the last of three. An endless timer is never decremented.
        if (!timer.fired) {
            last = timer.repeatsLeft == 0;
        } else {
            last = timer.repeatsLeft != kRepeatForever && --timer.repeatsLeft == 0;
        }
        timer.fired = true;
        if (last) {
            timer.dead = true; // before the call, so the call-back may schedule the key again
        }
        timer.callback(static_cast<float>(argument));
        if (everyFrame) {
            return;
        }
    }
}

void Scheduler::pruneDeadOutsideUpdate() {
    if (!updating_) {
        compact();
    }
}

void Scheduler::compact() {
    // Move dead entries out before destroying them: a destroyed call-back may release the last
    // reference to a node, whose destructor unschedules (and so walks these lists) again.
    std::vector<std::unique_ptr<Timer>> deadTimers;
    std::vector<std::unique_ptr<Update>> deadUpdates;
    auto split = [](auto& list, auto& dead) {
        // The stable partition keeps the survivors in order, which timers_ relies on for its
        // firing order and updates_ for staying sorted.
        auto keep = std::stable_partition(list.begin(), list.end(), [](const auto& e) { return !e->dead; });
        dead.insert(dead.end(), std::make_move_iterator(keep), std::make_move_iterator(list.end()));
        list.erase(keep, list.end());
    };
    split(timers_, deadTimers);
    split(updates_, deadUpdates);
    split(pendingUpdates_, deadUpdates);
    // Merging after the split means that updates cancelled while pending never enter updates_.
    // Sorting is needed only when something was added, as removal leaves the order intact.
    if (!pendingUpdates_.empty()) {
        for (auto& update : pendingUpdates_) {
            updates_.push_back(std::move(update));
        }
        pendingUpdates_.clear();
        std::stable_sort(updates_.begin(), updates_.end(), [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
        });
    }
}

} // namespace eng
