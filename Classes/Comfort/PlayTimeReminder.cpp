/*
 * Once a second a scheduled check adds new wallet journal entries to a running net, then opens the
 * reminder panel if the chosen interval has passed and the screen is calm. start() resets the
 * clock, the journal position and the net together, so that all three describe the same session; a
 * break taken on the panel calls it again. A reminder that falls due on a busy screen stays due,
 * and a later check shows it.
 */
#include "Classes/Comfort/PlayTimeReminder.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Comfort/PlayTimeReminderLayer.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Game/GameMainLayer.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/script/SceneQuery.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr char kCheckKey[] = "play_time_check";
constexpr int kPopupZ = 10000; // over every screen's own pop-ups
constexpr std::string_view kPurchase = "purchase";

double now() {
    return eng::Director::getInstance()->getTotalTime();
}

} // namespace

PlayTimeReminder::~PlayTimeReminder() {
    // The scheduled callback holds a bare pointer to this object, so it must be unscheduled before
    // the object goes.
    stop();
}

void PlayTimeReminder::start() {
    sessionStart_ = now();
    lastReminder_ = 0;
    journalSeen_ = DataCenter::shared()->wallet().lastEntryNumber();
    net_ = 0;
    // A restart keeps the timer that already runs; only the session's figures begin again.
    if (!running_) {
        running_ = true;
        eng::Director::getInstance()->getScheduler()->schedule(
            [this](float dt) { check(dt); }, this, kCheckKey, kCheckSeconds, eng::kRepeatForever, 0, false);
    }
}

void PlayTimeReminder::stop() {
    if (running_) {
        running_ = false;
        eng::Director::getInstance()->getScheduler()->unschedule(kCheckKey, this);
    }
}

double PlayTimeReminder::getSessionSeconds() const {
    return now() - sessionStart_;
}

std::int64_t PlayTimeReminder::getSessionNet() {
    readJournal();
    return net_;
}

void PlayTimeReminder::readJournal() {
    const Wallet& wallet = DataCenter::shared()->wallet();
    const std::int64_t last = wallet.lastEntryNumber();
    // With 40 as the last number seen and 43 the newest, the three latest entries are asked for.
    const auto count = static_cast<int>(std::min<std::int64_t>(last - journalSeen_, Wallet::kJournalLength));
    if (count <= 0) {
        return;
    }
    for (const JournalEntry& entry : wallet.recent(count, false)) {
        if (entry.number > journalSeen_ && !std::string_view(entry.what).starts_with(kPurchase)) {
            net_ += entry.coins;
        }
    }
    journalSeen_ = last;
}

bool PlayTimeReminder::isScreenCalm() {
    const eng::Director& director = *eng::Director::getInstance();
    eng::Scene* scene = director.isInTransition() ? nullptr : director.getRunningScene();
    const DataCenter& data = *DataCenter::shared();
    if (!scene || data.popupOpen || eng::findShownNode(*scene, "LoadingLayer")) {
        return false;
    }
    const GameMainLayer* machine = GameMainLayer::Instance();
    if (!machine || !machine->isRunning()) {
        return true; // the lobby
    }
    return machine->hasLanded() && machine->isCanSpin() && !machine->isFreeSpinMode() &&
           !machine->isBonusPending() && data.reelMotionState == DataCenter::kReelsStopped &&
           data.freeSpinCount <= 0 && data.rewardSpinCount <= 0;
}

void PlayTimeReminder::check(float) {
    // Read before the early return, so the net keeps up even while reminders are turned off or the
    // screen is busy.
    readJournal();
    const int minutes = ComfortSettings::load().reminderMinutes;
    const double session = getSessionSeconds();
    // At 30 minutes the first reminder is due at 1800 seconds. If play holds it back until 1815,
    // the next is due at 3615, since the interval counts from the reminder shown.
    if (minutes <= 0 || session < lastReminder_ + minutes * 60.0 || !isScreenCalm()) {
        return;
    }
    lastReminder_ = session;
    // The panel's callback holds a counted reference, so the reminder outlives a panel that is
    // still open.
    PlayTimeReminderLayer* layer = PlayTimeReminderLayer::create(
        session, net_, [self = eng::RefPtr<PlayTimeReminder>(this)] { self->start(); });
    if (layer) {
        eng::Director::getInstance()->getRunningScene()->addChild(layer, kPopupZ);
    }
}
