#include "Classes/Game/GameSceneBottomUI.h"

GameSceneBottomUI* GameSceneBottomUI::createLayer() {
    return create();
}
void GameSceneBottomUI::setBetValue(int) {}
void GameSceneBottomUI::setLastWinValue0(std::int64_t) {}
void GameSceneBottomUI::setLastWinValue(std::int64_t, bool) {}
void GameSceneBottomUI::showDoubleBonus(bool) {}
void GameSceneBottomUI::hideButton() {}
