/*
 * Plays a list of sprite frames by turning progress from 0 to 1 into a frame index. The Animation
 * holds the frames and timing, and Animate gets its duration from it on construction. Starting
 * looks up the sprite and remembers its frame, updates change the frame when the index changes,
 * and stopping can put the old frame back.
 */
#include "engine/actions/Animate.h"

#include "engine/core/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Null frames are dropped and so add nothing to the duration. A negative delay becomes 0 and zero
// loops become 1.
Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) {
        if (frame) {
            animation->frames_.emplace_back(frame);
        }
    }
    animation->delay_ = std::max(0.0f, delayPerUnit);
    animation->loops_ = std::max(1u, loops);
    animation->autorelease();
    return animation;
}

Animate* Animate::create(Animation* animation) {
    auto* action = new Animate(animation);
    action->autorelease();
    return action;
}

// A null animation gives a duration of 0, and update then shows nothing.
Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->getDuration() : 0), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    // No real index is -1, so the first update sets a frame even when its index is 0.
    shown_ = -1;
}

void Animate::stop() {
    if (sprite_ && animation_ && animation_->getRestoreOriginalFrame() && original_) {
        sprite_->setSpriteFrame(original_.get());
    }
    // Clearing the pointer makes a second stop() leave the sprite alone.
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!sprite_ || !animation_ || animation_->getFrames().empty()) {
        return;
    }
    const auto& frames = animation_->getFrames();
    const size_t count = frames.size();
    const size_t total = count * animation_->getLoops();
    // With 4 frames and 2 loops there are 8 steps: t = 0.3 gives 2.4, so step 2, and t = 0.5 gives
    // step 4, which is frame 0 of the second loop. The small addend keeps a product that rounding
    // left just under a whole number from showing the previous frame. At t = 1 the step is 7, so
    // the last frame stays.
    size_t step = t >= 1 ? total - 1 : static_cast<size_t>(std::floor(static_cast<double>(t) * total + 1e-6));
    step = std::min(step, total - 1);
    const int index = static_cast<int>(step % count);
    if (index != shown_) {
        sprite_->setSpriteFrame(frames[static_cast<size_t>(index)].get());
        shown_ = index;
    }
}

} // namespace eng
