#pragma once
// DoubleWheelLayer: the double-up wheel. The player stakes the pot (at first the last spin's win, 2 at
// the least) on the 12-segment wheel of four kinds: naming one kind quadruples the pot, naming one of
// the two pairs of kinds doubles it, anything else loses it and closes the wheel 1 s after it stops.
// After a win the player spins again with the grown pot or collects.
//
// The wheel is turned by the layer's own per-frame update (DoubleWheelTurn), not by timed actions:
// the speed drawn on a spin's first frame alone decides where it stops, so the guess is settled in the
// wallet on that frame (GamblePot), and the screen then turns the wheel there and counts the pot up.
// Guesses and collect do nothing while it turns.
//
// Read from the layout "DoubleWheelScene" (class "doublewheel_scene"), scaled by 0.83 about the
// screen's middle. The machine adds it to LevelBgLayer (depth 1010, tag 901) with the pop-up flag set;
// it clears the flag, saves the record, posts "close_popup" and removes itself when it closes. It
// owns its tree and swallows every touch while on screen.

#include "Classes/Gamble/GamblePot.h"
#include "Classes/Rules/DoubleWheelTurn.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

#include <cstdint>
#include <optional>

namespace eng {
class Label;
class Menu;
class Ref;
class Sprite;
} // namespace eng

class DoubleWheelLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr float kCloseAfterLoss = 1.0f;
    static constexpr float kScreenScale = 0.83f;

    // Null when the layout cannot be read.
    static DoubleWheelLayer* create(std::int64_t win);
    // The pot and the opening win become `win`, 2 at the least; the labels show it; the update starts.
    void setRewardCoin(std::int64_t win);

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    // The buttons: "four_btn" tags 1 to 4 (guesses 0 to 3), "two_btn" tags 1 and 2 (guesses 4 and
    // 5), "button" tag 1 (collect).
    void fourButtonClick(eng::Ref* sender);
    void twoButtonClick(eng::Ref* sender);
    void buttonClick(eng::Ref* sender);

    // Starts a spin for `guess` (0 to 5); nothing while one turns or when the pot may not be staked.
    void startSpin(int guess);
    // The counter, the wheel's turn and its ticks.
    void update(float dt) override;
    // The wheel has stopped: the pot its spin settled is shown, with the sound of the result; after a
    // loss the close follows.
    void changeWinLabel();
    // Collect, or 1 s after a loss: the bars show the wallet, the flag is cleared, the layer goes.
    void goNext(float dt);

    // --- What the player sees, for tests -------------------------------------------------------
    std::int64_t getOpeningWin() const { return pot_.openingWin(); }
    std::int64_t getPot() const { return shownPot_; }
    std::int64_t getDisplayedPot() const { return displayedPot_; }
    bool isSpinning() const { return spinning_; }
    bool canGuess() const { return pot_.canStake(); }
    // The turn under way or the last one, if any.
    const std::optional<DoubleWheelTurn::Spin>& getSpin() const { return spin_; }
    eng::Label* getYouWinLabel() const { return youWinLabel_; }
    eng::Label* getTwoWinLabel() const { return twoWinLabel_; }
    eng::Label* getFourWinLabel() const { return fourWinLabel_; }
    eng::Sprite* getWheel() const { return wheel_; }

private:
    void showTotals(std::int64_t pot);
    void turnWheel();
    // Greys the guess buttons out once the pot has reached the largest that may be staked.
    void showStakeLimit();

    GamblePot pot_{0, ""};
    std::int64_t shownPot_ = 0;
    std::int64_t displayedPot_ = 0;
    int guess_ = 0;
    bool spinning_ = false;
    bool locked_ = false;
    bool lost_ = false;
    bool closed_ = false;
    std::optional<DoubleWheelTurn::Spin> spin_;
    float nextTickAngle_ = 0;

    // In the layout's tree.
    eng::Label* youWinLabel_ = nullptr;
    eng::Label* twoWinLabel_ = nullptr;
    eng::Label* fourWinLabel_ = nullptr;
    eng::Label* limitLabel_ = nullptr;
    eng::Sprite* wheel_ = nullptr;
    eng::Menu* fourMenu_ = nullptr;
    eng::Menu* twoMenu_ = nullptr;
    eng::Menu* collectMenu_ = nullptr;
};
