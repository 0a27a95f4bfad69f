#pragma once
// RecordingAdProvider: an ad SDK that shows nothing and remembers every request, for tests. The "has"
// questions answer what the test has set; events are played by calling ChartboostXBridge directly.

#include "Classes/Platform/AdProvider.h"

#include <vector>

class RecordingAdProvider : public AdProvider {
public:
    struct Request {
        enum class Kind {
            StartWithAppIdSignature,
            CacheInterstitial,
            ShowInterstitial,
            CacheRewardedVideo,
            ShowRewardedVideo,
            HasInterstitial,
            HasRewardedVideo,
            SetMuted,
        };
        Kind kind;
        Location location;  // the placement asked for; nothing for the default one
        bool muted = false; // SetMuted
        bool operator==(const Request&) const = default;
    };

    void startWithAppIdSignature(const std::string& appId, const std::string& signature) override;
    void cacheInterstitial(const Location& location) override {
        record(Request::Kind::CacheInterstitial, location);
    }
    void showInterstitial(const Location& location) override {
        record(Request::Kind::ShowInterstitial, location);
    }
    void cacheRewardedVideo(const Location& location) override {
        record(Request::Kind::CacheRewardedVideo, location);
    }
    void showRewardedVideo(const Location& location) override {
        record(Request::Kind::ShowRewardedVideo, location);
    }
    bool hasInterstitial(const Location& location) override;
    bool hasRewardedVideo(const Location& location) override;
    void setMuted(bool muted) override;

    void setHasInterstitial(bool has) { hasInterstitial_ = has; }
    void setHasRewardedVideo(bool has) { hasRewardedVideo_ = has; }

    const std::vector<Request>& requests() const { return requests_; }
    // The kinds of every request, in order.
    std::vector<Request::Kind> kinds() const;
    void clear() { requests_.clear(); }

private:
    void record(Request::Kind kind, const Location& location) { requests_.push_back({kind, location}); }

    std::vector<Request> requests_;
    bool hasInterstitial_ = false;
    bool hasRewardedVideo_ = false;
};
