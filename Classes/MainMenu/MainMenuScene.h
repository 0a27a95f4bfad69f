#pragma once
// MainMenuScene: the lobby. A plain layer that stacks three layers read from layout files: the
// background ("MainMenuSceneBg1"), the machine carousel ("MainMenuSceneScrollLayer1") and the lobby bar
// ("MainMenuSceneFixLayer") on top, and plays the lobby music. The layers belong to it as children; the
// getters are null for a layer whose layout could not be read (the rest of the lobby still works).

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

namespace eng {
class Scene;
}

class MainMenuSceneBg;
class MainMenuSceneScrollLayer;
class MainMenuSceneFixLayer;

class MainMenuScene : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr const char* kMusic = "sound_map_bgm1";

    // A new scene (named "MainMenuScene") holding a lobby at the origin.
    static eng::Scene* createScene();
    static MainMenuScene* create() { return eng::createAutoreleased<MainMenuScene>(); }
    bool init() override;

    // Builds the lobby.
    void InitRes();

    MainMenuSceneBg* getBackground() const { return background_; }
    MainMenuSceneScrollLayer* getCarousel() const { return carousel_; }
    MainMenuSceneFixLayer* getBar() const { return bar_; }

private:
    MainMenuSceneBg* background_ = nullptr;        // child
    MainMenuSceneScrollLayer* carousel_ = nullptr; // child
    MainMenuSceneFixLayer* bar_ = nullptr;         // child
};
