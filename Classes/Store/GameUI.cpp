/*
 * Carries requests out to the host and its answers back in. buyFeature marks a product code as
 * pending; the answer comes through the Answers listener into provideSuccess, where credit turns
 * it into a DataCenter journal entry. The pending code decides what is credited, so it has to
 * survive until that is done. connectToHost comes first, since it registers the listener.
 */
#include "Classes/Store/GameUI.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Platform/HostBridge.h"
#include "Classes/Platform/HostListener.h"
#include "Classes/Platform/Social.h"
#include "Classes/Store/StoreProducts.h"
#include "engine/core/Log.h"
#include "engine/storage/UserDefault.h"

#include <cstdint>

namespace {

constexpr char kLogTag[] = "GameUI";
constexpr std::int64_t kFirstLoginCoins = 200000;
constexpr int kNeverLoggedIn = 0;
constexpr int kLoggedIn = 2;
constexpr int kSucceeded = 0;

eng::UserDefault& store() {
    return eng::UserDefault::shared();
}

// The host's answers, handed on to GameUI.
class Answers : public HostListener {
public:
    void provideSuccess(int kind, int amount) override { GameUI::provideSuccess(kind, amount); }
    void setFacebook(int kind, int result) override { GameUI::setFBResult(kind, result); }
    void resumePurchase(int code, int kind, int amount) override {
        GameUI::resumePurchase(code, kind, amount);
    }
};

// What an answer credits, or false when it credits nothing.
bool credit(int kind, int amount) {
    DataCenter& record = *DataCenter::shared();
    if ((kind != shop::kCoinsAnswer && kind != shop::kGemsAnswer) || amount < 1) {
        // A count below one would take from the player; no host answers it for a purchase.
        return false;
    }
    if (kind == shop::kGemsAnswer) {
        return record.settle(JournalEntry{.what = "purchase", .gems = amount});
    }
    // The piggy bank pays its saved balance and ignores the size of `amount`: with 12,500,000
    // saved, an answer of 1 credits 12,500,000 coins and leaves 10,000,000 in the bank.
    if (GameUI::progressBuy == shop::kPiggyBankCode) {
        const std::int64_t saved = record.piggyCoins;
        // Saved with the credit, in its transaction.
        record.piggyCoins = shop::kPiggyRestart;
        if (record.settle(JournalEntry{.what = "piggy bank", .coins = saved})) {
            return true;
        }
        // Nothing was settled, so the old balance goes back; otherwise the player would lose the
        // saved coins unpaid.
        record.piggyCoins = saved;
        return false;
    }
    // Read before provideSuccess announces the success, so a listener that ends the offer on that
    // news cannot lower the rate of this purchase.
    const std::int64_t perUnit = store().getBool(storekey::kFirstPurchase, false)
                                     ? shop::kCoinsPerUnit
                                     : shop::kFirstPurchaseCoinsPerUnit;
    return record.settle(JournalEntry{.what = "purchase", .coins = perUnit * amount});
}

} // namespace

int GameUI::progressBuy = GameUI::kNoPurchase;

void GameUI::connectToHost() {
    // Static because the bridge is given a bare pointer, which must stay valid after this function
    // returns. It is registered before the resume request so that the answers find a listener.
    static Answers answers;
    HostBridge::setListener(&answers);
    Social::resumePurchases();
}

void GameUI::buyFeature(int code) {
    if (isProcessing()) {
        return;
    }
    progressBuy = code;
    if (!Social::buyFeature(code)) {
        // No host to ask: nothing will answer, so nothing may stay pending.
        setResult();
    }
}

void GameUI::fbLogin() {
    Social::getFacebook(kFacebookLogin, "");
}

void GameUI::fbLogout() {
    Social::getFacebook(kFacebookLogout, "");
}

void GameUI::fbInvite(const std::string& text) {
    Social::getFacebook(kFacebookInvite, text);
}

void GameUI::scheduleLocalNotification(int kind, int seconds) {
    Social::sendNotify(kind, seconds);
}

void GameUI::contactEmail() {
    if (!Social::contactEmail()) {
        setResult();
    }
}

void GameUI::rateApp() {
    if (!isProcessing() && !Social::rateApp()) {
        setResult();
    }
}

void GameUI::provideSuccess(int kind, int amount) {
    const bool credited = credit(kind, amount);
    eng::logf(eng::LogLevel::Info, kLogTag, "purchase %d answered %d x %d: %s", progressBuy, kind, amount,
              credited ? "credited" : "failed");
    // Cleared after credit and the log line have read it, but before the post, so a listener
    // reacting to the result finds isProcessing false.
    progressBuy = kNoPurchase;
    notify::post(credited ? notify::kPurchaseSuccess : notify::kPurchaseFailure);
}

void GameUI::resumePurchase(int code, int kind, int amount) {
    // credit looks at this code, so a resumed piggy bank purchase pays out the bank and not the
    // coin rate.
    progressBuy = code;
    provideSuccess(kind, amount);
}

void GameUI::setFBResult(int kind, int result) {
    // A failed login leaves the stored state alone, so it does not use up the login reward.
    if (result != kSucceeded) {
        return;
    }
    const int state = store().getInteger(storekey::kFbLogin, kNeverLoggedIn);
    if (kind == kFacebookLogin && state == kNeverLoggedIn) {
        // The mark goes into the reward's transaction: paid once, even across a kill.
        store().setBool(storekey::kFbLogin, true);
        DataCenter::shared()->settle(JournalEntry{.what = "login reward", .coins = kFirstLoginCoins});
        notify::post(notify::kUpdateFb);
        notify::post(notify::kUpdateCoinDiamondEffect);
    } else if (kind == kFacebookLogout && state == kLoggedIn) {
        store().setBool(storekey::kFbLogin, true);
        store().flush();
        notify::post(notify::kUpdateFb);
    }
}
