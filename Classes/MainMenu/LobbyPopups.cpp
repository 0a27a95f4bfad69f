/*
 * Forwards each lobby request to the class that builds the screen, so the lobby's own code depends
 * on this one interface and not on the pop-up classes included here.
 */
#include "Classes/MainMenu/LobbyPopups.h"

#include "Classes/Bonus/DailyBonusLayer.h"
#include "Classes/Bonus/MultipRotaryLayer.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "Classes/Store/GameUI.h"
#include "Classes/Store/OptionsLayer.h"
#include "Classes/Store/PiggyBank.h"
#include "Classes/Store/RewardVideoLayer.h"
#include "Classes/Store/SaleFirstPurchase.h"
#include "Classes/Store/UnlockCharacterLayer.h"

namespace LobbyPopups {

eng::Node* createCoinStore(eng::Node* parent, int offer, int tab) {
    return CoinStoreLayer::create(parent, offer, tab);
}

// The parent is accepted for the same call shape as the other pop-ups but is not used, as
// createLayer takes none.
eng::Node* createOptions(eng::Node* /*parent*/) {
    return OptionsLayer::createLayer();
}

eng::Node* createSaleOffer(eng::Node* parent, bool onEntry) {
    return SaleFirstPurchase::create(parent, onEntry);
}

eng::Node* createDailyBonus() {
    return DailyBonusLayer::createLayer();
}

eng::Node* createPiggyBank(eng::Node* parent) {
    return PiggyBank::create(parent);
}

eng::Node* createUnlockLayer(eng::Node* parent, int theme) {
    return UnlockCharacterLayer::create(parent, theme);
}

eng::Node* createRewardVideoOffer(eng::Node* /*parent*/) {
    return RewardVideoLayer::createLayer();
}

eng::Scene* createWheelScene() {
    return MultipRotaryLayer::createScene();
}

// Builds nothing itself: the loading layer is told which destination to go to, whereas
// createWheelScene hands a scene back to its caller.
void openWheelScene() {
    LoadingLayer::GotoScene(LoadingLayer::kWheel);
}

void startFacebookLogin() {
    GameUI::fbLogin();
}

} // namespace LobbyPopups
