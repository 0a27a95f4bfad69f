#pragma once
// Sprite-frame animation. An Animation is a list of frames shown for `delayPerUnit` seconds each,
// `loops` times; Animate plays it on a Sprite (on other nodes it does nothing). Frame i shows from
// i * delay to (i + 1) * delay; the last frame stays when the animation ends.

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/core/SpriteFrame.h"

#include <vector>

namespace eng {

class Sprite;

class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    float getDuration() const { return delay_ * static_cast<float>(frames_.size() * loops_); }
    // Put the sprite's original frame back when the animation ends or is stopped.
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool getRestoreOriginalFrame() const { return restore_; }

private:
    Animation() = default;
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    explicit Animate(Animation* animation);

    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> original_;
    int shown_ = -1;
};

} // namespace eng
