/*
 * Assembles the lobby scene from layout files. createScene wraps a lobby in a named scene, and
 * init runs InitRes, which starts the music and then reads and stacks the background, carousel and
 * bar. Each layer is checked by itself, so one that fails to load leaves its pointer null and the
 * next is still tried.
 */
#include "Classes/MainMenu/MainMenuScene.h"

#include "Classes/MainMenu/MainMenuSceneBg.h"
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "Classes/MainMenu/MainMenuSceneScrollLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"

namespace {

// Reads a layout whose root is the custom class T, registered under `className`; null (logged by the
// reader) when it cannot be read.
template <class T> T* readLayer(const char* className, const char* layout, eng::LayoutBindable* owner) {
    // The class is registered before reading so that the layout's root is built as T; a root of
    // another type also ends as null through the cast.
    eng::LayoutLoaderLibrary loaders;
    loaders.registerClass<T>(className);
    return dynamic_cast<T*>(eng::LayoutReader(std::move(loaders)).read(layout, owner));
}

} // namespace

eng::Scene* MainMenuScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    scene->setName("MainMenuScene");
    // Without a lobby the scene is still returned, only empty.
    if (MainMenuScene* lobby = create()) {
        lobby->setPosition(0, 0);
        scene->addChild(lobby);
    }
    return scene;
}

bool MainMenuScene::init() {
    if (!Layer::init()) {
        return false;
    }
    InitRes();
    return true;
}

void MainMenuScene::InitRes() {
    AudioManager::getInstance()->PlayBackgroundMusic(kMusic);
    background_ = readLayer<MainMenuSceneBg>("main_menu_scene_bg", "MainMenuSceneBg1", this);
    if (background_) {
        addChild(background_, 1);
        if (eng::TimelinePlayer* timelines = eng::TimelinePlayer::of(background_)) {
            timelines->play("actionframe");
        }
    }
    carousel_ = readLayer<MainMenuSceneScrollLayer>("main_menu_scene_scroll_layer",
                                                    "MainMenuSceneScrollLayer1", this);
    if (carousel_) {
        // Shares z 1 with the background, so the order of adding separates the two; the bar at 2
        // lies above both.
        addChild(carousel_, 1);
    }
    bar_ = readLayer<MainMenuSceneFixLayer>("main_menu_scene_fix_layer", "MainMenuSceneFixLayer", this);
    if (bar_) {
        addChild(bar_, 2);
    }
}
