/*
 * Builds the spin button and a stack of pictures over it, then switches those pictures by
 * visibility alone. A press goes from the menu item to pressSpin, which only posts a notification;
 * the picture changes later, when a handler registered in onEnter is called. Free and reward spin
 * counts are read from DataCenter, while the running state and the automatic spins left come in
 * the payload. The auto-spin handlers also write DataCenter's autoSpinState.
 */
#include "Classes/Game/SpinBtnNode.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/SpinBtn.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/ui/MenuItem.h"

#include <string>

namespace {

constexpr float kIdleScale = 0.98f;
constexpr int kDigitWidth = 58;
constexpr int kDigitHeight = 80;
// For an idle image 200 wide the counter's middle lies 50 to the left of the node's origin.
constexpr float kCounterOffset = -0.25f; // of the idle image's width, from the centre
constexpr const char* kSpinsLeftFont = "font_bet.fnt";
constexpr float kSpinsLeftDrop = 0.36f; // of the auto face's height, below its middle
constexpr float kSpinsLeftScale = 0.85f;

// Faces whose image failed to load stay null, so the handlers can pass them here without a check.
void setShown(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

// A face drawn over the button, centred on the node's origin; null when its image is missing.
eng::Sprite* addFace(eng::Node* parent, const char* image, bool shown, eng::Vec2 anchor = {0.5f, 0.5f}) {
    eng::Sprite* face = eng::Sprite::createWithFrameOrFile(image);
    if (face) {
        face->setAnchorPoint(anchor);
        face->setVisible(shown);
        parent->addChild(face);
    }
    return face;
}

} // namespace

bool SpinBtnNode::init() {
    if (!Node::init()) {
        return false;
    }
    eng::Sprite* idle = eng::Sprite::createWithFrameOrFile("spin_down.png");
    eng::Sprite* pressed = eng::Sprite::createWithFrameOrFile("spin_up.png");
    if (pressed) {
        setContentSize(pressed->getContentSize());
    }
    // Without the idle image there is no button or menu, but the faces are still built and init
    // still succeeds.
    if (idle) {
        buttonItem_ =
            eng::MenuItemSprite::create(idle, pressed, [this](eng::Ref* sender) { pressSpin(sender); });
        // The item lays its images from its corner; keep the smaller idle image centred in it.
        const eng::Size size = idle->getContentSize();
        idle->setScale(kIdleScale);
        // Half of what the scaling takes off goes on each side: an image 200 wide shrinks to 196
        // and moves 2 to the right.
        idle->setPosition(size.width * (1 - kIdleScale) / 2, size.height * (1 - kIdleScale) / 2);
        buttonMenu_ = SpinBtn::create(buttonItem_);
        buttonMenu_->setPosition(0, 0);
        addChild(buttonMenu_);
    }
    spinFace_ = addFace(this, "spin.png", true);
    autoFace_ = addFace(this, "auto.png", false);
    stopFace_ = addFace(this, "stop.png", false);
    freeSpinWords_ = addFace(this, "spin_free_words.png", false, {0.55f, 0.5f});
    rewardSpinWords_ = addFace(this, "spin_reward_words.png", false, {0.55f, 0.5f});
    if (autoFace_) {
        autoSpinsLeft_ = eng::Label::createWithBMFont(kSpinsLeftFont, "");
        if (autoSpinsLeft_) {
            const eng::Size face = autoFace_->getContentSize();
            // Measured from the face's bottom-left corner, as the label is its child: 0.5 - 0.36
            // leaves 0.14 of the height, or 28 on a face 200 high.
            autoSpinsLeft_->setPosition(face.width / 2, face.height * (0.5f - kSpinsLeftDrop));
            autoSpinsLeft_->setScale(kSpinsLeftScale);
            autoSpinsLeft_->setVisible(false);
            autoFace_->addChild(autoSpinsLeft_, 1);
        }
    }
    // The strip's first cell is '0', so each digit is found by its distance from that character.
    counter_ = eng::LabelAtlas::create("0", "spin_free_num.png", kDigitWidth, kDigitHeight, '0');
    if (counter_) {
        counter_->setAnchorPoint({0.5f, 0.5f});
        counter_->setPosition(kCounterOffset * (idle ? idle->getContentSize().width : 0), 0);
        counter_->setVisible(false);
        addChild(counter_);
    }
    return true;
}

void SpinBtnNode::onEnter() {
    Node::onEnter();
    eng::NotificationCenter& centre = eng::NotificationCenter::getInstance();
    // Paired with the removal in onExit, so a node that leaves the screen and comes back is not
    // registered twice.
    centre.addObserver(this, &SpinBtnNode::showFreeSpinNum, notify::kShowFreeSpinNum);
    centre.addObserver(this, &SpinBtnNode::autoSpinOver, notify::kAutoSpinOver);
    centre.addObserver(this, &SpinBtnNode::autoSpinStar, notify::kAutoSpinStar);
    centre.addObserver(this, &SpinBtnNode::stopSpin, notify::kStopSpin);
    centre.addObserver(this, &SpinBtnNode::showRewardNum, notify::kShowRewardSpin);
    centre.addObserver(this, &SpinBtnNode::showAutoSpinsLeft, notify::kAutoSpinLeft);
}

void SpinBtnNode::onExit() {
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    Node::onExit();
}

void SpinBtnNode::pressSpin(eng::Ref*) {
    // The press is dropped, not kept for later: nothing is posted once the pop-up closes.
    if (DataCenter::shared()->popupOpen) {
        return;
    }
    notify::post(notify::kTouchSpinBtn);
}

void SpinBtnNode::showFreeSpinNum(eng::Ref*) {
    setShown(autoFace_, false);
    const int freeSpins = DataCenter::shared()->freeSpinCount;
    if (freeSpins >= 1) {
        // showCounter reveals only the words it is given, so the other words have to be hidden
        // here first.
        setShown(rewardSpinWords_, false);
        showCounter(freeSpinWords_, freeSpins);
    } else {
        showIdleFace();
    }
}

void SpinBtnNode::autoSpinOver(eng::Ref*) {
    // The state is cleared before the notification at the end goes out, so its observers already
    // read auto-spin as off.
    DataCenter::shared()->autoSpinState = 0;
    setShown(autoFace_, false);
    // A spin started by hand keeps its stop face until the machine says the spin is over.
    const bool running = stopFace_ && stopFace_->isVisible();
    setShown(spinFace_, !running);
    setShown(stopFace_, running);
    notify::post(notify::kOverAutoSpinGenerator);
}

void SpinBtnNode::autoSpinStar(eng::Ref*) {
    AudioManager::getInstance()->PlaySoundEffect("auto_spin_active");
    DataCenter::shared()->autoSpinState = 1;
    setShown(autoFace_, true);
    setShown(spinFace_, false);
    setShown(stopFace_, false);
}

void SpinBtnNode::showAutoSpinsLeft(eng::Ref* payload) {
    if (!autoSpinsLeft_) {
        return;
    }
    // No number in the payload blanks and hides the label; a zero is still a number and shows as
    // "0".
    const std::optional<int> left = notify::intValue(payload);
    autoSpinsLeft_->setString(left ? std::to_string(*left) : std::string());
    autoSpinsLeft_->setVisible(left.has_value());
}

void SpinBtnNode::stopSpin(eng::Ref* payload) {
    setShown(autoFace_, false);
    // A payload without a number compares unequal to 1, so it counts as not running and brings
    // back the spin face.
    const bool running = notify::intValue(payload) == 1;
    setShown(spinFace_, !running);
    setShown(stopFace_, running);
}

void SpinBtnNode::showRewardNum(eng::Ref* payload) {
    const int rewardSpins = DataCenter::shared()->rewardSpinCount;
    // Reward spins come before free spins here: with 3 reward and 5 free spins the counter shows
    // 3. At zero the free-spin handler decides between its own words and the idle face.
    if (rewardSpins < 1) {
        showFreeSpinNum(payload);
        return;
    }
    setShown(autoFace_, false);
    setShown(freeSpinWords_, false);
    showCounter(rewardSpinWords_, rewardSpins);
}

// Leaves the auto face alone; the caller has already hidden it.
void SpinBtnNode::showIdleFace() {
    setShown(spinFace_, true);
    setShown(stopFace_, false);
    setShown(freeSpinWords_, false);
    setShown(rewardSpinWords_, false);
    setShown(counter_, false);
}

// Neither the auto face nor the other set of words is touched here, so both callers hide those
// before the call. The words still show when the counter's image is missing.
void SpinBtnNode::showCounter(eng::Sprite* words, int spinsLeft) {
    setShown(spinFace_, false);
    setShown(stopFace_, false);
    setShown(words, true);
    if (counter_) {
        counter_->setString(std::to_string(spinsLeft));
        counter_->setVisible(true);
    }
}
