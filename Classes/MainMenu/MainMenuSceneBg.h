#pragma once
// MainMenuSceneBg: the lobby's background, the root of the layout "MainMenuSceneBg1" (layout class
// "main_menu_scene_bg"). Its timeline "actionframe" animates the lights; it binds nothing.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

class MainMenuSceneBg : public eng::Layer, public eng::LayoutBindable {
public:
    static MainMenuSceneBg* create() { return eng::createAutoreleased<MainMenuSceneBg>(); }
};
