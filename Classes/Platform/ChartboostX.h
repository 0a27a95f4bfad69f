#pragma once
// ChartboostX: the game's front to the advertising SDK. Requests go to the installed AdProvider; the
// provider's events come back through ChartboostXBridge to the one listener registered here (GameApp).
// The game always asks for the default placement (a null location).
//
// A process-wide holder created on first use; purgeChartboostX deletes it (a new one is made on the next
// sharedChartboostX). Main thread only.

#include "Classes/Platform/ChartboostXDelegate.h"

#include <string>

class ChartboostX {
public:
    static ChartboostX* sharedChartboostX();
    static void purgeChartboostX();

    // The listener is not owned; null until GameApp registers.
    void setDelegate(ChartboostXDelegate* delegate) { delegate_ = delegate; }
    ChartboostXDelegate* getDelegate() const { return delegate_; }

    // The host starts the SDK itself; the game never calls this.
    void startWithAppIdSignature(const char* appId, const char* signature);
    void cacheInterstitial(const char* location = nullptr);
    void showInterstitial(const char* location = nullptr);
    void cacheRewardedVideo(const char* location = nullptr);
    void showRewardedVideo(const char* location = nullptr);
    // False when no provider is installed.
    bool hasInterstitial(const char* location = nullptr);
    bool hasRewardedVideo(const char* location = nullptr);
    void setMuted(bool muted);

    // The description of an SDK load-error code, naming `label` ("###$ RewardedVideo").
    static std::string getErrorText(int error, const char* label);

private:
    ChartboostX() = default;

    ChartboostXDelegate* delegate_ = nullptr;
};
