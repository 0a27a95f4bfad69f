#include "Classes/Celebration/RotateBgLayer.h"

#include "Classes/Game/BindNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"

namespace {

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
    turnForever(burst1_, kBurst1Seconds, -360);
    turnForever(burst2_, kBurst2Seconds, 360);
}

void RotateBgLayer::after(float delay, const std::string& key, std::function<void()> action) {
    scheduleOnce([action = std::move(action)](float) { action(); }, key, delay);
}
