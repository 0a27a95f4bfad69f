#pragma once
// Touch and key listeners, attached to a node with EventDispatcher::addEventListenerWithSceneGraphPriority.
//
// EventListenerTouchOneByOne gets one touch at a time. onTouchBegan returns true to claim the touch: the
// listener then gets that touch's moves, end or cancel. With swallowing on, a claimed touch goes to no
// listener below. EventListenerTouchAllAtOnce gets every touch that no one-by-one listener swallowed.
// EventListenerKeyboard gets the keys: onKeyPressed returns true to take a key, and a taken key goes
// to no listener below (so the pop-up on top answers it, not the screen under it).
// A listener is only called while its node is part of the running scene and the listener is enabled.

#include "engine/core/Ref.h"
#include "engine/touch/Key.h"
#include "engine/touch/Touch.h"

#include <functional>
#include <vector>

namespace eng {

class Node;

class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The node it is attached to (not owned); null before it is attached and after it is removed.
    Node* getNode() const { return node_; }

private:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool removed_ = false;
    Node* node_ = nullptr;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::vector<Touch*> claimed_;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    std::function<void(const std::vector<Touch*>&)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&)> onTouchesCancelled;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<bool(Key)> onKeyPressed;
};

} // namespace eng
