/*
 * Keeps a list of amount labels and a list of nodes to mirror, each entry holding its starting
 * scale or place. The static builders fill the lists and then add the layout node to its screen or
 * bar. On entering, and on later setting changes, apply computes every scale and place afresh from
 * those stored values.
 */
#include "Classes/Comfort/ComfortLayout.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Game/AutoSpinSettingsLayer.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/LevelBgLayer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"

namespace {

// The bottom bar's backdrop spans the whole bar and stays where it is.
constexpr const char* kBottomBackdrop = "shot_bottom";

// Where `node`'s box stands once mirrored across `width`: its left edge where its right edge was.
float mirroredX(const eng::Node& node, float x, float width) {
    // The anchor term turns a mirrored box back into a position. For a box 100 wide at x = 20 in a
    // width of 1000, anchor 0 gives 1000 - 20 - 100 = 880, so the box covers 880 to 980; anchor
    // 0.5 gives 980, with no correction.
    const float shown = node.getContentSize().width * node.getScaleX();
    return width - x + (2 * node.getAnchorPoint().x - 1) * shown;
}

} // namespace

void ComfortLayout::forMachineScreen(LevelBgLayer& screen) {
    ComfortLayout* layout = create();
    if (GameSceneTopUI* top = screen.getTopUI()) {
        layout->watchAmount(top->getCoinLabel());
    }
    const float screenWidth = eng::Director::getInstance()->getWinSize().width;
    if (GameSceneBottomUI* bottom = screen.getBottomUI()) {
        layout->watchAmount(bottom->getBetLabel());
        layout->watchAmount(bottom->getLastWinLabel());
        const float barWidth = LevelBgLayer::kDesignWidth;
        for (eng::Node* child : bottom->getChildren()) {
            if (child->getName() == kBottomBackdrop) {
                continue;
            }
            // A menu at the bar's origin keeps still; its buttons mirror.
            if (dynamic_cast<eng::Menu*>(child) && child->getPosition() == eng::Vec2(0, 0)) {
                // These two are handled as a pair and skipped in the loop below, so neither is
                // entered twice with conflicting targets.
                eng::Node* down = child->getChildByTag(GameMainLayer::kBetDown);
                eng::Node* up = child->getChildByTag(GameMainLayer::kBetUp);
                layout->watchSwapped(down, up, barWidth);
                for (eng::Node* item : child->getChildren()) {
                    if (item != down && item != up) {
                        layout->watchMirrored(item, barWidth);
                    }
                }
            } else {
                layout->watchMirrored(child, barWidth);
            }
        }
    }
    // The spin button draws its faces centred on its position.
    layout->watchMirrored(screen.getChildByTag(GameMainLayer::kSpinButtonTag), screenWidth, true);
    // The opener stays put and its children move. Their x is mirrored across the screen width,
    // which fits as long as the opener's origin is at the screen's left edge.
    if (eng::Node* opener = screen.getChildByTag(AutoSpinSettingsLayer::kOpenerTag)) {
        for (eng::Node* item : opener->getChildren()) {
            layout->watchMirrored(item, screenWidth);
        }
    }
    // Added after the lists are filled, because joining a running screen enters the node and
    // applies the settings.
    screen.addChild(layout);
}

void ComfortLayout::forLobbyBar(eng::Node& bar, eng::Label* coins, eng::Label* gems) {
    ComfortLayout* layout = create();
    layout->watchAmount(coins);
    layout->watchAmount(gems);
    bar.addChild(layout);
}

void ComfortLayout::onEnter() {
    Node::onEnter();
    eng::NotificationCenter::getInstance().addObserver(this, &ComfortLayout::onChanged,
                                                       notify::kComfortChanged);
    // Catches up with changes made while the node was off screen and not observing.
    apply();
}

void ComfortLayout::onExit() {
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    Node::onExit();
}

void ComfortLayout::watchAmount(eng::Node* label) {
    if (label) {
        // The current scale becomes the base for later changes, so a label must be handed over
        // before it has been enlarged.
        amounts_.push_back({label, label->getScaleX(), label->getScaleY()});
    }
}

void ComfortLayout::watchMirrored(eng::Node* node, float width, bool aboutItsPosition) {
    if (node) {
        // The same x serves as the resting place and as the place to mirror.
        mirrored_.push_back({node, width, node->getPositionX(), node->getPositionX(), aboutItsPosition});
    }
}

void ComfortLayout::watchSwapped(eng::Node* first, eng::Node* second, float width) {
    if (first && second) {
        // With centred anchors, a width of 1000 and buttons at 300 and 500, the first goes to 500
        // and the second to 700, so the first is still on the left.
        mirrored_.push_back({first, width, first->getPositionX(), second->getPositionX(), false});
        mirrored_.push_back({second, width, second->getPositionX(), first->getPositionX(), false});
    }
}

void ComfortLayout::apply() {
    const ComfortSettings settings = ComfortSettings::load();
    const float grow = settings.largerAmounts ? kLargerScale : 1.0f;
    for (const Amount& amount : amounts_) {
        // Multiplying the stored scale keeps repeated calls from compounding: two calls give 1.3,
        // not 1.69.
        amount.node->setScale(amount.scaleX * grow, amount.scaleY * grow);
    }
    for (const Mirrored& m : mirrored_) {
        const float mirrored =
            m.aboutItsPosition ? m.width - m.mirrorOfX : mirroredX(*m.node, m.mirrorOfX, m.width);
        m.node->setPositionX(settings.leftHanded ? mirrored : m.x);
    }
}

void ComfortLayout::onChanged(eng::Ref*) {
    apply();
}
