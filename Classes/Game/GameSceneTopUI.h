#pragma once
// GameSceneTopUI: the machine screen's top bar, built from the layout "GameMainUp" (root class
// "game_screen_top_ui"). It shows the player's coins (counting towards a new total), the level, the
// experience percentage and the experience bar, and holds the home and piggy-bank buttons, whose
// presses go to the machine layer through LevelBgLayer. It decides nothing: the machine layer and the
// pop-ups push new values into it.
//
// The layout's nodes belong to the bar; the members below point into that tree (null when the layout
// lacks them, and then skipped). It observes "update_coin_diamond_effect" and "close_popup" while it is
// on the screen.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

#include <cstdint>

namespace eng {
class Label;
class Menu;
class MenuItem;
class Sprite;
} // namespace eng

class GameSceneTopUI : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr float kCountDelay = 0.7f; // seconds before a count starts
    static constexpr float kCountTick = 0.03f; // seconds between two counted values
    static constexpr std::int64_t kCountStep = 10000;
    static constexpr std::int64_t kHalvingDistance = 20000;

    // The bar read from "GameMainUp", or null when the layout cannot be read.
    static GameSceneTopUI* createLayer();
    static GameSceneTopUI* create() { return eng::createAutoreleased<GameSceneTopUI>(); }

    void onEnter() override;
    void onExit() override;

    // Layout bindings: the members named below and the handler "button" of every button.
    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;

    // Shows `coins` at once; a running count stops.
    void setCoins(std::int64_t coins);
    // Counts the label from the player record's coins to `coins`; call it before storing the new total.
    void setCoinsWithAnimation(std::int64_t coins);
    // The level and percentage labels from the player's experience and level.
    void updateExpValue();
    // The balance flashes red twice: the spin just pressed costs more coins than the player has.
    void showCoinsTooFew();
    bool isShowingCoinsTooFew() const;
    // Puts the experience bar into the "experience" frame (or, without one, onto the backdrop).
    void addProgressBar(eng::Node* bar);

    eng::Label* getCoinLabel() const { return coinLabel_; }
    eng::Label* getLevelLabel() const { return levelLabel_; }
    eng::Label* getPercentLabel() const { return percentLabel_; }
    eng::Sprite* getExperienceFrame() const { return experience_; }
    eng::Sprite* getBackdrop() const { return backdrop_; }
    eng::Menu* getHomeMenu() const { return homeMenu_; }
    eng::MenuItem* getPiggyItem() const { return piggyItem_; }
    bool isCounting() const { return countRunning_; }

private:
    void countTick(float dt);
    void startCount(float dt);
    void stopCount();
    void showCoins(std::int64_t coins);
    void refreshPiggy();
    void onCoinsChanged(eng::Ref* payload);
    void onPopupClosed(eng::Ref* payload);

    eng::Sprite* backdrop_ = nullptr;
    eng::Menu* homeMenu_ = nullptr;
    eng::Label* coinLabel_ = nullptr;
    eng::Label* levelLabel_ = nullptr;
    eng::Label* percentLabel_ = nullptr;
    eng::Sprite* experience_ = nullptr;
    eng::MenuItem* piggyItem_ = nullptr;

    bool countRunning_ = false;
    int countDirection_ = 0; // -1 down, 0 none, +1 up
    std::int64_t targetCoins_ = 0;
    std::int64_t shownCoins_ = 0;
};
