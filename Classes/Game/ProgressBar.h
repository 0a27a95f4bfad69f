#pragma once
// ProgressBar: the experience bar of the top bars (machine screen and lobby). A slider from the
// experience at which the player's level began to the experience the next level needs; updateProgress
// fills it towards a new experience in eleven ticks, 0.05 s apart, and raises the player's level (with
// one "show_levelup_tip" per tick that reaches the next level) as the fill passes level boundaries.
//
// The node owns its slider, whose bottom-left corner sits at the node's origin; the node itself has no
// size, so wherever it is put the bar starts at that point.

#include "engine/core/Node.h"

#include <cstdint>

namespace eng {
class Slider;
}

class ProgressBar : public eng::Node {
public:
    static constexpr int kFillTicks = 11;
    static constexpr float kTickSeconds = 0.05f;

    static ProgressBar* create() { return eng::createAutoreleased<ProgressBar>(); }
    // Fits the slider to the player's current level and experience.
    bool init() override;

    // Starts the fill towards `newExp` from the experience shown when the last fill ended (a fill that
    // is running starts again from there).
    void updateProgress(std::int64_t newExp);

    // Null when the bar's images could not be loaded.
    eng::Slider* getSlider() const { return slider_; }
    std::int64_t getShownExp() const { return shownExp_; }
    bool isFilling() const;

private:
    void tick(float dt);
    void setLevelRange(int level);

    eng::Slider* slider_ = nullptr; // child
    std::int64_t levelStartExp_ = 0;
    std::int64_t nextLevelExp_ = 0;
    std::int64_t shownExp_ = 0;
    int tickCount_ = 0;
    float expPerTick_ = 0;
};
