#pragma once
// Node: the element of the scene graph. Everything on screen is a node or derives from one.
//
// Ownership: a parent holds one reference to each child; removing a child drops it. Everything else
// (scheduler, listeners, notification observers) refers to nodes without owning them and forgets a node
// when it is destroyed. Timers, per-frame updates and actions of a node run only while the node is part
// of the running scene: they are paused on exit and resumed on enter. Removing a node "with clean-up"
// (the default) also stops its actions and timers and those of its descendants.
//
// Geometry: position is the anchor point's place in the parent's space; the anchor point is a fraction
// of the content size ((0,0) bottom-left, (0.5,0.5) centre). Rotation is in degrees, clockwise on screen.
// Rotation about the vertical axis (setRotationY, used for cards turning over) draws the node with its
// width foreshortened by cos(angle), mirrored between 90 and 270 degrees.
//
// Drawing order: children sorted by local z order, ties by arrival (the order they were added or last
// reordered); children with z < 0 are drawn before their parent, the rest after it.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Action;
class DrawList;
class Touch;

// Timers scheduled with this repeat count run until unscheduled.
inline constexpr unsigned kRepeatForever = UINT_MAX;

class Node : public Ref {
public:
    static Node* create() { return createAutoreleased<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- Geometry --------------------------------------------------------------------------------
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return size_; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    // The x scale; meaningful as "the" scale when both are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setRotationY(float degrees);
    float getRotationY() const { return rotationY_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Opacity 0..255 and colour multiply down the tree: what a node shows is its own value times its
    // parent's displayed value.
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    std::uint8_t getDisplayedOpacity() const;
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;

    // --- Tree ------------------------------------------------------------------------------------
    void addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }
    void addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : -1); }
    virtual void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // Removal drops the parent's reference: a child nobody else holds is freed at once, so do not touch
    // a node after removing it unless you hold it (RefPtr) yourself.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    // Sorts children into drawing order now (visiting does it when needed).
    void sortAllChildren() const;

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // Where a layout file made this node: the custom class name it was built as and the member name it
    // was bound under, "" for either when none. Scripts and state dumps find nodes by them.
    void setLayoutNames(std::string className, std::string memberName) {
        layoutClassName_ = std::move(className);
        layoutMemberName_ = std::move(memberName);
    }
    const std::string& getLayoutClassName() const { return layoutClassName_; }
    const std::string& getLayoutMemberName() const { return layoutMemberName_; }

    // Any object the node keeps alive for its owner (the layout reader attaches its timeline player).
    void setUserObject(Ref* object) { userObject_ = object; }
    Ref* getUserObject() const { return userObject_.get(); }

    // --- Life cycle ------------------------------------------------------------------------------
    // onEnter: the node became part of the running scene (children first, then the node's timers and
    // actions resume). onEnterTransitionDidFinish: the transition into its scene has ended. On leaving:
    // onExitTransitionDidStart, then onExit (timers and actions pause). cleanup: stop all actions and
    // timers of the node and its descendants. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- Scheduling ------------------------------------------------------------------------------
    // Per-frame update: calls update(dt) once a frame; lower priority values run first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Timers, keyed by name per node: every `interval` seconds (0 = every frame) after a first `delay`,
    // `repeat` more times after the first call (kRepeatForever: until unscheduled). Scheduling an existing
    // key replaces that timer.
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    // The same with a member function as the call-back and its key: schedule(&Reel::tick, 0.5f).
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        schedule(bindMethod(method), methodKey(method), interval, repeat, delay);
    }
    template <class T> void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleOnce(bindMethod(method), methodKey(method), delay);
    }
    template <class T> void unschedule(void (T::*method)(float)) { unschedule(methodKey(method)); }
    template <class T> bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(methodKey(method));
    }

    // Removes every timer and the per-frame update of this node.
    void unscheduleAllCallbacks();
    // Pauses / resumes this node's timers, update and actions (not its children's).
    void pause();
    void resume();

    // --- Actions ---------------------------------------------------------------------------------
    // Starts the action on this node and returns it. Actions of a node that is not running wait until
    // it enters the running scene.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- Spaces ----------------------------------------------------------------------------------
    // World space is the space of the scene: design points of the visible area.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The node's rectangle (0, 0, content size) in its parent's space, as an axis-aligned box.
    Rect getBoundingBox() const;

    // --- Drawing ---------------------------------------------------------------------------------
    // Visits this node and its children into the draw list in drawing order; invisible nodes and their
    // children are skipped. Node types that clip or draw around their children override visit.
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld, Color4B parentDisplayed);
    // Adds this node's own triangles. `displayed` is the cascaded colour and opacity.
    virtual void draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) {
        (void)list, (void)nodeToWorld, (void)displayed;
    }

protected:
    // Colour and opacity as shown, given the parent's displayed values.
    Color4B cascade(Color4B parentDisplayed) const;
    // Draws the children of z < 0, this node, then the rest (what visit does once the transform is known).
    void visitSelfAndChildren(DrawList& list, const AffineTransform& toWorld, Color4B displayed);

private:
    template <class T> std::function<void(float)> bindMethod(void (T::*method)(float)) {
        T* self = static_cast<T*>(this);
        return [self, method](float dt) { (self->*method)(dt); };
    }
    template <class T> static std::string methodKey(void (T::*method)(float)) {
        unsigned char bytes[sizeof method];
        std::memcpy(bytes, &method, sizeof method);
        return methodKeyFromBytes(bytes, sizeof method);
    }
    static std::string methodKeyFromBytes(const unsigned char* bytes, size_t size);
    void detachChild(size_t index, bool cleanup);
    void markTransformDirty() { transformDirty_ = true; }

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float rotationY_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::WHITE;

    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;
    int tag_ = -1;
    std::string name_;
    std::string layoutClassName_;
    std::string layoutMemberName_;
    RefPtr<Ref> userObject_;

    Node* parent_ = nullptr;
    // Sorting into drawing order does not change what the children are, so it is allowed on a const node.
    mutable std::vector<Node*> children_; // each holds one reference
    mutable bool childrenSorted_ = true;
    bool running_ = false;
    bool transitionFinished_ = false;

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

} // namespace eng
