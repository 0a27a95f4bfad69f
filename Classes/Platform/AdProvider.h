#pragma once
// AdProvider: the advertising SDK as the game's bridge (ChartboostX) reaches it: requests in, events out.
// A provider reports its events by calling ChartboostXBridge on the main thread, as the SDK's native
// call-backs did on the phone. DesktopAdProvider is the desktop's own SDK; RecordingAdProvider records
// requests for tests.
//
// A placement (location) is a name; nothing means the SDK's default placement, which is all the game
// uses. One process-wide provider, or none: with none installed every request does nothing and the
// "has" questions answer false, as when the host lacks the SDK's bridge class.

#include <memory>
#include <optional>
#include <string>

class AdProvider {
public:
    using Location = std::optional<std::string>;

    virtual ~AdProvider() = default;

    virtual void startWithAppIdSignature(const std::string& appId, const std::string& signature) = 0;
    virtual void cacheInterstitial(const Location& location) = 0;
    virtual void showInterstitial(const Location& location) = 0;
    virtual void cacheRewardedVideo(const Location& location) = 0;
    virtual void showRewardedVideo(const Location& location) = 0;
    virtual bool hasInterstitial(const Location& location) = 0;
    virtual bool hasRewardedVideo(const Location& location) = 0;
    virtual void setMuted(bool muted) = 0;
};

// The installed provider, or null when none is.
AdProvider* adProvider();
// Replaces the provider (null: none). Returns the installed one.
AdProvider* installAdProvider(std::unique_ptr<AdProvider> provider);
