#pragma once
// ChartboostXDelegate: the listener of the advertising bridge (ChartboostX). The bridge calls these on
// the main thread as the ad provider reports its events; `location` is the ad placement the event is
// about. The game's listener is GameApp, which turns the events it cares about into notifications.
//
// Defaults: the three "should" questions answer true, every event does nothing.

class ChartboostXDelegate {
public:
    virtual ~ChartboostXDelegate() = default;

    virtual void didInitialize(bool /*success*/) {}

    virtual bool shouldRequestInterstitial(const char* /*location*/) { return true; }
    virtual bool shouldDisplayInterstitial(const char* /*location*/) { return true; }
    virtual void didDisplayInterstitial(const char* /*location*/) {}
    virtual void didCacheInterstitial(const char* /*location*/) {}
    virtual void didFailToLoadInterstitial(const char* /*location*/, int /*error*/) {}
    virtual void didDismissInterstitial(const char* /*location*/) {}
    virtual void didCloseInterstitial(const char* /*location*/) {}
    virtual void didClickInterstitial(const char* /*location*/) {}

    virtual bool shouldDisplayRewardedVideo(const char* /*location*/) { return true; }
    virtual void didDisplayRewardedVideo(const char* /*location*/) {}
    virtual void didCacheRewardedVideo(const char* /*location*/) {}
    virtual void didFailToLoadRewardedVideo(const char* /*location*/, int /*error*/) {}
    virtual void didDismissRewardedVideo(const char* /*location*/) {}
    virtual void didCloseRewardedVideo(const char* /*location*/) {}
    virtual void didClickRewardedVideo(const char* /*location*/) {}
    virtual void didCompleteRewardedVideo(const char* /*location*/, int /*reward*/) {}
};
