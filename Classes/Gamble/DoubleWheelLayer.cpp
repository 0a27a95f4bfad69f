/*
 * Runs the wheel gamble frame by frame on a screen read from a layout. Once the tree is filled,
 * setRewardCoin sets the stake and starts the update; a guess button leads to startSpin, the next
 * update draws and settles, and changeWinLabel reveals the result when the wheel stops. Three
 * amounts change at different times: pot_ at the draw, shownPot_ at the stop, displayedPot_ while
 * the counter runs. A win waits for another guess; collecting or losing ends in goNext.
 */
#include "Classes/Gamble/DoubleWheelLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/Label.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListener.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr char kLayout[] = "DoubleWheelScene";
constexpr char kLayoutClass[] = "doublewheel_scene";
constexpr char kClickSound[] = "sound_slots_click";
constexpr char kWinSound[] = "sound_double_win";
constexpr char kFailSound[] = "sound_double_fail";
constexpr char kTickSound[] = "sound_double_point";
constexpr char kMusic[] = "sound_double_bgm";
constexpr char kJournalName[] = "double-up wheel";
constexpr std::int64_t kLeastPot = 2;
constexpr eng::Color3B kGreyedOut{110, 110, 110};

void play(const char* sound) {
    AudioManager::getInstance()->PlaySoundEffect(sound);
}

// Yields -1 for a null sender or one that is not a node, a tag outside the ranges both guess
// handlers accept.
int tagOf(eng::Ref* sender) {
    const auto* node = dynamic_cast<const eng::Node*>(sender);
    return node ? node->getTag() : -1;
}

void greyOut(eng::Menu* menu, bool limited) {
    if (!menu) {
        return;
    }
    menu->setEnabled(!limited);
    for (eng::Node* item : menu->getChildren()) {
        item->setColor(limited ? kGreyedOut : eng::Color3B::WHITE);
    }
}

} // namespace

DoubleWheelLayer* DoubleWheelLayer::create(std::int64_t win) {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerLoader(kLayoutClass, [] { return eng::createAutoreleased<DoubleWheelLayer>(); });
    auto* layer = dynamic_cast<DoubleWheelLayer*>(eng::LayoutReader(std::move(loaders)).read(kLayout));
    if (layer) {
        // Comes after the read because it writes to the labels bound there; until then the pot is
        // 0.
        layer->setRewardCoin(win);
    }
    return layer;
}

void DoubleWheelLayer::setRewardCoin(std::int64_t win) {
    const std::int64_t stake = win > kLeastPot ? win : kLeastPot;
    pot_ = GamblePot(stake, kJournalName);
    // Equal amounts keep the counter in update() idle, so the opening stake appears at once.
    shownPot_ = displayedPot_ = stake;
    showTotals(stake);
    showStakeLimit();
    scheduleUpdate();
}

// A name missing from the layout leaves its member null, which is why later code checks the
// labels, menus and wheel before use.
bool DoubleWheelLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "you_win_label") {
        return bindNode(node, youWinLabel_);
    }
    if (name == "two_win_label") {
        return bindNode(node, twoWinLabel_);
    }
    if (name == "four_win_label") {
        return bindNode(node, fourWinLabel_);
    }
    if (name == "limit_label") {
        return bindNode(node, limitLabel_);
    }
    if (name == "rotary_table") {
        return bindNode(node, wheel_);
    }
    if (name == "menu_1") {
        return bindNode(node, fourMenu_);
    }
    if (name == "menu_2") {
        return bindNode(node, twoMenu_);
    }
    if (name == "menu_3") {
        return bindNode(node, collectMenu_);
    }
    return false;
}

eng::MenuItem::Callback DoubleWheelLayer::menuHandler(std::string_view selector) {
    if (selector == "four_btn") {
        return [this](eng::Ref* sender) { fourButtonClick(sender); };
    }
    if (selector == "two_btn") {
        return [this](eng::Ref* sender) { twoButtonClick(sender); };
    }
    if (selector == "button") {
        return [this](eng::Ref* sender) { buttonClick(sender); };
    }
    return {};
}

void DoubleWheelLayer::onLayoutLoaded(eng::Node*) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setAnchorPoint({0.5f, 0.5f});
    setPosition(visible.width / 2, visible.height / 2);
    setScale(kScreenScale);
    if (limitLabel_) {
        limitLabel_->setVisible(false);
    }
}

void DoubleWheelLayer::onEnter() {
    Layer::onEnter();
    AudioManager::getInstance()->PlayBackgroundMusic(kMusic);
    eng::EventDispatcher& dispatcher = *eng::Director::getInstance()->getEventDispatcher();
    auto* swallow = eng::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](eng::Touch*) { return true; };
    dispatcher.addEventListenerWithSceneGraphPriority(swallow, this);
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](eng::Key key) {
        if (key == eng::Key::Escape) {
            // Escape collects under the same rule as the button: ignored while the wheel turns or
            // after closing.
            buttonClick(nullptr);
        }
        return true; // no key reaches the machine under the gamble
    };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, this);
}

void DoubleWheelLayer::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    AudioManager::getInstance()->StopBackgroundMusic();
    // Leaving with the machine screen must not leave the next screen locked; the wallet already
    // holds every spin.
    if (!closed_) {
        closed_ = true;
        DataCenter::shared()->popupOpen = false;
    }
    Layer::onExit();
}

// --- Buttons ------------------------------------------------------------------------------------

void DoubleWheelLayer::fourButtonClick(eng::Ref* sender) {
    const int tag = tagOf(sender);
    if (tag >= 1 && tag <= 4) {
        startSpin(tag - 1);
    }
}

void DoubleWheelLayer::twoButtonClick(eng::Ref* sender) {
    const int tag = tagOf(sender);
    if (tag == 1 || tag == 2) {
        play(kClickSound);
        startSpin(tag == 1 ? 4 : 5);
    }
}

void DoubleWheelLayer::buttonClick(eng::Ref*) {
    if (locked_ || closed_) {
        return;
    }
    play(kClickSound);
    goNext(0);
}

// --- The spin -----------------------------------------------------------------------------------

void DoubleWheelLayer::startSpin(int guess) {
    if (locked_ || closed_ || !pot_.canStake()) {
        return;
    }
    // A guess made during the count-up jumps the labels to the full pot, since that is what is
    // staked.
    if (displayedPot_ != shownPot_) {
        displayedPot_ = shownPot_;
        showTotals(shownPot_);
    }
    guess_ = guess;
    spinning_ = locked_ = true;
    spin_.reset(); // the speed is drawn on the next frame; the wheel starts from 0 degrees
}

void DoubleWheelLayer::update(float) {
    if (displayedPot_ < shownPot_) {
        // Integer division gives 0 below 100, so the extra 1 keeps small pots moving: 2 to 4 takes
        // two frames. From 300 to 1200 the step is 12, which takes 75 frames.
        displayedPot_ += shownPot_ / 100 + (shownPot_ < 100 ? 1 : 0);
        if (displayedPot_ >= shownPot_) {
            displayedPot_ = shownPot_;
            showTotals(shownPot_);
        }
        if (youWinLabel_) {
            youWinLabel_->setString(cfg::formatTo3digitsValue(displayedPot_));
        }
    }
    if (spinning_) {
        turnWheel();
    }
    if (!wheel_) {
        return;
    }
    const float angle = spin_ ? spin_->angle() : 0.0f;
    const float delta = angle - wheel_->getRotation();
    if (delta > 0.1f && angle >= nextTickAngle_) {
        // The gap to the next tick grows with the speed: at 100 degrees and 10 a frame, the next
        // tick waits for 153; at 1 a frame the gap is 8.
        nextTickAngle_ = angle + 5 * delta + 3;
        play(kTickSound);
    } else if (delta == 0) {
        // A wheel at rest clears the threshold; otherwise a new spin from 0 would stay silent
        // until it passed the last spin's mark.
        nextTickAngle_ = 0;
    }
    wheel_->setRotation(angle);
}

void DoubleWheelLayer::turnWheel() {
    // An empty spin_ marks a spin's first frame, so the draw and the settlement happen once per
    // spin. After the stop it stays filled and holds the wheel at its final angle until startSpin
    // empties it.
    if (!spin_) {
        const int draw =
            cfg::MyRandomIntegerBetween(DoubleWheelTurn::kLowestDraw, DoubleWheelTurn::kHighestDraw);
        const float speed = DoubleWheelTurn::startSpeed(draw);
        spin_.emplace(speed);
        // Decided now: the wallet takes the spin before the wheel has turned.
        pot_.settle(DoubleWheelTurn::multiplier(guess_, DoubleWheelTurn::playedOut(speed).kind()));
    }
    spin_->advance();
    if (spin_->stopped()) {
        spinning_ = locked_ = false;
        changeWinLabel();
    }
}

void DoubleWheelLayer::changeWinLabel() {
    shownPot_ = pot_.pot();
    if (shownPot_ >= 1) {
        play(kWinSound);
    } else {
        lost_ = true;
        play(kFailSound);
        if (youWinLabel_) {
            // The counter only runs upward, so a lost pot has to be written as 0 directly.
            youWinLabel_->setString("0");
        }
        scheduleOnce(&DoubleWheelLayer::goNext, kCloseAfterLoss);
    }
    showStakeLimit();
}

void DoubleWheelLayer::showTotals(std::int64_t pot) {
    if (youWinLabel_) {
        youWinLabel_->setString(cfg::formatTo3digitsValue(pot));
    }
    if (twoWinLabel_) {
        twoWinLabel_->setString(cfg::formatTo3digitsValue(2 * pot));
    }
    if (fourWinLabel_) {
        fourWinLabel_->setString(cfg::formatTo3digitsValue(4 * pot));
    }
}

void DoubleWheelLayer::showStakeLimit() {
    // A lost pot is not a limit, so lost_ keeps the message away until the close. Otherwise the
    // pot must fit three times into the wallet's remaining room: with room for 300 coins, 100 may
    // be staked and 101 may not.
    const bool limited = !lost_ && !pot_.canStake();
    greyOut(fourMenu_, limited);
    greyOut(twoMenu_, limited);
    if (limitLabel_) {
        limitLabel_->setVisible(limited);
    }
}

// --- Closing ------------------------------------------------------------------------------------

void DoubleWheelLayer::goNext(float) {
    // closed_ lets the closing steps run once, even if the player collects while the close after a
    // loss is pending. It also tells onExit that the pop-up flag has been dealt with.
    if (closed_) {
        return;
    }
    closed_ = true;
    unscheduleUpdate();
    if (GameMainLayer* machine = GameMainLayer::Instance()) {
        machine->updateCoinsLabel();
    }
    DataCenter& record = *DataCenter::shared();
    // The flag is down before the post, so whoever hears it finds the machine unlocked.
    record.popupOpen = false;
    record.saveValues();
    notify::post(notify::kClosePopup);
    // Comes last, because leaving the tree may destroy this layer.
    removeFromParent();
}
