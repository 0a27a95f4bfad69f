/*
 * Keeps the coin, level and experience displays of the upper bar up to date. Coins take one of two
 * paths: setCoins writes the label at once, while setCoinsWithAnimation waits and then lets
 * countTick walk shownCoins_ towards targetCoins_ on a timer. The two timer keys and the count's
 * direction tie these methods together. While on the screen the bar also listens for coin changes
 * and closed pop-ups, and then re-reads the balance or the piggy-bank flag.
 */
#include "Classes/Game/GameSceneTopUI.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/Exp.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Menu.h"

#include <cstdio>

namespace {

const char kLayout[] = "GameMainUp";
const char kLayoutClass[] = "game_screen_top_ui";
// Timer keys of the coin count.
const char kCountStartKey[] = "count_start";
const char kCountTickKey[] = "count_tick";
// The coin balance's flash when a spin costs more than it.
constexpr int kTooFewActionTag = 0x7f01;
constexpr eng::Color3B kTooFewColour{255, 70, 70};
constexpr float kTooFewPulse = 0.09f; // seconds up, then as long down; twice
constexpr float kTooFewGrowth = 1.12f;

} // namespace

GameSceneTopUI* GameSceneTopUI::createLayer() {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerClass<GameSceneTopUI>(kLayoutClass);
    // Null too when the layout's root is not of this class.
    return dynamic_cast<GameSceneTopUI*>(eng::LayoutReader(std::move(loaders)).read(kLayout));
}

bool GameSceneTopUI::bindMember(std::string_view name, eng::Node* node) {
    if (name == "shot_top") {
        return bindNode(node, backdrop_);
    }
    if (name == "menuBtnHome") {
        return bindNode(node, homeMenu_);
    }
    if (name == "font_total_coin_value") {
        return bindNode(node, coinLabel_);
    }
    if (name == "font_level_value") {
        return bindNode(node, levelLabel_);
    }
    if (name == "font_level_pro") {
        return bindNode(node, percentLabel_);
    }
    if (name == "experience") {
        return bindNode(node, experience_);
    }
    if (name == "item_piggy") {
        return bindNode(node, piggyItem_);
    }
    return false;
}

eng::MenuItem::Callback GameSceneTopUI::menuHandler(std::string_view selector) {
    if (selector != "button") {
        return {};
    }
    return [](eng::Ref* sender) {
        if (LevelBgLayer* layer = LevelBgLayer::Instance()) {
            layer->onButtonClicked(sender);
        }
    };
}

void GameSceneTopUI::onLayoutLoaded(eng::Node*) {
    const DataCenter& record = *DataCenter::shared();
    targetCoins_ = shownCoins_ = record.getShownCoins();
    showCoins(targetCoins_);
    stopCount();
    updateExpValue();
    refreshPiggy();
}

void GameSceneTopUI::onEnter() {
    Layer::onEnter();
    eng::NotificationCenter& centre = eng::NotificationCenter::getInstance();
    centre.addObserver(this, &GameSceneTopUI::onCoinsChanged, notify::kUpdateCoinDiamondEffect);
    centre.addObserver(this, &GameSceneTopUI::onPopupClosed, notify::kClosePopup);
}

void GameSceneTopUI::onExit() {
    // Ends what onEnter registered, so notifications reach the bar only while it is on the screen
    // and a second onEnter does not register it twice.
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    Layer::onExit();
}

void GameSceneTopUI::setCoins(std::int64_t coins) {
    targetCoins_ = shownCoins_ = coins;
    showCoins(coins);
    stopCount();
}

void GameSceneTopUI::setCoinsWithAnimation(std::int64_t coins) {
    // From where the bar stands (or is heading): the wallet has usually moved long before the bar does.
    const std::int64_t old = targetCoins_;
    targetCoins_ = coins;
    shownCoins_ = old;
    if (coins == old) {
        // Direction 0 makes a count that is already ticking finish at its next tick.
        countDirection_ = 0;
        showCoins(coins);
        return;
    }
    countDirection_ = old < coins ? 1 : -1;
    if (countRunning_) {
        // A second change while counting: jump to it rather than start over.
        stopCount();
        showCoins(coins);
        countRunning_ = false;
        return;
    }
    scheduleOnce([this](float dt) { startCount(dt); }, kCountStartKey, kCountDelay);
}

void GameSceneTopUI::startCount(float) {
    countRunning_ = true;
    schedule([this](float dt) { countTick(dt); }, kCountTickKey, kCountTick);
}

// Moves one step per tick. From 0 to 100000 the label reads 50000, 75000, 87500, 97500 and 100000;
// the tick after that finds direction 0 and stops the timer.
void GameSceneTopUI::countTick(float) {
    if (countDirection_ == 0) {
        showCoins(targetCoins_);
        stopCount();
        countRunning_ = false;
        return;
    }
    // Halve the distance while it is large, then close it in fixed steps; never overshoot.
    const std::int64_t distance =
        countDirection_ > 0 ? targetCoins_ - shownCoins_ : shownCoins_ - targetCoins_;
    // At a distance of 20000 both rules give 10000, so the pace does not jump where they meet.
    // Halving alone would creep and, in whole numbers, stall at a distance of 1, whose half is 0.
    const std::int64_t step = distance < kHalvingDistance ? kCountStep : distance / 2;
    shownCoins_ += countDirection_ * step;
    // Only passing the target ends the count. Landing exactly on it leaves a distance of 0; the
    // next tick steps 10000 too far, is pulled back here before anything is shown, and sets
    // direction 0.
    if ((countDirection_ > 0 && shownCoins_ > targetCoins_) ||
        (countDirection_ < 0 && shownCoins_ < targetCoins_)) {
        shownCoins_ = targetCoins_;
        countDirection_ = 0;
    }
    showCoins(shownCoins_);
}

void GameSceneTopUI::stopCount() {
    // A start still waiting is dropped too, so a stale count cannot overwrite what was just shown.
    unschedule(kCountStartKey);
    unschedule(kCountTickKey);
}

void GameSceneTopUI::showCoins(std::int64_t coins) {
    if (coinLabel_) {
        coinLabel_->setString(cfg::formatTo3digitsValue(coins));
    }
}

void GameSceneTopUI::showCoinsTooFew() {
    // A second flash started during the first would take the red colour and a half-grown scale for
    // the normal ones and restore those at its end.
    if (!coinLabel_ || isShowingCoinsTooFew()) {
        return;
    }
    const float scale = coinLabel_->getScale();
    const eng::Color3B colour = coinLabel_->getColor();
    coinLabel_->setColor(kTooFewColour);
    auto pulse = [scale] {
        return eng::Sequence::create({eng::ScaleTo::create(kTooFewPulse, scale * kTooFewGrowth),
                                      eng::ScaleTo::create(kTooFewPulse, scale)});
    };
    eng::Label* label = coinLabel_;
    // Runs last in either sequence, after 4 x 0.09 = 0.36 seconds. The action runs on the label
    // itself, so the label is still there when it fires.
    auto restore = eng::CallFunc::create([label, colour] { label->setColor(colour); });
    // With reduced motion the balance turns red for as long, without pulsing.
    eng::Action* flash = ComfortSettings::isMotionReduced()
                             ? eng::Sequence::create({eng::DelayTime::create(4 * kTooFewPulse), restore})
                             : eng::Sequence::create({pulse(), pulse(), restore});
    flash->setTag(kTooFewActionTag);
    coinLabel_->runAction(flash);
}

bool GameSceneTopUI::isShowingCoinsTooFew() const {
    return coinLabel_ && coinLabel_->getActionByTag(kTooFewActionTag);
}

void GameSceneTopUI::updateExpValue() {
    const DataCenter& record = *DataCenter::shared();
    if (levelLabel_) {
        // One more than the stored level: 0 in the record reads 1.
        levelLabel_->setString(std::to_string(record.getLevel() + 1));
    }
    if (percentLabel_) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f%%", Exp::returnExpPercentage(record.getExp()));
        percentLabel_->setString(text);
    }
}

void GameSceneTopUI::addProgressBar(eng::Node* bar) {
    if (!bar) {
        return;
    }
    // In the frame the bar goes to the frame's origin; on the backdrop it keeps the position it
    // came with. With neither node present it is not added and gets no parent here.
    if (experience_) {
        bar->setPosition(0, 0);
        experience_->addChild(bar, 0);
    } else if (backdrop_) {
        backdrop_->addChild(bar, 0);
    }
}

void GameSceneTopUI::refreshPiggy() {
    if (piggyItem_) {
        // The item shows only while the stored flag is false. onPopupClosed reads it again, so a
        // flag set during a pop-up takes effect when that closes.
        piggyItem_->setVisible(!eng::UserDefault::shared().getBool(storekey::kPiggyBank));
    }
}

void GameSceneTopUI::onCoinsChanged(eng::Ref*) {
    // The payload is not used: the balance comes from the record, and the label jumps there
    // without counting.
    setCoins(DataCenter::shared()->getShownCoins());
}

void GameSceneTopUI::onPopupClosed(eng::Ref*) {
    refreshPiggy();
}
