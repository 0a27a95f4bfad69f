#pragma once
// FiveOfKindLayer: the five-of-a-kind announcement ("FiveOfKind" layout). It plays "five_of_kind" when
// made; kShowSeconds after loading it removes itself and clears the pop-up open flag.

#include "Classes/Celebration/RotateBgLayer.h"

class FiveOfKindLayer : public RotateBgLayer {
public:
    static constexpr float kShowSeconds = 2.0f;

    // `parent`: the layer the caller will add the pop-up to; it is also offered the layout's bindings.
    static FiveOfKindLayer* create(eng::Node* parent);
    void onLayoutLoaded(eng::Node* root) override;
};
