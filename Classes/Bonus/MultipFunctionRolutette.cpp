/*
 * Fills the twelve segments of a prize wheel from the shared table g_bonus12 and turns spin
 * requests into spins of the base class. The table is read once, when the layout has loaded, so
 * later changes to it do not reach the pictures and labels. Between onEnter and onExit the wheel
 * listens for a segment to stop on; resetRoulette reports the stop and frees the wheel for the
 * next request.
 */
#include "Classes/Bonus/MultipFunctionRolutette.h"

#include "Classes/Bonus/IndexedMember.h"
#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextureCache.h"
#include "engine/nodes/Label.h"

namespace {

const char kCoinPicture[] = "roulette_coin.png";

} // namespace

MultipFunctionRolutette* MultipFunctionRolutette::create(int stopSegment) {
    auto* wheel = load<MultipFunctionRolutette>("MultipFunctionRolutette", "MultipFunctionRolutette");
    if (wheel) {
        wheel->setReward(stopSegment);
    }
    return wheel;
}

bool MultipFunctionRolutette::init() {
    eng::TextureCache::getInstance().addImage(kCoinPicture);
    return PrizeWheel::init();
}

bool MultipFunctionRolutette::bindMember(std::string_view name, eng::Node* node) {
    if (PrizeWheel::bindMember(name, node)) {
        return true;
    }
    // Valid numbers are 0 to 11, matching the arrays; since 0 is a real segment and -1 means no
    // match, the tests below use >= 0.
    constexpr int last = kMotion.segments - 1;
    if (int segment = indexedMember(name, "spr_picture", 0, last); segment >= 0) {
        return bindNode(node, pictures_[segment]);
    }
    if (int segment = indexedMember(name, "spr_rotary", 0, last); segment >= 0) {
        return bindNode(node, specialTexts_[segment]);
    }
    if (int segment = indexedMember(name, "lab_num", 0, last); segment >= 0) {
        return bindNode(node, labels_[segment]);
    }
    return false;
}

void MultipFunctionRolutette::onLayoutLoaded(eng::Node*) {
    for (int segment = 0; segment < kMotion.segments; ++segment) {
        dressSegment(segment, g_bonus12[segment]);
    }
}

void MultipFunctionRolutette::dressSegment(int segment, int value) {
    eng::Sprite* picture = pictures_[segment];
    eng::Label* label = labels_[segment];
    switch (bonusPrizeOf(value)) {
    case BonusPrize::Coins:
        if (picture) {
            picture->setTexture(kCoinPicture);
        }
        if (label) {
            // The label divides by the unit that the payout multiplies by. The two agree only
            // while the unit is 1000: 2000 then reads "2M" and pays 2,000,000 coins.
            label->setString(std::to_string(value / kCoinsPerBonusUnit) + "M");
        }
        break;
    case BonusPrize::Gems:
        if (label) {
            label->setString(std::to_string(value));
        }
        // The picture is left alone here: gem segments keep the one from the layout.
        break;
    case BonusPrize::Nothing:
        if (picture) {
            picture->setVisible(false);
        }
        if (specialTexts_[segment]) {
            specialTexts_[segment]->setVisible(false);
        }
        if (label) {
            label->setAnchorPoint({0.4f, 0.5f});
            label->setString("You Lose");
        }
        break;
    }
}

void MultipFunctionRolutette::onEnter() {
    PrizeWheel::onEnter();
    eng::NotificationCenter::getInstance().addObserver(this, &MultipFunctionRolutette::startSpin,
                                                       notify::kTouchSpinBtn);
}

void MultipFunctionRolutette::onExit() {
    eng::NotificationCenter::getInstance().removeObserver(this, notify::kTouchSpinBtn);
    PrizeWheel::onExit();
}

void MultipFunctionRolutette::startSpin(eng::Ref* payload) {
    const std::optional<int> segment = notify::intValue(payload);
    // A request during a spin is dropped, not queued. The range test keeps the segment within 0 to
    // 11 before it becomes the reward.
    if (spinning_ || !segment || *segment < 0 || *segment >= kMotion.segments) {
        return;
    }
    setReward(*segment);
    startSpin();
}

void MultipFunctionRolutette::resetRoulette() {
    playTimeline("choose");
    AudioManager::getInstance()->PlaySoundEffect("daily_bonus");
    notify::post(notify::kShowResult);
    // Cleared last, so a request made while the stop is being announced is still refused.
    spinning_ = false;
}
