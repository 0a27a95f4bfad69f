/*
 * Plays the part of an ad network with timers and an overlay. Public requests turn their location
 * into a placement name and go to cache() or show(), which work on one Inventory per format. A
 * cache timer fills the inventory, show() spends it and puts up the overlay, and the overlay's
 * callback reaches adEnded(), which reports the end and asks for the next ad. The timers share one
 * target, so the destructor can cancel them together.
 */
#include "Classes/Platform/DesktopAdProvider.h"

#include "Classes/Platform/ChartboostXBridge.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace {

// The SDK's load-error codes the desktop reports.
constexpr int kInternalError = 0;
constexpr int kNoAdFound = 6;
constexpr int kImpressionAlreadyVisible = 8;

// A null location becomes "Default"; one that is set but empty goes through as it is.
std::string placement(const AdProvider::Location& location) {
    return location ? *location : DesktopAdProvider::kDefaultLocation;
}

eng::Scheduler& scheduler() {
    return *eng::Director::getInstance()->getScheduler();
}

} // namespace

// What the provider's timers are keyed on; the scheduler needs a reference-counted target.
class DesktopAdProvider::TimerTarget : public eng::Ref {};

DesktopAdProvider::DesktopAdProvider() : timers_(new TimerTarget) {
    timers_->release(); // the RefPtr holds the only reference
    scheduler().schedule([](float) { ChartboostXBridge::didInitialize(true); }, timers_.get(), "start", 0, 0,
                         kStartDelay, false);
}

// The timer callbacks and the overlay's callback capture a raw this, so both are ended here,
// before the members they use go away.
DesktopAdProvider::~DesktopAdProvider() {
    scheduler().unscheduleAllForTarget(timers_.get());
    if (overlay_) {
        overlay_->dismissSilently();
    }
}

void DesktopAdProvider::startWithAppIdSignature(const std::string& /*appId*/,
                                                const std::string& /*signature*/) {}

void DesktopAdProvider::cacheInterstitial(const Location& location) {
    cache(Format::Interstitial, placement(location));
}

void DesktopAdProvider::showInterstitial(const Location& location) {
    show(Format::Interstitial, placement(location));
}

void DesktopAdProvider::cacheRewardedVideo(const Location& location) {
    cache(Format::RewardedVideo, placement(location));
}

void DesktopAdProvider::showRewardedVideo(const Location& location) {
    show(Format::RewardedVideo, placement(location));
}

// The location is ignored because stock is kept per format: an ad cached for one placement answers
// true for another. The answer is false while the first ad is still loading.
bool DesktopAdProvider::hasInterstitial(const Location& /*location*/) {
    return interstitial_.cached;
}

bool DesktopAdProvider::hasRewardedVideo(const Location& /*location*/) {
    return video_.cached;
}

void DesktopAdProvider::setMuted(bool /*muted*/) {}

void DesktopAdProvider::cache(Format format, const std::string& location) {
    Inventory& ads = inventory(format);
    // A request made while an ad is cached or loading is dropped without an event. Requests for
    // "A" and then "B" within kCacheDelay give one ad, reported for "A".
    if (ads.cached || ads.loading) {
        return;
    }
    // Only interstitials ask the listener first. A refusal leaves both flags false, so a later
    // request asks again.
    if (format == Format::Interstitial && !ChartboostXBridge::shouldRequestInterstitial(location.c_str())) {
        return;
    }
    ads.loading = true;
    const bool interstitial = format == Format::Interstitial;
    scheduler().schedule(
        [this, format, location](float) {
            // The flags change before the event goes out, so a listener that shows the ad from
            // inside the event finds it cached.
            Inventory& loaded = inventory(format);
            loaded.loading = false;
            loaded.cached = true;
            if (format == Format::Interstitial) {
                ChartboostXBridge::didCacheInterstitial(location.c_str());
            } else {
                ChartboostXBridge::didCacheRewardedVideo(location.c_str());
            }
        },
        timers_.get(), interstitial ? "cache interstitial" : "cache rewarded video", 0, 0, kCacheDelay,
        false);
}

void DesktopAdProvider::show(Format format, const std::string& location) {
    if (overlay_) {
        failToLoad(format, location, kImpressionAlreadyVisible);
        return;
    }
    Inventory& ads = inventory(format);
    if (!ads.cached) {
        failToLoad(format, location, kNoAdFound);
        cache(format, location);
        return;
    }
    const bool interstitial = format == Format::Interstitial;
    const bool shouldDisplay = interstitial ? ChartboostXBridge::shouldDisplayInterstitial(location.c_str())
                                            : ChartboostXBridge::shouldDisplayRewardedVideo(location.c_str());
    // A refusal sends no event and keeps the ad cached for a later show.
    if (!shouldDisplay) {
        return;
    }
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) {
        failToLoad(format, location, kInternalError);
        return;
    }

    // The ad is spent when it goes up, not when it ends, so a cache request made while it is on
    // screen can already load the next one.
    ads.cached = false;
    showing_ = format;
    showingLocation_ = location;
    overlay_ = interstitial ? AdOverlayLayer::create("Advertisement", "Closes in", kInterstitialLength,
                                                     [this](bool watched) { adEnded(watched); })
                            : AdOverlayLayer::create("Rewarded Video", "Reward in", kRewardedVideoLength,
                                                     [this](bool watched) { adEnded(watched); });
    scene->addChild(overlay_.get(), kOverlayZOrder);
    if (interstitial) {
        ChartboostXBridge::didDisplayInterstitial(location.c_str());
    } else {
        ChartboostXBridge::didDisplayRewardedVideo(location.c_str());
    }
}

void DesktopAdProvider::failToLoad(Format format, const std::string& location, int error) {
    if (format == Format::Interstitial) {
        ChartboostXBridge::didFailToLoadInterstitial(location.c_str(), error);
    } else {
        ChartboostXBridge::didFailToLoadRewardedVideo(location.c_str(), error);
    }
}

void DesktopAdProvider::adEnded(bool watchedToEnd) {
    // The overlay takes itself off the screen; from here on a new ad may show.
    overlay_ = nullptr;
    // Copied because a listener may show another ad from one of these events, which overwrites
    // showingLocation_.
    const std::string location = showingLocation_;
    if (showing_ == Format::Interstitial) {
        ChartboostXBridge::didDismissInterstitial(location.c_str());
        ChartboostXBridge::didCloseInterstitial(location.c_str());
    } else {
        // A video closed early skips the completion but still reports the dismissal and the close.
        if (watchedToEnd) {
            ChartboostXBridge::didCompleteRewardedVideo(location.c_str(), kReward);
        }
        ChartboostXBridge::didDismissRewardedVideo(location.c_str());
        ChartboostXBridge::didCloseRewardedVideo(location.c_str());
    }
    cache(showing_, location);
}
