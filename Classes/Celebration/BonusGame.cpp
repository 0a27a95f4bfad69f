#include "Classes/Celebration/BonusGame.h"

#include "Classes/Platform/AudioManager.h"

BonusGame* BonusGame::create(eng::Node* parent) {
    BonusGame* popup =
        load<BonusGame>("BonusGame", parent, [] { return eng::createAutoreleased<BonusGame>(); });
    AudioManager::getInstance()->PlaySoundEffect("bonus");
    return popup;
}

void BonusGame::onLayoutLoaded(eng::Node* root) {
    RotateBgLayer::onLayoutLoaded(root);
    // The pop-up open flag stays set: the bonus game opening next covers the reels in its turn.
    after(kShowSeconds, "close", [this] { removeFromParent(); });
}
