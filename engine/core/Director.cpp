/*
 * Each mainLoop() call that is not stopped runs one frame in a fixed order: scene change, touches,
 * scheduler, actions, drawing, autorelease pool. Once a scene is running or waiting, a new one is
 * parked in nextScene_ and taken up at the start of a frame. A TransitionScene runs as the scene
 * itself until finishTransition() puts its target in its place. The visible size is worked out
 * again whenever the frame or design size is set.
 */
#include "engine/core/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"
#include "engine/touch/EventDispatcher.h"

namespace eng {
namespace {
constexpr Size kDefaultSize{1136, 640};
}

Director* Director::getInstance() {
    // Never destroyed: nodes still alive at exit may ask for it from their destructors.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

// --- Scenes --------------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (runningScene_ || nextScene_) {
        replaceScene(scene);
        return;
    }
    if (!scene) {
        return;
    }
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        runningScene_ = transition;
        transition->start(nullptr);
        return;
    }
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (scene) {
        // The last request before the change wins; a scene still waiting is dropped without being
        // entered. A null request leaves the waiting one alone.
        nextScene_ = scene;
    }
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(runningScene_.get()) != nullptr;
}

void Director::applyPendingScene() {
    // A request made during a transition stays parked until finishTransition() has taken the
    // transition out.
    if (!nextScene_ || isInTransition()) {
        return;
    }
    // Taken out of the member before any callback runs, so a replaceScene() made from onExit() or
    // onEnter() waits for the next frame. The local references keep both scenes alive meanwhile.
    RefPtr<Scene> next = std::move(nextScene_);
    RefPtr<Scene> old = std::move(runningScene_);
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        // Set before start(), because finishTransition() accepts only the transition that is the
        // running scene.
        runningScene_ = next;
        transition->start(old.get()); // exits the old scene itself, at its midpoint
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    runningScene_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::finishTransition(TransitionScene* transition, Scene* scene) {
    if (runningScene_.get() != transition) {
        return;
    }
    RefPtr<Scene> keep = runningScene_; // the transition may be inside its own update
    transition->onExit();
    transition->cleanup();
    runningScene_ = scene;
}

// --- View ----------------------------------------------------------------------------------------

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    updateWinSize();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = {width, height};
    updateWinSize();
}

void Director::updateWinSize() {
    if (frameSize_.width <= 0 || frameSize_.height <= 0 || designSize_.height <= 0) {
        winSize_ = designSize_;
        return;
    }
    // The design height is kept and the width follows the frame's shape: a design height of 640 in
    // a 1920 x 1080 frame gives 1.6875 pixels a point and about 1137.8 x 640 points.
    const float pixelsPerPoint = frameSize_.height / designSize_.height;
    winSize_ = {frameSize_.width / pixelsPerPoint, designSize_.height};
}

Viewport Director::getViewport() const {
    // The scene's size is the visible size it was built for (Scene::init); one without any shows the
    // visible area.
    const Size built = runningScene_ ? runningScene_->getContentSize() : Size();
    const Size shown = built.width > 0 && built.height > 0 ? built : winSize_;
    return Viewport::fitting(shown, frameSize_);
}

// --- Main loop -----------------------------------------------------------------------------------

void Director::stopAnimation() {
    animating_ = false;
    eventDispatcher_->dropQueuedTouches();
}

void Director::mainLoop(double dt) {
    if (!animating_) {
        // Touches that arrive while stopped are thrown away, so they are not replayed when frames
        // run again.
        eventDispatcher_->dropQueuedTouches();
        return;
    }
    ++frames_;
    inFrame_ = true;
    if (!paused_) {
        totalTime_ += dt; // everything in this frame happens at the frame's time
    }
    // Comes first so that this frame's touches, updates and drawing all meet the new scene.
    applyPendingScene();
    eventDispatcher_->deliverQueuedTouches();
    // A pause holds back time, the scheduler and actions; scene changes, touches and drawing go
    // on.
    if (!paused_) {
        scheduler_->update(dt);
        actionManager_->update(dt);
    }
    drawList_.clear();
    if (runningScene_) {
        runningScene_->visit(drawList_, AffineTransform::identity(), Color4B(255, 255, 255, 255));
    }
    inFrame_ = false;
    // Drained last, so what was autoreleased during the frame keeps that reference until the frame
    // is drawn.
    AutoreleasePool::current().drain();
}

void Director::reset() {
    nextScene_.reset();
    if (RefPtr<Scene> old = std::move(runningScene_)) {
        if (auto* transition = dynamic_cast<TransitionScene*>(old.get())) {
            transition->abandon();
        }
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    // Waits for the scene's cleanup, so that what it autoreleased on the way out is released too.
    AutoreleasePool::current().drain();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->reset();
    drawList_.clear();
    frameSize_ = kDefaultSize;
    designSize_ = kDefaultSize;
    // Both sizes are equal here, so one pixel is one point and the visible size becomes 1136 x
    // 640.
    updateWinSize();
    title_.clear();
    animationInterval_ = 1.0 / 60;
    animating_ = true;
    paused_ = false;
    inFrame_ = false;
    totalTime_ = 0;
    frames_ = 0;
}

} // namespace eng
