#pragma once
// GameUI: the game's side of the host bridge. It keeps at most one purchase pending, sends the host
// its requests through Social, and turns the host's answers into credits (DataCenter::settle) and
// broadcast notifications. All static; main thread only.
//
// A purchase ends only with the host's answer: provideSuccess, success or failure, or the host being
// absent (nothing could be asked, so nothing is pending).

#include <string>

class GameUI {
public:
    static constexpr int kNoPurchase = -1;
    // Facebook request kinds, also the kinds of their answers.
    static constexpr int kFacebookLogin = 11;
    static constexpr int kFacebookInvite = 12;
    static constexpr int kFacebookLogout = 13;

    // The product code of the pending purchase, or kNoPurchase.
    static int progressBuy;

    // Registers the answers with HostBridge, then asks the host for purchases an earlier run approved
    // and never credited. Once at launch.
    static void connectToHost();

    static bool isProcessing() { return progressBuy != kNoPurchase; }
    // Nothing while a purchase is pending; otherwise `code` becomes the pending purchase and the host
    // is asked for it.
    static void buyFeature(int code);
    static void fbLogin();
    static void fbLogout();
    static void fbInvite(const std::string& text);
    static void scheduleLocalNotification(int kind, int seconds);
    static void contactEmail();
    // Only while no purchase is pending.
    static void rateApp();
    static void setResult() { progressBuy = kNoPurchase; }

    // The host's answers (HostBridge).
    static void provideSuccess(int kind, int amount);
    static void setFBResult(int kind, int result);
    // A purchase of `code` approved in an earlier run: answered as if it were pending now.
    static void resumePurchase(int code, int kind, int amount);
};
