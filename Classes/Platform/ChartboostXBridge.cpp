/*
 * Carries the provider's ad events to the listener registered on ChartboostX. Each call looks the
 * listener up, turns a null location into "" and passes the other arguments on unchanged. With no
 * listener, notifications are dropped and the "should" questions answer true. Nothing is stored
 * here, so the order of events is whatever the provider makes it.
 */
#include "Classes/Platform/ChartboostXBridge.h"

#include "Classes/Platform/ChartboostX.h"

namespace {

// Creates the shared ChartboostX if there is none yet, for instance after a purge; a new one has
// no listener, so the result is then null.
ChartboostXDelegate* listener() {
    return ChartboostX::sharedChartboostX()->getDelegate();
}

// Spares listeners a null check, but they cannot tell a null location from an empty one. The text
// is not copied: a listener that keeps it beyond the call should make its own copy.
const char* text(const char* location) {
    return location ? location : "";
}

} // namespace

// Not queued: a listener registered after this call never hears of the result.
void ChartboostXBridge::didInitialize(bool success) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didInitialize(success);
    }
}

// True without a listener, so a missing listener does not hold requests back; the two display
// questions below follow the same rule.
bool ChartboostXBridge::shouldRequestInterstitial(const char* location) {
    ChartboostXDelegate* delegate = listener();
    return delegate ? delegate->shouldRequestInterstitial(text(location)) : true;
}

bool ChartboostXBridge::shouldDisplayInterstitial(const char* location) {
    ChartboostXDelegate* delegate = listener();
    return delegate ? delegate->shouldDisplayInterstitial(text(location)) : true;
}

void ChartboostXBridge::didDisplayInterstitial(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didDisplayInterstitial(text(location));
    }
}

void ChartboostXBridge::didCacheInterstitial(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didCacheInterstitial(text(location));
    }
}

// The code goes through as a bare number; ChartboostX::getErrorText can put it into words.
void ChartboostXBridge::didFailToLoadInterstitial(const char* location, int error) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didFailToLoadInterstitial(text(location), error);
    }
}

// Dismiss, close and click are separate events, and none of them triggers another here.
void ChartboostXBridge::didDismissInterstitial(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didDismissInterstitial(text(location));
    }
}

void ChartboostXBridge::didCloseInterstitial(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didCloseInterstitial(text(location));
    }
}

void ChartboostXBridge::didClickInterstitial(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didClickInterstitial(text(location));
    }
}

bool ChartboostXBridge::shouldDisplayRewardedVideo(const char* location) {
    ChartboostXDelegate* delegate = listener();
    return delegate ? delegate->shouldDisplayRewardedVideo(text(location)) : true;
}

void ChartboostXBridge::didDisplayRewardedVideo(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didDisplayRewardedVideo(text(location));
    }
}

void ChartboostXBridge::didCacheRewardedVideo(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didCacheRewardedVideo(text(location));
    }
}

void ChartboostXBridge::didFailToLoadRewardedVideo(const char* location, int error) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didFailToLoadRewardedVideo(text(location), error);
    }
}

void ChartboostXBridge::didDismissRewardedVideo(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didDismissRewardedVideo(text(location));
    }
}

void ChartboostXBridge::didCloseRewardedVideo(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didCloseRewardedVideo(text(location));
    }
}

void ChartboostXBridge::didClickRewardedVideo(const char* location) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didClickRewardedVideo(text(location));
    }
}

// The reward amount is neither checked nor credited here; without a listener it is lost, as
// nothing keeps it for later.
void ChartboostXBridge::didCompleteRewardedVideo(const char* location, int reward) {
    if (ChartboostXDelegate* delegate = listener()) {
        delegate->didCompleteRewardedVideo(text(location), reward);
    }
}
