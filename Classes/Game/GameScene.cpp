/*
 * Builds the game screen for the current theme and keeps a pointer to the live instance.
 * createScene wraps the layer in a scene; init registers the instance and then stacks background,
 * level layer and slot machine. The theme name decides both the layout files and the machine
 * class. A part that cannot be created is left out and the rest is still built.
 */
#include "Classes/Game/GameScene.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Game/GameMainBgLayerLoader.h"
#include "Classes/Game/GameMainLayerLoader.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/LightCherry/GameLightCherryLayerLoader.h"
#include "Classes/Richbaby/GameRichbabyLayerLoader.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"

namespace {

constexpr char kLayoutPrefix[] = "GameScreen";
constexpr char kBackgroundSuffix[] = "Bg";

GameScene* g_instance = nullptr;

// The machine class the layout's name calls for: the feature machines derive from the base machine
// and come with their own loaders; every other theme plays the base one.
eng::LayoutLoaderLibrary::Loader machineLoaderFor(const std::string& layoutName) {
    if (layoutName == "GameScreenLightCherry") {
        return &GameLightCherryLayerLoader::load;
    }
    if (layoutName == GameRichbabyLayerLoader::kLayoutName) {
        return &GameRichbabyLayerLoader::load;
    }
    return &GameMainLayerLoader::load;
}

} // namespace

eng::Scene* GameScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (GameScene* layer = GameScene::create()) {
        layer->setPosition(0, 0);
        scene->addChild(layer);
    }
    return scene;
}

GameScene* GameScene::Instance() {
    return g_instance;
}

GameScene::~GameScene() {
    // A new game scene may be created before the old one is destroyed; the check keeps the old one
    // from wiping the new one's pointer.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

bool GameScene::init() {
    if (!Layer::init()) {
        return false;
    }
    // Set before InitRes so that code running while the layers load can already reach the scene
    // through Instance().
    g_instance = this;
    InitRes();
    return true;
}

void GameScene::InitRes() {
    const std::string theme = DataCenter::shared()->getThemeName();
    if (eng::Node* background =
            LayoutLoader(kLayoutPrefix + theme + kBackgroundSuffix, GameMainBgLayerLoader::kClassName,
                         &GameMainBgLayerLoader::load)) {
        addChild(background, kBackgroundZ);
    }
    if (LevelBgLayer* levelBg = LevelBgLayer::create()) {
        addChild(levelBg, kLevelBgZ);
    }
    setLoaderLayer(kLayoutPrefix + theme);
}

void GameScene::setLoaderLayer(const std::string& name) {
    // Whichever loader is chosen is registered under the base machine's class name, so a layout
    // naming that class gets the theme's own machine.
    eng::Node* machine = LayoutLoader(name, GameMainLayerLoader::kClassName, machineLoaderFor(name));
    if (!machine) {
        return;
    }
    machine->setScale(machineScale(eng::Director::getInstance()->getWinSize()));
    machine->setPosition(machine->getPosition() + eng::Vec2(0, kMachineLift));
    addChild(machine, kMachineZ, kMachineTag);
    machineLayer_ = machine;
}

eng::Node* GameScene::LayoutLoader(const std::string& file, const std::string& className,
                                   eng::LayoutLoaderLibrary::Loader loader) {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerLoader(className, std::move(loader));
    return eng::LayoutReader(std::move(loaders)).read(file, this);
}

float GameScene::machineScale(eng::Size window) {
    // A 1024 x 768 window has ratio 0.75 and gets the smaller scale; 1136 x 640 has about 0.56 and
    // gets 0.815.
    return window.height / window.width > 0.74f ? 0.75f : 0.815f;
}
