// GameMainLayer: the reels and the spin cycle, from a spin request to the moment the reels stand still.
//
// Each reel is two nodes moving together in the reel window: the reel node, which holds the result
// cells, and the strip above it, twelve random cells that stand for the blur. A spin moves both down
// by the reel's travel distance plus one reel height (and a bounce), eased in and out. While they
// move, the per-frame update makes the finite move look endless: strip cells that fall out of the
// window are put back at the top of the strip, and once the reel node has fallen far below the window
// it is put back above the strip, filled with the new grid, so that the move ends with it exactly in
// the window. Nothing is created or freed while the reels move, except the refill of the reel node.

#include "Classes/Game/GameMainLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Platform/ChartboostX.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/Exp.h"
#include "Classes/Rules/GridDraw.h"
#include "Classes/Rules/MachineSpin.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/SpriteSheet.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr char kSpinSound[] = "spin";
// Each reel lands with its own take of the stop ("reel_stop_1" to "_5"), so five landings a spin do
// not sound like one.
constexpr char kReelStopSoundPrefix[] = "reel_stop_";
constexpr char kAnticipationSound[] = "bonus_two";
constexpr char kReelEffectLayout[] = "ReelEffect";
constexpr char kDefaultTimeline[] = "Default Timeline";
constexpr char kLineSheetFormat[] = "other/Lines_p%d-hd.plist";
constexpr char kDoubleWinSheet[] = "doublewin.plist";

constexpr int kBulingTimeline = 6;
constexpr float kReelColumnWidth = 200; // a strip's width; the columns stand 203 points apart
constexpr float kBounce = 20;
constexpr float kBounceSeconds = 0.2f;
constexpr float kPlayReelsDelay = 0.05f;
constexpr float kShowResultDelay = 0.1f;
constexpr float kShowResultDelayFree = 0.15f;
constexpr std::array<float, 5> kReelSeconds{1.2f, 1.45f, 1.75f, 2.0f, 2.25f};
constexpr std::array<float, 5> kQuickStopSpeed{4.0f, 4.3f, 4.6f, 4.9f, 5.2f};
// An auto-spin run that goes on after a feature looks this often for the machine to be free, and spins
// this long after it is.
constexpr float kResumeCheckSeconds = 0.5f;
constexpr float kResumeSeconds = 1.0f;

} // namespace

// --- Building the reels ---------------------------------------------------------------------------

void GameMainLayer::initReels() {
    DataCenter& data = *DataCenter::shared();
    freeSpinsLeft_ = 0;
    spinWin_ = 0;
    freeSpinTotal_ = 0;
    autoSpin_ = false;
    bonusPending_ = false;
    landed_ = true;
    canSpin_ = true;
    freeSpinMode_ = false;
    lineDisplayCount_ = 0;
    anticipationReel_ = 0;
    quickStop_ = false;
    data.freeSpinCount = 0;

    addLineBatches();
    eng::loadSpriteSheet(kDoubleWinSheet);
    addChild(eng::Node::create(), kDoubleWinBatchZ, kDoubleWinBatchTag);

    rules_ = machineRules(data.getThemeName());
    symbols_ = rules_.symbols;
    // What the reels show on arrival is for the eye only: the first spin draws its own grid, like every
    // other, so no result can be read before it is paid for.
    grid_ = countRandomSpin();

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    windowCentre_ = {win.width / 2, win.height / 2};
    reelBaseY_ = windowCentre_.y - reelHeight_ / 2;
    const float h = reelHeight_;
    const int lastSymbol = rowCount_ == 3 ? 11 : 10;
    for (int i = 0; i < kReels; ++i) {
        eng::Sprite* strip = eng::Sprite::create();
        strip->setAnchorPoint({0, 0});
        const float x = (windowCentre_.x - 500) + 200 * i - 6 + 3 * i;
        strip->setPosition(x, reelBaseY_);
        strip->setContentSize({kReelColumnWidth, h / 6 + reelBaseY_});
        reelWindow_->addChild(strip, kReelZ, kStripTag + i);
        const float row = h / rowCount_;
        for (int j = 0; j < kStripCellCount; ++j) {
            const int symbol = cfg::MyRandomIntegerBetween(0, lastSymbol);
            SymbolSpriteUnit* cell = SymbolSpriteUnit::create(symbols_->name(symbol).c_str());
            cell->setAnchorPoint({0.5f, 0.5f});
            const float y = h + row * j + (row - cell->getContentSize().height) / 2;
            cell->setPosition(kReelColumnWidth / 2, y);
            strip->addChild(cell, 5, kStripCellTag + j);
        }
        strips_[i] = strip;
    }
    for (int i = 0; i < kReels; ++i) {
        eng::Sprite* reel = eng::Sprite::create();
        reel->setContentSize({kReelColumnWidth, h});
        reel->setAnchorPoint({0, 0});
        reel->setPosition(strips_[i]->getPosition());
        reelWindow_->addChild(reel, kReelZ, kReelNodeTag + i);
        reelNodes_[i] = reel;
    }
    travelDistance_ = {4 * h, 6 * h, 8 * h, 10 * h, 13 * h};
    for (int r = 1; r <= kReels; ++r) {
        resetWinIcons(r);
    }
    scheduleUpdate();
}

void GameMainLayer::addLineBatches() {
    char sheet[64];
    for (int i = 1; i <= 2; ++i) {
        std::snprintf(sheet, sizeof sheet, kLineSheetFormat, i);
        eng::loadSpriteSheet(sheet);
        eng::Node* batch = eng::Node::create();
        addChild(batch, kLineBatchZ, i == 1 ? kLineBatchTag1 : kLineBatchTag2);
        (i == 1 ? lineBatch1_ : lineBatch2_) = batch;
    }
}

void GameMainLayer::resetWinIcons(int reel) {
    eng::Node* node = reelNodes_[reel - 1];
    const float row = reelHeight_ / rowCount_;
    for (int j = 0; j < rowCount_; ++j) {
        const int index = reel * rowCount_ - j; // bottom row first
        node->removeChildByTag(index);
        SymbolSpriteUnit* cell = SymbolSpriteUnit::create(grid_.name(index).c_str());
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition(kReelColumnWidth / 2, (row - cell->getContentSize().height) / 2 + row * j);
        node->addChild(cell, rowCount_ + 10 - j, index);
    }
}

Grid GameMainLayer::countRandomSpin() {
    return drawBaseGrid(*symbols_, rowCount_).grid;
}

SpinOutcome GameMainLayer::drawSpin(std::int64_t betValue) {
    const MachineSpin spin(rules_, betValue);
    return freeSpinMode_ ? spin.drawFreeSpin() : spin.drawPaidSpin();
}

const Grid& GameMainLayer::getElementsArray(int n) {
    if (n >= 4 && n <= 8) {
        grid_.fillReel(n - 4, symbols_->wild());
    }
    return grid_;
}

// --- Starting a spin ----------------------------------------------------------------------------

void GameMainLayer::doSpin() {
    DataCenter& data = *DataCenter::shared();
    if (data.popupOpen) {
        return;
    }
    if (!canSpin_) {
        if (!freeSpinMode_ && !quickStop_) {
            stopAllReels();
        }
        return;
    }
    // A press while the reels still move starts nothing: no free spin is used up, nothing is charged.
    if (data.reelMotionState == DataCenter::kReelsMoving) {
        return;
    }
    g_fShowAds = false;
    AudioManager& audio = *AudioManager::getInstance();
    audio.PlaySoundEffect(kSpinSound);
    if (!stageFlag_) {
        audio.PlayBackgroundMusic(musicName_);
    }
    const std::int64_t bet = Bet::getBetValue(data.getBet());
    if (data.getCoins() < bet) {
        const bool wasAuto = autoSpin_;
        autoSpin_ = false;
        if (freeSpinMode_) {
            endFreeSpinsForLackOfCoins();
        } else if (wasAuto) {
            notify::post(notify::kAutoSpinOver); // the button leaves its auto face
        }
        if (GameSceneTopUI* top = topBar()) {
            top->showCoinsTooFew(); // the press is seen to be refused, and why
        }
        return;
    }
    if (!autoSpin_ && !freeSpinMode_ && !stageFlag_) {
        notify::post(notify::kStopSpin, 1);
        autoSpinRun_.end(); // a spin by hand ends a run that waited for a feature
    }
    if (autoSpin_ && !freeSpinMode_) {
        autoSpinRun_.countSpin();
        showAutoSpinsLeft();
    }
    // The winning lines of the last result stop cycling now.
    unschedule(&GameMainLayer::showWinAnimation);
    if (freeSpinMode_) {
        processFreeSpin();
    } else if (LevelBgLayer* bg = levelBg()) {
        bg->showStarAnimation();
    }
    outcome_ = drawSpin(bet);
    grid_ = outcome_.grid;
    anticipationReel_ = outcome_.anticipationReel;
    landed_ = false;
    settleSpin(bet);
    updateExpValue();
    defaultState();
    removeLines();
    scheduleOnce(&GameMainLayer::playReels, kPlayReelsDelay);
    canSpin_ = false;
    if (freeSpinMode_) {
        return;
    }
    updateCoinsLabel(); // the bet leaves the bar; the win comes in when it is shown
    if (++paidSpinCount_ % kPaidSpinsPerInterstitial == 0) {
        g_fShowAds = true;
        ChartboostX::sharedChartboostX()->showInterstitial();
        paidSpinCount_ = 0;
    }
}

void GameMainLayer::settleSpin(std::int64_t bet) {
    DataCenter& data = *DataCenter::shared();
    const bool free = freeSpinMode_;
    const std::int64_t win = outcome_.lineWin + outcome_.stageWin;
    std::string features;
    if (outcome_.stage) {
        features = "special stage";
    } else if (outcome_.freeSpinsWon > 0) {
        features = std::to_string(outcome_.freeSpinsWon) + " free spins";
    } else if (outcome_.bonusTrigger) {
        features = "bonus game";
    }
    std::string cells; // as scored, a free spin's Wild reel in place, so the journal can be re-scored
    const Grid scored = outcome_.scoredGrid();
    for (int entry = 1; entry <= grid_.cellCount(); ++entry) {
        cells += (entry > 1 ? " " : "") + scored.name(entry);
    }
    const JournalEntry spin{.what = free ? "free spin" : "spin",
                            .coins = free ? win : win - bet,
                            .theme = data.getThemeName(),
                            .bet = free ? 0 : bet,
                            .win = win,
                            .features = features,
                            .grid = cells};

    data.setExp(data.getExp() + bet);
    const int levels = Exp::returnLevelByEXP(data.getExp()) - data.getLevel();
    const std::int64_t levelUpCoins = levels > 0 ? kLevelUpReward * levels : 0;
    if (levels > 0) {
        data.setLevel(data.getLevel() + levels);
        levelUpCoinsToShow_ += levelUpCoins;
    }
    if (!free && data.piggyCoins < kPiggyCap) {
        data.piggyCoins = std::min(kPiggyCap, data.piggyCoins + bet * 3 / 10);
    }

    PlayInProgress& play = data.play;
    if (!free) {
        // The line win of a spin that sets off free spins counts into the series' total.
        play = {data.getThemeName(),
                data.getBet(),
                play.unshownWin,
                outcome_.freeSpinsWon,
                outcome_.freeSpinsWon > 0 ? win : 0,
                false};
    } else {
        play.freeSpinsLeft = freeSpinsLeft_ + outcome_.freeSpinsWon;
        play.freeSpinTotal += win;
    }
    play.unshownWin += win + levelUpCoins;
    play.bonusPending = play.bonusPending || outcome_.bonusTrigger;
    std::vector<JournalEntry> entries{spin};
    if (levelUpCoins > 0) {
        entries.push_back(
            JournalEntry{.what = "level up", .coins = levelUpCoins, .theme = data.getThemeName()});
    }
    if (std::optional<JournalEntry> feature = settleFeature(play)) {
        play.unshownWin += feature->coins;
        entries.push_back(std::move(*feature));
    }
    data.settle(entries);
}

void GameMainLayer::autoSpin(float) {
    const DataCenter& data = *DataCenter::shared();
    if (autoSpinRun_.endsAfter(data.lastSpinWin, data.getCoins())) {
        notify::post(notify::kAutoSpinOver);
        return;
    }
    doSpin();
}

void GameMainLayer::showAutoSpinsLeft() const {
    if (autoSpinRun_.isCounting()) {
        notify::post(notify::kAutoSpinLeft, autoSpinRun_.spinsLeft());
    } else {
        notify::post(notify::kAutoSpinLeft);
    }
}

void GameMainLayer::waitForFeatureToEnd() {
    autoSpinRun_.waitForFeature();
    schedule(&GameMainLayer::resumeAutoSpin, kResumeCheckSeconds);
}

void GameMainLayer::resumeAutoSpin(float) {
    const DataCenter& data = *DataCenter::shared();
    if (autoSpinRun_.state() != AutoSpinRun::State::WaitingForFeature) {
        unschedule(&GameMainLayer::resumeAutoSpin);
        return;
    }
    const bool free = !data.popupOpen && canSpin_ && landed_ && !freeSpinMode_ && !bonusPending_ &&
                      data.reelMotionState == DataCenter::kReelsStopped;
    if (!free) {
        return;
    }
    unschedule(&GameMainLayer::resumeAutoSpin);
    autoSpinRun_.goOn();
    autoSpin_ = true;
    notify::post(notify::kAutoSpinStar); // the button's auto face
    showAutoSpinsLeft();
    scheduleOnce(&GameMainLayer::autoSpin, kResumeSeconds);
}

void GameMainLayer::freespinSchedule(float) {
    doSpin();
}

void GameMainLayer::stopFreeSpinDriver() {
    unschedule(&GameMainLayer::freespinSchedule);
}

// --- Reel motion --------------------------------------------------------------------------------

void GameMainLayer::playReels(float) {
    quickStop_ = false; // a quick stop asked for after the last result belongs to no spin
    for (int i = 0; i < kReels; ++i) {
        reelRunAction(i);
    }
}

void GameMainLayer::reelRunAction(int reel) {
    const float duration = kReelSeconds[reel];
    strips_[reel]->runAction(reelSwipeDownAnimation(reel, duration, true));
    const int a = anticipationReel_;
    if (a >= 2 && reel >= a - 1 && reel <= 3) {
        addReelEffect(reel + 1);
    }
    reelNodes_[reel]->runAction(reelSwipeDownAnimation(reel, duration, false));
}

eng::Action* GameMainLayer::reelSwipeDownAnimation(int reel, float duration, bool isStrip) {
    const float h = reelHeight_;
    const int a = anticipationReel_;
    const bool last = reel == kReels - 1;
    float distance;
    if (a < 2 || reel < a) {
        distance = 4 * h + 2 * h * reel + (last ? h : 0);
    } else {
        distance = 4 * h + 4 * h * reel + (last ? 2 * h : 0);
        duration += static_cast<float>(reel - a + 1) * kAnticipationSeconds;
    }
    travelDistance_[reel] = distance;

    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::EaseInOut::create(eng::MoveBy::create(duration, {0, -(distance + h + kBounce)}), 2));
    if (isStrip) {
        steps.push_back(eng::CallFunc::create([this, reel] { showItemBulingAnim(reel); }));
    } else if (a >= 2 && reel >= a - 1 && reel <= 3) {
        steps.push_back(eng::CallFunc::create([this] { showReelEffect(); }));
    }
    steps.push_back(eng::EaseInOut::create(eng::MoveBy::create(kBounceSeconds, {0, kBounce}), 1));
    if (!isStrip) {
        steps.push_back(eng::CallFunc::create([this, reel] { reelEnded(reel); }));
    }
    eng::Speed* speed = eng::Speed::create(eng::Sequence::create(steps), 1);
    speed->setTag(isStrip ? kStripTag + reel : kReelActionTag + reel);
    return speed;
}

void GameMainLayer::reelEnded(int reel) {
    removeBigWildEffect1();
    if (++stoppedReels_ == kReels) {
        scheduleOnce(&GameMainLayer::showAnim, freeSpinMode_ ? kShowResultDelayFree : kShowResultDelay);
        stoppedReels_ = 0;
        landed_ = true;
    }
    removeReelEffect(reel);
}

void GameMainLayer::showAnim(float) {
    if (DataCenter::shared()->reelMotionState == DataCenter::kReelsStopped) {
        quickStop_ = false;
        onAnimation();
    }
}

void GameMainLayer::stopAllReels() {
    if (quickStop_) {
        return;
    }
    quickStop_ = true;
    for (int i = 0; i < kReels; ++i) {
        auto* strip = dynamic_cast<eng::Speed*>(strips_[i]->getActionByTag(kStripTag + i));
        if (!strip) {
            continue;
        }
        strip->setSpeed(kQuickStopSpeed[i]);
        if (auto* reel = dynamic_cast<eng::Speed*>(reelNodes_[i]->getActionByTag(kReelActionTag + i))) {
            reel->setSpeed(kQuickStopSpeed[i]);
        }
    }
}

void GameMainLayer::showItemBulingAnim(int reel) {
    AudioManager::getInstance()->PlaySoundEffect(kReelStopSoundPrefix + std::to_string(reel + 1));
    for (eng::Node* child : reelNodes_[reel]->getChildren()) {
        if (auto* cell = dynamic_cast<SymbolSpriteUnit*>(child)) {
            cell->runAnimation(kBulingTimeline);
        }
    }
}

void GameMainLayer::update(float) {
    const float h = reelHeight_;
    const float stripRow = h / rowCount_;
    for (int i = 0; i < kReels; ++i) {
        eng::Node* strip = strips_[i];
        eng::Node* reel = reelNodes_[i];
        if (!strip || !reel) {
            continue;
        }
        if (reel->getPositionY() < reelBaseY_ - 1.5f * h) {
            // The strip sits one reel height above the reel node, so the reel node lands in the window
            // exactly when the move ends.
            reel->setPositionY(strip->getPositionY() + travelDistance_[i]);
            resetWinIcons(i + 1);
        }
        const float reelY = reel->getPositionY();
        if (reelY >= reelBaseY_ - h / 2 && reelY <= reelBaseY_ + 1) {
            strip->setPositionY(reelY + h);
            for (int j = 0; j < kStripCellCount; ++j) {
                if (eng::Node* cell = strip->getChildByTag(kStripCellTag + j)) {
                    cell->setPositionY(stripRow * j + (stripRow - cell->getContentSize().height) / 2);
                }
            }
        } else if (strip->getActionByTag(kStripTag + i)) {
            // A cell that has left the window goes round to the top of the strip, but never above
            // the place where the reel node will come down.
            const float stripY = strip->getPositionY();
            for (eng::Node* cell : strip->getChildren()) {
                const float y = cell->getPositionY();
                const float wrapped = y + kStripCellCount * stripRow;
                if (stripY + y + stripRow / 2 < windowBottom_ && wrapped < travelDistance_[i]) {
                    cell->setPositionY(wrapped);
                }
            }
        }
    }
    eng::Node* lastStrip = strips_[kReels - 1];
    DataCenter::shared()->reelMotionState = lastStrip && lastStrip->getActionByTag(kStripTag + kReels - 1)
                                                ? DataCenter::kReelsMoving
                                                : DataCenter::kReelsStopped;
}

// --- Anticipation effects -----------------------------------------------------------------------

void GameMainLayer::addReelEffect(int reel) {
    eng::Node* effect = eng::LayoutReader().read(kReelEffectLayout);
    if (!effect) {
        return;
    }
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(effect)) {
        player->play(kDefaultTimeline);
    }
    effect->setPosition(strips_[reel]->getPositionX(), windowCentre_.y - reelHeight_ / 2 + 8);
    effect->setVisible(false);
    addChild(effect, kReelEffectZ, kReelEffectTag + reel);
}

void GameMainLayer::showReelEffect() {
    bool any = false;
    for (int reel = 2; reel <= 4; ++reel) {
        if (eng::Node* effect = getChildByTag(kReelEffectTag + reel)) {
            effect->setVisible(true);
            any = true;
        }
    }
    if (any) {
        AudioManager::getInstance()->PlaySoundEffect(kAnticipationSound);
    }
}

void GameMainLayer::removeReelEffect(int reel) {
    removeChildByTag(kReelEffectTag + reel);
}

// --- Running out of coins in free spins ---------------------------------------------------------

void GameMainLayer::endFreeSpinsForLackOfCoins() {
    stopFreeSpinDriver();
    notify::post(notify::kAutoSpinOver);
    defaultState();
    removeLines();
    // What the series has won so far was paid as it was drawn: show it.
    DataCenter& data = *DataCenter::shared();
    data.play.freeSpinsLeft = 0;
    if (freeSpinTotal_ > 0) {
        data.lastSpinWin = data.lastFeatureWin = freeSpinTotal_;
        if (GameSceneBottomUI* bottom = bottomBar()) {
            bottom->setLastWinValue0(freeSpinTotal_);
        }
    }
    presentWin(freeSpinTotal_);
    freeSpinTotal_ = 0;
    freeSpinsLeft_ = 0;
    freeSpinMode_ = false;
    data.freeSpinCount = 0;
    notify::post(notify::kShowFreeSpinNum);
}
