#pragma once
// ChestGameLayer: the chest pick bonus game. Four closed chests pulse; the player taps one. The prize
// is drawn independently of the chest: nothing, once, twice or three times the bet value, each a
// quarter of the time. The tapped chest opens, full or empty, and shows the prize in large figures
// while the other three show the prizes not drawn. Two seconds later the game ends: a prize is paid
// through the machine's YouWon pop-up, nothing ends the bonus quietly.
//
// Built in code and added by the machine to LevelBgLayer, placed at the middle of the screen. The layer
// has no size, so its origin is that middle and every position of the game is relative to it. It owns
// its background, chests and labels through the tree and removes itself at the end.

#include "engine/core/Layer.h"

#include <array>
#include <cstdint>

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Ref;
class Sprite;
} // namespace eng

class ChestGameLayer : public eng::Layer {
public:
    static constexpr int kChestCount = 4;
    static constexpr float kOpenSeconds = 2.0f; // the tapped chest's prize grows this long, then the end
    // The line under the chests: the rule, and once an empty chest is opened, that nothing was won.
    static constexpr const char* kRule = "Pick a chest: it pays up to 3 x your bet";
    static constexpr const char* kNothingWon = "Empty chest: no prize this time";

    // Null when a picture or the font of the game cannot be read.
    static ChestGameLayer* create(std::int64_t betValue);
    bool init(std::int64_t betValue);
    bool initLoad();

    void onEnter() override;
    void onExit() override;

    void onClickBtnBonus1(eng::Ref* sender);
    void onClickBtnBonus2(eng::Ref* sender);
    void onClickBtnBonus3(eng::Ref* sender);
    void onClickBtnBonus4(eng::Ref* sender);

    void startBtnAnimations();
    void stopBtnAnimations();
    // Grows `node` to the scale `growth` in `duration` seconds; with `withEnd` the game then ends.
    void startLabelAnimation(eng::Node* node, float duration, float growth, bool withEnd);
    // The next prize index, cyclically.
    void increaseIndex();
    // The end of the game: pays or closes, then removes the layer.
    void removeSceneCache();

    // Chest k is 1 to 4.
    eng::MenuItemSprite* getChest(int k) const { return chests_[k - 1]; }
    eng::Label* getPrizeLabel(int k) const { return labels_[k - 1]; }
    std::int64_t getPrizeWon() const { return prizeWon_; }
    bool isOpened() const { return opened_; }
    eng::Label* getRuleLabel() const { return ruleLabel_; }

private:
    // A tap on chest k; `others` are the other chests in the order their labels are filled.
    void openChest(int k, std::array<int, 3> others);

    std::int64_t betValue_ = 0;
    std::array<std::int64_t, kChestCount> prizes_{};
    int prizeIndex_ = 0;
    std::int64_t prizeWon_ = 0;
    bool opened_ = false;
    float stretch_ = 1; // the larger of the screen's width and height ratios to 1136 x 640

    // Children of the layer (the tree owns them).
    eng::Sprite* background_ = nullptr;
    eng::Menu* menu_ = nullptr;
    std::array<eng::MenuItemSprite*, kChestCount> chests_{};
    std::array<eng::Label*, kChestCount> labels_{};
    eng::Label* ruleLabel_ = nullptr;
};
