/*
 * Delivers a post to the watchers first, then to the matching observers by index. Removal only
 * marks an observer dead, and compact() erases marked ones once posting_ is back to zero, so
 * handlers may add, remove or post again during a walk. Queries skip dead entries, so a removal
 * shows at once.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/RefPtr.h"

#include <algorithm>

namespace eng {

NotificationCenter& NotificationCenter::getInstance() {
    // The instance is never deleted, so destructors that run at program exit can still reach it.
    static NotificationCenter* center = new NotificationCenter();
    return *center;
}

bool NotificationCenter::addObserver(Ref* target, const std::string& name, Handler handler) {
    // Dead entries do not count here, so a handler may remove itself and register again during a
    // post; the new entry goes to the end of the order.
    if (isObserving(target, name)) {
        return false;
    }
    observers_.push_back(std::make_unique<Observer>(Observer{target, name, std::move(handler)}));
    return true;
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto& observer : observers_) {
        if (!observer->dead && observer->target == target && observer->name == name) {
            observer->dead = true;
        }
    }
    compact();
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    for (auto& observer : observers_) {
        if (!observer->dead && observer->target == target) {
            observer->dead = true;
            ++removed;
        }
    }
    if (removed) {
        compact();
    }
    return removed;
}

bool NotificationCenter::isObserving(const Ref* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const auto& o) { return !o->dead && o->target == target && o->name == name; });
}

size_t NotificationCenter::getObserverCount() const {
    return static_cast<size_t>(
        std::count_if(observers_.begin(), observers_.end(), [](const auto& o) { return !o->dead; }));
}

void NotificationCenter::postNotification(const std::string& name, Ref* payload) {
    RefPtr<Ref> keepPayload(payload);
    // std::vector(watchers_) is a copy, so a watcher may add or remove watchers without disturbing
    // this loop.
    for (const auto& [handle, watcher] : std::vector(watchers_)) {
        watcher(name, payload);
    }
    ++posting_;
    // Observers added during the post are appended past this count; removed ones are marked dead and
    // only erased once no post is running, so indices stay valid.
    const size_t count = observers_.size();
    for (size_t i = 0; i < count; ++i) {
        Observer& observer = *observers_[i];
        if (observer.dead || observer.name != name) {
            continue;
        }
        RefPtr<Ref> keepTarget(observer.target);
        Handler handler = observer.handler; // the registration may be removed while it runs
        handler(payload);
    }
    --posting_;
    compact();
}

int NotificationCenter::addWatcher(Watcher watcher) {
    const int handle = nextWatcher_++;
    watchers_.emplace_back(handle, std::move(watcher));
    return handle;
}

void NotificationCenter::removeWatcher(int handle) {
    std::erase_if(watchers_, [&](const auto& entry) { return entry.first == handle; });
}

// Marking instead of clearing lets a handler call this: the post in progress finds the remaining
// observers dead and skips them. nextWatcher_ keeps counting, so an old handle does not match a
// later watcher.
void NotificationCenter::reset() {
    for (auto& observer : observers_) {
        observer->dead = true;
    }
    watchers_.clear();
    compact();
}

void NotificationCenter::compact() {
    if (posting_) {
        return;
    }
    // The handlers are destroyed when this local list goes out of scope, after observers_ is
    // consistent again: a handler may hold the last reference to an object whose destructor
    // removes observers and so re-enters this function.
    std::vector<std::unique_ptr<Observer>> dead;
    auto keep =
        std::stable_partition(observers_.begin(), observers_.end(), [](const auto& o) { return !o->dead; });
    dead.insert(dead.end(), std::make_move_iterator(keep), std::make_move_iterator(observers_.end()));
    observers_.erase(keep, observers_.end());
}

} // namespace eng
