/*
 * Forwards ad requests to whichever AdProvider is installed at that moment: each request looks the
 * provider up afresh, so a replacement is picked up on the next call. The shared object keeps just
 * the listener pointer, which ChartboostXBridge reads when events come back. The error texts need
 * neither the provider nor the shared object.
 */
#include "Classes/Platform/ChartboostX.h"

#include "Classes/Platform/AdProvider.h"

#include <cstdio>

namespace {

ChartboostX* holder = nullptr;

// Null and "" stay distinct: the provider gets an empty optional for the first and an optional
// holding an empty string for the second.
AdProvider::Location placement(const char* location) {
    return location ? AdProvider::Location(location) : std::nullopt;
}

// The message format of each SDK load-error code; null for a code without its own message.
const char* errorFormat(int error) {
    // Gaps such as 9 reach the default and so get getErrorText's unknown-error wording; 11 is
    // dealt with there before this is called.
    switch (error) {
    case 0:
        return "Failed to load %s, internal error !";
    case 1:
        return "Failed to load %s, no Internet connection !";
    case 2:
        return "Failed to load %s, too many connections !";
    case 3:
        return "Failed to load %s, wrong orientation !";
    case 4:
        return "Failed to load %s, first session !";
    case 5:
        return "Failed to load %s, network error !";
    case 6:
        return "Failed to load %s, no ad found !";
    case 7:
        return "Failed to load %s, session not started !";
    case 8:
        return "Failed to load %s, impression already visible !";
    case 10:
        return "Failed to load %s, impression cancelled !";
    case 16:
        return "Failed to load %s, asset download failed !";
    case 21:
        return "Failed to load %s, prefetching of video content is incomplete !";
    case 26:
        return "Failed to show %s, no Internet connection !";
    default:
        return nullptr;
    }
}

// The SDK's own wording, stray "l" included.
constexpr const char* kUnknownErrorFormat = "Failed to load %s, unknown error %lul!";

// The format's %lu needs an unsigned long. A negative code wraps: -1 prints as
// 18446744073709551615 where that type has 64 bits.
unsigned long unsignedCode(int error) {
    return static_cast<unsigned long>(error);
}

} // namespace

ChartboostX* ChartboostX::sharedChartboostX() {
    if (!holder) {
        holder = new ChartboostX();
    }
    return holder;
}

// The listener registration goes with the object, so setDelegate is needed again on the next one,
// and pointers kept from sharedChartboostX dangle. With no object this does nothing.
void ChartboostX::purgeChartboostX() {
    delete holder;
    holder = nullptr;
}

void ChartboostX::startWithAppIdSignature(const char* appId, const char* signature) {
    if (AdProvider* provider = adProvider()) {
        provider->startWithAppIdSignature(appId ? appId : "", signature ? signature : "");
    }
}

void ChartboostX::cacheInterstitial(const char* location) {
    if (AdProvider* provider = adProvider()) {
        provider->cacheInterstitial(placement(location));
    }
}

void ChartboostX::showInterstitial(const char* location) {
    if (AdProvider* provider = adProvider()) {
        provider->showInterstitial(placement(location));
    }
}

void ChartboostX::cacheRewardedVideo(const char* location) {
    if (AdProvider* provider = adProvider()) {
        provider->cacheRewardedVideo(placement(location));
    }
}

void ChartboostX::showRewardedVideo(const char* location) {
    if (AdProvider* provider = adProvider()) {
        provider->showRewardedVideo(placement(location));
    }
}

bool ChartboostX::hasInterstitial(const char* location) {
    AdProvider* provider = adProvider();
    return provider && provider->hasInterstitial(placement(location));
}

bool ChartboostX::hasRewardedVideo(const char* location) {
    AdProvider* provider = adProvider();
    return provider && provider->hasRewardedVideo(placement(location));
}

void ChartboostX::setMuted(bool muted) {
    if (AdProvider* provider = adProvider()) {
        provider->setMuted(muted);
    }
}

std::string ChartboostX::getErrorText(int error, const char* label) {
    // This wording has no place for the label, so it skips the formatting below.
    if (error == 11) {
        return "Failed to load Interstitial, missing location parameter !";
    }
    if (!label) {
        label = "";
    }
    const char* format = errorFormat(error);
    // Sized first, so a long label is never cut.
    const int length = format ? std::snprintf(nullptr, 0, format, label)
                              : std::snprintf(nullptr, 0, kUnknownErrorFormat, label, unsignedCode(error));
    // The length leaves out the terminating null, which snprintf then writes over the string's own
    // terminator; hence size() + 1 below. Error 6 with label "X" measures 31 characters, and
    // snprintf is given room for 32.
    std::string text(static_cast<size_t>(length), '\0');
    if (format) {
        std::snprintf(text.data(), text.size() + 1, format, label);
    } else {
        std::snprintf(text.data(), text.size() + 1, kUnknownErrorFormat, label, unsignedCode(error));
    }
    return text;
}
