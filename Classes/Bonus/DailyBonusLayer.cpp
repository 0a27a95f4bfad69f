/*
 * Runs the bonus as a chain of timelines and timed steps on one layer. Entering draws the segment
 * and fixes the total before the wheel is built, so the spin only reveals a result already held in
 * segment_, todayWin_ and total_. The wheel's stop normally arrives as a notification at
 * updateLayer; from there each step starts the next, through runTimeline's continuation, a timed
 * action or the per-frame count-up, until collectEnabled_ turns true. A press on collect then pays
 * total_ once and plays the way out, whose end removes the layer.
 */
#include "Classes/Bonus/DailyBonusLayer.h"

#include "Classes/Bonus/BonusRoulette.h"
#include "Classes/Bonus/IndexedMember.h"
#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"

#include <algorithm>
#include <cstdio>

namespace {

const char kLayout[] = "DailyBonusLayer";
const char kLogTag[] = "DailyBonusLayer";
const eng::Vec2 kWheelPlace(0, -64);
const eng::Vec2 kStarFlight(100, 100);
// One star flight. The steps wait in multiples of it: today's win holds for two flights (0.6 s),
// the multiplier for one (0.3 s).
constexpr float kStarSeconds = 0.3f;

// The picture of the lit day slot.
const char* litDaySlot(int dayIndex) {
    // Indices 1 to 3 share a picture; only the first and the last day have their own.
    return dayIndex == 0                            ? "daily_reel_1.png"
           : dayIndex == DailyBonusLayer::kDays - 1 ? "daily_reel_4.png"
                                                    : "daily_reel_3.png";
}

void after(eng::Node* node, float seconds, std::function<void()> then) {
    node->runAction(
        eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(then))}));
}

} // namespace

DailyBonusLayer* DailyBonusLayer::createLayer() {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerLoader(kLayout, [] { return eng::createAutoreleased<DailyBonusLayer>(); });
    auto* layer = dynamic_cast<DailyBonusLayer*>(eng::LayoutReader(std::move(loaders)).read(kLayout));
    if (layer) {
        // Raised only for a layer that was built, so a failed read leaves the flag alone;
        // delayUpdateCoin lowers it again.
        DataCenter::shared()->popupOpen = true;
    }
    return layer;
}

bool DailyBonusLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "nodeRes") {
        content_ = node;
        return true;
    }
    if (name == "menu") {
        return bindNode(node, menu_);
    }
    if (name == "lab_todaywin") {
        return bindNode(node, todayWinLabel_);
    }
    if (name == "lab_multip") {
        return bindNode(node, multiplierLabel_);
    }
    if (name == "lab_totalwin") {
        return bindNode(node, totalLabel_);
    }
    if (name == "bonus_rotary") {
        wheelPlace_ = node;
        return true;
    }
    if (name == "btn_mask") {
        return bindNode(node, buttonMask_);
    }
    // The layout counts days from 1, the array from 0: "spr_day5" goes to days_[4], while
    // "spr_day6" gives -1 and ends in false.
    if (int day = indexedMember(name, "spr_day", 1, kDays); day > 0) {
        return bindNode(node, days_[day - 1]);
    }
    return false;
}

eng::MenuItem::Callback DailyBonusLayer::menuHandler(std::string_view selector) {
    if (selector != "collect") {
        return {};
    }
    return [this](eng::Ref* sender) { onPressCollect(sender); };
}

void DailyBonusLayer::onLayoutLoaded(eng::Node*) {
    // Steps that wait for a timeline depend on this callback; without it the chain would stop
    // after "showresult".
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(this)) {
        player->setCompletionCallback([this](const std::string& name) { onTimelineCompleted(name); });
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setAnchorPoint({0.5f, 0.5f});
    setPosition(visible.width / 2, visible.height / 2);
    setScale(kScreenScale);
    // This shrink multiplies with the layer's own scale: at a visible width of 744, content_ gets
    // 744 / 930 = 0.8 and shows at 0.83 * 0.8 = 0.664.
    if (content_ && visible.width < kNarrowWidth) {
        content_->setScale(visible.width / kNarrowWidth);
    }
    // dayIndex_ later indexes days_ and g_multips without a check, so it is clamped here: a day
    // count of 9 becomes 4.
    dayIndex_ = std::clamp(DataCenter::shared()->getContinueDay(), 0, kDays - 1);
}

void DailyBonusLayer::onEnter() {
    Layer::onEnter();
    runTimeline("appear");
    scheduleOnce(&DailyBonusLayer::addEffect, kHighlightDelay);
    eng::NotificationCenter::getInstance().addObserver(this, &DailyBonusLayer::updateLayer,
                                                       notify::kUpdateDailyScene);
    keys_ = eng::EventListenerKeyboard::create();
    keys_->onKeyPressed = [this](eng::Key key) { return onKeyPressed(key); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys_.get(),
                                                                                               this);
    // Drawn before the wheel is created, because the wheel is built with the segment it has to
    // stop on. The cast for total_ drops a fraction: a product of 37.5 is kept as 37.
    segment_ = cfg::MyRandomIntegerBetween(0, static_cast<int>(g_dailyValues.size()) - 1);
    todayWin_ = g_dailyValues[segment_];
    total_ = static_cast<int>(g_multips[dayIndex_] * static_cast<float>(todayWin_));
    BonusRoulette* wheel = BonusRoulette::create(segment_);
    if (!wheel || !wheelPlace_) {
        // Without a wheel to spin, the result shows at once so the bonus can still be collected.
        eng::logError(kLogTag, "no daily wheel: showing the result without a spin");
        updateLayer(nullptr);
        return;
    }
    wheel->setPosition(kWheelPlace);
    wheelPlace_->addChild(wheel, kWheelZ, kWheelTag);
}

void DailyBonusLayer::onExit() {
    // Undoes the registrations made in onEnter; both would otherwise keep calling into this layer
    // after it has left.
    eng::NotificationCenter::getInstance().removeObserver(this, notify::kUpdateDailyScene);
    if (keys_) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(keys_.get());
        keys_ = nullptr;
    }
    Layer::onExit();
}

BonusRoulette* DailyBonusLayer::getWheel() const {
    return wheelPlace_ ? wheelPlace_->getChildByTag<BonusRoulette>(kWheelTag) : nullptr;
}

// Runs once, kHighlightDelay after entering, whatever the wheel is doing. The effect is a child of
// the slot, so half the slot's size puts it in the middle.
void DailyBonusLayer::addEffect(float) {
    eng::Sprite* slot = days_[dayIndex_];
    if (!slot) {
        return;
    }
    slot->setTexture(litDaySlot(dayIndex_));
    if (eng::Node* effect = eng::LayoutReader().read("DailyEffect")) {
        effect->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
        slot->addChild(effect, kDayEffectZ, kDayEffectTag);
    }
}

void DailyBonusLayer::updateLayer(eng::Ref*) {
    runTimeline("showresult", [this] { playDailyBonusMoveAnim(); });
}

// "movedown" is started without a continuation: the next step follows after a fixed 0.6 s, not at
// the timeline's end. A missing label costs only its text and star, and the chain goes on.
void DailyBonusLayer::playDailyBonusMoveAnim() {
    runTimeline("movedown");
    addFlyingStar(todayWinLabel_);
    if (todayWinLabel_) {
        todayWinLabel_->setString(cfg::formatTo3digitsValue(todayWin_));
    }
    after(this, 2 * kStarSeconds, [this] { playMultipMoveAnim(); });
}

void DailyBonusLayer::playMultipMoveAnim() {
    addFlyingStar(multiplierLabel_);
    if (multiplierLabel_) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(g_multips[dayIndex_]));
        multiplierLabel_->setString(text);
    }
    after(this, kStarSeconds, [this] {
        // The mask goes as the count-up begins, but onPressCollect still refuses until "diamond"
        // has completed.
        if (buttonMask_) {
            buttonMask_->setVisible(false);
        }
        step_ = total_ / 10;
        counter_ = 0;
        schedule(&DailyBonusLayer::addWinCoinAndTotalWinAnim);
    });
}

// Shows multiples of step_ while they do not pass total_, then the exact total. With total_ at
// 1005, step_ is 100: ten frames show 100 to 1000, the eleventh reaches 1100 and shows 1005
// instead.
void DailyBonusLayer::addWinCoinAndTotalWinAnim(float) {
    counter_ += step_;
    if (counter_ <= total_) {
        if (totalLabel_) {
            totalLabel_->setString(cfg::formatTo3digitsValue(counter_));
        }
        return;
    }
    if (totalLabel_) {
        totalLabel_->setString(cfg::formatTo3digitsValue(total_));
    }
    // Stopped before moving on, or each further frame would start "diamond" again.
    unschedule(&DailyBonusLayer::addWinCoinAndTotalWinAnim);
    playCollectAnim();
}

void DailyBonusLayer::playCollectAnim() {
    runTimeline("diamond", [this] { collectEnabled_ = true; });
}

// Taps and keys both end here, so the tag and the flag are checked for both; a null sender fails
// the cast and is ignored.
void DailyBonusLayer::onPressCollect(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button || button->getTag() != kCollectTag || !collectEnabled_) {
        return;
    }
    // Cleared before paying, so a second press while "disappear" plays pays nothing.
    collectEnabled_ = false;
    DataCenter& record = *DataCenter::shared();
    record.payDailyBonus(cfg::getNowTime(), total_, kGemReward);
    AudioManager::getInstance()->PlaySoundEffect("sound_daily_reward");
    playDisappearAnim();
}

bool DailyBonusLayer::onKeyPressed(eng::Key key) {
    if (key == eng::Key::Space) {
        if (BonusRoulette* wheel = getWheel()) {
            wheel->pressSpinButton();
        }
    } else if ((key == eng::Key::Escape || key == eng::Key::Enter) && menu_) {
        onPressCollect(menu_->getChildByTag(kCollectTag));
    }
    return true;
}

void DailyBonusLayer::playDisappearAnim() {
    runTimeline("disappear", [this] { delayUpdateCoin(); });
}

void DailyBonusLayer::delayUpdateCoin() {
    notify::post(notify::kUpdateCoinDiamondEffect);
    notify::post(notify::kShowRewardVideo, 1);
    DataCenter::shared()->popupOpen = false;
    // Comes last because it may release the layer; no member is used after it.
    removeFromParent();
}

// The star is a child of the label, so its start and kStarFlight are in the label's coordinates.
// It travels for 0.3 s but emits for 0.6 s.
void DailyBonusLayer::addFlyingStar(eng::Node* label) {
    eng::ParticleSystem* star = label ? eng::ParticleSystem::create("star_biu2.plist") : nullptr;
    if (!star) {
        return;
    }
    star->setDuration(2 * kStarSeconds);
    star->setAutoRemoveOnFinish(true);
    star->setPosition(0, 0);
    label->addChild(star, kParticleZ, kParticleTag);
    star->runAction(eng::MoveTo::create(kStarSeconds, kStarFlight));
}

// Holds a single continuation: starting another timeline drops the one still waiting.
void DailyBonusLayer::runTimeline(const char* name, std::function<void()> then) {
    eng::TimelinePlayer* player = eng::TimelinePlayer::of(this);
    // The name is chosen before `then` is moved from, and both fields are set before play, so even
    // a completion reported at once finds them.
    awaited_ = then ? name : "";
    next_ = std::move(then);
    if (player && player->play(name)) {
        return;
    }
    eng::logf(eng::LogLevel::Warning, kLogTag, "no timeline \"%s\" to play", name);
    // A timeline that cannot play counts as finished, so a layout without "diamond" still lets the
    // player collect.
    onTimelineCompleted(name);
}

void DailyBonusLayer::onTimelineCompleted(const std::string& name) {
    if (awaited_.empty() || name != awaited_) {
        return;
    }
    // Both fields are emptied before the call, since the continuation may call runTimeline and
    // fill them anew; clearing afterwards would lose that step. The local also keeps the closure
    // alive if it removes the layer.
    awaited_.clear();
    std::function<void()> then = std::move(next_);
    then();
}
