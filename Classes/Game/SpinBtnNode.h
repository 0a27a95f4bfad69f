#pragma once
// SpinBtnNode: the spin button as the machine screen shows it: the button (a SpinBtn menu with one
// item) and the faces over it (spin, auto, stop, the free-spin and reward-spin words and the counter of
// spins left). Pressing the button posts "touch_spin_btn"; the faces change only in answer to the
// notifications the machine layer posts, so the last one received decides what the button shows.
//
// The node owns its children; it observes its notifications while it is on the screen. Its content
// size is that of the pressed image and its faces are centred on its origin.

#include "engine/core/Node.h"

namespace eng {
class Label;
class LabelAtlas;
class MenuItemSprite;
class Sprite;
} // namespace eng

class SpinBtn;

class SpinBtnNode : public eng::Node {
public:
    static SpinBtnNode* create() { return eng::createAutoreleased<SpinBtnNode>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The button's action: posts "touch_spin_btn", unless a pop-up is open.
    void pressSpin(eng::Ref* sender);

    // Notification handlers.
    void showFreeSpinNum(eng::Ref* payload);
    void autoSpinOver(eng::Ref* payload);
    void autoSpinStar(eng::Ref* payload);
    void stopSpin(eng::Ref* payload);
    void showRewardNum(eng::Ref* payload);
    // The automatic spins left, on the auto face (none while auto-spin runs until stopped).
    void showAutoSpinsLeft(eng::Ref* payload);

    eng::MenuItemSprite* getButtonItem() const { return buttonItem_; }
    SpinBtn* getButtonMenu() const { return buttonMenu_; }
    eng::Sprite* getSpinFace() const { return spinFace_; }
    eng::Sprite* getAutoFace() const { return autoFace_; }
    eng::Sprite* getStopFace() const { return stopFace_; }
    eng::Sprite* getFreeSpinWords() const { return freeSpinWords_; }
    eng::Sprite* getRewardSpinWords() const { return rewardSpinWords_; }
    eng::LabelAtlas* getCounter() const { return counter_; }
    // A child of the auto face, so it goes with it.
    eng::Label* getAutoSpinsLeftLabel() const { return autoSpinsLeft_; }

private:
    // The idle look: the spin face, no stop face, no words, no counter.
    void showIdleFace();
    // Words and counter for `spinsLeft` free or reward spins.
    void showCounter(eng::Sprite* words, int spinsLeft);

    // Children of the node (images that cannot be loaded are missing, and skipped).
    eng::MenuItemSprite* buttonItem_ = nullptr;
    SpinBtn* buttonMenu_ = nullptr;
    eng::Sprite* spinFace_ = nullptr;
    eng::Sprite* autoFace_ = nullptr;
    eng::Sprite* stopFace_ = nullptr;
    eng::Sprite* freeSpinWords_ = nullptr;
    eng::Sprite* rewardSpinWords_ = nullptr;
    eng::LabelAtlas* counter_ = nullptr;
    eng::Label* autoSpinsLeft_ = nullptr;
};
