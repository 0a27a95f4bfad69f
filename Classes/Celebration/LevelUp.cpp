/*
 * Holds the three values given at creation until the layout has bound its labels, then writes them
 * out, with the bonus as a running count. The star burst and the closing timer wait for onEnter(),
 * so the time on show is measured from entering the screen and not from loading.
 */
#include "Classes/Celebration/LevelUp.h"

#include "Classes/Celebration/AmountCountUp.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "engine/nodes/Label.h"

LevelUp* LevelUp::create(eng::Node* parent, std::int64_t maxBet, std::int64_t bonus, int level) {
    LevelUp* popup = load<LevelUp>("LevelUp", parent, [maxBet, bonus, level] {
        return eng::createAutoreleased<LevelUp>(maxBet, bonus, level);
    });
    AudioManager::getInstance()->PlaySoundEffect("sound_slots_levelup");
    return popup;
}

bool LevelUp::init(std::int64_t maxBet, std::int64_t bonus, int level) {
    // Only stored here: the labels are still null until bindMember() has seen the layout's nodes.
    maxBet_ = maxBet;
    bonus_ = bonus;
    level_ = level;
    return Layer::init();
}

bool LevelUp::bindMember(std::string_view name, eng::Node* node) {
    if (RotateBgLayer::bindMember(name, node)) {
        return true;
    }
    if (name == "lbl_level") {
        return bindNode(node, levelLabel_);
    }
    if (name == "lbl_bonus") {
        return bindNode(node, bonusLabel_);
    }
    if (name == "lbl_maxbet") {
        return bindNode(node, maxBetLabel_);
    }
    if (name == "particleCoins") {
        return bindNode(node, layoutParticles_);
    }
    return name == "nodeParticle" && bindNode(node, particleHolder_);
}

void LevelUp::onLayoutLoaded(eng::Node* root) {
    RotateBgLayer::onLayoutLoaded(root);
    if (maxBetLabel_) {
        maxBetLabel_->setString("MAX BET: " + cfg::formatTo3digitsValue(maxBet_));
    }
    // Needs no null check, unlike the two labels around it, because start() ignores a missing
    // label. The prefix is part of the format, so it stays in place through the whole count.
    AmountCountUp::start(bonusLabel_, bonus_, kCountSeconds,
                         [](std::int64_t bonus) { return "BONUS: " + cfg::formatTo3digitsValue(bonus); });
    if (levelLabel_) {
        // The level counts from 0, so a stored 4 is shown as 5.
        levelLabel_->setString(std::to_string(level_ + 1));
    }
}

void LevelUp::onEnter() {
    RotateBgLayer::onEnter();
    starBurst_ =
        PopupParticles::start(this, layoutParticles_, particleHolder_,
                              {"levelupParticle.plist", kParticleSeconds, kParticleDelay, kParticleRun});
    after(kShowSeconds, "close", [this] {
        removeFromParent();
        // Posted after the removal, so observers run once the pop-up has left its parent; the call
        // uses no member of the layer.
        notify::post(notify::kShowRewardVideo, 1);
    });
}
