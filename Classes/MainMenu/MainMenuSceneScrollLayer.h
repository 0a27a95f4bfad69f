#pragma once
// MainMenuSceneScrollLayer: the lobby's machine carousel, the root of the layout
// "MainMenuSceneScrollLayer1" (layout class "main_menu_scene_scroll_layer"), whose eight children tagged
// 1 to 8 are the slots that carry the machine tiles, in a row at equal spacing.
//
// The carousel follows the finger, glides on after release (the velocity, in points a frame, drops by
// one a frame), wraps round endlessly (a slot past spacing x 8 jumps to the other end) and shrinks tiles
// towards the screen edges (0.8 in the middle, 0.6 at the edges). A touch that never moved more than
// 10 points in one move event is a tap: it opens a playable machine, asks for the unlock pop-up for a
// level-locked one, or starts the download of one that is not on the device. Every 2 seconds the tiles
// refresh from the player record; while downloads run, their tiles show the percent every frame.
//
// The scroll offset outlives the lobby (g_rSaveOffX), so coming back from a machine shows the carousel
// where the player left it. The carousel owns the tiles (as children of its slots); it observes
// "start_level_download" and "one_level_download_over" while it is on the screen.

#include "Classes/MainMenu/NormalLevelLayer.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/LayoutBindable.h"

#include <array>
#include <vector>

namespace eng {
class Touch;
}

// x of slot 1 minus its place in the layout; 0 at process start.
inline float g_rSaveOffX = 0;

class MainMenuSceneScrollLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kSlotCount = 8;
    static constexpr float kDragThreshold = 10; // points in one move event
    static constexpr float kRefreshSeconds = 2.0f;
    static constexpr const char* kTouchParticle = "follow_mouse.plist";
    static constexpr int kTouchParticleZ = 250;
    static constexpr int kTouchParticleTag = 1234;
    static constexpr int kTileTag = 1; // the tile in its slot

    static MainMenuSceneScrollLayer* create() { return eng::createAutoreleased<MainMenuSceneScrollLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The glide and the wrap.
    void update(float dt) override;

    // A tap on the tile of a theme index.
    void themeClick(int theme);
    // The tile scale at a horizontal position.
    float getScaleOfMachine(float x) const;
    // Moves every slot by dx and rescales it.
    void moveScrollMachins(float dx);

    // Notification handlers.
    void startDownload(eng::Ref* payload);
    void downloadOver(eng::Ref* payload);
    // The tiles' states from the player record.
    void refresh(float dt);
    // The percent of every running download on its tile.
    void updateDownloadStatus(float dt);

    // The tile of a theme index (null before entering, or when its poster is missing).
    NormalLevelLayer* getTile(int theme) const;
    // Slot 1 to 8 (null when the layout lacks it).
    eng::Node* getSlot(int number) const;
    // The tap rectangle of slot index 0 to 7, in the carousel's space: the tile as it is shown.
    const eng::Rect& getTapRect(int index) const { return tapRects_.at(static_cast<size_t>(index)); }
    float getVelocity() const { return velocity_; }
    float getSpacing() const { return spacing_; }
    bool isDragging() const { return dragging_; }

private:
    void touchesBegan(const std::vector<eng::Touch*>& touches);
    void touchesMoved(const std::vector<eng::Touch*>& touches);
    void touchesEnded(const std::vector<eng::Touch*>& touches);
    void touchesCancelled(const std::vector<eng::Touch*>& touches);
    void spawnTouchParticle(eng::Vec2 location);
    void buildTiles();
    void restoreScroll();
    void updateTapRect(int index);
    float wrapWidth() const { return spacing_ * kSlotCount; }

    std::array<eng::RefPtr<NormalLevelLayer>, kSlotCount> tiles_;
    std::array<eng::Node*, kSlotCount> slots_{}; // children, from the layout
    std::array<float, kSlotCount> layoutX_{};    // each slot's x as the layout placed it
    std::array<eng::Rect, kSlotCount> tapRects_{};
    eng::Size windowSize_;
    float velocity_ = 0;
    bool dragging_ = false;
    bool moved_ = false;
    eng::Vec2 previousTouchPosition_;
    float spacing_ = 0;
    float homeX_ = 0;
    bool built_ = false;
};
