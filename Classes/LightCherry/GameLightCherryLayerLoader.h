#pragma once
// GameLightCherryLayerLoader: makes the LightCherry machine layer for the layout reader, under the base
// machine's layout class name.

#include "Classes/LightCherry/GameLightCherryLayer.h"

class GameLightCherryLayerLoader {
public:
    static eng::Node* load() { return GameLightCherryLayer::create(); }
};
