/*
 * Holds the player's saved record and the state of the current run in one shared object, made and
 * loaded at its first use. Loading takes the first-run or the later-run path, then resets the
 * run's state and turns a play that was cut short into a notice. After the first grant, coins and
 * gems change here through settle(), which checks a whole group of entries before it applies one,
 * then saves. Setters of single values write their own key at once, while saveValues() writes the
 * level, experience, piggy bank, times and play in progress together.
 */
#include "Classes/Data/DataCenter.h"

#include "Classes/Data/StoreKeys.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/Exp.h"
#include "Classes/Rules/Globals.h"
#include "engine/core/Log.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

namespace {

constexpr std::int64_t kFirstRunCoins = 100000000;
constexpr std::int64_t kFirstRunGems = 10;
constexpr std::int64_t kFirstRunPiggyCoins = 10000000;
constexpr int kMaxLevel = Exp::kLevels;
// Themes 0 to 2 come with the app: always downloaded and open.
constexpr int kPackagedThemes = 3;

// Null until the first shared() and again after purgeShared(), so a later shared() loads the
// record anew from the store.
DataCenter* record = nullptr;

eng::UserDefault& store() {
    return eng::UserDefault::shared();
}

// Seconds since the epoch up to the end of year 9999: what the calendar functions can hold.
constexpr std::int64_t kLatestTime = 253402300799;
// Consecutive daily-bonus days beyond any run a player can make; keeps the count from overflowing.
constexpr int kMaxContinueDay = 100000;

// A double holds whole numbers exactly up to 2^53, about 9 quadrillion; a larger amount may be
// rounded.
void writeAmount(const char* key, std::int64_t amount) {
    store().setDouble(key, static_cast<double>(amount));
}

void logBadTheme(const char* operation, int theme) {
    eng::logf(eng::LogLevel::Error, "DataCenter", "%s: no machine has theme index %d", operation, theme);
}

} // namespace

DataCenter* DataCenter::shared() {
    if (!record) {
        assert(cfg::getThemeCount() == kThemeCount);
        record = new DataCenter();
        // The pointer is set before loading, so a call of shared() made while values load gets
        // this record and does not start another.
        record->loadValues();
    }
    return record;
}

void DataCenter::purgeShared() {
    if (record) {
        // The pointer is cleared before the release, so shared() cannot hand out a record that is
        // being destroyed.
        std::exchange(record, nullptr)->release();
    }
}

void DataCenter::loadValues() {
    // A record is there once coins were saved, whatever became of "kFirstLoading" (a run killed between
    // the first save and the flag, or a flag damaged into text, must not wipe it).
    const bool firstRun = !store().has(storekey::kCoins) && store().getBool(storekey::kFirstLoading, true);
    if (firstRun) {
        loadFirstRun();
    } else {
        loadLaterRun();
    }
    // Both paths need this, as none of these values are loaded from the store. It leaves `play`
    // alone, which the next call reads.
    resetPlayState();
    completeInterruptedPlay();
}

void DataCenter::loadFirstRun() {
    level_ = 0;
    exp_ = 0;
    piggyCoins = kFirstRunPiggyCoins;
    wallet_ = Wallet();
    // The opening balance enters an empty wallet as a journal entry, in the same form as later
    // changes.
    wallet_.apply({.what = "first run", .coins = kFirstRunCoins, .gems = kFirstRunGems});
    play = {};
    setDailyTime(0);
    setHourlyTime(0);
    for (int theme = 0; theme < kThemeCount; ++theme) {
        const bool packaged = theme < kPackagedThemes;
        levelInfo_[theme] = {packaged ? kDownloaded : kNotDownloaded, g_aLevelLimit[theme], packaged,
                             g_aLevelGems[theme]};
    }
    saveValues();
    // Only now: a run killed before this point starts over as a first run.
    store().setBool(storekey::kFirstLoading, false);
    store().flush();
}

void DataCenter::loadLaterRun() {
    wallet_.load();
    // A stored level outside the range is brought to its nearer end, so a negative one becomes 0.
    level_ = std::clamp(store().getInteger(storekey::kLevel, 0), 0, kMaxLevel);
    exp_ = readStoredAmount(storekey::kExp, 0);
    hourlyTime_ = std::min(readStoredAmount(storekey::kHourlyTime, 0), kLatestTime);
    dailyTime_ = std::min(readStoredAmount(storekey::kDailyTime, 0), kLatestTime);
    piggyCoins = readStoredAmount(storekey::kPiggyCoin, kFirstRunPiggyCoins);
    play = PlayInProgress::fromText(store().getString(storekey::kPlayInProgress));
    for (int theme = 0; theme < kThemeCount; ++theme) {
        LevelInfo& info = levelInfo_[theme];
        if (theme < kPackagedThemes) {
            info.download = kDownloaded;
            info.unlocked = true;
        } else {
            // Stored as a boolean, so it reads 1 or 0. Anything else did not come from us; a machine
            // that may not be there is offered for download again.
            const int stored = store().getInteger(storekey::levelInfoDownload(theme), kNotDownloaded);
            info.download = stored == kDownloaded ? kDownloaded : kNotDownloaded;
            info.unlocked = store().getBool(storekey::levelInfoUnlock(theme), false);
        }
        // Level limits and gem prices come from the tables on each load, not from the store, so a
        // change of the tables also reaches players with a saved record.
        info.requiredLevel = g_aLevelLimit[theme];
        info.gemPrice = g_aLevelGems[theme];
    }
}

void DataCenter::resetPlayState() {
    freeSpinCount = 0;
    betIndex_ = 0;
    lastSpinWin = 0;
    lastFeatureWin = 0;
    themeName_ = cfg::getThemeName(0);
    autoSpinState = 0;
    leavingMachine = false;
    voteCounts = {0, 0};
    reelMotionState = kReelsBeforeFirstFrame;
    popupOpen = false;
}

// Callers change the fields first and then call this, so changes made together are flushed
// together.
void DataCenter::saveValues() {
    store().setString(storekey::kPlayInProgress, play.idle() ? std::string() : play.toText());
    store().setInteger(storekey::kLevel, level_);
    writeAmount(storekey::kExp, exp_);
    writeAmount(storekey::kPiggyCoin, piggyCoins);
    writeAmount(storekey::kHourlyTime, hourlyTime_);
    writeAmount(storekey::kDailyTime, dailyTime_);
    store().flush();
}

bool DataCenter::settle(std::span<const JournalEntry> entries) {
    // The group is taken whole or not at all: a refusal leaves the wallet untouched, and the log
    // names just the first entry.
    if (!wallet_.accepts(entries)) {
        const JournalEntry& first = *entries.begin();
        eng::logf(eng::LogLevel::Warning, "DataCenter", "refused \"%s\": %lld coins, %lld gems",
                  first.what.c_str(), static_cast<long long>(first.coins),
                  static_cast<long long>(first.gems));
        return false;
    }
    for (const JournalEntry& entry : entries) {
        wallet_.apply(entry);
    }
    saveValues();
    return true;
}

// Counts down the part of a win the player has yet to see; the wallet is not touched. From 500,
// showing 200 leaves 300, and showing 400 more leaves 0, not -100. With nothing left to show it
// returns without a save.
void DataCenter::markShown(std::int64_t amount) {
    if (play.unshownWin == 0) {
        return;
    }
    play.unshownWin = std::max<std::int64_t>(0, play.unshownWin - amount);
    saveValues();
}

// Pays nothing: it words a notice and clears the unshown win. Free spins and a pending bonus stay
// in `play` for the return to their machine. When both are there the notice speaks of the free
// spins alone.
void DataCenter::completeInterruptedPlay() {
    if (play.idle()) {
        return;
    }
    std::string notice;
    if (play.unshownWin > 0) {
        notice = "Your last spin paid " + cfg::formatTo3digitsValue(play.unshownWin) + ".";
    }
    // A win of 5,000 with 3 free spins left gives two sentences parted by a space; without the
    // win, the second stands alone with no leading space.
    if (play.freeSpinsLeft > 0) {
        notice += (notice.empty() ? "" : " ") + std::string("Your free spins on ") + play.theme +
                  " go on when you return: " + std::to_string(play.freeSpinsLeft) + " left, " +
                  cfg::formatTo3digitsValue(play.freeSpinTotal) + " won so far.";
    } else if (play.bonusPending) {
        notice += (notice.empty() ? "" : " ") + std::string("Your bonus game on ") + play.theme +
                  " opens when you return to it.";
    }
    completedPlayNotice_ = notice;
    play.unshownWin = 0; // the lobby shows the whole balance
    saveValues();
}

// Hands the notice over once: a second call gets an empty text until another is made.
std::string DataCenter::takeCompletedPlayNotice() {
    return std::exchange(completedPlayNotice_, std::string());
}

void DataCenter::setHourlyTime(std::int64_t seconds) {
    hourlyTime_ = seconds;
    writeAmount(storekey::kHourlyTime, seconds);
    store().flush();
}

void DataCenter::payHourlyBonus(std::int64_t now, std::int64_t coins) {
    // Set before settle(), whose save writes the time along with the rest of the record.
    hourlyTime_ = now;
    settle(JournalEntry{.what = "hourly bonus", .coins = coins});
}

void DataCenter::payDailyBonus(std::int64_t now, std::int64_t coins, std::int64_t gems) {
    // As with the hourly bonus, the new time has to be in place before settle() saves.
    dailyTime_ = now;
    settle(JournalEntry{.what = "daily bonus", .coins = coins, .gems = gems});
}

void DataCenter::setDailyTime(std::int64_t seconds) {
    dailyTime_ = seconds;
    writeAmount(storekey::kDailyTime, seconds);
    store().flush();
}

int DataCenter::getContinueDay() const {
    return std::clamp(store().getInteger(storekey::kContDay, 0), 0, kMaxContinueDay);
}

// A count above 0 is added, while 0 or less replaces what is stored: from 4, adding 1 gives 5 and
// passing 0 starts over at 0. Capping both n and the sum keeps the addition far from overflow. A
// negative value is stored as it is, but getContinueDay() reads it as 0.
void DataCenter::addContinueDay(int n) {
    store().setInteger(storekey::kContDay,
                       n > 0 ? std::min(getContinueDay() + std::min(n, kMaxContinueDay), kMaxContinueDay)
                             : n);
    store().flush();
}

// An index without a machine reads as not downloaded, and the getters below likewise answer locked
// or 0 for it, so callers need no check of their own.
int DataCenter::getLevelDownload(int theme) const {
    return isTheme(theme) ? levelInfo_[theme].download : kNotDownloaded;
}

void DataCenter::setLevelDownload(int theme, int state) {
    if (!isTheme(theme)) {
        logBadTheme("setLevelDownload", theme);
        return;
    }
    levelInfo_[theme].download = state;
    // A download under way is kept in memory only. If the run ends during it, the next one reads
    // the state stored before it began.
    if (state != kDownloading) {
        store().setBool(storekey::levelInfoDownload(theme), state != kNotDownloaded);
        store().flush();
    }
}

int DataCenter::getLevelInfo(int theme) const {
    return isTheme(theme) ? levelInfo_[theme].requiredLevel : 0;
}

bool DataCenter::getLevelUnlock(int theme) const {
    return isTheme(theme) && levelInfo_[theme].unlocked;
}

void DataCenter::setLevelUnlock(int theme) {
    if (!isTheme(theme)) {
        logBadTheme("setLevelUnlock", theme);
        return;
    }
    levelInfo_[theme].unlocked = true;
    store().setBool(storekey::levelInfoUnlock(theme), true);
    store().flush();
}

int DataCenter::getLevelGems(int theme) const {
    return isTheme(theme) ? levelInfo_[theme].gemPrice : 0;
}

// The limit depends on the player's present level, so a value kept from before a level-up may be
// out of date.
int DataCenter::getMaxBetIndex(int index) const {
    return Bet::getMaxBetIndex(index, level_);
}

void DataCenter::pushDownVec(eng::Ref* download) {
    downVec_.emplace_back(download);
}

void DataCenter::popDownVec(eng::Ref* download) {
    // Compares by address and removes the first match, so an object pushed twice needs two calls;
    // one that is not in the list is ignored.
    const auto found = std::find(downVec_.begin(), downVec_.end(), download);
    if (found != downVec_.end()) {
        downVec_.erase(found);
    }
}
