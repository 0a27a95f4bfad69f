// GameLightCherryLayer: the special stage on screen, from the result that starts it to the win layer.
//
// Timings, from the result that starts the stage: the overlay at 0.5 s, the intro at 1.0 s for 2.5 s,
// the first reward spin 1.5 s later; after each reward-spin result the overlay is redrawn at 0.2 s and
// the next reward spin starts at 2.0 s. With no reward spin left the collection starts 1.0 s after the
// result (2.0 s when all 15 cells are linked) and takes a cell every 1.5 s from 0.5 s; the win layer
// follows 1.0 s after the last cell and stays 4.0 s. Reward spins keep this timing in free spins too:
// the free-spin driver stands still from the start of the stage to its end.

#include "Classes/LightCherry/GameLightCherryLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Not "Socre_LightCherry_Special_2": that is the symbol cell of "Special_2".
constexpr char kIntroLayout[] = "Socre_LightCherry_Special_Intro";
constexpr char kWinLayout[] = "Socre_LightCherry_WinLayer";
constexpr char kStageMusic[] = "music_lightcherry_link_bg";
constexpr char kIntroMusic[] = "music_lightcherry_link_frame";
constexpr char kCountThreeSound[] = "music_lightcherry_link_count_3";
constexpr char kBoomSound[] = "music_lightcherry_boom";
constexpr char kOverWinSound[] = "music_lightcherry_link_over_win";
constexpr char kSpinSound[] = "spin";

constexpr int kRows = 3;
constexpr float kCellHeight = 152;
constexpr float kColumnPitch = 204;
constexpr float kOverlayWidth = 1024;
constexpr float kOverlayHeight = 456;
constexpr eng::Vec2 kOverlayPosition{-512, -222};
constexpr std::uint8_t kOverlayOpacity = 150;
constexpr int kPieceZ = 10;
constexpr int kWinTimeline = 1;
constexpr int kCoinKinds = 3;

// Seconds.
constexpr float kFirstBorder = 0.5f;
constexpr float kIntroDelay = 1.0f;
constexpr float kIntroSeconds = 2.5f;
constexpr float kFirstRewardSpin = 1.5f;
constexpr float kBorderRedraw = 0.2f;
constexpr float kNextRewardSpin = 2.0f;
constexpr float kCollectAfterLast = 1.0f;
constexpr float kCollectFullBoard = 2.0f;
constexpr float kCellStep = 1.5f;
constexpr float kFirstCell = 0.5f;
constexpr float kFinishAfterLast = 1.0f;
// One step after the last cell of a full board: with 15 cells the last is collected at 14 x 1.5 +
// 0.5 = 21.5 s, and the bonus follows at 23.0 s.
constexpr float kFullBoardShown = 23.0f;
constexpr int kFullBoardCount = 17; // the collection's end counts as 17 cells when the bonus is shown
constexpr float kWinLayerSeconds = 4.0f;
constexpr float kFreeSpinRestart = 3.2f;
constexpr float kFreeSpinInterval = 0.5f;
constexpr float kSeriesOverDelay = 0.5f;
constexpr float kPlayReelsDelay = 0.05f;
constexpr float kAutoSpinAfterStage = 1.0f;

eng::Vec2 cellPosition(int reel, int row) {
    // Rows count from the top while y grows upwards, so row 0 of reel 0 is centred at (105, 380)
    // and row 2 of reel 4 at (921, 76), measured from the overlay's lower left corner.
    return {(static_cast<float>(reel) + 0.5f) * kColumnPitch + 3,
            kOverlayHeight - (static_cast<float>(row) + 0.5f) * kCellHeight};
}

void playTimeline(eng::Node* node, const char* name) {
    // A null node or a layout without timelines is passed over, so a missing counter never stops
    // the stage.
    if (eng::TimelinePlayer* player = node ? eng::TimelinePlayer::of(node) : nullptr) {
        player->play(name);
    }
}

} // namespace

// --- Start ----------------------------------------------------------------------------------------

bool GameLightCherryLayer::checkJackpotState() {
    if (stage_.active()) {
        stage_.advance(grid_);
        // beforeSpin took one spin before the reels moved, so a full count here means that advance
        // has restored it. Without growth the counter already shows the right number.
        if (stage_.rewardSpinsLeft() == LinkedStage::kRewardSpins) {
            updateRewardSpinNum(); // the group grew: three reward spins again
        }
        scheduleOnce(&GameLightCherryLayer::drawSpecialBorder, kBorderRedraw);
        // Exactly one next step is scheduled for a result. An empty count is tested first;
        // readyToCollect then catches a board that filled with spins still left, which gets the
        // longer pause.
        if (stage_.rewardSpinsLeft() <= 0) {
            scheduleCollection(kCollectAfterLast);
        } else if (stage_.readyToCollect()) {
            scheduleCollection(kCollectFullBoard);
        } else {
            scheduleOnce(&GameLightCherryLayer::rewardSpin, kNextRewardSpin);
        }
        return true;
    }
    // The order matters: start is tried only for a result the rules gave a stage, since it changes
    // stage_. Other results return false and go on to the base's handling.
    if (!outcome_.stage || !stage_.start(grid_)) {
        return false;
    }
    // The later steps read the grids, jackpots and pay from this copy, which stays set until
    // endSpecialStage. The three fields below are reset with it so that nothing carries over from
    // the previous stage.
    stageOutcome_ = outcome_.stage;
    nextRewardGrid_ = 0;
    collected_ = 0;
    collecting_ = false;
    stageFlag_ = true;
    canSpin_ = false;
    AudioManager& audio = *AudioManager::getInstance();
    audio.StopBackgroundMusic();
    audio.PlayBackgroundMusic(kStageMusic);
    if (freeSpinMode_) {
        // endSpecialStage schedules freespinSchedule again if free spins are left; until then
        // reward spins alone move the reels.
        stopFreeSpinDriver();
        defaultState();
    }
    scheduleOnce(&GameLightCherryLayer::drawSpecialBorder, kFirstBorder);
    scheduleOnce(&GameLightCherryLayer::startSpecialStage, kIntroDelay);
    return true;
}

void GameLightCherryLayer::startSpecialStage(float) {
    showMiddleBar(0);
    if (GameSceneBottomUI* bottom = bottomBar()) {
        bottom->setLastWinValue(0, false);
    }
    AudioManager::getInstance()->PlaySoundEffect(kIntroMusic);
    LevelBgLayer* bg = levelBg();
    // A missing layout or background costs only the picture: the next step is scheduled outside
    // this block, so the stage still goes on.
    if (eng::Node* intro = SymbolSpriteUnit::LayoutAnimationsLoader(kIntroLayout); intro && bg) {
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        intro->setPosition(win.width / 2, win.height / 2);
        intro->setScale(0.8f);
        bg->addChild(intro, kStageLayoutZ, kStageLayoutTag);
    }
    scheduleOnce(&GameLightCherryLayer::nextSpecialStage, kIntroSeconds);
}

void GameLightCherryLayer::nextSpecialStage(float) {
    if (LevelBgLayer* bg = levelBg()) {
        // The win layer later uses the same tag, so the intro has to be gone before
        // finishSpecialStage adds it.
        bg->removeChildByTag(kStageLayoutTag);
    }
    if (stage_.readyToCollect()) {
        scheduleCollection(kCollectFullBoard); // the trigger itself filled the board
        return;
    }
    scheduleOnce(&GameLightCherryLayer::rewardSpin, kFirstRewardSpin);
}

// --- Reward spins ---------------------------------------------------------------------------------

void GameLightCherryLayer::beforeSpin(float) {
    if (stage_.active()) {
        stage_.takeRewardSpin();
        updateRewardSpinNum();
    }
}

void GameLightCherryLayer::rewardSpin(float) {
    // With no grid left to show, nothing is started, which also keeps the index below within
    // bounds.
    if (!stage_.active() || !stageOutcome_ || nextRewardGrid_ >= stageOutcome_->rewardGrids.size()) {
        return;
    }
    // Taken before the reels move, so the counter drops as the spin starts and checkJackpotState
    // can tell a restored count from an untouched one.
    beforeSpin(0);
    // The spin was decided with the stage: the reels only show it. It costs nothing and uses up no free spin.
    grid_ = stageOutcome_->rewardGrids[nextRewardGrid_++];
    anticipationReel_ = 0;
    landed_ = false;
    AudioManager::getInstance()->PlaySoundEffect(kSpinSound);
    defaultState();
    removeLines();
    // The result comes back through onAnimation to checkJackpotState, which schedules either the
    // next reward spin or the collection; that closes the loop.
    scheduleOnce(&GameLightCherryLayer::playReels, kPlayReelsDelay);
}

void GameLightCherryLayer::updateRewardSpinNum() {
    // A full board can be collected with spins still left. collecting_ makes the counter end at 0
    // even then, so the next stage starts its animation from 0.
    const int left = collecting_ ? 0 : stage_.rewardSpinsLeft();
    if (left == LinkedStage::kRewardSpins) {
        AudioManager::getInstance()->PlaySoundEffect(kCountThreeSound);
    }
    // Stored before the notification below goes out, so that a receiver reading it finds the new
    // count.
    DataCenter::shared()->rewardSpinCount = left;
    if (rewardCounter_ && left != shownRewardCount_) {
        // Room for two 32-bit numbers of up to 11 characters, the underscore and the closing zero:
        // 11 + 1 + 11 + 1 = 24.
        char name[24];
        // The timeline is named after the step: going from 3 to 2 plays "3_2", and a group that
        // grows on the last spin plays "0_3". An unchanged count plays nothing.
        std::snprintf(name, sizeof name, "%d_%d", shownRewardCount_, left);
        playTimeline(rewardCounter_, name);
        shownRewardCount_ = left;
    }
    notify::post(notify::kShowRewardSpin);
}

void GameLightCherryLayer::showMiddleBar(float) {
    if (middleBarNode_) {
        middleBarNode_->setVisible(true);
    }
    updateRewardSpinNum();
}

void GameLightCherryLayer::hideMiddleBar(float) {
    if (middleBarNode_) {
        middleBarNode_->setVisible(false);
    }
    updateRewardSpinNum();
}

// --- The overlay ----------------------------------------------------------------------------------

void GameLightCherryLayer::drawSpecialBorder(float) {
    // The overlay is built once and reused by the later redraws. Backgrounds and borders are
    // replaced each time, but held symbols stay, so their plates can change in place.
    eng::Node* overlay = getStageOverlay();
    if (!overlay && stageParent_) {
        // The shade is the overlay's first child, not its parent: a parent's colour tints its children.
        overlay = eng::Node::create();
        overlay->setContentSize({kOverlayWidth, kOverlayHeight});
        overlay->setPosition(kOverlayPosition);
        overlay->addChild(eng::LayerColor::create({0, 0, 0, kOverlayOpacity}, kOverlayWidth, kOverlayHeight),
                          -1);
        stageParent_->addChild(overlay, 0, kOverlayTag);
    }
    if (!overlay) {
        return;
    }
    for (int reel = 0; reel < kReels; ++reel) {
        drawReelBackground(overlay, reel);
        for (int row = 0; row < kRows; ++row) {
            drawCellBorders(overlay, reel, row);
            drawHeldSymbol(overlay, reel, row);
        }
    }
}

void GameLightCherryLayer::drawReelBackground(eng::Node* overlay, int reel) {
    // Reel 0 uses tags 101 to 104 and reel 4 uses 141 to 144, one for each piece. They keep clear
    // of the full-board symbol at 100, the held symbols from 200 and the borders from 1000. All
    // four are removed first because the group may have changed shape.
    const int base = reel * 10 + 101;
    for (int tag = base; tag < base + 4; ++tag) {
        overlay->removeChildByTag(tag);
    }
    const auto valued = [&](int row) { return stage_.cell(reel * kRows + row).pays(); };
    const bool top = valued(0), middle = valued(1), bottom = valued(2);
    int piece = 0; // 1, 2 or 3 cells tall; 4 the top and bottom without the middle
    float y = 0.5f;
    // All three cells are tested before the pairs, since a full reel would also pass the
    // top-and-bottom test. y is the centre of the lowest cell covered, in cells from the overlay's
    // bottom: top and middle give 1.5, which is 228 points.
    if (top && middle && bottom) {
        piece = 3;
    } else if (top && bottom) {
        piece = 4;
    } else if (top && middle) {
        piece = 2, y = 1.5f;
    } else if (middle && bottom) {
        piece = 2;
    } else if (top || middle || bottom) {
        piece = 1, y = top ? 2.5f : middle ? 1.5f : 0.5f;
    }
    if (piece == 0) {
        return;
    }
    if (eng::Node* background = createSpecialSymbolBg(piece == 1 ? 1 : piece)) {
        background->setPosition(cellPosition(reel, 0).x, y * kCellHeight);
        const int tag = piece == 4 ? base + 3 : base + piece - 1;
        overlay->addChild(background, kPieceZ, tag);
    }
}

void GameLightCherryLayer::drawCellBorders(eng::Node* overlay, int reel, int row) {
    // Ten tags are set aside for each cell and four are used, one a side: reel 2, row 1 has 1210
    // to 1213.
    const int t = 1000 + reel * 100 + row * 10;
    for (int tag = t; tag < t + 4; ++tag) {
        overlay->removeChildByTag(tag);
    }
    const auto valued = [&](int r, int k) {
        // The range tests must come before the lookup. Row 3 of reel 0 would otherwise read cell
        // 3, the top cell of reel 1, and hide a border. Positions off the board count as outside
        // the group, so cells at the edge are closed there.
        return r >= 0 && r < kReels && k >= 0 && k < kRows && stage_.cell(r * kRows + k).pays();
    };
    if (!valued(reel, row)) {
        return;
    }
    // Left, up, right, down: a side gets a border where the group ends.
    const std::array<bool, 4> open{!valued(reel - 1, row), !valued(reel, row - 1), !valued(reel + 1, row),
                                   !valued(reel, row + 1)};
    const std::array<int, 4> sides{0, 1, 2, 3};
    for (int side : sides) {
        if (!open[static_cast<std::size_t>(side)]) {
            continue;
        }
        if (eng::Node* border = createSpecialBorder(side == 0 ? 4 : side)) {
            border->setPosition(cellPosition(reel, row));
            overlay->addChild(border, kPieceZ, t + side);
        }
    }
}

void GameLightCherryLayer::drawHeldSymbol(eng::Node* overlay, int reel, int row) {
    const int cell = reel * kRows + row;
    const HeldCell& held = stage_.cell(cell);
    // Symbols are drawn for held cells, while backgrounds and borders go by pays(), so a held cell
    // that does not pay appears without a frame.
    if (!held.held()) {
        return;
    }
    const int tag = kHeldSymbolTag + cell;
    auto* symbol = dynamic_cast<SymbolSpriteUnit*>(overlay->getChildByTag(tag));
    if (!symbol) {
        // Coin kinds get a plate with their current value; other kinds are drawn from their symbol
        // name and have no plate. If creation fails the cell is not marked as drawn, and the next
        // redraw tries again.
        symbol = held.kind <= kCoinKinds
                     ? createBetSymbol(held.value)
                     : SymbolSpriteUnit::create(rules_.symbols->name(held.symbol).c_str());
        if (!symbol) {
            return;
        }
        symbol->setPosition(cellPosition(reel, row));
        overlay->addChild(symbol, row + 11, tag);
    } else if (held.fresh) {
        changeValueBetSymbol(symbol, held.value);
    }
    symbol->runAnimation("jump2");
    // Comes last because held refers into stage_, and its fresh flag has to be read before the
    // cell is marked.
    stage_.markDrawn(cell);
}

// --- Collection -----------------------------------------------------------------------------------

void GameLightCherryLayer::scheduleCollection(float delay) {
    // The stage enters its collection at once; the delay holds back only what is shown.
    stage_.beginCollection();
    scheduleOnce(&GameLightCherryLayer::collectSpecialStage, delay);
}

void GameLightCherryLayer::collectSpecialStage(float) {
    eng::Node* overlay = getStageOverlay();
    if (overlay) {
        for (int cell = 0; cell < LinkedStage::kCells; ++cell) {
            if (auto* symbol =
                    dynamic_cast<SymbolSpriteUnit*>(overlay->getChildByTag(kHeldSymbolTag + cell))) {
                symbol->runAnimation("jump");
            }
        }
    }
    AudioManager::getInstance()->StopBackgroundMusic();
    DataCenter::shared()->lastFeatureWin = 0;
    collecting_ = true;
    collected_ = 0;
    const std::int64_t bet = Bet::getBetValue(DataCenter::shared()->getBet());
    // stageOutcome_ must be set here. checkJackpotState fills it before it schedules anything, and
    // it is cleared only in endSpecialStage, after the collection.
    const JackpotMeters& jackpots = stageOutcome_->jackpots;
    int count = 0;
    for (int cell : stage_.collectionOrder()) {
        const std::int64_t amount = stage_.amountOf(cell, bet, jackpots);
        // Each cell has its own key, so the timers exist side by side instead of sharing one. They
        // fire at 0.5 s, 2.0 s, 3.5 s and so on, with the amount already worked out and captured
        // by value.
        scheduleOnce([this, cell, amount](float) { collectCell(cell, amount); },
                     "collect" + std::to_string(cell), static_cast<float>(count) * kCellStep + kFirstCell);
        ++count;
    }
    if (stage_.fullBoard()) {
        showFullBoardBonus(stage_.amountOf(LinkedStage::kCells - 1, bet, jackpots));
        // Replaces the number of cells so that the finish waits for the bonus: 17 x 1.5 + 1.0 =
        // 26.5 s, against the bonus at 23.0 s. Without a full board, five cells finish at 8.5 s,
        // the last having been collected at 6.5 s.
        count = kFullBoardCount;
    }
    scheduleOnce(&GameLightCherryLayer::finishSpecialStage,
                 static_cast<float>(count) * kCellStep + kFinishAfterLast);
}

void GameLightCherryLayer::collectCell(int cell, std::int64_t amount) {
    AudioManager::getInstance()->PlaySoundEffect(kBoomSound);
    if (eng::Node* overlay = getStageOverlay()) {
        if (auto* symbol = dynamic_cast<SymbolSpriteUnit*>(overlay->getChildByTag(kHeldSymbolTag + cell))) {
            symbol->runAnimation(kWinTimeline);
        }
    }
    // Counts even when the overlay or the symbol is missing. This running sum is for display; the
    // total comes from stageOutcome_ in finishSpecialStage.
    collected_ += amount;
    DataCenter::shared()->lastFeatureWin = collected_;
    if (GameSceneBottomUI* bottom = bottomBar()) {
        bottom->setLastWinValue0(collected_);
    }
}

void GameLightCherryLayer::showFullBoardBonus(std::int64_t amount) {
    eng::Node* overlay = getStageOverlay();
    SymbolSpriteUnit* grand = SymbolSpriteUnit::create("Special_Jackpot_Grand");
    if (overlay && grand) {
        // The centre of the 1024 x 456 overlay. The symbol is added hidden and waits there until
        // the bonus is counted.
        grand->setPosition(512, 228);
        grand->setScale(0.5f);
        grand->setVisible(false);
        overlay->addChild(grand, 20, kFullBoardTag);
    }
    scheduleOnce(
        [this, amount](float) {
            // Looked up again by tag rather than captured, because the overlay may be gone when
            // the timer fires 23 s later. The amount is counted either way.
            if (eng::Node* symbol =
                    getStageOverlay() ? getStageOverlay()->getChildByTag(kFullBoardTag) : nullptr) {
                symbol->setVisible(true);
                symbol->runAction(eng::Sequence::create(
                    {eng::ScaleTo::create(0.5f, 1.25f), eng::DelayTime::create(0.5f), eng::Hide::create()}));
                if (auto* cell = dynamic_cast<SymbolSpriteUnit*>(symbol)) {
                    cell->runAnimation(kWinTimeline);
                }
            }
            // kCells is one past the last cell, so no held symbol matches its tag and collectCell
            // just plays the sound and adds the amount.
            collectCell(LinkedStage::kCells, amount);
        },
        "fullBoard", kFullBoardShown);
}

// --- The end --------------------------------------------------------------------------------------

void GameLightCherryLayer::finishSpecialStage(float) {
    // collecting_ is still true here, so hiding the bar also brings the counter to 0.
    hideMiddleBar(0);
    AudioManager::getInstance()->PlaySoundEffect(kOverWinSound);
    DataCenter& data = *DataCenter::shared();
    const std::int64_t pay = stageOutcome_ ? stageOutcome_->pay : collected_;
    // In free spins nothing is presented yet: endSpecialStage adds the pay to the series' total
    // instead.
    if (!freeSpinMode_) {
        // Paid with the spin that started the stage; the bar counts it in now.
        data.lastSpinWin = pay;
        presentWin(pay);
    }
    if (LevelBgLayer* bg = levelBg()) {
        if (eng::Node* layer = SymbolSpriteUnit::LayoutAnimationsLoader(kWinLayout)) {
            eng::Node* holder = layer->getChildByTag(1);
            // The label lies two levels down, tag 101 inside tag 1. If either is missing the win
            // layer still appears, without the total.
            if (auto* label = holder ? dynamic_cast<eng::Label*>(holder->getChildByTag(101)) : nullptr) {
                label->setString(cfg::formatTo3digitsValue(pay));
            }
            const eng::Size win = eng::Director::getInstance()->getWinSize();
            layer->setPosition(win.width / 2, win.height / 2);
            layer->setScale(0.8f);
            bg->addChild(layer, kStageLayoutZ, kStageLayoutTag);
        }
    }
    if (eng::Node* overlay = getStageOverlay()) {
        for (int cell = 0; cell < LinkedStage::kCells; ++cell) {
            auto* symbol = dynamic_cast<SymbolSpriteUnit*>(overlay->getChildByTag(kHeldSymbolTag + cell));
            if (symbol && stage_.cell(cell).pays()) {
                symbol->runAnimation("jump2");
            }
        }
    }
    scheduleOnce(&GameLightCherryLayer::endSpecialStage, kWinLayerSeconds);
}

void GameLightCherryLayer::endSpecialStage(float) {
    if (LevelBgLayer* bg = levelBg()) {
        bg->removeChildByTag(kStageLayoutTag);
    }
    // Read before stageOutcome_ is reset below; afterwards the decided pay would be gone and the
    // displayed sum would take its place.
    const std::int64_t pay = stageOutcome_ ? stageOutcome_->pay : collected_;
    // The stage has to end before spins are restarted, since processFreeSpin and onButtonClicked
    // do nothing while it is active.
    stage_.finish();
    stageOutcome_.reset();
    // The next updateJackpot tick, at most about 0.1 s away, returns the meters to their live
    // values.
    stageJackpots_.reset();
    collecting_ = false;
    stageFlag_ = false;
    canSpin_ = true;
    DataCenter& data = *DataCenter::shared();
    AudioManager::getInstance()->PlayBackgroundMusic(musicName_);
    if (freeSpinMode_) {
        freeSpinTotal_ += pay;
        data.lastSpinWin = data.lastFeatureWin = freeSpinTotal_;
        if (GameSceneBottomUI* bottom = bottomBar()) {
            bottom->setLastWinValue(freeSpinTotal_, false);
        }
        if (freeSpinsLeft_ > 0) {
            // The first call comes after 3.2 s and the rest every 0.5 s, repeating until the
            // driver is stopped.
            schedule(&GameLightCherryLayer::freespinSchedule, kFreeSpinInterval, eng::kRepeatForever,
                     kFreeSpinRestart);
        } else {
            // The stage came on the series' last free spin: the series ends with it.
            freeSpinMode_ = false;
            scheduleOnce(&GameLightCherryLayer::showFreeSpinOver, kSeriesOverDelay);
        }
        return;
    }
    // Either the next automatic spin is scheduled or the stop is announced, not both.
    if (autoSpin_) {
        scheduleOnce(&GameLightCherryLayer::autoSpin, kAutoSpinAfterStage);
    } else {
        notify::post(notify::kStopSpin);
    }
}
