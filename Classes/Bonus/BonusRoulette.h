#pragma once
// BonusRoulette: the daily bonus's wheel of 20 segments of 18 degrees, read from the layout
// "BonusRoulette". The daily bonus screen draws the stop segment and passes it to create; the player
// starts the one spin with the wheel's own button (tag 1 of "menu", handler "spinMenuCall"). Once it
// stops, the winning segment lights up and the wheel posts "update_daily_scene". It spins once: the
// button stays disabled and the spinning flag set.
//
// Each segment N has a label "lab_coin<N>" showing g_dailyValues[N]. The wheel owns its tree.

#include "Classes/Bonus/PrizeWheel.h"

#include <array>

namespace eng {
class Label;
class Menu;
} // namespace eng

class BonusRoulette : public PrizeWheel {
public:
    static constexpr Motion kMotion = {20, 1440, 2.5f, 0.15f};
    static constexpr int kSpinButtonTag = 1;

    // Null when the layout cannot be read.
    static BonusRoulette* create(int stopSegment);
    BonusRoulette() : PrizeWheel(kMotion) {}

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;

    void spinMenuCall(eng::Ref* sender);
    // What a tap on the spin button does (the keyboard's Space): nothing once it is disabled.
    void pressSpinButton();
    void resetRoulette() override;

    eng::Label* getSegmentLabel(int segment) const { return labels_[segment]; }

private:
    std::array<eng::Label*, 20> labels_{}; // in the wheel's tree
    eng::Menu* menu_ = nullptr;            // holds the spin button
};
