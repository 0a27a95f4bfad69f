#pragma once
// GameMainLayerLoader: makes the base machine layer for the layout reader, under the layout class
// name "game_screen".

#include "Classes/Game/GameMainLayer.h"

class GameMainLayerLoader {
public:
    static constexpr char kClassName[] = "game_screen";
    // A new machine layer, or null when it cannot be initialised.
    static eng::Node* load() { return GameMainLayer::create(); }
};
