#pragma once
// BonusGame: the announcement that a bonus game is about to open ("BonusGame" layout). It plays
// "bonus" when made and removes itself kShowSeconds after loading. The pop-up open flag stays set: the
// bonus game that the machine opens next covers the reels in its turn.

#include "Classes/Celebration/RotateBgLayer.h"

class BonusGame : public RotateBgLayer {
public:
    static constexpr float kShowSeconds = 2.0f;

    // `parent`: the layer the caller will add the pop-up to; it is also offered the layout's bindings.
    static BonusGame* create(eng::Node* parent);
    void onLayoutLoaded(eng::Node* root) override;
};
