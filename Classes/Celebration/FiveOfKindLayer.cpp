#include "Classes/Celebration/FiveOfKindLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Platform/AudioManager.h"

FiveOfKindLayer* FiveOfKindLayer::create(eng::Node* parent) {
    FiveOfKindLayer* popup = load<FiveOfKindLayer>("FiveOfKind", parent,
                                                   [] { return eng::createAutoreleased<FiveOfKindLayer>(); });
    AudioManager::getInstance()->PlaySoundEffect("five_of_kind");
    return popup;
}

void FiveOfKindLayer::onLayoutLoaded(eng::Node* root) {
    RotateBgLayer::onLayoutLoaded(root);
    after(kShowSeconds, "close", [this] {
        removeFromParent();
        DataCenter::shared()->popupOpen = false;
    });
}
