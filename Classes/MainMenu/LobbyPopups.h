#pragma once
// The screens the lobby opens that other parts of the game build: the store, the offers, the daily
// bonus, the piggy bank, the unlock and options pop-ups, the rewarded-video offer, the wheel scene and
// the Facebook login. One function each, so the lobby's own code reads as it will stay.
//
// Each returns the new pop-up (auto-released, for the caller to add) or null when its layout cannot be
// read (the reader logs why), and the lobby carries on without it.

namespace eng {
class Node;
class Scene;
} // namespace eng

namespace LobbyPopups {

// CoinStoreLayer: `offer` 1 shows the first-purchase bonus; `tab` 0 coins, 1 gems.
eng::Node* createCoinStore(eng::Node* parent, int offer, int tab);
// OptionsLayer.
eng::Node* createOptions(eng::Node* parent);
// SaleFirstPurchase; `onEntry` when the lobby shows it by itself instead of the daily bonus.
eng::Node* createSaleOffer(eng::Node* parent, bool onEntry);
// DailyBonusLayer.
eng::Node* createDailyBonus();
// PiggyBank.
eng::Node* createPiggyBank(eng::Node* parent);
// UnlockCharacterLayer for a theme index.
eng::Node* createUnlockLayer(eng::Node* parent, int theme);
// RewardVideoLayer.
eng::Node* createRewardVideoOffer(eng::Node* parent);

// The stand-alone wheel scene (MultipRotaryLayer in lobby mode), or null.
eng::Scene* createWheelScene();
// The lobby bar's wheel button: through the loading screen to the wheel scene.
void openWheelScene();
// The host's Facebook login (GameUI::fbLogin).
void startFacebookLogin();

} // namespace LobbyPopups
