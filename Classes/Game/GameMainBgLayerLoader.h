#pragma once
// GameMainBgLayerLoader: makes the machine screen's background for the layout reader, under the layout
// class name "game_screen_bg".

#include "Classes/Game/GameMainBgLayer.h"

class GameMainBgLayerLoader {
public:
    static constexpr char kClassName[] = "game_screen_bg";
    // A new background layer, or null when it cannot be initialised.
    static eng::Node* load() { return GameMainBgLayer::create(); }
};
