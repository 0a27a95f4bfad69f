// GameMainLayer: how a stopped spin's outcome (drawn and paid when the spin began) is shown — the line wins
// one by one, free spins with their whole-reel Wild, the bonus trigger, and the celebration pop-ups.

#include "Classes/Game/GameMainLayer.h"

#include "Classes/Bonus/CardGameLayer.h"
#include "Classes/Bonus/ChestGameLayer.h"
#include "Classes/Bonus/MultipRotaryLayer.h"
#include "Classes/Celebration/BonusGame.h"
#include "Classes/Celebration/FiveOfKindLayer.h"
#include "Classes/Celebration/FreeSpinNum.h"
#include "Classes/Celebration/MegaWin.h"
#include "Classes/Celebration/YouWon.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/FreeSpinBanner.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Awards.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/LinesPosition.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/nodes/ClippingNode.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kLogTag[] = "GameMainLayer";
constexpr char kScatterSound[] = "scatter";
constexpr char kSmallWinSound[] = "music_lightcherry_last_win_1";
constexpr char kWinSound[] = "music_lightcherry_last_win_4";
constexpr char kDoubleBetWinSound[] = "sound_last_win_2";
constexpr char kFreeSpinCoinSound[] = "sound_last_win_3";
constexpr char kBigWildSound[] = "sound_goldendragon_v2_bigwild";
constexpr char kLineArtFormat[] = "line_%d.png";

constexpr int kIdleTimeline = 0;
constexpr int kWinTimeline = 1;
// Together the two batches hold kDrawnLines, 2 * 15 = 30; lineBatchFor splits the line numbers at
// this value.
constexpr int kLinesPerBatch = 15;
constexpr int kDrawnLines = 30;
constexpr float kLineArtExtraWidth = 12;

// Seconds.
constexpr float kLineStep = 2.5f; // between two line displays
constexpr float kFreeSpinShowDelay = 2.5f;
constexpr float kCanSpinDelay = 0.4f;
constexpr float kCanSpinDelayFree = 5.22f;
constexpr float kBigWildDelay = 0.2f;
constexpr float kRemoveBigWildDelay = 0.5f;
constexpr float kBonusEffectDelay = 1.0f;
// Counted from the trigger effect, so outside free spins the bonus game opens 1.0 + 2.0 = 3.0 s
// after the result is taken up.
constexpr float kBonusGameDelay = 2.0f;
constexpr float kWinCycleFirst = 1.0f;
constexpr float kFreeSpinTotalDelay = 0.2f;
constexpr float kFreeSpinFirst = 3.2f;
constexpr float kFreeSpinInterval = 0.5f;
// The pauses below count from onAnimation, not from a pop-up. In a free spin a five-of-a-kind
// pop-up opens at 2.5 s and the next step follows at 4.25 s, only 1.75 s later.
constexpr float kNoWinPause = 1.5f;
constexpr float kFiveOfKindPause = 4.25f;
constexpr float kBigWinPause = 4.75f;
constexpr float kWinPause = 2.0f;

// A win above this many bets is a big win.
constexpr std::int64_t kBigWinBets = 4;

bool isRunCell(const LineResult& result, int index) {
    // Kept in a local so that both iterators of the search come from the same container.
    const auto cells = result.runCells();
    return std::find(cells.begin(), cells.end(), index) != cells.end();
}

} // namespace

// Visits the symbols of one reel by tag. Tags run on from reel to reel and start at 1: with three
// rows, reel 0 holds 1 to 3 and reel 2 holds 7 to 9. The same numbers are matched against a line's
// run cells. A tag with no child, or with a child that is not a symbol, is skipped.
template <class F> void GameMainLayer::forEachResultCell(int reel, F&& visit) const {
    for (int row = 1; row <= rowCount_; ++row) {
        const int index = reel * rowCount_ + row;
        if (auto* cell = dynamic_cast<SymbolSpriteUnit*>(reelNodes_[reel]->getChildByTag(index))) {
            visit(*cell, index);
        }
    }
}

// --- The result of a spin -----------------------------------------------------------------------

void GameMainLayer::onAnimation() {
    DataCenter& data = *DataCenter::shared();
    const std::int64_t bet = Bet::getBetValue(data.getBet());
    lineDisplayCount_ = 0;
    spinWin_ = outcome_.lineWin;

    float f = 0;
    // The whole-reel Wild has to be in place before the lines are shown, so f moves the line
    // displays and pop-ups back by 2.5 s. Outside free spins f stays 0.
    if (freeSpinMode_) {
        placeFreeSpinWild(outcome_.wildReel);
        scheduleOnce(&GameMainLayer::setCanSpin, kCanSpinDelayFree);
        f = kFreeSpinShowDelay;
    } else {
        scheduleOnce(&GameMainLayer::setCanSpin, kCanSpinDelay);
    }
    const LineResults& results = outcome_.lines;
    const bool bonusTrigger = outcome_.bonusTrigger;
    const int scatterCount = outcome_.scatterCount;
    // Set before any timer can fire: setCanSpin leaves the reels locked while this flag is up, and
    // miniGameClose takes it down.
    bonusPending_ = bonusTrigger;
    if (scatterCount == 0 && bonusTrigger) {
        if (autoSpin_) {
            if (autoSpinRun_.goesOnThroughFeatures()) {
                waitForFeatureToEnd();
            }
            notify::post(notify::kAutoSpinOver);
        }
        canSpin_ = false;
        scheduleOnce(&GameMainLayer::showBonusGameEffect, f + kBonusEffectDelay);
    }
    const int freeSpinsWon = outcome_.freeSpinsWon;
    const bool fiveOfKind = outcome_.fiveOfKind;

    // g is the delay of the next line display. It grows only when lines are shown one at a time;
    // in free spins and auto spin every paying line gets the same delay and they appear together.
    float g = f;
    int k = 0;
    // The win itself is already known from the outcome; the award is looked up here only to leave
    // out lines that pay nothing. k counts the paying lines, so the action slots have no gaps.
    for (const LineResult& result : results) {
        const int award = Awards::getAward(symbols_->name(result.symbol), result.runLength);
        if (freeSpinMode_) {
            if (award > 0) {
                scheduleLineDisplay(k++, g,
                                    eng::CallFunc::create([this, result] { showFreeSpinWin(result); }));
            }
        } else if (award > 0 && freeSpinsWon == 0 && !bonusPending_) {
            scheduleLineDisplay(k++, g, eng::CallFunc::create([this, result] {
                                    autoSpin_ ? showFreeSpinWin(result) : showWin(result);
                                }));
            if (!autoSpin_) {
                // Three paying lines appear at 0, 2.5 and 5.0 s and leave g at 7.5, which is when
                // the repeating cycle below takes over.
                g += kLineStep;
            }
        }
    }
    // defaultState relies on this count to know which display actions to stop.
    lineDisplayCount_ = k;
    // Starts the repeating show of lines once the first pass is through. With the bonus pending
    // outside free spins no line was scheduled above, so k is 0 and the cycle starts after one
    // line step, at 2.5 s.
    if (!autoSpin_ && freeSpinsWon == 0) {
        if (k > 0) {
            scheduleOnce(&GameMainLayer::showWinAnimation, bonusPending_ ? g + kLineStep : g);
        } else if (bonusPending_) {
            scheduleOnce(&GameMainLayer::showWinAnimation, g + kLineStep);
        }
    }
    data.lastSpinWin = spinWin_;
    // Must come after the line displays are planned and before the win is booked. On a first
    // trigger it turns freeSpinMode_ on and autoSpin_ off, so the triggering spin's own win goes
    // into the free spin total below.
    if (freeSpinsWon > 0) {
        freeSpins(freeSpinsWon);
    }

    float pause = kNoWinPause;
    if (spinWin_ < 1) {
        if (!freeSpinMode_) {
            if (GameSceneBottomUI* bottom = bottomBar()) {
                bottom->setLastWinValue(0, false);
            }
        }
    } else {
        if (freeSpinMode_) {
            // The total gathers over the whole series and is cleared only in showFreeSpinOver;
            // lastFeatureWin follows it because the closing pop-up reads its amount from there.
            freeSpinTotal_ += spinWin_;
            data.lastFeatureWin = freeSpinTotal_;
            scheduleOnce(&GameMainLayer::setFreeSpinCoin, g);
        } else {
            presentWin(spinWin_);
            // With a bet of 100, a win of 50 gets the small sound, 150 the middle one and 200 or
            // more the double-bet one, unless there is a five of a kind, which keeps the middle
            // one.
            const char* sound = spinWin_ < bet                       ? kSmallWinSound
                                : spinWin_ >= 2 * bet && !fiveOfKind ? kDoubleBetWinSound
                                                                     : kWinSound;
            AudioManager::getInstance()->PlaySoundEffect(sound);
            if (GameSceneBottomUI* bottom = bottomBar()) {
                bottom->setLastWinValue(spinWin_, false);
            }
        }
        // Only one celebration is shown, and five of a kind goes before the big win. The big win
        // test is strict: at a bet of 100, 400 is an ordinary win and 401 a big one.
        if (fiveOfKind) {
            scheduleOnce(&GameMainLayer::showFiveOfKind, f);
            pause = kFiveOfKindPause;
        } else if (spinWin_ > kBigWinBets * bet) {
            scheduleOnce(&GameMainLayer::showBigWinLayer, f);
            pause = kBigWinPause;
        } else {
            pause = kWinPause;
        }
    }
    if (!freeSpinMode_ && !autoSpin_) {
        notify::post(notify::kStopSpin);
        scheduleOnce(&GameMainLayer::offerWantedVideo, pause);
    }
    if (freeSpinMode_) {
        // The count was lowered by processFreeSpin, and a retrigger has been added by now, so zero
        // here really is the end of the series.
        if (freeSpinsLeft_ == 0) {
            freeSpinMode_ = false;
            endFreeSpinSeries(pause);
        }
    } else if (!bonusPending_ && autoSpin_) {
        // With the bonus pending no further auto spin is scheduled, since the reels stay locked
        // until the bonus game closes.
        scheduleOnce(&GameMainLayer::autoSpin, pause);
    }
}

// Any old overlays go first, because the new ones reuse their tags. wildReel counts from 1 while
// reelNodes_ counts from 0, so wild reel 3 is drawn on reelNodes_[2].
void GameMainLayer::placeFreeSpinWild(int wildReel) {
    getElementsArray(wildReel + 3);
    removeBigWildEffect1();
    scheduleOnce([this, wildReel](float) { addBigWildEffect1(wildReel - 1); }, "addBigWild", kBigWildDelay);
}

void GameMainLayer::endFreeSpinSeries(float pause) {
    scheduleOnce(&GameMainLayer::showFreeSpinOver, pause);
}

void GameMainLayer::setCanSpin(float) {
    // This timer, 0.4 s outside free spins, fires long before a bonus game opens. Without the
    // check it would unlock the reels under the pending bonus.
    if (!bonusPending_) {
        canSpin_ = true;
    }
}

// Puts one line display into slot k. Stopping whatever held the slot means a new round replaces
// the old display instead of running beside it. Callers number the slots from 0 without gaps and
// store the count in lineDisplayCount_, so that defaultState can stop them all.
void GameMainLayer::scheduleLineDisplay(int k, float delay, eng::FiniteTimeAction* show) {
    stopActionByTag(kLineDisplayTag + k);
    eng::Action* display = eng::Sequence::create({eng::DelayTime::create(delay), show});
    display->setTag(kLineDisplayTag + k);
    runAction(display);
}

// --- Free spins ---------------------------------------------------------------------------------

void GameMainLayer::freeSpins(int count) {
    DataCenter& data = *DataCenter::shared();
    // Added, not assigned, so a retrigger extends the running series: 2 spins left plus 10 won
    // gives 12. The shared count must be updated before the notification and before
    // showFreeSpinNum, which reads it.
    freeSpinsLeft_ += count;
    data.freeSpinCount = freeSpinsLeft_;
    notify::post(notify::kShowFreeSpinNum);
    if (freeSpinMode_) {
        // A retrigger on the last free spin comes after the driver has stopped: the series goes on.
        if (!isScheduled(&GameMainLayer::freespinSchedule)) {
            schedule(&GameMainLayer::freespinSchedule, kFreeSpinInterval);
        }
        // A retrigger needs no opening show: the banner, the mode and the running total carry on
        // as they are.
        return;
    }
    AudioManager::getInstance()->PlaySoundEffect(kScatterSound);
    if (LevelBgLayer* bg = levelBg(); bg && bg->getFreeSpinBanner()) {
        bg->getFreeSpinBanner()->start();
    }
    showFreeSpinNum();
    // An auto spin already on the timer would otherwise start between the free spins.
    unschedule(&GameMainLayer::autoSpin);
    // Checked before autoSpin_ is cleared below, as afterwards nothing would tell that a run was
    // under way.
    if (autoSpin_ && autoSpinRun_.goesOnThroughFeatures()) {
        waitForFeatureToEnd();
    }
    autoSpin_ = false;
    // The first tick waits 3.2 s, which leaves time for the pop-up with the number of spins; later
    // ticks come every 0.5 s.
    schedule(&GameMainLayer::freespinSchedule, kFreeSpinInterval, eng::kRepeatForever, kFreeSpinFirst);
    freeSpinMode_ = true;
}

// Uses up one free spin. While others remain, only the previous Wild overlay is taken away, after
// a short delay. Taking the last one stops the driver and clears the line displays, yet
// freeSpinMode_ stays on, so that onAnimation still treats that spin's result as a free spin and
// closes the series.
void GameMainLayer::processFreeSpin() {
    DataCenter& data = *DataCenter::shared();
    freeSpinsLeft_ -= 1;
    data.freeSpinCount = freeSpinsLeft_;
    notify::post(notify::kShowFreeSpinNum);
    if (freeSpinsLeft_ > 0) {
        scheduleOnce([this](float) { removeBigWildEffect1(); }, "removeBigWild", kRemoveBigWildDelay);
        return;
    }
    notify::post(notify::kAutoSpinOver);
    stopFreeSpinDriver();
    defaultState();
    removeLines();
    if (GameSceneBottomUI* bottom = bottomBar()) {
        bottom->setLastWinValue(freeSpinTotal_, false);
    }
    data.lastSpinWin = data.lastFeatureWin = freeSpinTotal_;
    scheduleOnce(&GameMainLayer::showWinAnimation, kFreeSpinTotalDelay);
}

void GameMainLayer::setFreeSpinCoin(float) {
    AudioManager::getInstance()->PlaySoundEffect(kFreeSpinCoinSound);
    if (LevelBgLayer* bg = levelBg(); bg && bg->getFreeSpinBanner()) {
        bg->getFreeSpinBanner()->setTotal(freeSpinTotal_);
    }
    if (GameSceneBottomUI* bottom = bottomBar()) {
        // The second argument tells the bar whether the series is still running; onAnimation has
        // already turned the flag off when this fires for the last spin.
        bottom->setLastWinValue(freeSpinTotal_, freeSpinMode_);
    }
}

// Closes the series. The pop-up and the bottom bar take their amounts first, and only then are the
// mode, the total and the spin win reset for the next series.
void GameMainLayer::showFreeSpinOver(float) {
    DataCenter& data = *DataCenter::shared();
    data.popupOpen = true;
    if (LevelBgLayer* bg = levelBg()) {
        addPopup(YouWon::create(bg, data.lastFeatureWin, YouWon::kFreeSpins));
        if (FreeSpinBanner* banner = bg->getFreeSpinBanner()) {
            banner->finish();
        }
    }
    if (GameSceneBottomUI* bottom = bottomBar()) {
        bottom->setLastWinValue0(freeSpinTotal_);
    }
    freeSpinMode_ = false;
    freeSpinTotal_ = 0;
    spinWin_ = 0;
}

// Covers one reel, counted from 0, with Wild symbols. The overlays are extra children on top of
// the drawn cells, which stay underneath, so removing them brings the result back into view. With
// bigWildMode_ a single tall symbol is used, otherwise one animated symbol for each row.
void GameMainLayer::addBigWildEffect1(int reel) {
    AudioManager::getInstance()->PlaySoundEffect(kBigWildSound);
    eng::Node* node = reelNodes_[reel];
    const auto placeAt = [&](SymbolSpriteUnit* overlay, int index, int tag) {
        if (!overlay) {
            return;
        }
        if (eng::Node* cell = node->getChildByTag(index)) {
            overlay->setPosition(cell->getPosition());
        }
        node->addChild(overlay, kBigWildZ, tag);
    };
    // The tag of the reel's last row: with three rows, reel 2 gives 2 * 3 + 3 = 9, and the loop
    // below walks back through 9, 8 and 7.
    const int bottom = reel * rowCount_ + rowCount_;
    if (bigWildMode_) {
        placeAt(SymbolSpriteUnit::create("Big_Wild"), bottom, kBigWildTag);
        return;
    }
    for (int row = 0; row < rowCount_; ++row) {
        SymbolSpriteUnit* wild = SymbolSpriteUnit::create("Wild");
        if (wild) {
            wild->runAnimation(kWinTimeline);
        }
        placeAt(wild, bottom - row, kBigWildTag + row);
    }
}

// Goes over every reel because the one carrying the Wild is not remembered. The number of tags
// depends on bigWildMode_ just as in addBigWildEffect1, so the two must agree on it.
void GameMainLayer::removeBigWildEffect1() {
    const int overlays = bigWildMode_ ? 1 : rowCount_;
    for (eng::Node* reel : reelNodes_) {
        for (int i = 0; i < overlays; ++i) {
            reel->removeChildByTag(kBigWildTag + i);
        }
    }
}

// --- Showing line wins --------------------------------------------------------------------------

void GameMainLayer::showWin(const LineResult& result) {
    // The display runs from a delayed action and may come due when the next spin is already
    // turning; it must not put frames on moving reels.
    if (DataCenter::shared()->reelMotionState == DataCenter::kReelsMoving) {
        return;
    }
    for (int reel = 0; reel < kReels; ++reel) {
        forEachResultCell(reel, [](SymbolSpriteUnit& cell, int) { cell.runAnimation(kIdleTimeline); });
    }
    removeCurrentLineArt();
    if (eng::Node* batch = lineBatchFor(result.lineNumber)) {
        if (eng::Node* art = makeLineArt(result.lineNumber)) {
            batch->addChild(art, kCurrentLineZ, kCurrentLineTag);
        }
    }
    for (int reel = 0; reel < kReels; ++reel) {
        eng::Node* node = reelNodes_[reel];
        // Each reel drops back to its normal order first and is raised again only if it holds a
        // cell of the run, so the reels of the previous line do not stay in front.
        reelWindow_->reorderChild(node, kReelZ);
        forEachResultCell(reel, [&](SymbolSpriteUnit& cell, int index) {
            cell.removeWinFrame();
            if (isRunCell(result, index)) {
                cell.addWinFrame();
                cell.runAnimation(kWinTimeline);
                reelWindow_->reorderChild(node, kWinReelZ);
            }
        });
    }
    animateBigWild();
}

// The counterpart of showWin for lines shown together, in free spins and auto spin. It does not
// reset the other cells, since that would undo the lines displayed at the same moment.
void GameMainLayer::showFreeSpinWin(const LineResult& result) {
    if (DataCenter::shared()->reelMotionState == DataCenter::kReelsMoving) {
        return;
    }
    removeCurrentLineArt();
    eng::Node* batch = lineBatchFor(result.lineNumber);
    // Each line has its own tag here, so the art of several lines can stand side by side;
    // removeLines clears the whole range.
    const int artTag = kFreeSpinLineTag + result.lineNumber;
    for (int reel = 0; reel < kReels; ++reel) {
        eng::Node* node = reelNodes_[reel];
        forEachResultCell(reel, [&](SymbolSpriteUnit& cell, int index) {
            if (!isRunCell(result, index)) {
                return;
            }
            reelWindow_->reorderChild(node, kWinReelZ);
            // A cell on two winning lines keeps one frame, so one removal clears it.
            if (!freeSpinMode_ && !cell.getChildByTag(SymbolSpriteUnit::kWinFrameTag)) {
                cell.addWinFrame();
            }
            // Reached for each cell of the run, but the art is added just once: after the first
            // cell the tag is found. A line without a batch still gets its symbols animated.
            if (batch && !batch->getChildByTag(artTag)) {
                if (eng::Node* art = makeLineArt(result.lineNumber)) {
                    batch->addChild(art, kCurrentLineZ, artTag);
                }
            }
            cell.runAnimation(kWinTimeline);
        });
    }
    animateBigWild();
}

void GameMainLayer::animateBigWild() {
    for (eng::Node* node : reelNodes_) {
        for (int i = 0; i < (bigWildMode_ ? 1 : rowCount_); ++i) {
            if (auto* overlay = node->getChildByTag<SymbolSpriteUnit>(kBigWildTag + i)) {
                overlay->runAnimation(kWinTimeline);
            }
        }
    }
}

// Plays the paying lines one after another and then schedules itself again. Three lines show at
// 1.0, 3.5 and 6.0 s, and the next round begins at 8.5 s. In free spins it plays a single round,
// and with no paying line it does not repeat.
void GameMainLayer::showWinAnimation(float) {
    const LineResults& results = outcome_.lines;
    // Has to run before lineDisplayCount_ is overwritten, because it stops the old displays by the
    // old count.
    defaultState();
    int k = 0;
    float delay = kWinCycleFirst;
    for (const LineResult& result : results) {
        if (Awards::getAward(symbols_->name(result.symbol), result.runLength) <= 0) {
            continue;
        }
        scheduleLineDisplay(k++, delay, eng::CallFunc::create([this, result] { showWin(result); }));
        delay += kLineStep;
    }
    lineDisplayCount_ = k;
    // The cycle starts again once the last line has had its turn.
    if (!freeSpinMode_ && k > 0) {
        scheduleOnce(&GameMainLayer::showWinAnimation, delay);
    }
}

// Returns the reels to rest: pending line displays are stopped, the single line's art is removed,
// and every symbol goes idle and loses its frame. Art added by showFreeSpinWin has other tags and
// needs removeLines as well.
void GameMainLayer::defaultState() {
    for (int i = 0; i < lineDisplayCount_; ++i) {
        stopActionByTag(kLineDisplayTag + i);
    }
    removeCurrentLineArt();
    for (int reel = 0; reel < kReels; ++reel) {
        reelWindow_->reorderChild(reelNodes_[reel], kReelZ);
        forEachResultCell(reel, [](SymbolSpriteUnit& cell, int) {
            cell.runAnimation(kIdleTimeline);
            cell.removeWinFrame();
        });
    }
}

void GameMainLayer::removeLines() {
    removeCurrentLineArt();
    // Both batches are asked for all 30 tags, which saves working out which batch holds which
    // line; a tag that is not there is simply passed over.
    for (eng::Node* batch : {lineBatch1_, lineBatch2_}) {
        for (int line = 1; line <= kDrawnLines; ++line) {
            batch->removeChildByTag(kFreeSpinLineTag + line);
        }
    }
}

void GameMainLayer::removeCurrentLineArt() {
    lineBatch1_->removeChildByTag(kCurrentLineTag);
    lineBatch2_->removeChildByTag(kCurrentLineTag);
}

eng::Node* GameMainLayer::lineBatchFor(int lineNumber) const {
    if (lineNumber < 1 || lineNumber > kDrawnLines) {
        return nullptr;
    }
    return lineNumber <= kLinesPerBatch ? lineBatch1_ : lineBatch2_;
}

std::string GameMainLayer::lineArtFrame(int lineNumber) const {
    char name[32];
    std::snprintf(name, sizeof name, kLineArtFormat, lineNumber);
    return name;
}

eng::Node* GameMainLayer::makeLineArt(int lineNumber) const {
    eng::SpriteFrame* frame =
        eng::SpriteFrameCache::getInstance().getSpriteFrameByName(lineArtFrame(lineNumber));
    if (!frame) {
        return nullptr; // the line sheets could not be loaded (logged when they were asked for)
    }
    eng::Sprite* art = eng::Sprite::createWithSpriteFrame(frame);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const LinePoint at = LinesPosition::getLinePosition(lineNumber, win.width, win.height);
    art->setPosition(at.x, at.y);
    // Stretched sideways only, to span the reels plus 12 units: with a reel width of 588 and art
    // 300 wide the factor is 600 / 300 = 2.
    art->setScaleX((cfg::getReelWidth() + kLineArtExtraWidth) / art->getContentSize().width);
    return art;
}

// --- Bonus game ---------------------------------------------------------------------------------

void GameMainLayer::showBonusGameEffect(float) {
    DataCenter::shared()->popupOpen = true;
    if (LevelBgLayer* bg = levelBg()) {
        addPopup(BonusGame::create(bg));
    }
    defaultState();
    scheduleOnce(&GameMainLayer::miniGameShow, kBonusGameDelay);
}

void GameMainLayer::miniGameShow(float) {
    const int r = cfg::MyRandomIntegerBetween(0, 9);
    const std::int64_t bet = Bet::getBetValue(DataCenter::shared()->getBet());
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::Node* game = nullptr;
    // A draw up to 4 opens the chest game, 5 to 7 the card game and anything higher the third one.
    // The cast gives both branches of the inner choice a common pointer type. The first two are
    // centred in the visible area, while the third is anchored at its corner and placed at the
    // origin.
    if (r <= 7) {
        game = r <= 4 ? static_cast<eng::Node*>(ChestGameLayer::create(bet)) : CardGameLayer::create(bet);
        if (game) {
            game->setAnchorPoint({0.5f, 0.5f});
            game->setPosition(visible.width / 2, visible.height / 2);
        }
    } else if ((game = MultipRotaryLayer::createLayer(false))) {
        game->setAnchorPoint({0, 0});
        game->setPosition(0, 0);
    }
    LevelBgLayer* bg = levelBg();
    if (game && bg) {
        bg->addChild(game, kBonusGameZ, kBonusGameTag);
        return;
    }
    // A game whose artwork cannot be read ends the bonus at once, rather than leave the reels locked.
    eng::logWarning(kLogTag, "the bonus game could not be opened");
    miniGameClose();
    // showBonusGameEffect marked a pop-up as open, so the mark is taken back when no game follows.
    DataCenter::shared()->popupOpen = false;
}

// Unlocks the reels directly: setCanSpin may have fired during the bonus and been turned away, and
// it does not come again by itself.
void GameMainLayer::miniGameClose() {
    canSpin_ = true;
    bonusPending_ = false;
}

// The amount comes from lastFeatureWin, so the bonus game's win has to be stored there before this
// is called.
void GameMainLayer::showBonusGameOver() {
    DataCenter& data = *DataCenter::shared();
    data.popupOpen = true;
    if (LevelBgLayer* bg = levelBg()) {
        addPopup(YouWon::create(bg, data.lastFeatureWin, YouWon::kBonusGame));
    }
}

// --- Pop-ups ------------------------------------------------------------------------------------

void GameMainLayer::showFiveOfKind(float) {
    DataCenter::shared()->popupOpen = true;
    if (LevelBgLayer* bg = levelBg()) {
        addPopup(FiveOfKindLayer::create(bg));
    }
}

void GameMainLayer::showBigWinLayer(float) {
    DataCenter::shared()->popupOpen = true;
    if (LevelBgLayer* bg = levelBg()) {
        addPopup(MegaWin::create(bg));
    }
}

void GameMainLayer::showFreeSpinNum() {
    DataCenter& data = *DataCenter::shared();
    data.popupOpen = true;
    if (LevelBgLayer* bg = levelBg()) {
        addPopup(FreeSpinNum::create(bg, data.freeSpinCount));
    }
}
