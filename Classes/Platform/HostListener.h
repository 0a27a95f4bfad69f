#pragma once
// HostListener: what the game does with the host's answers (GameUI). HostBridge hands each answer to
// the one listener registered with it.

class HostListener {
public:
    virtual ~HostListener() = default;

    // The answer to a purchase: kind 10 coins (`amount` units), 30 gems (`amount` gems), any other kind
    // a failure.
    virtual void provideSuccess(int kind, int amount) = 0;
    // The answer to a Facebook request of `kind`; result 0 means it succeeded.
    virtual void setFacebook(int kind, int result) = 0;
    // An approved purchase of product `code` from an earlier run, delivered again: answered as
    // provideSuccess would be had that purchase just ended.
    virtual void resumePurchase(int code, int kind, int amount) = 0;
};
