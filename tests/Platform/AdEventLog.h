/*
 * Turns calls on the ad listener interface into lines of text that a test can compare with an
 * expected list. Each override passes its own name and arguments to one private formatter, which
 * appends to a shared vector in the order of the calls. The questions are written down the same
 * way and then return one settable flag. A test sends events through the bridge, then reads the
 * vector or empties it between steps.
 */
#pragma once
// AdEventLog: a listener of the ad bridge that writes down every event as "name(location[, number])"
// and answers the "should" questions as told.

#include "Classes/Platform/ChartboostXDelegate.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class AdEventLog : public ChartboostXDelegate {
public:
    std::vector<std::string> events;
    // One flag answers all three questions, so a test cannot accept one kind of ad and decline
    // another at the same time.
    bool answer = true;

    // The events so far, forgetting them.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    // There is no location here, so the flag's text takes its place: didInitialize(true).
    void didInitialize(bool success) override { add("didInitialize", success ? "true" : "false"); }
    bool shouldRequestInterstitial(const char* location) override {
        // The comma operator runs add first and then yields answer, so a declined question is
        // still in the log.
        return add("shouldRequestInterstitial", location), answer;
    }
    bool shouldDisplayInterstitial(const char* location) override {
        return add("shouldDisplayInterstitial", location), answer;
    }
    void didDisplayInterstitial(const char* location) override { add("didDisplayInterstitial", location); }
    void didCacheInterstitial(const char* location) override { add("didCacheInterstitial", location); }
    void didFailToLoadInterstitial(const char* location, int error) override {
        add("didFailToLoadInterstitial", location, error);
    }
    void didDismissInterstitial(const char* location) override { add("didDismissInterstitial", location); }
    void didCloseInterstitial(const char* location) override { add("didCloseInterstitial", location); }
    void didClickInterstitial(const char* location) override { add("didClickInterstitial", location); }
    bool shouldDisplayRewardedVideo(const char* location) override {
        return add("shouldDisplayRewardedVideo", location), answer;
    }
    void didDisplayRewardedVideo(const char* location) override { add("didDisplayRewardedVideo", location); }
    void didCacheRewardedVideo(const char* location) override { add("didCacheRewardedVideo", location); }
    void didFailToLoadRewardedVideo(const char* location, int error) override {
        add("didFailToLoadRewardedVideo", location, error);
    }
    void didDismissRewardedVideo(const char* location) override { add("didDismissRewardedVideo", location); }
    void didCloseRewardedVideo(const char* location) override { add("didCloseRewardedVideo", location); }
    void didClickRewardedVideo(const char* location) override { add("didClickRewardedVideo", location); }
    void didCompleteRewardedVideo(const char* location, int reward) override {
        add("didCompleteRewardedVideo", location, reward);
    }

private:
    // The location must not be null, because appending a null char pointer to a std::string is
    // undefined.
    void add(const char* name, const char* location, std::optional<int> number = std::nullopt) {
        std::string line = std::string(name) + "(" + location;
        // Asks whether a number was given, not whether it is nonzero: an error of 0 is still
        // written as ", 0".
        if (number) {
            line += ", " + std::to_string(*number);
        }
        events.push_back(line + ")");
    }
};
