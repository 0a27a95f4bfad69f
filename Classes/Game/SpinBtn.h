#pragma once
// SpinBtn: the menu that holds the spin button's one item and measures how long the finger stays on
// it. A tap spins once and ends auto-spin; a hold of kHoldSeconds switches auto-spin on and spins at
// once; any move over the button cancels the hold; a finger that slides off the button still spins
// when lifted. It posts notifications and never calls the machine layer.

#include "engine/core/RefPtr.h"
#include "engine/ui/Menu.h"

class SpinBtn : public eng::Menu {
public:
    static constexpr float kHoldSeconds = 1.0f;

    static SpinBtn* create(eng::MenuItem* item);

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

    // The hold timer: the finger has stayed down for kHoldSeconds.
    void Timing(float dt);

private:
    eng::RefPtr<eng::Touch> touch_; // the touch in progress, for the hold timer
    bool holdFired_ = false;
};
