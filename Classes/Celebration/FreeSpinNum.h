#pragma once
// FreeSpinNum: the number of free spins just won ("FreeSpinNum" layout, label "lbl_freenum"), rolling
// up from 0. kEndDelay
// after loading it plays its timeline "End"; kEndSeconds after that it removes itself and clears the
// pop-up open flag.

#include "Classes/Celebration/RotateBgLayer.h"

namespace eng {
class Label;
}

class FreeSpinNum : public RotateBgLayer {
public:
    static constexpr float kEndDelay = 1.7f;
    static constexpr float kEndSeconds = 0.7f;
    static constexpr float kCountSeconds = 0.8f; // the count rolls up from 0

    // `parent`: the layer the caller will add the pop-up to; it is also offered the layout's bindings.
    static FreeSpinNum* create(eng::Node* parent, int freeSpins);
    bool init(int freeSpins);
    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;

    int getFreeSpins() const { return freeSpins_; }
    eng::Label* getCountLabel() const { return countLabel_; }

private:
    int freeSpins_ = 0;
    eng::Label* countLabel_ = nullptr;
};
