#pragma once
// ChartboostXBridge: the event side of the advertising bridge. An AdProvider calls these on the main
// thread as its SDK reports events (on the phone they were the native methods of the SDK's Java bridge
// class); each passes its location as text and its numbers unchanged to the listener operation of the
// same name on ChartboostX's delegate. A null location reaches the listener as "".
//
// With no listener registered, events do nothing and the three "should" questions answer true.

class ChartboostXBridge {
public:
    static void didInitialize(bool success);

    static bool shouldRequestInterstitial(const char* location);
    static bool shouldDisplayInterstitial(const char* location);
    static void didDisplayInterstitial(const char* location);
    static void didCacheInterstitial(const char* location);
    static void didFailToLoadInterstitial(const char* location, int error);
    static void didDismissInterstitial(const char* location);
    static void didCloseInterstitial(const char* location);
    static void didClickInterstitial(const char* location);

    static bool shouldDisplayRewardedVideo(const char* location);
    static void didDisplayRewardedVideo(const char* location);
    static void didCacheRewardedVideo(const char* location);
    static void didFailToLoadRewardedVideo(const char* location, int error);
    static void didDismissRewardedVideo(const char* location);
    static void didCloseRewardedVideo(const char* location);
    static void didClickRewardedVideo(const char* location);
    static void didCompleteRewardedVideo(const char* location, int reward);
};
