#pragma once
// MultipFunctionRolutette: the bonus wheel of 12 segments of 30 degrees, read from the layout
// "MultipFunctionRolutette". Its owner, the bonus wheel screen, draws the stop segment and starts a spin
// by posting "touch_spin_btn" with the segment as payload; the wheel posts "show_result" when it stops
// and can spin again after that.
//
// Each segment N is dressed from g_bonus12[N] when the wheel is built: a coin prize shows the coin
// picture "spr_picture<N>" and "<thousands>M" in "lab_num<N>", gems their number beside the layout's
// gem picture, and nothing the words "You Lose" without pictures. The wheel owns its tree.

#include "Classes/Bonus/PrizeWheel.h"

#include <array>

namespace eng {
class Label;
class Sprite;
} // namespace eng

class MultipFunctionRolutette : public PrizeWheel {
public:
    static constexpr Motion kMotion = {12, 1080, 4.0f, 0.12f};

    // Null when the layout cannot be read. The owner passes 0; each spin brings its own segment.
    static MultipFunctionRolutette* create(int stopSegment);
    MultipFunctionRolutette() : PrizeWheel(kMotion) {}
    bool init() override;

    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    using PrizeWheel::startSpin;
    // "touch_spin_btn": spins to the segment the payload carries, unless the wheel turns already. A post
    // without a segment (the machine's own spin button) is not for the wheel.
    void startSpin(eng::Ref* payload);
    void resetRoulette() override;

    eng::Sprite* getPicture(int segment) const { return pictures_[segment]; }
    eng::Sprite* getSpecialText(int segment) const { return specialTexts_[segment]; }
    eng::Label* getSegmentLabel(int segment) const { return labels_[segment]; }

private:
    void dressSegment(int segment, int value);

    // In the wheel's tree.
    std::array<eng::Sprite*, 12> pictures_{};
    std::array<eng::Sprite*, 12> specialTexts_{};
    std::array<eng::Label*, 12> labels_{};
};
