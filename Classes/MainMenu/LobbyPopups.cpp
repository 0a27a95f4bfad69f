#include "Classes/MainMenu/LobbyPopups.h"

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
    return notAvailable("DailyBonusLayer");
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
    notAvailable("MultipRotaryLayer");
    return nullptr;
}

void openWheelScene() {
    notAvailable("MultipRotaryLayer");
}

void startFacebookLogin() {
    notAvailable("GameUI::fbLogin");
}

} // namespace LobbyPopups
