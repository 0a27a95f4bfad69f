#pragma once
// DesktopAdProvider: our own ad SDK for the desktop, behaving the way the phone's SDK does as far as the
// game can tell. Shortly after it is made it reports its initialisation; a cache request is answered by
// a cached ad after a short delay (one interstitial and one rewarded video at a time); showing a cached
// ad puts an AdOverlayLayer over the running scene and reports the display, then, when the ad ends, the
// completion (a rewarded video watched to its end), the dismissal and the close. After an ad has been
// shown the provider caches the next one by itself. Every event is delivered on the main thread from the
// engine's scheduler or touch handling, through ChartboostXBridge.
//
// Failures are reported as the SDK's load errors: showing with nothing cached (6, no ad found, and a
// cache request starts), while another ad is on screen (8) or with no scene running (0).

#include "Classes/Platform/AdOverlayLayer.h"
#include "Classes/Platform/AdProvider.h"
#include "engine/core/RefPtr.h"

class DesktopAdProvider : public AdProvider {
public:
    // Seconds.
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kCacheDelay = 2.0f;
    static constexpr float kInterstitialLength = 5.0f;
    static constexpr float kRewardedVideoLength = 15.0f;
    // What a completed video reports (the game pays its own reward).
    static constexpr int kReward = 10;
    // The placement named in events when a request names none.
    static constexpr const char* kDefaultLocation = "Default";
    // Above everything the game shows.
    static constexpr int kOverlayZOrder = 1 << 20;

    DesktopAdProvider();
    ~DesktopAdProvider() override;

    // The SDK is already started by the time the game runs; starting it again changes nothing.
    void startWithAppIdSignature(const std::string& appId, const std::string& signature) override;
    void cacheInterstitial(const Location& location) override;
    void showInterstitial(const Location& location) override;
    void cacheRewardedVideo(const Location& location) override;
    void showRewardedVideo(const Location& location) override;
    bool hasInterstitial(const Location& location) override;
    bool hasRewardedVideo(const Location& location) override;
    // Our ads make no sound, so there is nothing to mute.
    void setMuted(bool muted) override;

    // The ad on screen, or null.
    AdOverlayLayer* getOverlay() const { return overlay_.get(); }

private:
    enum class Format { Interstitial, RewardedVideo };
    struct Inventory {
        bool cached = false;
        bool loading = false;
    };
    class TimerTarget;

    Inventory& inventory(Format format) { return format == Format::Interstitial ? interstitial_ : video_; }
    void cache(Format format, const std::string& location);
    void show(Format format, const std::string& location);
    void failToLoad(Format format, const std::string& location, int error);
    void adEnded(bool watchedToEnd);

    eng::RefPtr<TimerTarget> timers_;
    Inventory interstitial_;
    Inventory video_;
    eng::RefPtr<AdOverlayLayer> overlay_;
    Format showing_ = Format::Interstitial;
    std::string showingLocation_;
};
