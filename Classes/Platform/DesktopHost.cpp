/*
 * Answers purchase and Facebook requests through dialogs and sends the results to HostBridge. An
 * approved purchase goes through approve(), which saves it and starts a timer, then deliver(),
 * which takes it off the saved list and hands it to the bridge. resumePurchases() feeds what an
 * earlier run left on that list into the same deliver(). Purchases and logins share one dialog_
 * slot, so either request made while a dialog is open is answered at once as failed or cancelled.
 */
#include "Classes/Platform/DesktopHost.h"

#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Platform/HostBridge.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr char kLogTag[] = "DesktopHost";
constexpr int kCoinsKind = 10;
constexpr int kGemsKind = 30;
constexpr int kLogIn = 11;
constexpr int kLogOut = 13;
constexpr int kSucceeded = 0;
constexpr int kCancelled = 1;
// What marks a player logged in, on the host's side.
constexpr int kLoggedIn = 2;
constexpr const char* kSandboxWords = "This is a test purchase. Nothing is charged.";
constexpr const char* kLoginWords = "This is a test login. No account is used.";

eng::Scheduler& scheduler() {
    return *eng::Director::getInstance()->getScheduler();
}

eng::UserDefault& store() {
    return eng::UserDefault::shared();
}

// Writes the list into the store's open transaction; the caller commits it.
void writeApproved(const std::vector<DesktopHost::Purchase>& purchases) {
    std::ostringstream text;
    for (const DesktopHost::Purchase& p : purchases) {
        // The 3,000,000 coin pack is stored as "11 10 30". approvedPurchases() reads the fields
        // back in this order, so the two must change together.
        text << p.code << ' ' << p.kind << ' ' << p.amount << '\n';
    }
    if (purchases.empty()) {
        store().remove(storekey::kHostApprovedPurchases);
    } else {
        store().setString(storekey::kHostApprovedPurchases, text.str());
    }
}

} // namespace

// What the host's timers are keyed on; the scheduler needs a reference-counted target.
class DesktopHost::TimerTarget : public eng::Ref {};

DesktopHost::DesktopHost(Settings settings) : settings_(std::move(settings)), timers_(new TimerTarget) {
    timers_->release(); // the RefPtr holds the only reference
}

DesktopHost::~DesktopHost() {
    // An approval still waiting for its credit stays in the store, for the next start.
    scheduler().unscheduleAllForTarget(timers_.get());
    // The dialog's callback captures this, so the dialog must not outlive the host.
    if (dialog_) {
        dialog_->dismissSilently();
    }
}

// A row's position is the code minus its table's first code, so reordering rows changes what a
// code sells.
std::optional<DesktopHost::Product> DesktopHost::productOf(int code) {
    static const Product kCoinPacks[] = {
        {"500,000 coins", "$0.99", kCoinsKind, 5},
        {"3,000,000 coins", "$4.99", kCoinsKind, 30},
        {"20,000,000 coins", "$19.99", kCoinsKind, 200},
        {"120,000,000 coins", "$99.99", kCoinsKind, 1200},
        {"300,000,000 coins", "$199.99", kCoinsKind, 3000},
        {"650,000,000 coins", "$399.99", kCoinsKind, 6500},
    };
    static const Product kGemPacks[] = {
        {"10 gems", "$0.99", kGemsKind, 10},    {"20 gems", "$1.99", kGemsKind, 20},
        {"40 gems", "$3.99", kGemsKind, 40},    {"100 gems", "$9.99", kGemsKind, 100},
        {"250 gems", "$19.99", kGemsKind, 250}, {"500 gems", "$39.99", kGemsKind, 500},
    };
    if (code == 9) {
        // The game knows the piggy bank's balance; the store only sells "the piggy bank".
        return Product{"The piggy bank's coins", "$2.99", kCoinsKind, 1};
    }
    // Code 12 gives kCoinPacks[2]: 20,000,000 coins, delivered as 200 units of 100,000. The bounds
    // match the six rows, so a new row needs a wider range here.
    if (code >= 10 && code < 16) {
        return kCoinPacks[code - 10];
    }
    if (code >= 20 && code < 26) {
        return kGemPacks[code - 20];
    }
    return std::nullopt;
}

std::vector<DesktopHost::Purchase> DesktopHost::approvedPurchases() {
    std::vector<Purchase> purchases;
    std::istringstream text(store().getString(storekey::kHostApprovedPurchases));
    Purchase p;
    // Reading stops at the first entry that is not three numbers; an empty text gives an empty
    // list.
    while (text >> p.code >> p.kind >> p.amount) {
        purchases.push_back(p);
    }
    return purchases;
}

// Returns false, without ever calling answered, when a dialog is already open or no scene runs;
// the caller must then send the answer itself.
bool DesktopHost::showDialog(const std::string& heading, const std::vector<std::string>& lines,
                             const std::string& confirmWords, const std::string& refuseWords,
                             SandboxDialog::Answered answered) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (dialog_ || !scene) {
        return false;
    }
    dialog_ = SandboxDialog::create(heading, lines, confirmWords, refuseWords,
                                    [this, answered = std::move(answered)](bool confirmed) {
                                        // Cleared before the answer runs, so code reached from the
                                        // answer can open a new dialog.
                                        dialog_ = nullptr; // it takes itself off the screen
                                        answered(confirmed);
                                    });
    scene->addChild(dialog_.get(), kDialogZOrder);
    return true;
}

void DesktopHost::buyFeature(int code) {
    const std::optional<Product> product = productOf(code);
    // An unknown code stops at the first operand, so *product is read only when there is one. The
    // callback keeps its own copy because the local is gone by the time the player answers.
    const bool shown =
        product && showDialog("Sandbox purchase", {kSandboxWords, product->name, "Price: " + product->price},
                              "Approve", "Decline", [this, code, product = *product](bool approved) {
                                  if (approved) {
                                      approve({code, product.kind, product.amount});
                                  } else {
                                      eng::logf(eng::LogLevel::Info, kLogTag, "purchase %d declined", code);
                                      HostBridge::provideSuccess(kFailedKind, 0);
                                  }
                              });
    if (!shown) {
        eng::logf(eng::LogLevel::Info, kLogTag, "purchase %d cannot be offered", code);
        HostBridge::provideSuccess(kFailedKind, 0);
    }
}

void DesktopHost::approve(const Purchase& purchase) {
    std::vector<Purchase> approved = approvedPurchases();
    approved.push_back(purchase);
    writeApproved(approved);
    // Flushed before the timer starts, so a game that stops during kConfirmDelay still has the
    // purchase for resumePurchases().
    store().flush();
    eng::logf(eng::LogLevel::Info, kLogTag, "purchase %d approved", purchase.code);
    // The counter gives each delivery its own timer key, so two approvals waiting at the same time
    // do not share one.
    static int deliveries = 0;
    scheduler().schedule([this, purchase](float) { deliver(purchase, false); }, timers_.get(),
                         "deliver " + std::to_string(++deliveries), 0, 0, kConfirmDelay, false);
}

void DesktopHost::deliver(const Purchase& purchase, bool resumed) {
    std::vector<Purchase> approved = approvedPurchases();
    // Matches on code, kind and amount. With two equal purchases waiting, each delivery erases one
    // entry, so both are handed over; once no entry is left, a further delivery does nothing.
    const auto it = std::find(approved.begin(), approved.end(), purchase);
    if (it == approved.end()) {
        return; // already credited
    }
    approved.erase(it);
    // Not committed here: the credit commits it, so the purchase leaves the list exactly when the
    // player has it.
    writeApproved(approved);
    const bool taken = resumed ? HostBridge::resumePurchase(purchase.code, purchase.kind, purchase.amount)
                               : HostBridge::provideSuccess(purchase.kind, purchase.amount);
    // No listener took it, so the purchase goes back, at the end of the list, and waits for the
    // next resumePurchases().
    if (!taken) {
        approved.push_back(purchase);
        writeApproved(approved);
    }
    store().flush();
}

void DesktopHost::resumePurchases() {
    // The loop runs over a fresh copy, so deliver() can rewrite the stored list meanwhile; a
    // purchase put back is not tried again in this pass.
    for (const Purchase& purchase : approvedPurchases()) {
        eng::logf(eng::LogLevel::Info, kLogTag, "purchase %d approved earlier: delivered now", purchase.code);
        deliver(purchase, true);
    }
}

void DesktopHost::getFacebook(int kind, const std::string& /*text*/) {
    if (kind != kLogIn && kind != kLogOut) {
        eng::logf(eng::LogLevel::Info, kLogTag, "Facebook request %d is not offered on the desktop", kind);
        return;
    }
    const bool logIn = kind == kLogIn;
    const bool shown = showDialog(
        "Sandbox Facebook", {kLoginWords, logIn ? "Log in as the test player?" : "Log out of Facebook?"},
        logIn ? "Log in" : "Log out", "Cancel", [kind, logIn](bool confirmed) {
            HostBridge::setFacebook(kind, confirmed ? kSucceeded : kCancelled);
            if (confirmed && logIn) {
                // After the answer: the game pays the first login while the key still reads 0.
                store().setInteger(storekey::kFbLogin, kLoggedIn);
                store().flush();
                // Posted after the flush, so an observer that reads the key finds the logged-in
                // value.
                eng::NotificationCenter::getInstance().postNotification(notify::kUpdateFb);
            }
        });
    if (!shown) {
        HostBridge::setFacebook(kind, kCancelled);
    }
}

void DesktopHost::sendNotify(int kind, int seconds) {
    eng::logf(eng::LogLevel::Info, kLogTag, "local notification %d in %d s: the desktop shows none", kind,
              seconds);
}

void DesktopHost::contactEmail() {
    open("mailto:" + settings_.supportEmail);
}

void DesktopHost::rateApp() {
    open(settings_.rateUrl);
}

void DesktopHost::open(const std::string& url) {
    // Tested first because calling an empty std::function throws. A successful hand-over logs
    // nothing.
    if (!settings_.openUrl) {
        eng::logf(eng::LogLevel::Info, kLogTag, "no URL opener on this desktop: %s", url.c_str());
    } else if (!settings_.openUrl(url)) {
        eng::logf(eng::LogLevel::Info, kLogTag, "the desktop could not open %s", url.c_str());
    }
}
