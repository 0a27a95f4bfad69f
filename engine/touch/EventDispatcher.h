#pragma once
// EventDispatcher: delivers touches and keys to listeners, from the top of the scene graph down (the node
// drawn last is asked first; several listeners of one node in the order they were added).
//
// Input is queued (queueTouch, by the backend or the test harness) and delivered by the director at the
// start of a frame. While the dispatcher is disabled (during scene transitions) new touches are dropped
// and the end of a touch already claimed reaches its listener as a cancel, so nothing is left
// half-pressed. Adding or removing listeners, or nodes, from a handler is safe: a removed listener is
// not called again, and a listener's node is retained while its handler runs.
//
// Keys are not the scene graph's: the driver (or a script) passes each key going down and coming up
// once, never the system's repeats of a held key, to the one key handler the program installs, which
// decides what a key does (usually by queueing a touch on a button). reset() keeps the handler.

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/touch/EventListener.h"
#include "engine/touch/Key.h"
#include "engine/touch/Touch.h"

#include <functional>
#include <map>
#include <vector>

namespace eng {

class Node;

class EventDispatcher {
public:
    ~EventDispatcher();

    // The dispatcher holds a reference to the listener until it is removed or its node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    // The listeners attached to a node (what the script runner's state dump calls touchable).
    std::vector<EventListener*> getListenersForTarget(const Node* node) const;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Queues a touch event; `location` in design points.
    void queueTouch(TouchPhase phase, int id, Vec2 location);
    void dropQueuedTouches() { queue_.clear(); }
    // Delivers the queue in order (the director, once a frame).
    void deliverQueuedTouches();
    // Delivers one event now.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);

    // Offers a key press to the keyboard listeners, topmost first; true when one took it. Dropped,
    // like touches, while the dispatcher is disabled.
    bool dispatchKey(Key key);

    // Touches down now.
    size_t getActiveTouchCount() const { return active_.size(); }

    using KeyHandler = std::function<void(Key key, bool down)>;
    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }
    // Passes one key going down or up to the handler, now.
    void dispatchKey(Key key, bool down);

    void reset();

private:
    struct Queued {
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    std::vector<RefPtr<EventListener>> listenersInOrder() const;
    void deliver(TouchPhase phase, Touch* touch);
    void compact();

    std::vector<RefPtr<EventListener>> listeners_;
    std::vector<Queued> queue_;
    std::map<int, RefPtr<Touch>> active_;
    KeyHandler keyHandler_;
    bool enabled_ = true;
    int dispatching_ = 0;
};

} // namespace eng
