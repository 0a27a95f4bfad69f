#include "Classes/MainMenu/LobbyPopups.h"

#include "Classes/Bonus/DailyBonusLayer.h"
#include "Classes/Bonus/MultipRotaryLayer.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "engine/core/Log.h"

namespace {

eng::Node* notAvailable(const char* className) {
    eng::logf(eng::LogLevel::Info, "lobby", "%s not available yet", className);
    return nullptr;
}

} // namespace

namespace LobbyPopups {

eng::Node* createCoinStore(eng::Node* /*parent*/, int /*offer*/, int /*tab*/) {
    return notAvailable("CoinStoreLayer");
}

eng::Node* createOptions(eng::Node* /*parent*/) {
    return notAvailable("OptionsLayer");
}

eng::Node* createSaleOffer(eng::Node* /*parent*/, bool /*onEntry*/) {
    return notAvailable("SaleFirstPurchase");
}

eng::Node* createDailyBonus() {
    return DailyBonusLayer::createLayer();
}

eng::Node* createPiggyBank(eng::Node* /*parent*/) {
    return notAvailable("PiggyBank");
}

eng::Node* createUnlockLayer(eng::Node* /*parent*/, int /*theme*/) {
    return notAvailable("UnlockCharacterLayer");
}

eng::Node* createRewardVideoOffer(eng::Node* /*parent*/) {
    return notAvailable("RewardVideoLayer");
}

eng::Scene* createWheelScene() {
    return MultipRotaryLayer::createScene();
}

void openWheelScene() {
    LoadingLayer::GotoScene(LoadingLayer::kWheel);
}

void startFacebookLogin() {
    notAvailable("GameUI::fbLogin");
}

} // namespace LobbyPopups
