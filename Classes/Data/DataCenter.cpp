#include "Classes/Data/DataCenter.h"

#include "Classes/Data/StoreKeys.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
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
constexpr int kMaxLevel = 1000;
// Themes 0 to 2 come with the app: always downloaded and open.
constexpr int kPackagedThemes = 3;

DataCenter* record = nullptr;

eng::UserDefault& store() {
    return eng::UserDefault::shared();
}

// A stored amount, truncated toward zero; beyond the 64-bit range it saturates.
std::int64_t truncated(double value) {
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (value >= kLimit) {
        return INT64_MAX;
    }
    if (value < -kLimit) {
        return INT64_MIN;
    }
    return static_cast<std::int64_t>(value);
}

std::int64_t readAmount(const char* key, double defaultValue) {
    return truncated(store().getDouble(key, defaultValue));
}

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
        record->loadValues();
    }
    return record;
}

void DataCenter::purgeShared() {
    if (record) {
        std::exchange(record, nullptr)->release();
    }
}

void DataCenter::loadValues() {
    if (store().getBool(storekey::kFirstLoading, true)) {
        loadFirstRun();
    } else {
        loadLaterRun();
    }
    resetPlayState();
}

void DataCenter::loadFirstRun() {
    level_ = 0;
    exp_ = 0;
    piggyCoins = kFirstRunPiggyCoins;
    coins = kFirstRunCoins;
    gems = kFirstRunGems;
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
    coins = std::max<std::int64_t>(0, readAmount(storekey::kCoins, 0));
    gems = std::max<std::int64_t>(0, readAmount(storekey::kGems, 0));
    level_ = std::clamp(store().getInteger(storekey::kLevel, 0), 0, kMaxLevel);
    exp_ = std::max<std::int64_t>(0, readAmount(storekey::kExp, 0));
    hourlyTime_ = readAmount(storekey::kHourlyTime, 0);
    dailyTime_ = readAmount(storekey::kDailyTime, 0);
    piggyCoins = readAmount(storekey::kPiggyCoin, static_cast<double>(kFirstRunPiggyCoins));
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

void DataCenter::saveValues() {
    writeAmount(storekey::kCoins, coins);
    writeAmount(storekey::kGems, gems);
    store().setInteger(storekey::kLevel, level_);
    writeAmount(storekey::kExp, exp_);
    writeAmount(storekey::kPiggyCoin, piggyCoins);
    store().flush();
}

void DataCenter::setHourlyTime(std::int64_t seconds) {
    hourlyTime_ = seconds;
    writeAmount(storekey::kHourlyTime, seconds);
    store().flush();
}

void DataCenter::setDailyTime(std::int64_t seconds) {
    dailyTime_ = seconds;
    writeAmount(storekey::kDailyTime, seconds);
    store().flush();
}

int DataCenter::getContinueDay() const {
    return store().getInteger(storekey::kContDay, 0);
}

void DataCenter::addContinueDay(int n) {
    store().setInteger(storekey::kContDay, n > 0 ? getContinueDay() + n : n);
    store().flush();
}

int DataCenter::getLevelDownload(int theme) const {
    return isTheme(theme) ? levelInfo_[theme].download : kNotDownloaded;
}

void DataCenter::setLevelDownload(int theme, int state) {
    if (!isTheme(theme)) {
        logBadTheme("setLevelDownload", theme);
        return;
    }
    levelInfo_[theme].download = state;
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

int DataCenter::getMaxBetIndex(int index) const {
    return Bet::getMaxBetIndex(index, level_);
}

void DataCenter::pushDownVec(eng::Ref* download) {
    downVec_.emplace_back(download);
}

void DataCenter::popDownVec(eng::Ref* download) {
    const auto found = std::find(downVec_.begin(), downVec_.end(), download);
    if (found != downVec_.end()) {
        downVec_.erase(found);
    }
}
