#include "Classes/Game/GameSceneTopUI.h"

GameSceneTopUI* GameSceneTopUI::createLayer() {
    return create();
}
void GameSceneTopUI::onEnter() {
    Layer::onEnter();
}
void GameSceneTopUI::onExit() {
    Layer::onExit();
}
void GameSceneTopUI::setCoins(std::int64_t) {}
void GameSceneTopUI::setCoinsWithAnimation(std::int64_t) {}
void GameSceneTopUI::updateExpValue() {}
void GameSceneTopUI::addProgressBar(eng::Node*) {}
void GameSceneTopUI::countTick(float) {}
void GameSceneTopUI::startCount(float) {}
void GameSceneTopUI::stopCount() {}
void GameSceneTopUI::showCoins(std::int64_t) {}
void GameSceneTopUI::refreshPiggy() {}
void GameSceneTopUI::onCoinsChanged(eng::Ref*) {}
void GameSceneTopUI::onPopupClosed(eng::Ref*) {}
