/*
 * Connects the daily wheel's layout to the spin that PrizeWheel carries out. While the layout is
 * read, node names are matched to the menu and the segment labels and the button's selector to
 * spinMenuCall; the labels then get their amounts. The stop segment is set before create returns,
 * so a press only has to call startSpin, and resetRoulette does the closing show.
 */
#include "Classes/Bonus/BonusRoulette.h"

#include "Classes/Bonus/BonusRouletteChooseAni.h"
#include "Classes/Bonus/IndexedMember.h"
#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"

namespace {

constexpr std::string_view kLabelPrefix = "lab_coin";

} // namespace

BonusRoulette* BonusRoulette::create(int stopSegment) {
    BonusRoulette* wheel = load<BonusRoulette>("BonusRoulette", "BonusRoulette");
    if (wheel) {
        wheel->setReward(stopSegment);
    }
    return wheel;
}

bool BonusRoulette::bindMember(std::string_view name, eng::Node* node) {
    if (PrizeWheel::bindMember(name, node)) {
        return true;
    }
    if (name == "menu") {
        return bindNode(node, menu_);
    }
    // The bounds passed are 0 and 19, the valid indexes of labels_. A negative result means the
    // name is no segment label and must not reach the array.
    const int segment = indexedMember(name, kLabelPrefix, 0, kMotion.segments - 1);
    return segment >= 0 && bindNode(node, labels_[segment]);
}

eng::MenuItem::Callback BonusRoulette::menuHandler(std::string_view selector) {
    if (selector != "spinMenuCall") {
        return {};
    }
    return [this](eng::Ref* sender) { spinMenuCall(sender); };
}

void BonusRoulette::onLayoutLoaded(eng::Node*) {
    // The height alone: the daily screen's panel keeps its size on screens wider than 16:9 (the
    // visible height is always the design height), and a wheel grown with the width spills over it.
    setScale(eng::Director::getInstance()->getVisibleSize().height / 762);
    for (int segment = 0; segment < kMotion.segments; ++segment) {
        if (labels_[segment]) {
            labels_[segment]->setString(cfg::formatTo3digitsValue(g_dailyValues[segment]));
        }
    }
}

void BonusRoulette::spinMenuCall(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::MenuItem*>(sender);
    if (!button || button->getTag() != kSpinButtonTag) {
        return;
    }
    // Disabled before the spinning check, so a press that finds the wheel turning leaves the
    // button off too.
    button->setEnabled(false);
    if (spinning_) {
        return;
    }
    AudioManager::getInstance()->PlaySoundEffect("sound_slots_click");
    startSpin();
}

void BonusRoulette::pressSpinButton() {
    auto* button = menu_ ? menu_->getChildByTag<eng::MenuItem>(kSpinButtonTag) : nullptr;
    // spinMenuCall does not look at the enabled state itself, so the item and its menu are both
    // checked here.
    if (button && button->isEnabled() && menu_->isEnabled()) {
        spinMenuCall(button);
    }
}

void BonusRoulette::resetRoulette() {
    // The highlight is optional: without it the timeline, the sound and the notification still
    // follow.
    if (BonusRouletteChooseAni* highlight = BonusRouletteChooseAni::create()) {
        addChild(highlight);
        highlight->playDefaultTimeline();
    }
    playTimeline("choose");
    AudioManager::getInstance()->PlaySoundEffect("daily_bonus");
    notify::post(notify::kUpdateDailyScene);
}
