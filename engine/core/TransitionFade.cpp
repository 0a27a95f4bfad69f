/*
 * Runs a fade as a small state machine driven by update: start, swap at half time, finish at full
 * time. The flags swapped_ and finished_ tell visit which scene to draw and abandon which scene to
 * exit. Touch delivery is switched off in start and must come back on by either way out, update or
 * abandon.
 */
#include "engine/core/TransitionFade.h"

#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/touch/EventDispatcher.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool TransitionFade::init(float duration, Scene* scene) {
    if (!scene || !Scene::init()) {
        return false;
    }
    duration_ = std::max(0.0f, duration);
    inScene_ = scene;
    return true;
}

void TransitionFade::start(Scene* outgoing) {
    outScene_ = outgoing;
    elapsed_ = 0;
    swapped_ = false;
    finished_ = false;
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    if (outScene_) {
        outScene_->onExitTransitionDidStart();
    }
    onEnter();
    onEnterTransitionDidFinish();
    scheduleUpdate();
}

void TransitionFade::swapScenes() {
    swapped_ = true;
    // Moving the pointer out leaves outScene_ null, so abandon cannot exit the old scene twice.
    // The local reference ends with this block, before the new scene enters.
    if (RefPtr<Scene> out = std::move(outScene_)) {
        out->onExit();
        out->cleanup();
    }
    inScene_->onEnter();
}

void TransitionFade::update(float dt) {
    if (finished_) {
        return;
    }
    elapsed_ += dt;
    const double half = duration_ / 2.0;
    // The small tolerance absorbs rounding in the summed steps. One long step can pass both tests:
    // with duration 1 and dt 1.5, the scenes swap and the fade finishes in the same call.
    if (!swapped_ && elapsed_ + 1e-6 >= half) {
        swapScenes();
    }
    if (swapped_ && elapsed_ + 1e-6 >= duration_) {
        finished_ = true;
        unscheduleUpdate();
        // A local reference keeps the new scene alive through the hand-over, whatever becomes of
        // this transition's own.
        RefPtr<Scene> in = inScene_;
        Director::getInstance()->getEventDispatcher()->setEnabled(true);
        in->onEnterTransitionDidFinish();
        Director::getInstance()->finishTransition(this, in.get());
    }
}

void TransitionFade::abandon() {
    if (finished_) {
        return;
    }
    finished_ = true;
    if (RefPtr<Scene> out = std::move(outScene_)) {
        out->onExit();
        out->cleanup();
    }
    // Before the swap the new scene was never entered, so it has nothing to exit.
    if (swapped_ && inScene_) {
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
        inScene_->cleanup();
    }
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void TransitionFade::visit(DrawList& list, const AffineTransform& parentToWorld, Color4B parentDisplayed) {
    Scene* shown = swapped_ ? inScene_.get() : outScene_.get();
    if (shown) {
        shown->visit(list, parentToWorld, parentDisplayed);
    }
    // Black rises to full over the first half and falls away over the second.
    const double half = duration_ / 2.0;
    double black = 1;
    if (half > 0) {
        // With duration 1, elapsed 0.25 gives 0.25 / 0.5 = 0.5 and alpha 128; elapsed 0.75 gives 1
        // - 0.5, the same alpha. A zero duration stays fully black.
        black = swapped_ ? 1 - std::clamp((elapsed_ - half) / half, 0.0, 1.0)
                         : std::clamp(elapsed_ / half, 0.0, 1.0);
    }
    const auto alpha = static_cast<std::uint8_t>(std::lround(black * 255));
    const Size size = Director::getInstance()->getVisibleSize();
    list.addQuad(nullptr, parentToWorld, Rect({0, 0}, size), Rect(), false, Color4B(0, 0, 0, alpha));
}

} // namespace eng
