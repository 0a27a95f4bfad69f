/*
 * Runs a looping row of machine tiles that the player drags, flicks and taps. Entering builds the
 * tiles once, puts the slots back at the saved offset and schedules the per-frame update. The
 * touch handlers set the velocity and drag flags, and update then glides, wraps and recomputes the
 * tap rectangles that the end of a touch is tested against. A tap goes to themeClick, which
 * branches on the download state kept in DataCenter. Downloads report back through two
 * notifications and a per-frame poll, while refresh redraws the tiles from the same record.
 */
#include "Classes/MainMenu/MainMenuSceneScrollLayer.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Download/DownloadResourceClass.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/MainMenu/NormalLevelLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListener.h"
#include "engine/touch/Touch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kClickSound = "sound_slots_click";

DataCenter& record() {
    return *DataCenter::shared();
}

} // namespace

bool MainMenuSceneScrollLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    auto* listener = eng::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<eng::Touch*>& t) { touchesBegan(t); };
    listener->onTouchesMoved = [this](const std::vector<eng::Touch*>& t) { touchesMoved(t); };
    listener->onTouchesEnded = [this](const std::vector<eng::Touch*>& t) { touchesEnded(t); };
    listener->onTouchesCancelled = [this](const std::vector<eng::Touch*>& t) { touchesCancelled(t); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               this);
    windowSize_ = eng::Director::getInstance()->getWinSize();
    velocity_ = 0;
    return true;
}

// Observers and schedules are set up on each entry because onExit drops them, while built_ keeps
// the tiles from being made twice. The scroll is restored after buildTiles because it needs the
// slots, their layout positions and the spacing found there.
void MainMenuSceneScrollLayer::onEnter() {
    Layer::onEnter();
    eng::NotificationCenter& center = eng::NotificationCenter::getInstance();
    center.addObserver(this, &MainMenuSceneScrollLayer::startDownload, notify::kStartLevelDownload);
    center.addObserver(this, &MainMenuSceneScrollLayer::downloadOver, notify::kOneLevelDownloadOver);
    if (!built_) {
        buildTiles();
    }
    scheduleUpdate();
    schedule(&MainMenuSceneScrollLayer::refresh, kRefreshSeconds);
    // Downloads started on an earlier visit still run: their tiles count on from where they are.
    if (!record().getDownVec().empty()) {
        schedule(&MainMenuSceneScrollLayer::updateDownloadStatus);
    }
    restoreScroll();
}

void MainMenuSceneScrollLayer::onExit() {
    eng::NotificationCenter& center = eng::NotificationCenter::getInstance();
    center.removeObserver(this, notify::kCleanLevelDownload);
    center.removeObserver(this, notify::kStartLevelDownload);
    center.removeObserver(this, notify::kOneLevelDownloadOver);
    unscheduleUpdate();
    unschedule(&MainMenuSceneScrollLayer::refresh);
    unschedule(&MainMenuSceneScrollLayer::updateDownloadStatus);
    Layer::onExit();
}

// Hangs the tile of theme i on the slot tagged i + 1, so theme 0 sits in slot 1. A tile that
// cannot be made leaves a null entry, and its slot stays in the row without a tap target. Spacing
// and home position come from the first two slots; if either is missing, both stay 0.
void MainMenuSceneScrollLayer::buildTiles() {
    built_ = true;
    DataCenter& data = record();
    for (int theme = 0; theme < cfg::getThemeCount() && theme < kSlotCount; ++theme) {
        NormalLevelLayer* tile = NormalLevelLayer::create(cfg::getThemeName(theme).c_str());
        if (!tile) {
            continue;
        }
        // Must come before the calls below: its first call makes the ring and percent label, and
        // each call blanks the plate and hides the shade that they turn on again.
        tile->setLevelNum(data.getLevelInfo(theme), data.getLevelUnlock(theme));
        if (data.getLevelDownload(theme) == DataCenter::kDownloaded) {
            tile->showLevelNumBtn();
        } else {
            tile->showDownloadNumBtn();
            // A download started on an earlier visit shows its ring at once, not at the first refresh.
            tile->showDownloadProgress(data.getLevelDownload(theme) == DataCenter::kDownloading);
        }
        tile->setAnchorPoint({0.5f, 0.2f});
        tiles_[static_cast<size_t>(theme)] = tile;
    }
    for (int number = 1; number <= kSlotCount; ++number) {
        eng::Node* slot = getChildByTag(number);
        slots_[static_cast<size_t>(number - 1)] = slot;
        if (!slot) {
            continue;
        }
        // Taken before any scrolling, because restoreScroll adds the saved offset to these
        // positions.
        layoutX_[static_cast<size_t>(number - 1)] = slot->getPositionX();
        if (NormalLevelLayer* tile = tiles_[static_cast<size_t>(number - 1)].get()) {
            slot->addChild(tile, 1, kTileTag);
        }
    }
    if (slots_[0] && slots_[1]) {
        spacing_ = std::fabs(slots_[0]->getPositionX() - slots_[1]->getPositionX());
        homeX_ = layoutX_[0];
    }
}

// Places each slot at its layout position plus the saved offset, folded back into the wrap width.
// With a spacing of 200 the width is 1600, so a slot laid out at 1500 with an offset of 300 would
// land at 1800 and goes to 200. One step is enough while the sum lies within one width of the
// range.
void MainMenuSceneScrollLayer::restoreScroll() {
    const float total = wrapWidth();
    for (int i = 0; i < kSlotCount; ++i) {
        eng::Node* slot = slots_[static_cast<size_t>(i)];
        if (!slot) {
            continue;
        }
        float x = layoutX_[static_cast<size_t>(i)] + g_rSaveOffX;
        if (x > total) {
            x -= total;
        } else if (x < 0) {
            x += total;
        }
        slot->setPositionX(x);
        updateTapRect(i);
    }
}

void MainMenuSceneScrollLayer::updateTapRect(int index) {
    eng::Node* slot = slots_[static_cast<size_t>(index)];
    eng::Node* tile = slot ? slot->getChildByTag(kTileTag) : nullptr;
    if (!tile) {
        // Zero width marks a slot without a tile; touchesEnded skips it.
        tapRects_[static_cast<size_t>(index)] = {};
        return;
    }
    // The tile as it is shown: its anchor is low (a fifth of its height), so a box of its size centred
    // on the slot would leave the machine's name at the top of the poster dead and take taps below it.
    tapRects_[static_cast<size_t>(index)] =
        slot->getNodeToParentTransform().applyToRect(tile->getBoundingBox());
}

// Two straight lines that meet in the middle of the screen. For a width of 1136, x = 284 gives
// 0.7, x = 568 gives 0.8 and x = 852 gives 0.7 again. Nothing is clamped, so slots beyond the
// edges go on shrinking below 0.6.
float MainMenuSceneScrollLayer::getScaleOfMachine(float x) const {
    const double half = windowSize_.width / 2.0;
    const double scale = x < half ? 0.6 + 0.2 * x / half : 0.8 - 0.2 * (x / half - 1);
    return static_cast<float>(scale);
}

void MainMenuSceneScrollLayer::moveScrollMachins(float dx) {
    for (eng::Node* slot : slots_) {
        if (slot) {
            const float x = slot->getPositionX() + dx;
            slot->setPositionX(x);
            slot->setScale(getScaleOfMachine(x));
        }
    }
    // Slot 1 stands for the whole row, since the slots all move by the same dx. Positions past the
    // ends are not folded here; update does that.
    if (slots_[0]) {
        g_rSaveOffX = slots_[0]->getPositionX() - homeX_;
    }
}

// Without a drag the velocity steps towards 0 and is cut to 0 once its size is below 2, or it
// would flip between -1 and 0 at rest. A release at 5 moves the row by 4, 3 and 2, then stops.
// During a drag touchesMoved has already moved the slots, so only the wrap and the tap rectangles
// are left to do.
void MainMenuSceneScrollLayer::update(float /*dt*/) {
    if (!dragging_) {
        velocity_ += velocity_ >= 0 ? -1.0f : 1.0f;
        if (velocity_ > -2 && velocity_ < 2) {
            velocity_ = 0;
        }
        // Runs at zero velocity too, which gives the slots their scale after restoreScroll, as
        // that sets only x.
        moveScrollMachins(velocity_);
    }
    const float total = wrapWidth();
    for (int i = 0; i < kSlotCount; ++i) {
        eng::Node* slot = slots_[static_cast<size_t>(i)];
        if (!slot) {
            continue;
        }
        // Wrapping follows the direction of travel, so a slot resting just past an end is not
        // thrown across while the row stands still. With a width of 1600, a slot at 1610 moving
        // right reappears at 10.
        if (slot->getPositionX() > total && velocity_ > 0) {
            slot->setPositionX(slot->getPositionX() - total);
        }
        if (slot->getPositionX() < 0 && velocity_ < 0) {
            slot->setPositionX(slot->getPositionX() + total);
        }
        updateTapRect(i);
    }
}

void MainMenuSceneScrollLayer::spawnTouchParticle(eng::Vec2 location) {
    if (ComfortSettings::isMotionReduced()) {
        return;
    }
    if (eng::ParticleSystem* particles = eng::ParticleSystem::create(kTouchParticle)) {
        particles->setPosition(convertToNodeSpace(location));
        particles->setAutoRemoveOnFinish(true);
        addChild(particles, kTouchParticleZ, kTouchParticleTag);
    }
}

// A finger set down stops the glide and clears moved_, so touching a gliding row and lifting
// without a drag counts as a tap on the tile found there.
void MainMenuSceneScrollLayer::touchesBegan(const std::vector<eng::Touch*>& touches) {
    if (record().popupOpen) {
        return;
    }
    for (const eng::Touch* touch : touches) {
        previousTouchPosition_ = touch->getLocation();
        velocity_ = 0;
        dragging_ = false;
        moved_ = false;
        spawnTouchParticle(touch->getLocation());
    }
}

void MainMenuSceneScrollLayer::touchesMoved(const std::vector<eng::Touch*>& touches) {
    if (record().popupOpen) {
        return;
    }
    for (const eng::Touch* touch : touches) {
        const float diff = touch->getLocation().x - previousTouchPosition_.x;
        if (std::fabs(diff) > kDragThreshold) {
            dragging_ = true;
            // One event moves the row by a sixth of the spacing at most: with slots 240 apart, a
            // jump of 90 is cut to 40. The rest is dropped, because the previous position below
            // still becomes the finger's real one.
            const float limit = spacing_ / 6;
            velocity_ = std::clamp(diff, -limit, limit);
            moveScrollMachins(velocity_);
            moved_ = true;
        } else {
            // A slow finger does not move the carousel.
            dragging_ = false;
            // moved_ keeps its value here, so a drag that slows down before release ends without a
            // glide and is still not taken for a tap.
            velocity_ = 0;
        }
        // Updated below the threshold as well, so small steps do not add up: five events of 8
        // points each start no drag.
        previousTouchPosition_ = touch->getLocation();
        spawnTouchParticle(touch->getLocation());
    }
}

void MainMenuSceneScrollLayer::touchesEnded(const std::vector<eng::Touch*>& touches) {
    if (record().popupOpen) {
        return;
    }
    for (const eng::Touch* touch : touches) {
        dragging_ = false;
        if (moved_) {
            continue; // the carousel glides on with the last velocity
        }
        const eng::Vec2 point = convertToNodeSpace(touch->getLocation());
        for (int i = 0; i < kSlotCount; ++i) {
            if (tapRects_[static_cast<size_t>(i)].size.width > 0 &&
                tapRects_[static_cast<size_t>(i)].containsPoint(point)) {
                themeClick(i);
                // One touch opens one machine; where rectangles overlap, the lower index wins.
                break;
            }
        }
    }
}

void MainMenuSceneScrollLayer::touchesCancelled(const std::vector<eng::Touch*>& /*touches*/) {
    dragging_ = false;
}

void MainMenuSceneScrollLayer::themeClick(int theme) {
    DataCenter& data = record();
    AudioManager::getInstance()->PlaySoundEffect(kClickSound);
    // Set before the branches because startDownload reads it to find the tapped tile.
    data.selectedThemeIndex = theme;
    switch (data.getLevelDownload(theme)) {
    case DataCenter::kDownloaded:
        // The counterpart of the lock test in NormalLevelLayer: a recorded level of 9 opens a
        // machine that requires 10, since 9 + 1 >= 10, and an unlock in the record overrides the
        // level.
        if (data.getLevelUnlock(theme) || data.getLevel() + 1 >= data.getLevelInfo(theme)) {
            data.setThemeName(cfg::getThemeName(theme));
            LoadingLayer::GotoScene(LoadingLayer::kMachine);
        } else {
            notify::post(notify::kUnlockNewLevel);
        }
        break;
    case DataCenter::kDownloading:
        break;
    default: {
        // Marked first and put back if the download does not start, so the player can tap again. A
        // started one joins the list before the notification goes out, because the handler starts
        // the polling of that list.
        data.setLevelDownload(theme, DataCenter::kDownloading);
        DownloadResourceClass* download = DownloadResourceClass::create();
        if (!download->download(theme)) {
            data.setLevelDownload(theme, DataCenter::kNotDownloaded);
            break;
        }
        data.pushDownVec(download);
        notify::post(notify::kStartLevelDownload);
        break;
    }
    }
}

void MainMenuSceneScrollLayer::startDownload(eng::Ref* /*payload*/) {
    if (NormalLevelLayer* tile = getTile(record().selectedThemeIndex)) {
        tile->showDownloadNumBtn();
        tile->showDownloadProgress(true);
    }
    schedule(&MainMenuSceneScrollLayer::updateDownloadStatus);
}

// Several downloads can run at once, so the end of one stops the polling only when the list is
// empty.
void MainMenuSceneScrollLayer::downloadOver(eng::Ref* /*payload*/) {
    if (record().getDownVec().empty()) {
        unschedule(&MainMenuSceneScrollLayer::updateDownloadStatus);
    }
}

void MainMenuSceneScrollLayer::updateDownloadStatus(float /*dt*/) {
    for (const eng::RefPtr<eng::Ref>& entry : record().getDownVec()) {
        const auto* download = dynamic_cast<const DownloadResourceClass*>(entry.get());
        if (NormalLevelLayer* tile = download ? getTile(download->getThemeIndex()) : nullptr) {
            tile->updateDownloadingStatus(static_cast<float>(download->getPercent()));
        }
    }
}

// setLevelNum resets the plate and the shade, so the download state has to be applied after it.
// Switching the ring off for a downloaded machine also lets its level lock show again.
void MainMenuSceneScrollLayer::refresh(float /*dt*/) {
    DataCenter& data = record();
    for (int theme = 0; theme < kSlotCount; ++theme) {
        NormalLevelLayer* tile = getTile(theme);
        if (!tile) {
            continue;
        }
        const int required = data.getLevelInfo(theme);
        const bool unlocked = data.getLevelUnlock(theme);
        tile->setLevelNum(required, unlocked);
        const int state = data.getLevelDownload(theme);
        if (state == DataCenter::kDownloaded) {
            tile->showDownloadProgress(false);
            tile->showLevelNumBtn();
        } else {
            tile->showDownloadNumBtn();
            tile->showDownloadProgress(state == DataCenter::kDownloading);
        }
    }
}

NormalLevelLayer* MainMenuSceneScrollLayer::getTile(int theme) const {
    return theme >= 0 && theme < kSlotCount ? tiles_[static_cast<size_t>(theme)].get() : nullptr;
}

// Numbers count from 1 like the layout tags, while getTile counts themes from 0: getSlot(3) holds
// getTile(2).
eng::Node* MainMenuSceneScrollLayer::getSlot(int number) const {
    return number >= 1 && number <= kSlotCount ? slots_[static_cast<size_t>(number - 1)] : nullptr;
}
