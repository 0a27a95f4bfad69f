#pragma once
// GameSceneBottomUI: the machine screen's bottom bar, built from the layout "GameMainDown" (root class
// "game_bottom_ui"). It shows the total bet and the last win, runs the coin burst when a win is shown,
// and offers the double-up button after a win. Its button presses go to the machine layer through
// LevelBgLayer.
//
// The layout's nodes belong to the bar; the members below point into that tree (null when the layout
// lacks them, and then skipped).

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

#include <cstdint>

namespace eng {
class Label;
class Menu;
} // namespace eng

class GameSceneBottomUI : public eng::Layer, public eng::LayoutBindable {
public:
    // The bar read from "GameMainDown", or null when the layout cannot be read.
    static GameSceneBottomUI* createLayer();
    static GameSceneBottomUI* create() { return eng::createAutoreleased<GameSceneBottomUI>(); }

    // Layout bindings: the members named below and the handler "button" of every button.
    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;

    // The bet label shows the value of bet step `betStep`.
    void setBetValue(int betStep);
    // The last-win label shows `win`; nothing else.
    void setLastWinValue0(std::int64_t win);
    // The last-win label shows `win`, the coin burst runs for it, and the double button is offered when
    // the win is 1 or more and `noDouble` is false (true while free spins run).
    void setLastWinValue(std::int64_t win, bool noDouble);
    // Shows (drawing attention with the timeline "double") or hides the double button.
    void showDoubleBonus(bool show);
    void hideButton();

    eng::Label* getBetLabel() const { return betLabel_; }
    eng::Label* getLastWinLabel() const { return lastWinLabel_; }
    eng::Menu* getDoubleMenu() const { return doubleMenu_; }

private:
    eng::Label* betLabel_ = nullptr;
    eng::Label* lastWinLabel_ = nullptr;
    eng::Menu* doubleMenu_ = nullptr;
};
