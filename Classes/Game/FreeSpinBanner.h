#pragma once
// FreeSpinBanner: how the machine looks while a series of free spins runs. A green ribbon over the
// bottom bar's win box and double button (neither is offered during free spins) says "FREE SPINS",
// how many spins are left and the series total so far; the machine is otherwise unchanged. Hidden
// outside a series.
//
// LevelBgLayer makes it as a child of the bottom bar, in the bar's own 1370 x 768 space. The machine
// layer starts it when a series starts, hands it each new total and ends it with the series; the
// spins left come from the player record, read again on every "show_free_spin_num".

#include "engine/core/Node.h"

#include <cstdint>

namespace eng {
class Label;
}

class FreeSpinBanner : public eng::Node {
public:
    static constexpr const char* kImage = "freespin_banner.png";
    // Where the ribbon sits in the bottom bar: over the win box and the double button.
    static constexpr float kBarX = 900;
    static constexpr float kBarY = 50;

    static FreeSpinBanner* create() { return eng::createAutoreleased<FreeSpinBanner>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows the banner with a total of 0.
    void start();
    void setTotal(std::int64_t total);
    // Hides it until the next series.
    void finish();

    // Null when the bar font is missing (the ribbon alone still shows).
    eng::Label* getSpinsLeftLabel() const { return spinsLeft_; }
    eng::Label* getTotalLabel() const { return total_; }

private:
    void showSpinsLeft(eng::Ref* = nullptr);

    // Children of the banner.
    eng::Label* spinsLeft_ = nullptr;
    eng::Label* total_ = nullptr;
};
