#pragma once
// LoadingLayer: the screen between the three top-level screens (lobby, machine, wheel scene). It shows
// the loading artwork ("Loading", laid out for 1370 x 768 and scaled to cover the screen) with a random
// tip for three seconds, then opens its target. GotoScene is the one way to change screens.
//
// Tips: the first ("Hold spin button...") four times in six, the others once in six each.
//
// While it shows, the target's images are decoded on a worker thread (TexturePrefetch), from the lists
// of images the lobby, machine and wheel screens are built with, kept here; so the frame that builds the
// target finds its textures cached instead of decoding them while the coins stand still. An image
// missing from a list is decoded when the target is built, as without; the loading tests fail when a
// list lacks one the target's build reads. A gold bar under the tip follows that work, file by file,
// and is full once the target's images are ready.

#include "engine/core/Layer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Label;
class ProgressTimer;
class Scene;
class TexturePrefetch;
} // namespace eng

class LoadingLayer : public eng::Layer {
public:
    // Targets; any value other than kMachine and kWheel opens the lobby.
    static constexpr int kLobby = 1;
    static constexpr int kMachine = 2;
    static constexpr int kWheel = 3;

    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr std::array<const char*, 3> kTips = {
        "Tips: Hold spin button for auto play.",
        "Tips: Spin for your hourly bonus on the main page!",
        "Tips: Remember to collect daily bonus!",
    };

    // Replaces the running scene, through a 0.4 s fade through black, with a new loading screen for
    // `target`.
    static void GotoScene(int target);
    // The loading screen's scene for `target` (the scene is named "LoadingLayer").
    static eng::Scene* createScene(int target);

    static LoadingLayer* create(int target) { return eng::createAutoreleased<LoadingLayer>(target); }
    LoadingLayer();
    ~LoadingLayer() override;
    bool init(int target);
    void onEnter() override;

    // Opens the target, through a 0.4 s fade.
    void showScene(float dt);
    // Waits until the target's images are decoded and their textures cached (showScene does, before it
    // builds the target; within the three seconds the wait is over long before).
    void finishTargetImages();
    // The image files the target's screen is built with, for the record's theme when it is a machine.
    static std::vector<std::string> targetImages(int target);

    // The tip for a draw of the random source: r mod 6 = 0 to 3 gives tip 0, 4 tip 1, 5 tip 2.
    static int tipIndexFor(unsigned draw);

    int getTarget() const { return target_; }
    int getTipIndex() const { return tipIndex_; }
    // Null when the tip font cannot be read.
    eng::Label* getTipLabel() const { return tipLabel_; }
    // The bar that follows the target's images; null when its pictures cannot be read.
    eng::ProgressTimer* getProgressBar() const { return progressBar_; }

private:
    // The target's screen; the lobby when the target's screen cannot be made. A machine that cannot
    // build its screen says so in a message box, and a downloaded one is offered for download again.
    eng::Scene* createTargetScene() const;
    static void reportMachineThatCannotOpen();
    void addProgressBar(eng::Node* artwork);
    // Each frame: the bar shows how much of the target's images is decoded.
    void showProgress(float dt);

    int target_ = kLobby;
    int tipIndex_ = 0;
    eng::Label* tipLabel_ = nullptr;            // child
    eng::ProgressTimer* progressBar_ = nullptr; // in the artwork's tree
    std::unique_ptr<eng::TexturePrefetch> targetImages_;
};
