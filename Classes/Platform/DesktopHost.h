#pragma once
// DesktopHost: our own host for the desktop, standing in for the phone's store and login services the
// way DesktopAdProvider stands in for the ad network.
//
// A purchase opens a sandbox confirmation over the game (SandboxDialog: "This is a test purchase", the
// product and its price). Approving it answers with one HostBridge::provideSuccess shortly after (the
// payment service confirming): kind 10 with the coin pack's unit count (pack coins / 100,000), kind 30
// with the gem count; declining it, or a product the catalogue lacks, answers with kind 0. Between the
// approval and the credit the purchase is kept in the player's store (storekey::kHostApprovedPurchases,
// flushed); the credit removes it in the same transaction that credits the player, so a game killed in
// between is credited at its next start (resumePurchases) and never twice.
//
// Facebook log-in and log-out are sandbox dialogs too. A log-in answers setFacebook(11, 0) and then
// marks the player logged in by storing 2 under "fb_login" (the first-login reward is paid while the
// key still reads 0); a log-out answers setFacebook(13, 0). Cancelling answers result 1.
//
// Rating and the support e-mail open a web address and a mailto: address through `openUrl` (the
// desktop's URL opener); with none, or when it fails, the address is logged instead. Main thread only.

#include "Classes/Platform/Host.h"
#include "Classes/Platform/SandboxDialog.h"
#include "engine/core/RefPtr.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where rating and the support e-mail go, and how the desktop opens an address.
struct DesktopHostSettings {
    std::string rateUrl = "https://example.com/slot/rate";
    std::string supportEmail = "support@example.com";
    // True when the address was handed to the desktop; null when the desktop has no opener.
    std::function<bool(const std::string& url)> openUrl;
};

class DesktopHost : public Host {
public:
    // Seconds from the approval to the credit.
    static constexpr float kConfirmDelay = 0.5f;
    // The answer kind of a purchase that did not happen.
    static constexpr int kFailedKind = 0;
    // Above everything the game shows.
    static constexpr int kDialogZOrder = 1 << 20;

    struct Purchase {
        int code = 0;
        int kind = 0;
        int amount = 0;
        bool operator==(const Purchase&) const = default;
    };
    // What the sandbox store sells: the name and price shown, and what an approval delivers.
    struct Product {
        std::string name;
        std::string price;
        int kind = kFailedKind;
        int amount = 0;
    };

    using Settings = DesktopHostSettings;

    explicit DesktopHost(Settings settings = {});
    ~DesktopHost() override;

    void buyFeature(int code) override;
    void getFacebook(int kind, const std::string& text) override;
    void sendNotify(int kind, int seconds) override;
    void contactEmail() override;
    void rateApp() override;
    void resumePurchases() override;

    // The product a code buys, or none.
    static std::optional<Product> productOf(int code);
    // The purchases approved and not yet credited, as the store holds them.
    static std::vector<Purchase> approvedPurchases();

    // The dialog on screen, or null.
    SandboxDialog* getDialog() const { return dialog_.get(); }

private:
    class TimerTarget;

    bool showDialog(const std::string& heading, const std::vector<std::string>& lines,
                    const std::string& confirmWords, const std::string& refuseWords,
                    SandboxDialog::Answered answered);
    void approve(const Purchase& purchase);
    // Credits one approved purchase; `resumed` when it comes from an earlier run.
    void deliver(const Purchase& purchase, bool resumed);
    void open(const std::string& url);

    Settings settings_;
    eng::RefPtr<TimerTarget> timers_;
    eng::RefPtr<SandboxDialog> dialog_;
};
