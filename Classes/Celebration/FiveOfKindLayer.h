#pragma once
// FiveOfKindLayer: the five-of-a-kind announcement ("FiveOfKind" layout); its label "lbl_win" rolls up
// to the spin's win (the player record's last spin win, set by the machine before it shows the
// pop-up). It plays "five_of_kind" when made; kShowSeconds after loading it removes itself and clears the
// pop-up open flag.

#include "Classes/Celebration/RotateBgLayer.h"

namespace eng {
class Label;
}

class FiveOfKindLayer : public RotateBgLayer {
public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kCountSeconds = 1.2f;

    // `parent`: the layer the caller will add the pop-up to; it is also offered the layout's bindings.
    static FiveOfKindLayer* create(eng::Node* parent);
    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;

    eng::Label* getWinLabel() const { return winLabel_; }

private:
    eng::Label* winLabel_ = nullptr; // "lbl_win"
};
