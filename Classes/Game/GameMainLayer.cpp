// GameMainLayer: construction, the layout, entering and leaving the screen, the buttons and the
// notification handlers. The spin cycle is in GameMainLayerReels.cpp, the result handling in
// GameMainLayerResult.cpp.

#include "Classes/Game/GameMainLayer.h"

#include "Classes/Celebration/LevelUp.h"
#include "Classes/Comfort/ComfortLayout.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Gamble/DoubleUpGamble.h"
#include "Classes/Game/AutoSpinSettingsLayer.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Game/MachineLayerLink.h"
#include "Classes/Game/ProgressBar.h"
#include "Classes/Game/SpinBtnNode.h"
#include "Classes/Game/SpinHistoryLayer.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/PayTable/PayTableLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Platform/ChartboostX.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "Classes/Store/OptionsLayer.h"
#include "Classes/Store/PiggyBank.h"
#include "Classes/Store/RewardVideoLayer.h"
#include "Classes/Store/SaleFirstPurchase.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/SpriteSheet.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <string>
#include <utility>

namespace {

constexpr char kLogTag[] = "GameMainLayer";
constexpr char kReelUnitMember[] = "reel_unit";
constexpr char kDoubleWinSheet[] = "doublewin.plist";
constexpr char kMusicSuffix[] = "_freespin_bg";
constexpr char kClickSound[] = "sound_slots_click";
constexpr char kIncreaseBetSound[] = "increase_bet";
constexpr char kDecreaseBetSound[] = "decrease_bet";

// The spin button sits near the bottom-right corner, in artwork authored 1370 points wide.
constexpr float kArtworkWidth = 1370;
// Both distances are in artwork points, from the window's right and bottom edges to the button's
// position, and are scaled in onLayoutLoaded().
constexpr float kSpinButtonRight = 132;
constexpr float kSpinButtonBottom = 52;
constexpr eng::Vec2 kProgressBarPosition{1080, 58};
// In the top bar's space: the one free spot, between the level star and the options button.
constexpr eng::Vec2 kHistoryButtonPosition{1262, 738};
constexpr float kHistoryButtonScale = 0.6f;

GameMainLayer* g_instance = nullptr;

} // namespace

GameMainLayer* GameMainLayer::Instance() {
    return g_instance;
}

// Instance() answers from here on, before init() has run, and gives the machine constructed last.
GameMainLayer::GameMainLayer() {
    Bet::setRow(rowCount_);
    reelHeight_ = cfg::getReelHeight();
    g_fShowAds = false;
    g_instance = this;
}

GameMainLayer::~GameMainLayer() {
    // Pop-ups and bonus games reach the machine through Instance(); a machine that is gone must not be
    // reached.
    if (g_instance == this) {
        // Cleared only by the machine it points to: if a new machine is constructed before the old
        // one is destroyed, the old destructor leaves the new pointer alone.
        g_instance = nullptr;
    }
}

bool GameMainLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    DataCenter& data = *DataCenter::shared();
    // The lobby button sets this flag on the way out, and normalSpinBtnCall() ignores every spin
    // while it is set, so a new machine has to clear it.
    data.leavingMachine = false;
    const std::string& theme = data.getThemeName();
    bigWildMode_ = theme != "Meow" && theme != "Pharaoh";
    if (GameSceneBottomUI* bottom = bottomBar()) {
        bottom->setBetValue(data.getBet());
    }
    musicName_ = theme + kMusicSuffix;
    reelParent_ = this;
    return true;
}

// Takes names made of "reel_unit" and one more character: "reel_unit2" fills slot 2. A longer
// name, another prefix or a last character outside 0 to kReels - 1 returns false and leaves the
// slots as they were.
bool GameMainLayer::bindMember(std::string_view name, eng::Node* node) {
    const std::string_view prefix = kReelUnitMember;
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    const int reel = name.back() - '0';
    if (reel < 0 || reel >= kReels) {
        return false;
    }
    reelUnits_[reel] = node;
    return true;
}

// Builds what the layout does not hold. The spin button comes first because the auto-spin opener
// is placed from its scale, size and position, and the clipping window is ready before initReels()
// runs.
void GameMainLayer::onLayoutLoaded(eng::Node* root) {
    (void)root;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (LevelBgLayer* bg = levelBg()) {
        if (SpinBtnNode* button = SpinBtnNode::create()) {
            // On a window 1136 points wide k is about 0.83, which puts the button about 109 points
            // from the right edge and 43 from the bottom.
            const float k = win.width / kArtworkWidth;
            button->setScale(k);
            button->setPosition(win.width - kSpinButtonRight * k, kSpinButtonBottom * k);
            bg->addChild(button, kSpinButtonZ, kSpinButtonTag);
            AutoSpinSettingsLayer::addOpener(bg, button);
        }
    }

    // The window clips the reels to the 1136-point-wide band of the machine, 2 points above and
    // below the reels.
    const float d = (1136 - win.width) / 2;
    const float e = (640 - reelHeight_ - 4) / 2;
    // For a window 1370 wide, d is (1136 - 1370) / 2 = -117, so the rectangle starts at 117 and is
    // 1370 - 234 = 1136 wide. With a window 640 high and reels of 400, e is 118 and the height is
    // 640 - 236 = 404, the reels plus 2 points on each side.
    reelWindow_ = eng::ClippingNode::create(eng::Rect(-d, e, win.width + 2 * d, win.height - 2 * e));
    reelWindow_->setContentSize({win.width, win.height - 40});
    windowBottom_ = e;
    reelParent_->addChild(reelWindow_);

    initReels();

    progressBar_ = ProgressBar::create();
    if (progressBar_) {
        progressBar_->setPosition(kProgressBarPosition);
        progressBar_->setAnchorPoint({0.5f, 0.5f});
        if (GameSceneTopUI* top = topBar()) {
            top->addProgressBar(progressBar_.get());
            top->updateExpValue();
        }
    }
    addHistoryButton();
    if (LevelBgLayer* bg = levelBg()) {
        ComfortLayout::forMachineScreen(*bg);
    }
}

void GameMainLayer::addHistoryButton() {
    GameSceneTopUI* top = topBar();
    LevelBgLayer* bg = levelBg();
    // The lambda keeps `bg` before it has been tested, which does no harm: without a background
    // the function returns below and the button is never put on screen.
    auto* button = eng::MenuItemImage::create("btn_history_up.png", "btn_history_down.png",
                                              [bg](eng::Ref* sender) { bg->onButtonClicked(sender); });
    if (!top || !bg || !button) {
        return;
    }
    button->setName("history");
    // onButtonClicked() tells the buttons apart by tag alone, so this tag is what leads to the
    // history pop-up.
    button->setTag(kHistory);
    button->setScale(kHistoryButtonScale);
    button->setPosition(kHistoryButtonPosition);
    eng::Menu* menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    top->addChild(menu);
}

void GameMainLayer::onEnter() {
    Layer::onEnter();
    AudioManager::getInstance()->PlayBackgroundMusic(musicName_);
    eng::NotificationCenter& centre = eng::NotificationCenter::getInstance();
    // These observers and the callbacks installed below hold `this`, so onExit() has to undo both.
    centre.addObserver(this, &GameMainLayer::normalSpinBtnCall, notify::kTouchSpinBtn);
    centre.addObserver(this, &GameMainLayer::autoSpinStarGenerator, notify::kStarAutoSpinGenerator);
    centre.addObserver(this, &GameMainLayer::overAutoSpinGenerator, notify::kOverAutoSpinGenerator);
    centre.addObserver(this, &GameMainLayer::showLevelUpTip, notify::kShowLevelupTip);
    centre.addObserver(this, &GameMainLayer::closePopup, notify::kClosePopup);
    centre.addObserver(this, &GameMainLayer::showRewardVideo, notify::kShowRewardVideo);
    centre.addObserver(this, &GameMainLayer::finishRewardVideo, notify::kFinishRewardVideo);
    centre.addObserver(this, &GameMainLayer::showInterstitial, notify::kShowInterstitial);
    // The bars' buttons and the win pop-up reach the machine on screen.
    MachineLayerLink::install({
        [this](eng::Ref* sender) { onButtonClicked(sender); },
        [this](std::int64_t amount) { presentWin(amount); },
        [this] { miniGameClose(); },
    });
    // Runs last, so the observers and the link are already in place when an interrupted series or
    // bonus game takes up again.
    resumeInterruptedPlay();
}

void GameMainLayer::onExit() {
    // Whatever the spin under way has paid is the lobby's to show: the screen that would have counted it
    // is going. A series or a bonus game it set off waits for the player's return.
    DataCenter& data = *DataCenter::shared();
    // Marks the whole unshown amount as shown, so that none of it is still held back from the
    // shown balance after the machine has gone.
    data.markShown(data.play.unshownWin);
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    MachineLayerLink::reset();
    AudioManager::getInstance()->StopBackgroundMusic();
    eng::unloadSpriteSheet(kDoubleWinSheet);
    Layer::onExit();
}

// --- Buttons ------------------------------------------------------------------------------------

void GameMainLayer::onButtonClicked(eng::Ref* sender) {
    // Handles the taps of the bars' buttons by tag. A case that ends with `break` reaches the
    // kAutoSpinOver post at the bottom and so ends auto-spin; one that returns early, such as a
    // bet change refused while the reels turn, leaves auto-spin running.
    DataCenter& data = *DataCenter::shared();
    const auto* item = dynamic_cast<const eng::Node*>(sender);
    if (data.popupOpen || !item) {
        return;
    }
    const bool stopped = data.reelMotionState == DataCenter::kReelsStopped;
    // The highest bet step the player may use now, capped by the last index of the bet table; the
    // three bet buttons stay within it.
    const int maxStep = data.getMaxBetIndex(Bet::getBetSize() - 1);
    const int step = data.getBet();
    AudioManager& audio = *AudioManager::getInstance();
    switch (item->getTag()) {
    case kBetUp:
        if (!stopped) {
            return;
        }
        // The steps wrap round: with maxStep 7, up from 7 gives 0 and down from 0 gives 7. A step
        // above maxStep also goes to 0 here.
        changeBet(step >= maxStep ? 0 : step + 1, kIncreaseBetSound);
        break;
    case kBetDown:
        if (!stopped) {
            return;
        }
        changeBet(step <= 0 ? maxStep : step - 1, kDecreaseBetSound);
        break;
    case kMaxBet:
        if (!stopped) {
            return;
        }
        changeBet(maxStep, kIncreaseBetSound);
        break;
    case kPayTable:
        // Not over a free-spin series either: its next spin would wait behind the pop-up.
        if (!stopped || freeSpinMode_) {
            return;
        }
        audio.PlaySoundEffect(kClickSound);
        if (LevelBgLayer* bg = levelBg()) {
            if (PayTableLayer* table = PayTableLayer::createLayer(bg, data.getThemeName().c_str())) {
                bg->addChild(table, kPopupZ);
            }
        }
        break;
    case kLobby:
        audio.PlaySoundEffect(kClickSound);
        // Posted here because this case returns before the common post below, and ahead of the
        // scene change, while this layer still observes.
        notify::post(notify::kAutoSpinOver);
        // From now on normalSpinBtnCall() ignores spin requests, so none starts while the scene
        // changes.
        DataCenter::shared()->leavingMachine = true;
        LoadingLayer::GotoScene(LoadingLayer::kLobby);
        return;
    case kHistory:
        // Not over a spin or a free-spin series: the series would wait for a pop-up it cannot see.
        if (!stopped || freeSpinMode_) {
            return;
        }
        audio.PlaySoundEffect(kClickSound);
        if (LevelBgLayer* bg = levelBg()) {
            bg->addChild(SpinHistoryLayer::create(), kPopupZ);
        }
        break;
    case kDoubleUp:
        // Not while a bonus game or a free-spin series this spin set off is about to open over it.
        if (bonusPending_ || freeSpinMode_) {
            return;
        }
        if (LevelBgLayer* bg = levelBg()) {
            DoubleUpGamble::open(*bg);
        }
        // Returns without the post below, so opening the gamble does not itself end auto-spin.
        return;
    case kStore:
    case kOptions:
    case kSaleOffer:
    case kPiggyBank:
        audio.PlaySoundEffect(kClickSound);
        openStorePopup(item->getTag());
        break;
    default:
        return;
    }
    notify::post(notify::kAutoSpinOver);
}

void GameMainLayer::openStorePopup(int buttonTag) {
    LevelBgLayer* bg = levelBg();
    if (!bg) {
        return;
    }
    eng::Node* popup = nullptr;
    switch (buttonTag) {
    case kStore: {
        // A store without this key reads as false, so the bonus stays on offer until a first
        // purchase has been recorded.
        const bool bonusOpen = !eng::UserDefault::shared().getBool(storekey::kFirstPurchase, false);
        popup = CoinStoreLayer::create(bg, bonusOpen ? 1 : 0, CoinStoreLayer::kCoinsTab);
        break;
    }
    case kOptions:
        popup = OptionsLayer::createLayer();
        break;
    case kSaleOffer:
        popup = SaleFirstPurchase::create(bg, false);
        break;
    case kPiggyBank:
        popup = PiggyBank::create(bg);
        break;
    default:
        break;
    }
    if (popup) {
        bg->addChild(popup, kPopupZ);
    }
}

// `sound` may be null for a silent change, as when an interrupted play gets its bet back. The step
// is not checked against a range here; callers pass one that is valid.
void GameMainLayer::changeBet(int step, const char* sound) {
    if (sound) {
        AudioManager::getInstance()->PlaySoundEffect(sound);
    }
    DataCenter::shared()->setBet(step);
    if (GameSceneBottomUI* bottom = bottomBar()) {
        bottom->setBetValue(step);
    }
}

// --- Notifications ------------------------------------------------------------------------------

void GameMainLayer::normalSpinBtnCall(eng::Ref*) {
    const DataCenter& data = *DataCenter::shared();
    // A spin request is dropped, not kept for later, while the machine is being left or stageFlag_
    // is set; the same goes for an auto-spin state other than 0 or 1.
    if (data.leavingMachine || stageFlag_) {
        return;
    }
    if (data.autoSpinState == 0 || data.autoSpinState == 1) {
        doSpin();
    }
}

// Starts a run from the stored choice, so the hold on the spin button and the pop-up's START use
// the same settings. Balance and bet are taken at this moment: at a bet of 500, a win limit of 10
// bets becomes 5000 coins and stays so for the run.
void GameMainLayer::autoSpinStarGenerator(eng::Ref*) {
    autoSpin_ = true;
    const DataCenter& data = *DataCenter::shared();
    autoSpinRun_.begin(AutoSpinChoice::load(), data.getCoins(), Bet::getBetValue(data.getBet()));
    showAutoSpinsLeft();
}

void GameMainLayer::overAutoSpinGenerator(eng::Ref*) {
    autoSpin_ = false;
    // A run that waits for a feature outlives the machine's own end of auto-spin for that feature.
    if (autoSpinRun_.state() == AutoSpinRun::State::Running) {
        autoSpinRun_.end();
    }
    // A tap ends auto-spin: the spin it had already planned must not follow.
    unschedule(&GameMainLayer::autoSpin);
}

void GameMainLayer::closePopup(eng::Ref*) {
    // During a free-spin series the closing of a pop-up plans nothing here. Otherwise the next
    // automatic spin follows one second later, unless overAutoSpinGenerator() unschedules it
    // first.
    if (autoSpin_ && !freeSpinMode_) {
        scheduleOnce(&GameMainLayer::autoSpin, 1.0f);
    }
}

void GameMainLayer::showLevelUpTip(eng::Ref*) {
    DataCenter& data = *DataCenter::shared();
    // The reward was paid with the spin that reached the level; the pop-up shows it.
    presentWin(std::exchange(levelUpCoinsToShow_, 0));
    if (LevelBgLayer* bg = levelBg()) {
        const std::int64_t maxBet = Bet::getBetValue(data.getMaxBetIndex(Bet::getBetSize() - 1));
        if (LevelUp* popup = LevelUp::create(bg, maxBet, kLevelUpReward, data.getLevel())) {
            bg->addChild(popup, kPopupZ);
        }
    }
    if (GameSceneTopUI* top = topBar()) {
        top->updateExpValue();
    }
}

// A payload of 1 records the wish for a video in rewardVideoWanted_, which lasts until an offer
// can be made. A call without it, as from offerWantedVideo(), only tries again. The wish survives
// when the machine is busy or no video is ready.
void GameMainLayer::showRewardVideo(eng::Ref* payload) {
    DataCenter& data = *DataCenter::shared();
    if (notify::intValue(payload) == 1) {
        rewardVideoWanted_ = true;
    }
    if (rewardVideoWanted_ && isPlaying()) {
        return; // never over a turning reel or a feature: offered once the machine stands still
    }
    if (rewardVideoWanted_ && ChartboostX::sharedChartboostX()->hasRewardedVideo()) {
        // Cleared before the test for an open offer, so a wish that arrives while one is on screen
        // is used up and does not bring a second offer afterwards.
        rewardVideoWanted_ = false;
        LevelBgLayer* bg = levelBg();
        if (bg && bg->getChildByTag(kRewardOfferTag)) {
            return;
        }
        if (bg) {
            if (RewardVideoLayer* offer = RewardVideoLayer::createLayer()) {
                bg->addChild(offer, kRewardOfferZ, kRewardOfferTag);
                return;
            }
        }
    }
    // Reached when no offer was put up. The flag must not stay set then, since onButtonClicked()
    // ignores every tap while it is.
    data.popupOpen = false;
}

bool GameMainLayer::isPlaying() const {
    // Wider than a test of the reels: a pending bonus game or auto-spin between two spins counts
    // as playing too, so a wanted video waits for those as well.
    return !landed_ || freeSpinMode_ || autoSpin_ || bonusPending_ || stageFlag_;
}

void GameMainLayer::offerWantedVideo(float) {
    if (rewardVideoWanted_) {
        showRewardVideo(nullptr);
    }
}

void GameMainLayer::finishRewardVideo(eng::Ref*) {
    // The coins are settled in the player record first, because the label reads its number from
    // there.
    DataCenter::shared()->settle(JournalEntry{.what = "rewarded video", .coins = kRewardVideoCoins});
    updateCoinsLabel();
}

void GameMainLayer::showInterstitial(eng::Ref*) {
    // The constructor clears this flag, so at most one interstitial is asked for until another
    // machine layer is made.
    if (!g_fShowAds) {
        g_fShowAds = true;
        ChartboostX::sharedChartboostX()->showInterstitial();
    }
}

// --- Shared pieces ------------------------------------------------------------------------------

void GameMainLayer::updateCoinsLabel() {
    if (GameSceneTopUI* top = topBar()) {
        top->setCoinsWithAnimation(DataCenter::shared()->getShownCoins());
    }
}

// Moves `amount` from paid but unshown to shown, then lets the label count up. The order matters
// because the label takes getShownCoins(), which would still be the old number before markShown().
void GameMainLayer::presentWin(std::int64_t amount) {
    DataCenter::shared()->markShown(amount);
    updateCoinsLabel();
}

// Takes up a free-spin series or bonus game left unfinished on this theme; play that waits on
// another theme stays untouched. Free spins go first: with 4 left and a total of 12000, the series
// goes on with 4 spins and 12000 already on the win display. With no spins left, what waits is the
// bonus game.
void GameMainLayer::resumeInterruptedPlay() {
    DataCenter& data = *DataCenter::shared();
    const PlayInProgress& play = data.play;
    if (!play.waitsOn(data.getThemeName())) {
        return;
    }
    // Restores the bet of the interrupted play before anything resumes, so the feature does not
    // run at a bet chosen since.
    changeBet(play.betStep, nullptr);
    if (play.freeSpinsLeft > 0) {
        // Set before freeSpins() starts the series, so its wins add to the earlier total and not
        // to 0.
        freeSpinTotal_ = play.freeSpinTotal;
        data.lastFeatureWin = freeSpinTotal_;
        freeSpins(play.freeSpinsLeft);
        if (GameSceneBottomUI* bottom = bottomBar()) {
            bottom->setLastWinValue(freeSpinTotal_, true);
        }
    } else {
        // Set at once, not when the effect starts: during the one-second wait it keeps the
        // double-up closed and makes isPlaying() hold back a video offer.
        bonusPending_ = true;
        canSpin_ = false;
        scheduleOnce(&GameMainLayer::showBonusGameEffect, 1.0f);
    }
}

void GameMainLayer::updateExpValue() {
    const std::int64_t exp = DataCenter::shared()->getExp();
    if (progressBar_) {
        progressBar_->updateProgress(exp);
    }
    if (GameSceneTopUI* top = topBar()) {
        top->updateExpValue();
    }
}

void GameMainLayer::addPopup(eng::Node* popup) {
    LevelBgLayer* bg = levelBg();
    if (bg && popup) {
        bg->addChild(popup, kPopupZ);
    }
}

// May be null when no level background exists, so callers test the result; topBar() and
// bottomBar() pass that null on.
LevelBgLayer* GameMainLayer::levelBg() {
    return LevelBgLayer::Instance();
}

GameSceneTopUI* GameMainLayer::topBar() {
    LevelBgLayer* bg = levelBg();
    return bg ? bg->getTopUI() : nullptr;
}

GameSceneBottomUI* GameMainLayer::bottomBar() {
    LevelBgLayer* bg = levelBg();
    return bg ? bg->getBottomUI() : nullptr;
}
