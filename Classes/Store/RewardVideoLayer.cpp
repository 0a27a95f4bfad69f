/*
 * Runs the offer through three flags. Watching sets busy_ and starts the video; the
 * kFinishRewardVideo broadcast reaches playCollectAnim, which clears busy_ and sets watched_;
 * collecting needs exactly that state, pays, and sets closing_. Both ways out go through exitLayer
 * after a short delay. The broadcast is heard only between onEnter and onExit.
 */
#include "Classes/Store/RewardVideoLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Platform/ChartboostX.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Store/StorePopup.h"
#include "engine/core/NotificationCenter.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/ui/MenuKeys.h"

RewardVideoLayer* RewardVideoLayer::createLayer() {
    RewardVideoLayer* offer = storepopup::read<RewardVideoLayer>("RewardVideoLayer", "reward_video_layer");
    if (offer) {
        DataCenter::shared()->popupOpen = true;
    }
    return offer;
}

bool RewardVideoLayer::bindMember(std::string_view name, eng::Node* node) {
    return name == "label_coin" && bindNode(node, coinLabel_);
}

eng::MenuItem::Callback RewardVideoLayer::menuHandler(std::string_view selector) {
    if (selector != "button") {
        return {};
    }
    return [this](eng::Ref* sender) { buttonClicked(sender); };
}

void RewardVideoLayer::onLayoutLoaded(eng::Node*) {
    // Enter collects once the video has been watched, and starts it before.
    eng::MenuKeys::attach(*this, eng::MenuKeys::byTag(*this, {kCloseTag}),
                          eng::MenuKeys::byTag(*this, {kCollectTag, kWatchTag}));
    storepopup::place(this, storepopup::coverScale());
}

void RewardVideoLayer::onEnter() {
    Layer::onEnter();
    eng::NotificationCenter::getInstance().addObserver(this, &RewardVideoLayer::playCollectAnim,
                                                       notify::kFinishRewardVideo);
}

void RewardVideoLayer::onExit() {
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    Layer::onExit();
}

void RewardVideoLayer::buttonClicked(eng::Ref* sender) {
    const auto* item = dynamic_cast<const eng::Node*>(sender);
    // closing_ shuts out every button during the 0.2 seconds before exitLayer, so a second tap can
    // neither pay again nor schedule another close.
    if (!item || closing_) {
        return;
    }
    AudioManager::getInstance()->PlaySoundEffect("sound_slots_click");
    switch (item->getTag()) {
    case kWatchTag:
        if (!busy_) {
            busy_ = true;
            ChartboostX::sharedChartboostX()->showRewardedVideo();
        }
        break;
    case kCloseTag:
        // Closing pays nothing, even when a watched video is still waiting to be collected.
        closing_ = true;
        scheduleOnce(&RewardVideoLayer::exitLayer, kCloseDelay);
        break;
    case kCollectTag:
        // Only a video watched to its end has a reward to collect.
        if (!busy_ && watched_) {
            // The flags change before the payment, which makes the reward single-use: the first
            // tap credits 10,000 coins, and a second one stops at the closing_ check above.
            busy_ = true;
            watched_ = false;
            closing_ = true;
            DataCenter::shared()->settle(JournalEntry{.what = "rewarded video", .coins = kReward});
            // Sent after settle, so listeners that refresh the coin display read the record with
            // the reward in it.
            notify::post(notify::kUpdateCoinDiamondEffect);
            scheduleOnce(&RewardVideoLayer::exitLayer, kCloseDelay);
        }
        break;
    default:
        break;
    }
}

void RewardVideoLayer::playCollectAnim(eng::Ref*) {
    // These two together open the collect branch; either one alone leaves it shut.
    busy_ = false;
    watched_ = true;
    if (coinLabel_) {
        coinLabel_->setString(cfg::formatTo3digitsValue(kReward));
    }
    if (eng::TimelinePlayer* timelines = eng::TimelinePlayer::of(this)) {
        // Drops any callback left from an earlier timeline, so the end of "collect" does not
        // trigger it.
        timelines->setCompletionCallback(nullptr);
        timelines->play("collect");
    }
}

// The float is the elapsed time the scheduler passes in; it is not needed here.
void RewardVideoLayer::exitLayer(float) {
    storepopup::close(this);
}
