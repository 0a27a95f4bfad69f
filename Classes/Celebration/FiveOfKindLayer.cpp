/*
 * Binds the win label while the layout loads, then starts the count and the closing timer together
 * once loading is done.
 */
#include "Classes/Celebration/FiveOfKindLayer.h"

#include "Classes/Celebration/AmountCountUp.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/nodes/Label.h"

FiveOfKindLayer* FiveOfKindLayer::create(eng::Node* parent) {
    FiveOfKindLayer* popup = load<FiveOfKindLayer>("FiveOfKind", parent,
                                                   [] { return eng::createAutoreleased<FiveOfKindLayer>(); });
    AudioManager::getInstance()->PlaySoundEffect("five_of_kind");
    return popup;
}

bool FiveOfKindLayer::bindMember(std::string_view name, eng::Node* node) {
    // The base class gets the first pick of each name; only those it declines are tried here.
    if (RotateBgLayer::bindMember(name, node)) {
        return true;
    }
    return name == "lbl_win" && bindNode(node, winLabel_);
}

void FiveOfKindLayer::onLayoutLoaded(eng::Node* root) {
    RotateBgLayer::onLayoutLoaded(root);
    // The count takes 1.2 of the 2 seconds, so the final win stands still for about 0.8 s before
    // the pop-up goes.
    AmountCountUp::start(winLabel_, DataCenter::shared()->lastSpinWin, kCountSeconds);
    after(kShowSeconds, "close", [this] {
        removeFromParent();
        DataCenter::shared()->popupOpen = false;
    });
}
