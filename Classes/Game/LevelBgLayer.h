#pragma once
// LevelBgLayer: the machine screen's top layer. It carries the top and bottom bars (fitted to the
// screen) and the free-spin banner in the bottom bar, relays their button presses to the machine layer, plays
// the screen's two decorations (the star rise of a paid spin and the coin burst of a win), and hosts the spin
// button, the pop-ups, pick layers and bonus games over the reels.
//
// The game scene makes one per machine screen; Instance() reaches it while that screen exists. The
// layer owns the bars, the stars and the coins through the tree; stars and coins remove themselves when
// their flight ends.

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"

#include <cstdint>
#include <vector>

namespace eng {
class SpriteFrame;
}

class FreeSpinBanner;
class GameSceneBottomUI;
class GameSceneTopUI;

class LevelBgLayer : public eng::Layer {
public:
    // Artwork of the machine screen is authored for kDesignWidth x kDesignHeight; k = screen width /
    // kDesignWidth.
    static constexpr float kDesignWidth = 1370;
    static constexpr float kDesignHeight = 768;
    static constexpr int kBarZ = 1;
    static constexpr int kStarZ = 2;
    static constexpr int kCoinZ = 4;
    // The bottom bar draws over the coins, which burst from behind it: the win and the bet stay
    // readable while they fly.
    static constexpr int kBottomBarZ = 5;

    static LevelBgLayer* create() { return eng::createAutoreleased<LevelBgLayer>(); }
    // The most recently initialised layer, or null once it is gone.
    static LevelBgLayer* Instance();

    ~LevelBgLayer() override;
    bool init() override;
    // Loads the coin sheet, makes both bars and fits them.
    void InitRes();
    // Scales both bars by k and moves them apart to the screen's top and bottom edges; nothing when a
    // bar is missing or `scale` is false. The last flag has no effect. On a screen wider than the
    // artwork's shape the bars keep the scale that shape gives them (screen height / kDesignHeight),
    // so they are no thicker there and leave the reel frame whole: they stand in the middle and their
    // backdrops ("shot_top", "shot_bottom") stretch to the screen's sides.
    void ScaleToScreenSize(eng::Node* top, eng::Node* bottom, bool scale, bool unused);

    // The bars' button handler: hands the pressed item to the machine layer.
    void onButtonClicked(eng::Ref* sender);

    // Ten stars rise up the right-hand side (a paid spin); hides the double button first.
    void showStarAnimation();
    void generateStarUpEffect(eng::Vec2 start, eng::Vec2 end, float delay);
    // 20 to 100 coins burst from the bottom centre, more for bigger wins; none for 0.
    void showDropCoinAnimation(std::int64_t amount);
    // One coin: rotations in degrees, delay and flight time in seconds.
    void generateDropCoin(eng::Vec2 start, eng::Vec2 peak, eng::Vec2 end, float startRotation,
                          float endRotation, float delay, float flightTime);
    // Frames format(1) ... format(count), then format(count - 1) ... format(1), from the sprite-frame
    // cache; names the cache lacks are skipped.
    static std::vector<eng::SpriteFrame*> getAnimation(const char* format, int count);
    // How many coins a win of `amount` bursts into.
    static int coinCountForWin(std::int64_t amount);

    // Null when its layout could not be read.
    GameSceneTopUI* getTopUI() const { return topUI_; }
    GameSceneBottomUI* getBottomUI() const { return bottomUI_; }
    // Null without a bottom bar.
    FreeSpinBanner* getFreeSpinBanner() const { return freeSpinBanner_; }

private:
    // Children of the layer.
    GameSceneTopUI* topUI_ = nullptr;
    GameSceneBottomUI* bottomUI_ = nullptr;
    FreeSpinBanner* freeSpinBanner_ = nullptr; // child of the bottom bar
};
