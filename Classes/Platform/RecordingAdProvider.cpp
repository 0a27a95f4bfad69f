/*
 * Appends each call to a request list in call order. The two "has" questions are listed like any
 * other request, and their answers come from flags the test sets.
 */
#include "Classes/Platform/RecordingAdProvider.h"

void RecordingAdProvider::startWithAppIdSignature(const std::string& /*appId*/,
                                                  const std::string& /*signature*/) {
    // Neither the app id nor the signature is kept, so a test can check only that the start was
    // requested and when.
    record(Request::Kind::StartWithAppIdSignature, std::nullopt);
}

bool RecordingAdProvider::hasInterstitial(const Location& location) {
    record(Request::Kind::HasInterstitial, location);
    return hasInterstitial_;
}

bool RecordingAdProvider::hasRewardedVideo(const Location& location) {
    record(Request::Kind::HasRewardedVideo, location);
    return hasRewardedVideo_;
}

void RecordingAdProvider::setMuted(bool muted) {
    requests_.push_back({Request::Kind::SetMuted, std::nullopt, muted});
}

std::vector<RecordingAdProvider::Request::Kind> RecordingAdProvider::kinds() const {
    std::vector<Request::Kind> kinds;
    kinds.reserve(requests_.size());
    for (const Request& request : requests_) {
        kinds.push_back(request.kind);
    }
    return kinds;
}
