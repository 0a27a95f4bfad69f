#pragma once
// GameScene: the machine screen. It stacks three layers read for the player's theme: the background
// ("GameScreen<theme>Bg"), LevelBgLayer with the bars, the spin button and every pop-up over the reels,
// and the machine layer ("GameScreen<theme>"), whose class the theme chooses. Other screens find the
// machine layer as the child with tag kMachineTag.
//
// The machine layout's root is a screen-sized layer anchored at its centre and placed at the middle of
// the screen (anchor [0.5, 0.5], percent position [0.5, 0.5]), so that the scale shrinks it towards the
// middle; the machine lays its reels out from the screen's centre.
//
// One scene at a time; Instance() reaches it while it exists. The scene graph owns the layers.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"
#include "engine/layout/LayoutLoaderLibrary.h"

#include <string>

namespace eng {
class Scene;
}

class GameScene : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kBackgroundZ = 1;
    static constexpr int kLevelBgZ = 2;
    // The machine shares the background's z order and, added later, draws above it.
    static constexpr int kMachineZ = 1;
    static constexpr int kMachineTag = 2000;
    // The machine layer is raised this far above its place in the layout (points).
    static constexpr float kMachineLift = 18;

    // A new scene holding a new GameScene at the origin, for the player's current theme.
    static eng::Scene* createScene();
    static GameScene* create() { return eng::createAutoreleased<GameScene>(); }
    static GameScene* Instance();

    ~GameScene() override;
    bool init() override;
    // Builds the background, LevelBgLayer and the machine layer, in that order.
    void InitRes();
    // Reads the machine layout `name` with the machine class its name calls for, then scales, places
    // and adds it. Nothing is added when the layout cannot be read.
    void setLoaderLayer(const std::string& name);
    // Reads `file` with `loader` registered under `className` in a fresh loader library, this scene
    // being the owner; the root, or null.
    eng::Node* LayoutLoader(const std::string& file, const std::string& className,
                            eng::LayoutLoaderLibrary::Loader loader);

    // 0.75 on screens near 4:3 (height / width above 0.74), else 0.815.
    static float machineScale(eng::Size window);
    // The machine layer, or null when its layout could not be read.
    eng::Node* getMachineLayer() const { return machineLayer_; }

private:
    eng::Node* machineLayer_ = nullptr; // a child
};
