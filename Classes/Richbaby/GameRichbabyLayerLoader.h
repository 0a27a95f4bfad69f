#pragma once
// GameRichbabyLayerLoader: makes the Richbaby machine layer for the layout reader, under the layout
// class name "game_screen" of the layout "GameScreenRichbaby".

#include "Classes/Richbaby/GameRichbabyLayer.h"

class GameRichbabyLayerLoader {
public:
    static constexpr char kLayoutName[] = "GameScreenRichbaby";
    // A new machine layer, or null when it cannot be initialised.
    static eng::Node* load() { return GameRichbabyLayer::create(); }
};
