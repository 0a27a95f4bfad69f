/*
 * Implements the node tree: a parent holds a counted reference to each child, while the child
 * points back without one. Entering and leaving the running tree passes from parent to child, and
 * a node's timers and actions, which live in the Director's services under the node's address, are
 * resumed and paused with it. Geometry setters only mark the local matrix dirty; it is rebuilt
 * when next asked for. Drawing walks down from the root, handing each node its parent's world
 * matrix and cascaded colour.
 */
#include "engine/core/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/render/DrawList.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/Touch.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// Shared by all nodes and only counted up, so siblings never hold equal numbers and ties in z
// order have one answer.
std::uint64_t g_nextArrival = 1;

Director& director() {
    return *Director::getInstance();
}

// Retained copies of the children, for walks during which handlers may change the tree.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // A child that is still referenced elsewhere outlives this node, so its back pointer is
    // cleared before the release. No exit call-backs run here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    // The update callback captures a raw this, so the registrations must go before the node's
    // memory does.
    director().getScheduler()->unscheduleAllForTarget(this);
    director().getEventDispatcher()->removeEventListenersForTarget(this);
    NotificationCenter::getInstance().removeAllObservers(this);
}

// --- Geometry ------------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    size_ = size;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setRotationY(float degrees) {
    rotationY_ = degrees;
    markTransformDirty();
}

// Multiplies up to the root, in int, dropping the fraction at each level: 128 under a parent
// showing 128 gives 16384 / 255 = 64. A parent at 255 changes nothing.
std::uint8_t Node::getDisplayedOpacity() const {
    if (!parent_) {
        return opacity_;
    }
    return static_cast<std::uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!parent_) {
        return color_;
    }
    const Color3B p = parent_->getDisplayedColor();
    return {static_cast<std::uint8_t>(color_.r * p.r / 255), static_cast<std::uint8_t>(color_.g * p.g / 255),
            static_cast<std::uint8_t>(color_.b * p.b / 255)};
}

// One step of the same product, using the parent's already cascaded value, so drawing need not
// climb to the root for each node.
Color4B Node::cascade(Color4B parent) const {
    return {static_cast<std::uint8_t>(color_.r * parent.r / 255),
            static_cast<std::uint8_t>(color_.g * parent.g / 255),
            static_cast<std::uint8_t>(color_.b * parent.b / 255),
            static_cast<std::uint8_t>(opacity_ * parent.a / 255)};
}

// --- Tree ----------------------------------------------------------------------------------------

void Node::addChild(Node* child, int localZOrder, int tag) {
    assert(child && "addChild of null");
    assert(!child->parent_ && "child already has a parent");
    assert(child != this);
    // Asserts vanish in builds with NDEBUG, so the same conditions are tested again and a bad call
    // leaves the tree unchanged.
    if (!child || child->parent_ || child == this) {
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->orderOfArrival_ = g_nextArrival++;
    child->markTransformDirty();
    children_.push_back(child);
    childrenSorted_ = false;
    // Under a running parent the child enters at once; otherwise it waits for the parent's
    // onEnter. The second call-back is sent only if the parent has already had its own, else it
    // arrives with the parent's.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    // The tag overload overwrites the child's tag, so the present one is passed back in to keep
    // it.
    addChild(child, localZOrder, child ? child->tag_ : -1);
    if (child && child->parent_ == this) {
        child->setName(name);
    }
}

// With duplicate tags the first in list order wins, and that order can change when the children
// are sorted. Names work the same way.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) {
        detachChild(static_cast<size_t>(found - children_.begin()), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The size is read again on each pass because exit call-backs may remove further children.
    while (!children_.empty()) {
        detachChild(children_.size() - 1, cleanup);
    }
}

// The child leaves the tree first (exit call-backs still see its parent), then the parent's reference
// goes: if that was the last one the child is freed here.
void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    // Call-backs may drop other references to the child; this one keeps it alive until the
    // function ends.
    RefPtr<Node> keep(child);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the timers and actions stay registered, paused by onExit if the node was
    // running, and continue when onEnter resumes them. Pass false to move a node to another
    // parent.
    if (cleanup) {
        child->cleanup();
    }
    // Exit call-backs may have changed the children; find the child again.
    auto found = std::find(children_.begin(), children_.end(), child);
    // If a call-back has already removed the child, its reference has been released too, and
    // releasing again would unbalance the count.
    if (found != children_.end()) {
        children_.erase(found);
        child->parent_ = nullptr;
        child->markTransformDirty();
        child->release();
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    assert(child && child->parent_ == this);
    if (!child || child->parent_ != this) {
        return;
    }
    child->localZOrder_ = localZOrder;
    // A fresh number puts the child after siblings of equal z order, so it draws on top of them,
    // even when its z order did not change.
    child->orderOfArrival_ = g_nextArrival++;
    childrenSorted_ = false;
}

void Node::setLocalZOrder(int localZOrder) {
    // The parent has to learn that its sorted list is stale, so the change goes through it.
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

void Node::sortAllChildren() const {
    if (childrenSorted_) {
        return;
    }
    // The arrival number makes the order strict, so an unstable sort suffices. Children given as
    // (z, arrival) (1, 5), (0, 7), (1, 3) end up as (0, 7), (1, 3), (1, 5).
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

// --- Life cycle ----------------------------------------------------------------------------------

void Node::onEnter() {
    // Reset on each entry, so children added before the transition ends do not get the finish
    // call-back early.
    transitionFinished_ = false;
    for (const RefPtr<Node>& child : snapshot(children_)) {
        // A sibling's handler may have removed this child, or it may already be running; either
        // way it must not enter here.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
    resume();
    running_ = true;
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk: a child added by a handler gets its call from addChild and is not in
    // the snapshot, so it is told once.
    transitionFinished_ = true;
    for (const RefPtr<Node>& child : snapshot(children_)) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : snapshot(children_)) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a node added here by one of their handlers is not
    // entered.
    running_ = false;
    for (const RefPtr<Node>& child : snapshot(children_)) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Discards timers and actions for the whole subtree, so a later onEnter has nothing to resume.
// Listeners and observers are left for the destructor.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const RefPtr<Node>& child : snapshot(children_)) {
        child->cleanup();
    }
}

// --- Scheduling ----------------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    // The last argument makes a callback scheduled outside the running tree start paused; onEnter
    // resumes it. The same holds for schedule and runAction.
    director().getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() {
    director().getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    director().getScheduler()->schedule(std::move(callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay) {
    // Zero repeats means one call, made after the delay.
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    director().getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return director().getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    director().getScheduler()->unscheduleAllForTarget(this);
}

// Covers this node alone; onEnter and onExit reach the children by recursion.
void Node::pause() {
    director().getScheduler()->pauseTarget(this);
    director().getActionManager()->pauseTarget(this);
}

void Node::resume() {
    director().getScheduler()->resumeTarget(this);
    director().getActionManager()->resumeTarget(this);
}

std::string Node::methodKeyFromBytes(const unsigned char* bytes, size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key = "method:";
    // Two digits per byte, high half first, keep different byte sequences apart: the bytes 1f a0
    // become "method:1fa0".
    for (size_t i = 0; i < size; ++i) {
        key += kHex[bytes[i] >> 4];
        key += kHex[bytes[i] & 15];
    }
    return key;
}

// --- Actions -------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    assert(action);
    director().getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    director().getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    director().getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    director().getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    director().getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return director().getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- Spaces --------------------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        // Clockwise on screen with y up is a negative angle in the usual counter-clockwise sense.
        const double radians = -static_cast<double>(rotation_) * std::numbers::pi / 180;
        // A turn about the vertical axis appears as a horizontal squeeze: 60 degrees halves the
        // width, 180 gives -1 and mirrors the node.
        const double flip = std::cos(static_cast<double>(rotationY_) * std::numbers::pi / 180);
        const float c = static_cast<float>(std::cos(radians));
        const float s = static_cast<float>(std::sin(radians));
        const float sx = scaleX_ * static_cast<float>(flip);
        const float sy = scaleY_;
        // Scale applies first, then rotation. At 90 degrees c is 0 and s is -1, so the point (1,
        // 0) goes to (0, -1), a clockwise quarter turn.
        AffineTransform t{c * sx, s * sx, -s * sy, c * sy, 0, 0};
        const Vec2 anchor = getAnchorPointInPoints();
        // Chosen so that the anchor lands exactly on the position. With position (100, 50), scale
        // 2, no rotation and the anchor at (10, 20) points, the translation is (80, 10), and the
        // anchor maps back to (100, 50).
        t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so the innermost matrix applies first. Only local
    // matrices are cached; this product is computed on each call.
    for (const Node* p = parent_; p; p = p->parent_) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    // The box is in the parent's space and ignores children. A 100 by 100 node turned 45 degrees
    // gives a box about 141 on each side.
    return getNodeToParentTransform().applyToRect(Rect({0, 0}, size_));
}

// --- Drawing -------------------------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parentToWorld, Color4B parentDisplayed) {
    // Hiding a node skips its whole subtree, whatever the children's own flags say.
    if (!visible_) {
        return;
    }
    visitSelfAndChildren(list, parentToWorld * getNodeToParentTransform(), cascade(parentDisplayed));
}

void Node::visitSelfAndChildren(DrawList& list, const AffineTransform& toWorld, Color4B displayed) {
    sortAllChildren();
    size_t i = 0;
    // Relies on the sort above: children with negative z order draw behind the node, the rest in
    // front, so z orders -1, 0, 2 give -1, the node, 0, 2. The walk uses the live list, not a
    // snapshot, so drawing code must not add or remove children.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(list, toWorld, displayed);
    }
    draw(list, toWorld, displayed);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(list, toWorld, displayed);
    }
}

} // namespace eng
