#pragma once
// GameMainBgLayer: the machine screen's background, the root of the theme's layout "GameScreen<theme>Bg"
// (class "game_screen_bg"). A passive picture under the machine layer: it binds nothing and does
// nothing; its children are the layout's.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

class GameMainBgLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static GameMainBgLayer* create() { return eng::createAutoreleased<GameMainBgLayer>(); }
};
