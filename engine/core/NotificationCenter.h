#pragma once
// NotificationCenter: the broadcast centre. Observers register a handler for a name; a post calls every
// observer of that name at once, on the calling thread, in the order they registered.
//
// An observer is keyed by (target, name): one registration per pair. During a post (including nested
// posts from handlers): an observer removed before its turn is not called; an observer added is not
// called for that post; nobody is called twice. The target is retained while its handler runs, so a
// handler may close its own screen. Targets unregister themselves when they leave the screen; a Node
// that is destroyed while still registered is removed too.

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* payload)>;
    using Watcher = std::function<void(const std::string& name, Ref* payload)>;

    static NotificationCenter& getInstance();

    // False (and nothing changes) when (target, name) is already registered.
    bool addObserver(Ref* target, const std::string& name, Handler handler);
    template <class T> bool addObserver(T* target, void (T::*method)(Ref*), const std::string& name) {
        return addObserver(target, name, [target, method](Ref* payload) { (target->*method)(payload); });
    }
    void removeObserver(Ref* target, const std::string& name);
    // Removes every registration of the target; returns how many there were.
    int removeAllObservers(Ref* target);
    bool isObserving(const Ref* target, const std::string& name) const;
    size_t getObserverCount() const;

    // `payload` may be null; it is passed to every handler as is.
    void postNotification(const std::string& name, Ref* payload = nullptr);

    // Watchers see every post before its observers do (test spies, debugging). Returns a handle.
    int addWatcher(Watcher watcher);
    void removeWatcher(int handle);

    // Drops every observer and watcher.
    void reset();

private:
    struct Observer {
        Ref* target;
        std::string name;
        Handler handler;
        bool dead = false;
    };
    void compact();

    std::vector<std::unique_ptr<Observer>> observers_;
    std::vector<std::pair<int, Watcher>> watchers_;
    int nextWatcher_ = 1;
    int posting_ = 0;
};

} // namespace eng
