#pragma once
// MainMenuSceneFixLayer: the lobby bar, the root of the layout "MainMenuSceneFixLayer" (layout class
// "main_menu_scene_fix_layer"), over the carousel. It shows the coin, gem and level counters and the
// experience bar, runs the hourly bonus (30,000 coins once an hour, credited when the coin flight ends),
// opens the daily bonus once a calendar day or else the sale offer when it is entered, and opens the
// store, options, piggy bank, unlock and rewarded-video pop-ups as its own children.
//
// Hourly bonus: not ready (a countdown, every second) -> ready (falling coins) -> collecting (the
// timeline "coin_move") -> not ready. Only the collection time is stored; the countdown is worked out
// from it each time the bar is entered.
//
// The layout's nodes belong to the bar; members marked held also keep a reference, dropped with the bar.
// While it is on the screen the bar observes six notifications and has a touch listener for the hourly
// button; it drops both on leaving.

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutBindable.h"
#include "engine/nodes/Label.h"
#include "engine/touch/EventListener.h"
#include "engine/ui/MenuItem.h"

#include <cstdint>
#include <string>

namespace eng {
class Touch;
}

class ProgressBar;

// The rewarded-video offer of the lobby: -1 the bar is not on the screen, 0 nothing pending, 1 an offer
// waits for a video to be cached.
inline int g_isRewardReady = -1;

class MainMenuSceneFixLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr std::int64_t kHourlyBonusCoins = 30000;
    static constexpr std::int64_t kRewardVideoCoins = 10000;
    static constexpr std::int64_t kHourSeconds = 3600;
    static constexpr float kLayoutWidth = 1370; // the bar's groups are drawn for this width
    static constexpr int kFallingCoinsTag = 512;
    static constexpr int kCoinParticleTag = 999;
    static constexpr int kRewardOfferTag = 111;
    static constexpr int kDailyBonusTag = 506;
    static constexpr int kDailyBonusZ = 9999;
    static constexpr int kPopupZ = 6;

    // Button tags.
    static constexpr int kStoreButton = 1;
    static constexpr int kOptionsButton = 2;
    static constexpr int kFacebookButton = 7;
    static constexpr int kWheelButton = 8;
    static constexpr int kSaleButton = 14;
    static constexpr int kHistoryButton = 15;

    static MainMenuSceneFixLayer* create() { return eng::createAutoreleased<MainMenuSceneFixLayer>(); }
    ~MainMenuSceneFixLayer() override;
    void onEnter() override;
    void onExit() override;

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;

    // The layout's buttons, told apart by tag.
    void buttonClicked(eng::Ref* sender);

    // Notification handlers.
    void updateCoinOrDiamondEffect(eng::Ref* payload = nullptr);
    void showUnlockLayer(eng::Ref* payload);
    void showRewardVideo(eng::Ref* payload);
    void finishRewardVideo(eng::Ref* payload);
    void updateFB(eng::Ref* payload = nullptr);
    void showPiggy(eng::Ref* payload);

    // Hourly bonus.
    void updateWaitCollectTime(float dt);
    void addFlyCoinCollect(float dt);
    void collectHourlyBonus();
    void finishHourlyRewardAnim();
    // The sale offer the bar opens on entry when today's daily bonus is taken.
    void showSales(float dt);

    bool isHourlyReady() const { return hourlyReady_; }
    bool isCollecting() const { return collecting_; }
    eng::Label* getCoinLabel() const { return coinLabel_; }
    eng::Label* getGemLabel() const { return gemLabel_; }
    eng::Label* getLevelLabel() const { return levelLabel_; }
    eng::Label* getExperienceLabel() const { return experienceLabel_; }
    eng::Label* getCountdownLabel() const { return countdownLabel_.get(); }
    eng::Label* getNotReadyCaption() const { return notReadyCaption_.get(); }
    eng::Label* getReadyCaption() const { return readyCaption_.get(); }
    eng::Label* getCollectCaption() const { return collectCaption_.get(); }
    eng::Sprite* getHourlyButton() const { return hourlyButton_.get(); }
    eng::Node* getFallingCoinsHolder() const { return fallingCoins_.get(); }
    eng::Node* getCoinFlight() const { return coinFlight_.get(); }
    eng::MenuItemImage* getFacebookButton() const { return facebookButton_.get(); }
    eng::MenuItem* getPiggyButton() const { return piggyButton_; }
    ProgressBar* getExperienceBar() const { return experienceBar_; }
    float getUiRatio() const { return uiRatio_; }

private:
    void showCounters();
    void fitToScreen();
    void addExperienceBar();
    // The bar's caption: how far the player is towards the next level.
    void showExperience();
    // The hourly bonus's captions name the coins it pays.
    void showHourlyAmount();
    void addPiggyButton();
    // The spin history button, on the top bar beside the store button.
    void addHistoryButton();
    void addTouchListener();
    bool onTouchBegan(eng::Touch* touch);
    void startHourlyBonus();
    // Pays the hourly bonus into the player record and saves it.
    void showHourlyReady();
    void showHourlyNotReady(std::int64_t remaining);
    void openDailyBonusOrSale();
    void refreshPiggyButton();
    void addPopup(eng::Node* popup, int z, int tag = -1);

    // Members bound from the layout (children of the tree).
    eng::Label* coinLabel_ = nullptr;       // "coin_num_font"
    eng::Label* gemLabel_ = nullptr;        // "diamond_num_font"
    eng::Label* levelLabel_ = nullptr;      // "lab_level"
    eng::Node* upLeft_ = nullptr;           // "node_up_left"
    eng::Node* bottom_ = nullptr;           // "bottom_node"
    eng::Node* downLeft_ = nullptr;         // "node_down_left"
    eng::Node* downRight_ = nullptr;        // "node_down_right"
    eng::Node* levelHolder_ = nullptr;      // "node_level"
    eng::Label* experienceLabel_ = nullptr; // "lab_exp", over the experience bar
    // Held members.
    eng::RefPtr<eng::Label> notReadyCaption_;        // "lab_fontNoCollect"
    eng::RefPtr<eng::Label> readyCaption_;           // "lab_fontCanCollect"
    eng::RefPtr<eng::Label> countdownLabel_;         // "table_time_lable"
    eng::RefPtr<eng::Label> collectCaption_;         // "lab_collect"
    eng::RefPtr<eng::Sprite> hourlyButton_;          // "spr_hourBonus"
    eng::RefPtr<eng::Node> fallingCoins_;            // "flycoin"
    eng::RefPtr<eng::Node> coinFlight_;              // "node_coin_move"
    eng::RefPtr<eng::MenuItemImage> facebookButton_; // "m_btnFb"

    // Made on entering (children).
    ProgressBar* experienceBar_ = nullptr;
    eng::MenuItem* piggyButton_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> touchListener_;

    bool built_ = false;
    bool hourlyReady_ = false;
    bool collecting_ = false;
    float uiRatio_ = 1;
};
