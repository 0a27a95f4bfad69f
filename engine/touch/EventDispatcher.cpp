/*
 * Turns touch events into calls on listeners, ordered by where their nodes stand in the running
 * scene's drawing order. dispatchTouch keeps one Touch per finger in active_ from touch-down to
 * end; deliver offers it to the one-by-one listeners, which may claim it, then to the all-at-once
 * ones unless it was swallowed. Key presses use the same ordering. During a dispatch a removed
 * listener is only flagged, and compact drops it once dispatching_ is back to zero.
 */
#include "engine/touch/EventDispatcher.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace eng {
namespace {

// Numbers every node of the tree in drawing order.
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    // The two loops rely on sorted children: those below zero are drawn before their parent, the
    // rest after it. With leaf children at z -1 and z 0, the first gets number 0, the node 1 and
    // the second 2.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children[i], order);
    }
    // The right side is evaluated before the entry is inserted (the C++17 rule), so numbering
    // starts at 0.
    order[node] = order.size();
    for (; i < children.size(); ++i) {
        numberInDrawingOrder(children[i], order);
    }
}

bool isLive(const EventListener& listener) {
    return listener.isEnabled() && listener.getNode() && listener.getNode()->isRunning();
}

} // namespace

EventDispatcher::~EventDispatcher() {
    reset();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener that is already attached is ignored; it has to be removed before it can go to
    // another node. node_ is a plain pointer, so a node's listeners have to be removed before the
    // node is freed.
    if (!listener || !node || listener->node_) {
        return;
    }
    listener->node_ = node;
    listener->removed_ = false;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || listener->removed_) {
        return;
    }
    listener->removed_ = true;
    listener->node_ = nullptr;
    if (auto* oneByOne = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
        oneByOne->claimed_.clear();
    }
    compact();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Walks a copy, because removeEventListener compacts listeners_; the copy's references also
    // keep each listener alive through the call.
    for (const auto& listener : std::vector(listeners_)) {
        if (listener->node_ == node) {
            removeEventListener(listener.get());
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (const auto& listener : std::vector(listeners_)) {
        removeEventListener(listener.get());
    }
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    std::vector<EventListener*> found;
    for (const auto& listener : listeners_) {
        if (!listener->removed_ && listener->node_ == node) {
            found.push_back(listener.get());
        }
    }
    return found;
}

void EventDispatcher::queueTouch(TouchPhase phase, int id, Vec2 location) {
    queue_.push_back({phase, id, location});
}

void EventDispatcher::deliverQueuedTouches() {
    std::vector<Queued> queued;
    // Swapping first leaves queue_ empty for touches that handlers queue; those wait for the next
    // call instead of extending this loop.
    queued.swap(queue_);
    for (const Queued& event : queued) {
        dispatchTouch(event.phase, event.id, event.location);
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    auto found = active_.find(id);
    if (phase == TouchPhase::Began) {
        if (found != active_.end() || !enabled_) {
            return; // a second touch-down of one finger, or input switched off
        }
        RefPtr<Touch> touch(new Touch(id, location));
        touch->release(); // the RefPtr holds the only reference
        active_[id] = touch;
        deliver(phase, touch.get());
        return;
    }
    // The touch-down of this finger was dropped, so its moves and its end are dropped as well.
    if (found == active_.end()) {
        return;
    }
    // A reference of its own keeps the Touch alive when the entry is erased below or a handler
    // calls reset().
    RefPtr<Touch> touch = found->second;
    touch->moveTo(location);
    if (!enabled_) {
        if (phase == TouchPhase::Moved) {
            return;
        }
        phase = TouchPhase::Cancelled; // owed to whoever claimed it, without activating anything
    }
    deliver(phase, touch.get());
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        active_.erase(id);
        // A claimant that was disabled or off the scene got no end from deliver and still lists
        // this Touch. claimed_ holds plain pointers, and a later Touch at the same address would
        // pass for claimed.
        for (const auto& listener : listeners_) {
            if (auto* oneByOne = dynamic_cast<EventListenerTouchOneByOne*>(listener.get())) {
                std::erase(oneByOne->claimed_, touch.get());
            }
        }
    }
}

void EventDispatcher::dispatchKey(Key key, bool down) {
    // The open pop-up's keyboard listeners come first; the program's handler gets what none takes.
    if (down && dispatchKey(key)) {
        return;
    }
    // Releases are never offered to the listeners, so the handler can get the release of a key
    // whose press a listener took.
    if (keyHandler_) {
        auto call = keyHandler_; // the handler may replace itself while it runs
        call(key, down);
    }
}

bool EventDispatcher::dispatchKey(Key key) {
    if (!enabled_) {
        return false;
    }
    ++dispatching_;
    bool taken = false;
    for (const auto& listener : listenersInOrder()) {
        auto* keyboard = dynamic_cast<EventListenerKeyboard*>(listener.get());
        if (!keyboard || keyboard->removed_ || !isLive(*keyboard) || !keyboard->onKeyPressed) {
            continue;
        }
        RefPtr<Node> keep(keyboard->node_);
        auto call = keyboard->onKeyPressed; // the handler may remove its own listener
        if (call(key)) {
            taken = true;
            break;
        }
    }
    --dispatching_;
    compact();
    return taken;
}

// The result is a snapshot whose references keep the listeners alive while the caller runs
// handlers. A listener added by a handler is not in it and first hears of a later event.
std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder() const {
    std::unordered_map<const Node*, size_t> order;
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        numberInDrawingOrder(scene, order);
    }
    // Rank 0 (asked last): running nodes outside the running scene's tree, such as the scenes a
    // transition holds; they are owed the cancel of touches they claimed.
    std::vector<std::pair<size_t, RefPtr<EventListener>>> ranked;
    for (const auto& listener : listeners_) {
        if (listener->removed_ || !listener->node_) {
            continue;
        }
        auto place = order.find(listener->node_);
        // The + 1 keeps rank 0 free: the node drawn first has number 0 and rank 1, so it is still
        // asked before nodes outside the tree.
        ranked.emplace_back(place == order.end() ? 0 : place->second + 1, listener);
    }
    // Topmost first; listeners of one node in the order they were added.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RefPtr<EventListener>> result;
    for (auto& entry : ranked) {
        result.push_back(std::move(entry.second));
    }
    return result;
}

void EventDispatcher::deliver(TouchPhase phase, Touch* touch) {
    ++dispatching_;
    const std::vector<RefPtr<EventListener>> listeners = listenersInOrder();
    bool swallowed = false;
    for (const auto& listener : listeners) {
        auto* oneByOne = dynamic_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!oneByOne || oneByOne->removed_ || !isLive(*oneByOne)) {
            continue;
        }
        RefPtr<Node> keep(oneByOne->node_);
        if (phase == TouchPhase::Began) {
            // removed_ is read again because the handler may have removed this listener; a claim
            // recorded now would come after removeEventListener cleared the list.
            if (oneByOne->onTouchBegan && oneByOne->onTouchBegan(touch) && !oneByOne->removed_) {
                oneByOne->claimed_.push_back(touch);
                if (oneByOne->swallow_) {
                    swallowed = true;
                    break;
                }
            }
            continue;
        }
        auto& claimed = oneByOne->claimed_;
        if (std::find(claimed.begin(), claimed.end(), touch) == claimed.end()) {
            continue;
        }
        // An end or cancel gives up the claim before the handler runs, so a handler that
        // dispatches the same finger again is not called twice for one touch.
        if (phase != TouchPhase::Moved) {
            std::erase(claimed, touch);
        }
        const auto& handler = phase == TouchPhase::Moved   ? oneByOne->onTouchMoved
                              : phase == TouchPhase::Ended ? oneByOne->onTouchEnded
                                                           : oneByOne->onTouchCancelled;
        if (handler) {
            auto call = handler; // the listener may be changed while it runs
            call(touch);
        }
        if (oneByOne->swallow_) {
            swallowed = true;
            break;
        }
    }
    if (!swallowed) {
        const std::vector<Touch*> touches{touch};
        for (const auto& listener : listeners) {
            auto* allAtOnce = dynamic_cast<EventListenerTouchAllAtOnce*>(listener.get());
            if (!allAtOnce || allAtOnce->removed_ || !isLive(*allAtOnce)) {
                continue;
            }
            RefPtr<Node> keep(allAtOnce->node_);
            const auto& handler = phase == TouchPhase::Began   ? allAtOnce->onTouchesBegan
                                  : phase == TouchPhase::Moved ? allAtOnce->onTouchesMoved
                                  : phase == TouchPhase::Ended ? allAtOnce->onTouchesEnded
                                                               : allAtOnce->onTouchesCancelled;
            if (handler) {
                auto call = handler;
                call(touches);
            }
        }
    }
    --dispatching_;
    compact();
}

void EventDispatcher::compact() {
    if (dispatching_) {
        return;
    }
    // Released only when this function returns. Destroying a listener destroys its callbacks and
    // whatever they captured, which may call back into the dispatcher, so listeners_ has to be
    // consistent by then.
    std::vector<RefPtr<EventListener>> removed;
    for (auto& listener : listeners_) {
        if (listener->removed_) {
            removed.push_back(std::move(listener));
        }
    }
    std::erase_if(listeners_, [](const auto& listener) { return !listener; });
}

void EventDispatcher::reset() {
    removeAllEventListeners();
    queue_.clear();
    active_.clear();
    enabled_ = true;
}

} // namespace eng
