/*
 * Turns the engine's launch, background and foreground calls into set-up and pause steps, and
 * passes ad callbacks on as notifications. The order of launch matters: a seeded generator goes in
 * before the first draw, and the search paths, download settings and volumes are set before the
 * loading screen opens. A pointer to the live object lets settings() answer callers that hold no
 * GameApp. The destructor takes back the pointers that construction and launch handed out.
 */
#include "Classes/MainMenu/GameApp.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Comfort/ComfortSettingsLayer.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Download/DownloadSettings.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/MainMenu/ScreenScale.h"
#include "Classes/Platform/AudioSwitches.h"
#include "Classes/Platform/ChartboostX.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Store/GameUI.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Services.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kWindowTitle = "Slot";
constexpr const char* kResourceSetName = "Normal";
constexpr const char* kPackagedFolders[] = {
    "hd",
    "hd/base",
    "hd/levelmachine",
    "hd/bonus1",
    "hd/bonus2",
    "hd/double",
    "hd/daily",
    "hd/effect",
    "hd/Level_GoldenDragon_v2",
    "hd/Level_Richbaby",
    "hd/Level_LightCherry",
};

// Does not own the object. The constructor points it at the newest GameApp, and the destructor
// clears it.
const GameApp* runningApp = nullptr;

void logLoadFailure(int error, const char* label) {
    // Nothing is shown or retried: the SDK caches again by itself. The text is kept for debugging.
    eng::logDebug("GameApp", ChartboostX::getErrorText(error, label));
}

} // namespace

GameApp::GameApp(GameSettings settings) : settings_(std::move(settings)) {
    runningApp = this;
}

// The delegate and runningApp are cleared only while they still point at this object, so
// destroying an older GameApp leaves a newer one's registrations alone.
GameApp::~GameApp() {
    ChartboostX* ads = ChartboostX::sharedChartboostX();
    if (ads->getDelegate() == this) {
        ads->setDelegate(nullptr);
    }
    // seededSource_ is freed after this body has run, so the generator has to let go of it here or
    // it would keep a pointer to freed memory.
    if (seededSource_) {
        rnd::setSource(nullptr);
    }
    if (runningApp == this) {
        runningApp = nullptr;
    }
}

const GameSettings& GameApp::settings() {
    // Static, so the reference returned stays valid when no GameApp is alive. The other reference
    // lasts only as long as the running object.
    static const GameSettings none;
    return runningApp ? runningApp->settings_ : none;
}

std::vector<GFXSet> GameApp::resourceSets() {
    std::vector<GFXSet> sets;
    for (const char* folder : kPackagedFolders) {
        sets.emplace_back(kResourceSetName, folder, kDesignSize);
    }
    const std::string& writable = eng::FileUtils::getInstance().getWritablePath();
    // Starts at 1, so theme 0 gets no writable folder. A theme count of 8 gives 11 packaged sets
    // and 7 from this loop, 18 in all. The folder name is joined without a separator, so the
    // writable path has to end in one.
    for (int theme = 1; theme < cfg::getThemeCount(); ++theme) {
        sets.emplace_back(kResourceSetName, writable + "Level_" + cfg::getThemeName(theme), kDesignSize);
    }
    return sets;
}

bool GameApp::applicationDidFinishLaunching() {
    // The second test lets a repeated launch on the same object carry on with its random sequence
    // instead of starting again from the seed.
    if (settings_.seed && !seededSource_) {
        // Before anything draws: the loading screen's tip is the first draw.
        seededSource_ = std::make_unique<rnd::FastSource>(*settings_.seed);
        rnd::setSource(seededSource_.get());
    }
    eng::Director& director = *eng::Director::getInstance();
    director.setWindowTitle(kWindowTitle);
    ChartboostX::sharedChartboostX()->setDelegate(this);

    // Every set is drawn for the design size, so the content scale is 1, the only one the engine has.
    const std::vector<GFXSet> sets = resourceSets();
    director.setAnimationInterval(1.0 / 60);
    director.setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                     eng::ResolutionPolicy::FixedHeight);

    // The factors compare the window with the design size. A reported size of 1420 x 640 gives
    // g_rSX 1.25 and g_rSY 1, so g_rSO, the smaller, is 1 and g_rSM, the larger, is 1.25.
    const eng::Size window = director.getWinSize();
    g_rSX = window.width / kDesignSize.width;
    g_rSY = window.height / kDesignSize.height;
    g_rSO = std::min(g_rSX, g_rSY);
    g_rSM = std::max(g_rSX, g_rSY);

    std::vector<std::string> paths;
    for (const GFXSet& set : sets) {
        paths.push_back(set.directory);
    }
    eng::FileUtils::getInstance().setSearchPaths(paths);

    setDownloadSettings(settings_.download);
    ComfortSettings::load().applyVolumes();
    ComfortSettingsLayer::offerInOptions();
    if (!reminder_) {
        reminder_ = PlayTimeReminder::create();
    }
    reminder_->start();
    // A spin the last run left under way was completed when the record loaded: say so, once.
    if (const std::string notice = DataCenter::shared()->takeCompletedPlayNotice(); !notice.empty()) {
        eng::messageBox().show(notice, "Welcome back");
    }
    AudioSwitches::restore();
    // A purchase the last run had approved but not credited is credited now.
    GameUI::connectToHost();
    LoadingLayer::GotoScene(LoadingLayer::kLobby);
    // std::rand gets its own seed, separate from the source given to rnd. The 64-bit seed is
    // narrowed to unsigned: where that has 32 bits, 5 and 4294967301 start the same sequence.
    std::srand(static_cast<unsigned>(settings_.seed ? *settings_.seed : cfg::getNowTime()));
    return true;
}

void GameApp::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::audio().pauseBackgroundMusic();
    eng::audio().pauseAllEffects();
}

void GameApp::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::audio().resumeBackgroundMusic();
    eng::audio().resumeAllEffects();
    notify::post(notify::kShowInterstitial);
}

// Requests the first ad of each kind. When the rewarded video arrives, didCacheRewardedVideo
// announces it.
void GameApp::didInitialize(bool /*success*/) {
    ChartboostX* ads = ChartboostX::sharedChartboostX();
    ads->setMuted(false);
    ads->cacheRewardedVideo();
    ads->cacheInterstitial();
}

void GameApp::didCacheRewardedVideo(const char* /*location*/) {
    notify::post(notify::kShowRewardVideo);
}

// The reward amount is not passed on; listeners learn only that a video was completed.
void GameApp::didCompleteRewardedVideo(const char* /*location*/, int /*reward*/) {
    notify::post(notify::kFinishRewardVideo);
}

void GameApp::didFailToLoadRewardedVideo(const char* /*location*/, int error) {
    logLoadFailure(error, "###$ RewardedVideo");
}

void GameApp::didFailToLoadInterstitial(const char* /*location*/, int error) {
    logLoadFailure(error, "###$ Interstitial");
}

void GameApp::didDisplayInterstitial(const char* /*location*/) {}

void GameApp::didCacheInterstitial(const char* /*location*/) {}
