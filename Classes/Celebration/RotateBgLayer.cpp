/*
 * Gives the celebration pop-ups their shared motion and one-shot timer. Binding fills the burst
 * pointers first, then onLayoutLoaded picks turning lights or a plain fade.
 */
#include "Classes/Celebration/RotateBgLayer.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Game/BindNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/layout/TimelinePlayer.h"

namespace {

// The layouts' pop-in: "content" grows from small with a bounce while it fades in.
constexpr const char* kPopInTimeline = "Default Timeline";
constexpr const char* kContent = "content";
constexpr float kFadeSeconds = 0.3f;

// A layout without the burst leaves the pointer null, and the call does nothing. At -360 degrees
// in 15 seconds the first burst turns 24 degrees a second.
void turnForever(eng::Node* node, float secondsPerTurn, float degrees) {
    if (node) {
        node->runAction(eng::RepeatForever::create(eng::RotateBy::create(secondsPerTurn, degrees)));
    }
}

} // namespace

bool RotateBgLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "spriteBurst1") {
        return bindNode(node, burst1_);
    }
    if (name == "spriteBurst2") {
        return bindNode(node, burst2_);
    }
    return false;
}

void RotateBgLayer::onLayoutLoaded(eng::Node*) {
    if (ComfortSettings::isMotionReduced()) {
        fadeInInstead();
        return; // and the lights stand still
    }
    turnForever(burst1_, kBurst1Seconds, -360);
    turnForever(burst2_, kBurst2Seconds, 360);
}

void RotateBgLayer::fadeInInstead() {
    eng::TimelinePlayer* player = eng::TimelinePlayer::of(this);
    // The pop-in has to end before the opacity is set to 0, or the two would animate the same
    // content at once. Another running timeline is left alone.
    if (player && player->getRunningName() == kPopInTimeline) {
        player->skipToEnd();
    }
    if (eng::Node* content = getChildByName(kContent)) {
        content->setOpacity(0);
        content->runAction(eng::FadeTo::create(kFadeSeconds, 255));
    }
}

// The scheduler passes the elapsed time, which the action does not need.
void RotateBgLayer::after(float delay, const std::string& key, std::function<void()> action) {
    scheduleOnce([action = std::move(action)](float) { action(); }, key, delay);
}
