/*
 * Runs the lobby bar between entering and leaving the screen. Layout nodes arrive through
 * bindMember; onEnter then subscribes to notifications, builds the parts made in code once, and
 * refreshes what may have changed since the last visit. Presses, touches and notifications either
 * add a pop-up as a child or change the player record, after which the counters are read again
 * from that record. The record's popupOpen flag holds back button presses, the hourly touch and
 * the piggy bank. onExit drops the observers, the countdown and the touch listener, so onEnter can
 * set them up afresh.
 */
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"

#include "Classes/Comfort/ComfortLayout.h"
#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Game/ProgressBar.h"
#include "Classes/Game/SpinHistoryLayer.h"
#include "Classes/MainMenu/LobbyPopups.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Platform/ChartboostX.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Slider.h"
#include "engine/storage/UserDefault.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListener.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kClickSound = "sound_slots_click";
constexpr const char* kCollectSound = "music_windiamond";
constexpr const char* kCoinFlightTimeline = "coin_move";
constexpr const char* kFallingCoins = "coin_fall.plist";
constexpr const char* kCoinParticleLayout = "AddCoinParticle";
constexpr const char* kPiggyImage = "piggy_item.png";
constexpr float kPiggyScale = 0.8f;
// In the top bar's space, one button step left of the store button, in its size.
constexpr eng::Vec2 kHistoryButtonPosition{1092, 40};
constexpr float kHistoryButtonScale = 0.62f;
constexpr float kFallingCoinsDelay = 0.2f;
constexpr float kSaleDelay = 0.3f;
constexpr float kCountdownInterval = 1.0f;
// Where the coin counter's sparkle lands, from the counter (see updateCoinOrDiamondEffect).
constexpr eng::Vec2 kCoinParticleOffset{190, 12};
// The stored kFbLogin value that counts as logged in; any other number is treated as logged out.
constexpr int kFacebookLoggedIn = 2;

DataCenter& record() {
    return *DataCenter::shared();
}

void play(const char* sound) {
    AudioManager::getInstance()->PlaySoundEffect(sound);
}

// Takes a null node without complaint, so the hourly states can switch captions that the layout
// may not have supplied.
template <class T> void show(const eng::RefPtr<T>& node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

// Formats seconds as hours, minutes and seconds, each padded to two digits: 3725 gives 1 hour, 125
// / 60 = 2 minutes and 5 seconds, so "01:02:05".
std::string countdownText(std::int64_t remaining) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(remaining / 3600),
                  static_cast<int>(remaining % 3600 / 60), static_cast<int>(remaining % 3600 % 60));
    return text;
}

// Stores the node with a counted reference and reports whether it had the expected type. A node of
// another type leaves the member null, which is why the users of held members test them first.
template <class T> bool holdNode(eng::Node* node, eng::RefPtr<T>& member) {
    member = dynamic_cast<T*>(node);
    return static_cast<bool>(member);
}

bool facebookLoggedIn() {
    return eng::UserDefault::shared().getInteger(storekey::kFbLogin) == kFacebookLoggedIn;
}

} // namespace

MainMenuSceneFixLayer::~MainMenuSceneFixLayer() {
    g_isRewardReady = -1;
}

// The names must match the layout's spelling letter for letter, "table_time_lable" included; a
// name not listed here returns false and leaves the members untouched.
bool MainMenuSceneFixLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "coin_num_font")
        return bindNode(node, coinLabel_);
    if (name == "diamond_num_font")
        return bindNode(node, gemLabel_);
    if (name == "lab_level")
        return bindNode(node, levelLabel_);
    if (name == "node_up_left")
        return bindNode(node, upLeft_);
    if (name == "bottom_node")
        return bindNode(node, bottom_);
    if (name == "node_down_left")
        return bindNode(node, downLeft_);
    if (name == "node_down_right")
        return bindNode(node, downRight_);
    if (name == "node_level")
        return bindNode(node, levelHolder_);
    if (name == "lab_exp")
        return bindNode(node, experienceLabel_);
    if (name == "lab_fontNoCollect")
        return holdNode(node, notReadyCaption_);
    if (name == "lab_fontCanCollect")
        return holdNode(node, readyCaption_);
    if (name == "table_time_lable")
        return holdNode(node, countdownLabel_);
    if (name == "lab_collect")
        return holdNode(node, collectCaption_);
    if (name == "spr_hourBonus")
        return holdNode(node, hourlyButton_);
    if (name == "flycoin")
        return holdNode(node, fallingCoins_);
    if (name == "node_coin_move")
        return holdNode(node, coinFlight_);
    if (name == "m_btnFb")
        return holdNode(node, facebookButton_);
    return false;
}

// One handler serves the layout's buttons, and buttonClicked tells them apart by tag. Any other
// selector gets an empty callback.
eng::MenuItem::Callback MainMenuSceneFixLayer::menuHandler(std::string_view selector) {
    if (selector == "button") {
        return [this](eng::Ref* sender) { buttonClicked(sender); };
    }
    return {};
}

// --- Entering and leaving ------------------------------------------------------------------------

void MainMenuSceneFixLayer::onEnter() {
    Layer::onEnter();
    eng::NotificationCenter& center = eng::NotificationCenter::getInstance();
    center.addObserver(this, &MainMenuSceneFixLayer::updateCoinOrDiamondEffect,
                       notify::kUpdateCoinDiamondEffect);
    center.addObserver(this, &MainMenuSceneFixLayer::showUnlockLayer, notify::kUnlockNewLevel);
    center.addObserver(this, &MainMenuSceneFixLayer::showRewardVideo, notify::kShowRewardVideo);
    center.addObserver(this, &MainMenuSceneFixLayer::finishRewardVideo, notify::kFinishRewardVideo);
    center.addObserver(this, &MainMenuSceneFixLayer::updateFB, notify::kUpdateFb);
    center.addObserver(this, &MainMenuSceneFixLayer::showPiggy, notify::kShowPiggy);
    // Marks the bar as on the screen with no offer pending; showRewardVideo reads -1 as a reason
    // not to open anything.
    g_isRewardReady = 0;

    showCounters();
    // onEnter can run more than once for the same bar. Without this guard each entry would add
    // another experience bar and more menus, and would apply the upward shift in fitToScreen
    // again.
    if (!built_) {
        built_ = true;
        fitToScreen();
        updateFB();
        addExperienceBar();
        addPiggyButton();
        showHourlyAmount();
        addHistoryButton();
        ComfortLayout::forLobbyBar(*this, coinLabel_, gemLabel_);
    }
    // Comes after the build step because the percentage is read from the experience bar's slider,
    // which does not exist before the first entry has made it.
    showExperience();
    addTouchListener();
    startHourlyBonus();
    openDailyBonusOrSale();
}

void MainMenuSceneFixLayer::onExit() {
    AudioManager::getInstance()->StopBackgroundMusic();
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    unschedule(&MainMenuSceneFixLayer::updateWaitCollectTime);
    // The listener's callback captures this bar, so it is taken out of the dispatcher before the
    // reference is dropped; addTouchListener makes a new one on the next entry.
    if (touchListener_) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_ = nullptr;
    }
    collecting_ = false; // the coins were paid when they were collected
    g_isRewardReady = -1;
    Layer::onExit();
}

void MainMenuSceneFixLayer::showCounters() {
    DataCenter& data = record();
    if (coinLabel_) {
        coinLabel_->setString(cfg::formatTo3digitsValue(data.getCoins()));
    }
    if (gemLabel_) {
        gemLabel_->setString(cfg::formatTo3digitsValue(data.getGems()));
    }
    if (levelLabel_) {
        // The record counts levels from 0 and the player sees them from 1, so a stored 4 is shown
        // as 5.
        levelLabel_->setString(std::to_string(data.getLevel() + 1));
    }
}

// Scales the groups from the layout's width to the window's. With a window 1096 wide, ratio is
// 1370 / 1096 = 1.25 and the scale 1 / 1.25 = 0.8; an upper-left group 100 high then moves up by
// (1 - 0.8) x 100 = 20. The lower groups are scaled without being moved.
void MainMenuSceneFixLayer::fitToScreen() {
    const float ratio = kLayoutWidth / eng::Director::getInstance()->getWinSize().width;
    if (upLeft_) {
        // Scaled about its bottom edge, the group moves by the height it gains or loses, so its top
        // stays at the screen's top. ((ratio - 1) x height, near this for 16:9, would push it off the
        // top of a 4:3 screen by a quarter of its height.)
        upLeft_->setScale(1 / ratio);
        upLeft_->setPositionY(upLeft_->getPositionY() + (1 - 1 / ratio) * upLeft_->getContentSize().height);
    }
    if (bottom_) {
        bottom_->setScale(1 / ratio);
    }
    // Keeps the layout-to-window ratio, the inverse of the scale given to the groups.
    uiRatio_ = ratio;
    for (eng::Node* group : {downLeft_, downRight_}) {
        if (group) {
            group->setScale(1 / ratio);
        }
    }
}

void MainMenuSceneFixLayer::addExperienceBar() {
    if (!levelHolder_) {
        return;
    }
    // The bar only shows values: it takes no touches.
    experienceBar_ = ProgressBar::create();
    if (experienceBar_) {
        experienceBar_->setPosition(-12, -22);
        experienceBar_->setAnchorPoint({0, 0});
        experienceBar_->setScaleX(0.75f);
        levelHolder_->addChild(experienceBar_);
    }
}

void MainMenuSceneFixLayer::showExperience() {
    const eng::Slider* slider = experienceBar_ ? experienceBar_->getSlider() : nullptr;
    if (!experienceLabel_ || !slider) {
        return;
    }
    // Measures from the slider's minimum, and an empty range gives 0 instead of a division by
    // zero. A value of 50 on a 0 to 200 slider gives 25; with a stored level of 4, shown as 5, the
    // text is "25% TO LEVEL 6". Fractions are cut off, so 99.9 reads as 99.
    const float range = slider->getMaximumValue() - slider->getMinimumValue();
    const int percent =
        range > 0 ? static_cast<int>(100 * (slider->getValue() - slider->getMinimumValue()) / range) : 0;
    experienceLabel_->setString(std::to_string(std::clamp(percent, 0, 100)) + "% TO LEVEL " +
                                std::to_string(record().getLevel() + 2));
}

void MainMenuSceneFixLayer::showHourlyAmount() {
    const std::string coins = cfg::formatTo3digitsValue(kHourlyBonusCoins) + " COINS";
    if (readyCaption_) {
        readyCaption_->setString(coins);
    }
    if (notReadyCaption_) {
        notReadyCaption_->setString(coins + " IN");
    }
}

void MainMenuSceneFixLayer::addPiggyButton() {
    eng::Sprite* normal = eng::Sprite::create(kPiggyImage);
    eng::Sprite* selected = eng::Sprite::create(kPiggyImage);
    // Both pictures are needed; if either is missing there is no button and piggyButton_ stays
    // null, which refreshPiggyButton allows for.
    if (!normal || !selected) {
        return;
    }
    piggyButton_ =
        eng::MenuItemSprite::create(normal, selected, [this](eng::Ref* sender) { showPiggy(sender); });
    piggyButton_->setName("piggy");
    piggyButton_->setScale(kPiggyScale);
    // Placed from the window's height, not in a scaled group, so it keeps 100 units from the top
    // whatever the ratio. The menu sits at the origin, which makes this a position in the bar's
    // own space.
    piggyButton_->setPosition(50, eng::Director::getInstance()->getWinSize().height - 100);
    eng::Menu* menu = eng::Menu::create({piggyButton_});
    menu->setPosition(0, 0);
    addChild(menu, 2);
    refreshPiggyButton();
}

void MainMenuSceneFixLayer::addHistoryButton() {
    auto* button = eng::MenuItemImage::create("btn_history_up.png", "btn_history_down.png",
                                              [this](eng::Ref* sender) { buttonClicked(sender); });
    if (!button || !upLeft_) {
        return;
    }
    button->setName("history");
    // This button is made in code but shares buttonClicked with the layout's buttons, so it needs
    // the tag for the switch there to recognise it.
    button->setTag(kHistoryButton);
    button->setScale(kHistoryButtonScale);
    button->setPosition(kHistoryButtonPosition);
    eng::Menu* menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    // As a child of the upper-left group it takes on that group's scale and shift, and so keeps
    // its place beside the store button.
    upLeft_->addChild(menu);
}

void MainMenuSceneFixLayer::refreshPiggyButton() {
    if (piggyButton_) {
        // The stored flag hides the button once it is true; when nothing has been stored the
        // default of false leaves it visible.
        piggyButton_->setVisible(!eng::UserDefault::shared().getBool(storekey::kPiggyBank, false));
    }
}

void MainMenuSceneFixLayer::addTouchListener() {
    touchListener_ = eng::EventListenerTouchOneByOne::create();
    // A touch claimed by onTouchBegan goes no further, so pressing the hourly button does not also
    // move the carousel beneath.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](eng::Touch* touch) { return onTouchBegan(touch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener_.get(), this);
}

bool MainMenuSceneFixLayer::onTouchBegan(eng::Touch* touch) {
    if (record().popupOpen || !hourlyButton_ || !hourlyButton_->getParent()) {
        return false;
    }
    // The bounding box is expressed in the parent's space, so the touch is converted to that space
    // and not to the button's own.
    const eng::Vec2 point = hourlyButton_->getParent()->convertToNodeSpace(touch->getLocation());
    if (!hourlyButton_->getBoundingBox().containsPoint(point)) {
        return false; // on to the carousel
    }
    if (hourlyReady_) {
        collectHourlyBonus();
    }
    // A touch on the button is claimed even while the bonus is not ready; it just pays nothing.
    return true;
}

// --- Hourly bonus --------------------------------------------------------------------------------

void MainMenuSceneFixLayer::startHourlyBonus() {
    // The stored collection time alone decides the state, so time spent away from the lobby
    // counts: 1,000 seconds after collecting, 2,600 remain and the countdown starts at 00:43:20.
    // From 3,600 seconds on the bonus is ready at once and no timer is started.
    const std::int64_t elapsed = cfg::getNowTime() - record().getHourlyTime();
    if (elapsed < kHourSeconds) {
        showHourlyNotReady(kHourSeconds - elapsed);
        schedule(&MainMenuSceneFixLayer::updateWaitCollectTime, kCountdownInterval);
    } else {
        showHourlyReady();
    }
}

void MainMenuSceneFixLayer::showHourlyReady() {
    hourlyReady_ = true;
    show(readyCaption_, true);
    show(collectCaption_, true);
    show(notReadyCaption_, false);
    show(countdownLabel_, false);
    // The falling coins follow after a short delay, and addFlyCoinCollect checks the tag first, so
    // reaching this state again on a later entry does not add a second emitter.
    scheduleOnce(&MainMenuSceneFixLayer::addFlyCoinCollect, kFallingCoinsDelay);
}

void MainMenuSceneFixLayer::showHourlyNotReady(std::int64_t remaining) {
    hourlyReady_ = false;
    show(readyCaption_, false);
    show(collectCaption_, false);
    show(notReadyCaption_, true);
    show(countdownLabel_, true);
    if (fallingCoins_) {
        // The emitter is found by its tag, as no member points to it; it may already have removed
        // itself on finishing.
        fallingCoins_->removeChildByTag(kFallingCoinsTag);
    }
    if (countdownLabel_) {
        countdownLabel_->setString(countdownText(remaining));
    }
}

void MainMenuSceneFixLayer::updateWaitCollectTime(float /*dt*/) {
    const std::int64_t elapsed = cfg::getNowTime() - record().getHourlyTime();
    // At exactly 3,600 seconds the label reads 00:00:00, and the next tick makes the bonus ready
    // and stops the timer.
    if (elapsed > kHourSeconds) {
        showHourlyReady();
        unschedule(&MainMenuSceneFixLayer::updateWaitCollectTime);
    } else if (countdownLabel_) {
        countdownLabel_->setString(countdownText(kHourSeconds - elapsed));
    }
}

void MainMenuSceneFixLayer::addFlyCoinCollect(float /*dt*/) {
    if (!fallingCoins_ || fallingCoins_->getChildByTag(kFallingCoinsTag) ||
        ComfortSettings::isMotionReduced()) {
        return;
    }
    if (eng::ParticleSystem* coins = eng::ParticleSystem::create(kFallingCoins)) {
        coins->setPosition(0, 0);
        coins->setAutoRemoveOnFinish(true);
        fallingCoins_->addChild(coins, 10, kFallingCoinsTag);
    }
}

void MainMenuSceneFixLayer::collectHourlyBonus() {
    // Clears hourlyReady_ before anything is paid, so a second touch during the coin flight finds
    // the bonus not ready and cannot collect again.
    showHourlyNotReady(kHourSeconds);
    // The record is paid before the animation starts, so leaving the lobby in mid-flight does not
    // cost the player the coins; only the counter on the screen waits for finishHourlyRewardAnim.
    record().payHourlyBonus(cfg::getNowTime(), kHourlyBonusCoins); // shown when the coins land
    schedule(&MainMenuSceneFixLayer::updateWaitCollectTime, kCountdownInterval);

    collecting_ = true;
    show(coinFlight_, true);
    play(kCollectSound);
    eng::TimelinePlayer* timelines = eng::TimelinePlayer::of(this);
    if (!timelines || !timelines->play(kCoinFlightTimeline)) {
        finishHourlyRewardAnim(); // no flight to wait for
        return;
    }
    // The name is compared so that another timeline ending on this bar does not finish the
    // collection early.
    timelines->setCompletionCallback([this](const std::string& name) {
        if (name == kCoinFlightTimeline) {
            finishHourlyRewardAnim();
        }
    });
}

// Reached either from the timeline's end or straight from collectHourlyBonus when the flight
// cannot play. Refreshing the counters here is what makes the coins already paid appear.
void MainMenuSceneFixLayer::finishHourlyRewardAnim() {
    collecting_ = false;
    updateCoinOrDiamondEffect();
    if (eng::TimelinePlayer* timelines = eng::TimelinePlayer::of(this)) {
        timelines->setCompletionCallback(nullptr);
    }
    show(coinFlight_, false);
}

// --- Daily bonus and offers ----------------------------------------------------------------------

void MainMenuSceneFixLayer::openDailyBonusOrSale() {
    DataCenter& data = record();
    const std::int64_t dailyTime = data.getDailyTime();
    const int days = cfg::getDiffDays(cfg::getNowTime(), dailyTime);
    // A daily time of 0 means no bonus has been recorded yet, so the daily bonus opens whatever
    // the day difference. Otherwise a difference of 0 days leads to the sale offer and 1 or more
    // to the daily bonus.
    if (dailyTime != 0 && days < 1) {
        scheduleOnce(&MainMenuSceneFixLayer::showSales, kSaleDelay);
        return;
    }
    // Passes 1 when the last bonus was a day ago and 0 after a longer gap: a difference of 1 gives
    // 1, a difference of 3 gives 0.
    data.addContinueDay(days < 2 ? 1 : 0);
    addPopup(LobbyPopups::createDailyBonus(), kDailyBonusZ, kDailyBonusTag);
}

void MainMenuSceneFixLayer::showSales(float /*dt*/) {
    addPopup(LobbyPopups::createSaleOffer(this, true), kPopupZ);
}

// Takes the result of a create function directly: a pop-up that could not be built arrives as null
// and is skipped, so callers need no check of their own.
void MainMenuSceneFixLayer::addPopup(eng::Node* popup, int z, int tag) {
    if (popup) {
        addChild(popup, z, tag);
    }
}

// --- Buttons and notifications -------------------------------------------------------------------

void MainMenuSceneFixLayer::buttonClicked(eng::Ref* sender) {
    const auto* item = dynamic_cast<const eng::Node*>(sender);
    // The sender must be a node to have a tag, and presses are ignored while a pop-up is open, so
    // two cannot be stacked from the bar's buttons.
    if (!item || record().popupOpen) {
        return;
    }
    switch (item->getTag()) {
    case kStoreButton: {
        play(kClickSound);
        const bool firstPurchaseMade = eng::UserDefault::shared().getBool(storekey::kFirstPurchase, false);
        // Asks for the first-purchase offer (1) until the stored flag says a purchase was made,
        // then for the plain store (0); both open on the coin tab.
        addPopup(LobbyPopups::createCoinStore(this, firstPurchaseMade ? 0 : 1, 0), kPopupZ);
        break;
    }
    case kOptionsButton:
        play(kClickSound);
        addPopup(LobbyPopups::createOptions(this), kPopupZ);
        break;
    case kFacebookButton:
        play(kClickSound);
        if (!facebookLoggedIn()) {
            LobbyPopups::startFacebookLogin();
        }
        break;
    case kWheelButton:
        play(kClickSound);
        LobbyPopups::openWheelScene();
        break;
    case kSaleButton:
        play(kClickSound);
        addPopup(LobbyPopups::createSaleOffer(this, false), kPopupZ);
        break;
    case kHistoryButton:
        play(kClickSound);
        addPopup(SpinHistoryLayer::create(), kPopupZ);
        break;
    default:
        break;
    }
}

void MainMenuSceneFixLayer::updateCoinOrDiamondEffect(eng::Ref* /*payload*/) {
    showCounters();
    // With reduced motion the sparkle is left out, but the counters above and the piggy button
    // below are still refreshed.
    if (coinLabel_ && !ComfortSettings::isMotionReduced()) {
        if (eng::Node* sparkle = eng::LayoutReader().read(kCoinParticleLayout)) {
            // The counter's own position taken through the counter's transform: the offset was tuned
            // for that, and lands the sparkle at the end of the amount.
            sparkle->setPosition(coinLabel_->convertToWorldSpace(coinLabel_->getPosition()) +
                                 kCoinParticleOffset);
            removeChildByTag(kCoinParticleTag);
            // The tag doubles as the z order, which puts the sparkle above ordinary pop-ups at 6
            // and below the daily bonus at 9999. The previous one is removed first, so quick
            // successive updates show one sparkle.
            addChild(sparkle, kCoinParticleTag, kCoinParticleTag);
        }
    }
    refreshPiggyButton();
}

void MainMenuSceneFixLayer::showUnlockLayer(eng::Ref* /*payload*/) {
    // The theme is read from the record when the notification arrives, so the selected index has
    // to be set before it is posted.
    addPopup(LobbyPopups::createUnlockLayer(this, record().selectedThemeIndex), kPopupZ);
}

void MainMenuSceneFixLayer::showRewardVideo(eng::Ref* payload) {
    // A payload of 1 asks for an offer; any other value only retries one still pending. For
    // example, a request with no video cached leaves the state at 1, and a later notification with
    // another value passes this test, finds a video, opens the offer and returns the state to 0.
    if (notify::intValue(payload) == 1) {
        const int old = g_isRewardReady;
        g_isRewardReady = 1;
        if (old == -1) {
            return;
        }
    } else if (g_isRewardReady != 1) {
        return;
    }
    if (ChartboostX::sharedChartboostX()->hasRewardedVideo()) {
        // An offer already on the screen is not doubled, and the request still counts as served.
        if (!getChildByTag(kRewardOfferTag)) {
            addPopup(LobbyPopups::createRewardVideoOffer(this), kPopupZ, kRewardOfferTag);
        }
        g_isRewardReady = 0;
    }
}

void MainMenuSceneFixLayer::finishRewardVideo(eng::Ref* /*payload*/) {
    // The coins are settled before the refresh because the counters take their amounts from the
    // record.
    record().settle(JournalEntry{.what = "rewarded video", .coins = kRewardVideoCoins});
    updateCoinOrDiamondEffect();
}

void MainMenuSceneFixLayer::updateFB(eng::Ref* /*payload*/) {
    if (!facebookButton_) {
        return;
    }
    const bool loggedIn = facebookLoggedIn();
    eng::Sprite* normal = eng::Sprite::create(loggedIn ? "fb_invite1.png" : "fb_login1.png");
    eng::Sprite* selected = eng::Sprite::create(loggedIn ? "fb_invite2.png" : "fb_login2.png");
    // The pictures are changed as a pair: if either fails to load, the button keeps both old ones
    // and never mixes the login and invite looks.
    if (normal && selected) {
        facebookButton_->setNormalImage(normal);
        facebookButton_->setSelectedImage(selected);
    }
}

// Serves both the piggy button and the notification, which is why the argument is ignored. The
// popupOpen check is needed here because neither route passes through buttonClicked.
void MainMenuSceneFixLayer::showPiggy(eng::Ref* /*payload*/) {
    if (!record().popupOpen) {
        addPopup(LobbyPopups::createPiggyBank(this), kPopupZ);
    }
}
