/*
 * Lets the player open one of four chests and pays what a single draw decides. init prepares the
 * four prizes and builds the scene; each chest's handler leads to openChest, which draws an index,
 * shows that prize on the tapped chest and deals the remaining ones to the other labels. The end
 * of the tapped label's growth drives the finish: its callback runs removeSceneCache, which pays
 * and removes the layer. opened_ makes sure this chain starts only once.
 */
#include "Classes/Bonus/ChestGameLayer.h"

#include "Classes/Bonus/BonusGameEnd.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"

#include <algorithm>

namespace {

const char kBackgroundImage[] = "bonus_chests_bg.png";
const char kClosedChest[] = "bonus_chests_0.png";
const char kFullChest[] = "bonus_chests_in_8.png";
const char kEmptyChest[] = "bonus_chests_empty_4.png";
const char kPrizeFont[] = "other/font-freespin.fnt";
const char kMusic[] = "cndragon_bonus_bg";

constexpr int kBackgroundZ = 2;
constexpr int kMenuZ = 4;
constexpr int kLabelZ = 5;
constexpr std::array<eng::Vec2, ChestGameLayer::kChestCount> kChestPlaces = {
    eng::Vec2(-150, 90), eng::Vec2(150, 90), eng::Vec2(-150, -110), eng::Vec2(150, -110)};
constexpr float kPulseSeconds = 1.5f;
const char kRuleFont[] = "32_S.fnt";
// Under the lower chests, between the coin piles of the background.
constexpr eng::Vec2 kRulePlace(0, -232);
constexpr float kRuleScale = 0.6f;
constexpr eng::Color3B kRuleColour{255, 236, 190};
constexpr eng::Color3B kNothingWonColour{255, 150, 150};

void showOnBothStates(eng::MenuItemSprite* chest, const char* image) {
    // Each state gets a sprite of its own, since a node can have only one parent. Setting both
    // keeps a chest that is still held down from showing the closed picture.
    chest->setNormalImage(eng::Sprite::create(image));
    chest->setSelectedImage(eng::Sprite::create(image));
}

} // namespace

ChestGameLayer* ChestGameLayer::create(std::int64_t betValue) {
    return eng::createAutoreleased<ChestGameLayer>(betValue);
}

bool ChestGameLayer::init(std::int64_t betValue) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize({0, 0});
    betValue_ = betValue;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Taking the larger ratio makes the 1136 x 640 area cover the screen both ways. A visible size
    // of 1280 x 640 gives about 1.127 from the width against 1 from the height, so 1.127 is used.
    stretch_ = std::max(visible.width / 1136, visible.height / 640);
    // The index is also the multiple of the bet: index 0 pays nothing and index 3 pays three times
    // the bet.
    prizes_ = {0, betValue, 2 * betValue, 3 * betValue};
    opened_ = false;
    if (!initLoad()) {
        return false;
    }
    // Raised only once everything is built, so a failed init leaves the flag as it was.
    DataCenter::shared()->popupOpen = true;
    return true;
}

bool ChestGameLayer::initLoad() {
    background_ = eng::Sprite::create(kBackgroundImage);
    if (!background_) {
        return false;
    }
    background_->setScale(stretch_);
    addChild(background_, kBackgroundZ);

    using Handler = void (ChestGameLayer::*)(eng::Ref*);
    const std::array<Handler, kChestCount> handlers = {
        &ChestGameLayer::onClickBtnBonus1, &ChestGameLayer::onClickBtnBonus2,
        &ChestGameLayer::onClickBtnBonus3, &ChestGameLayer::onClickBtnBonus4};
    std::vector<eng::MenuItem*> items;
    for (int i = 0; i < kChestCount; ++i) {
        chests_[i] = eng::MenuItemImage::create(
            kClosedChest, kClosedChest,
            [this, handler = handlers[i]](eng::Ref* sender) { (this->*handler)(sender); });
        labels_[i] = eng::Label::createWithBMFont(kPrizeFont, "");
        if (!chests_[i] || !labels_[i]) {
            return false;
        }
        chests_[i]->setScale(stretch_ * 0.5f);
        chests_[i]->setPosition(kChestPlaces[i]);
        items.push_back(chests_[i]);
        labels_[i]->setPosition(kChestPlaces[i]);
        // Scaled to nothing, the labels stay unseen until startLabelAnimation grows them.
        labels_[i]->setScale(0);
        addChild(labels_[i], kLabelZ);
    }
    ruleLabel_ = eng::Label::createWithBMFont(kRuleFont, kRule);
    if (!ruleLabel_) {
        return false;
    }
    ruleLabel_->setScale(kRuleScale * stretch_);
    ruleLabel_->setColor(kRuleColour);
    ruleLabel_->setPosition(kRulePlace * stretch_);
    addChild(ruleLabel_, kLabelZ);
    menu_ = eng::Menu::createWithArray(items);
    menu_->setPosition(0, 0);
    addChild(menu_, kMenuZ);
    // Must follow the loop above: it goes through all of chests_ without checking for null.
    startBtnAnimations();
    return true;
}

void ChestGameLayer::onEnter() {
    Layer::onEnter();
    AudioManager::getInstance()->PlayBackgroundMusic(kMusic);
}

void ChestGameLayer::onExit() {
    AudioManager::getInstance()->StopBackgroundMusic();
    Layer::onExit();
}

void ChestGameLayer::startBtnAnimations() {
    for (eng::MenuItemSprite* chest : chests_) {
        // The resting scale is read once and both targets are worked out from it, so the pulse
        // does not drift. At a stretch of 1 a chest rests at 0.5 and swings between 0.515 x 0.485
        // and 0.485 x 0.515, wider as it gets lower.
        const float sx = chest->getScaleX(), sy = chest->getScaleY();
        chest->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(kPulseSeconds, sx * 1.03f, sy * 0.97f),
                                   eng::ScaleTo::create(kPulseSeconds, sx * 0.97f, sy * 1.03f)})));
    }
}

void ChestGameLayer::stopBtnAnimations() {
    for (eng::MenuItemSprite* chest : chests_) {
        chest->stopAllActions();
    }
}

void ChestGameLayer::onClickBtnBonus1(eng::Ref*) {
    openChest(1, {2, 3, 4});
}

void ChestGameLayer::onClickBtnBonus2(eng::Ref*) {
    openChest(2, {1, 3, 4});
}

void ChestGameLayer::onClickBtnBonus3(eng::Ref*) {
    openChest(3, {2, 1, 4});
}

void ChestGameLayer::onClickBtnBonus4(eng::Ref*) {
    openChest(4, {2, 3, 1});
}

void ChestGameLayer::openChest(int k, std::array<int, 3> others) {
    // The menu stays live for the 2 s until the end, so without this check a second tap would draw
    // again and schedule a second payout.
    if (opened_) {
        return;
    }
    opened_ = true;
    stopBtnAnimations();
    prizeIndex_ = cfg::MyRandomIntegerBetween(0, kChestCount - 1);
    // Kept apart from prizeIndex_, which moves on below while the other chests are labelled; the
    // payout reads this copy.
    prizeWon_ = prizes_[prizeIndex_];
    showOnBothStates(getChest(k), prizeWon_ > 0 ? kFullChest : kEmptyChest);
    getPrizeLabel(k)->setString(cfg::formatTo3digitsValue(prizeWon_));
    // Only this label ends the game. If the others did so too, finish would run more than once and
    // sooner.
    startLabelAnimation(getPrizeLabel(k), kOpenSeconds, 1.5f, true);
    if (prizeWon_ < 1) {
        ruleLabel_->setString(kNothingWon);
        ruleLabel_->setColor(kNothingWonColour);
    }
    // Three steps from the drawn index pass each remaining prize once. If chest 1 is tapped and
    // index 2 is drawn, it shows twice the bet, and chests 2, 3 and 4 show three times the bet, 0
    // and the bet itself.
    for (int other : others) {
        increaseIndex();
        getPrizeLabel(other)->setString(cfg::formatTo3digitsValue(prizes_[prizeIndex_]));
        startLabelAnimation(getPrizeLabel(other), 0.5f, 0.5f, false);
    }
}

void ChestGameLayer::increaseIndex() {
    // After index 3 comes 0, so the index always stays inside prizes_.
    prizeIndex_ = prizeIndex_ == kChestCount - 1 ? 0 : prizeIndex_ + 1;
}

void ChestGameLayer::startLabelAnimation(eng::Node* node, float duration, float growth, bool withEnd) {
    node->runAction(
        eng::Sequence::create({eng::ScaleTo::create(duration, growth),
                               withEnd ? eng::CallFunc::create([this] { removeSceneCache(); }) : nullptr}));
}

void ChestGameLayer::removeSceneCache() {
    background_->removeFromParent();
    menu_->removeFromParent(); // and the chests with it
    background_ = nullptr;
    menu_ = nullptr;
    // The chests went with the menu, so their pointers are cleared as well; from here getChest
    // gives null.
    chests_ = {};
    // Must come before the layer's own removal, which may destroy it together with prizeWon_. A
    // prize of 0 is passed on too, since finish also closes a game without a win.
    BonusGameEnd::finish(prizeWon_);
    removeFromParent();
}
