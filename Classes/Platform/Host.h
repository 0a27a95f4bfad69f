#pragma once
// Host: the services the phone's host activity gave the game (purchases, Facebook, local notifications,
// store rating, the support e-mail), as Social reaches them: requests in; answers out through
// HostBridge on the main thread, as the activity's calls into the game did on the phone.
// DesktopHost is the desktop's own host; RecordingHost records requests for tests.
//
// One process-wide host, or none: with none installed Social finds no host method and says so, as when
// the activity lacks one.

#include <memory>
#include <string>

class Host {
public:
    virtual ~Host() = default;

    // Starts the purchase of a product code; answered with one HostBridge::provideSuccess.
    virtual void buyFeature(int code) = 0;
    // A Facebook request of `kind` (11 log in, 12 invite with `text`, 13 log out); answered with
    // HostBridge::setFacebook.
    virtual void getFacebook(int kind, const std::string& text) = 0;
    virtual void sendNotify(int kind, int seconds) = 0;
    virtual void contactEmail() = 0;
    virtual void rateApp() = 0;
    // The game has started: a purchase approved in an earlier run whose credit never reached the game
    // is delivered now, through HostBridge::resumePurchase.
    virtual void resumePurchases() = 0;
};

// The installed host, or null when none is.
Host* host();
// Replaces the host (null: none). Returns the installed one.
Host* installHost(std::unique_ptr<Host> replacement);
