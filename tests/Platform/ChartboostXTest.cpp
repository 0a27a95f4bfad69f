/*
 * Tests the ad front end in both directions. Events go in through the static bridge and should
 * come out at the registered listener, while requests go in through the shared object and should
 * reach the installed provider. A log and a recording provider stand at the two ends, and the
 * cases with neither of them check the defaults. Listener and provider are global state, so both
 * are cleared after each test. The texts built for load errors are checked separately, as they
 * need neither end.
 */
#include "Classes/Platform/ChartboostX.h"
#include "Classes/Platform/ChartboostXBridge.h"
#include "Classes/Platform/RecordingAdProvider.h"
#include "tests/Platform/AdEventLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = RecordingAdProvider::Request::Kind;

// Every event of the bridge once, in the order of the listener interface; the three answers.
std::vector<bool> playEveryEvent(const char* location) {
    // Filled in the order interstitial request, interstitial display, rewarded video display. The
    // numbers 6, 21 and 25 below differ so that a mixed-up argument would show in the log.
    std::vector<bool> answers;
    ChartboostXBridge::didInitialize(true);
    answers.push_back(ChartboostXBridge::shouldRequestInterstitial(location));
    answers.push_back(ChartboostXBridge::shouldDisplayInterstitial(location));
    ChartboostXBridge::didDisplayInterstitial(location);
    ChartboostXBridge::didCacheInterstitial(location);
    ChartboostXBridge::didFailToLoadInterstitial(location, 6);
    ChartboostXBridge::didDismissInterstitial(location);
    ChartboostXBridge::didCloseInterstitial(location);
    ChartboostXBridge::didClickInterstitial(location);
    answers.push_back(ChartboostXBridge::shouldDisplayRewardedVideo(location));
    ChartboostXBridge::didDisplayRewardedVideo(location);
    ChartboostXBridge::didCacheRewardedVideo(location);
    ChartboostXBridge::didFailToLoadRewardedVideo(location, 21);
    ChartboostXBridge::didDismissRewardedVideo(location);
    ChartboostXBridge::didCloseRewardedVideo(location);
    ChartboostXBridge::didClickRewardedVideo(location);
    ChartboostXBridge::didCompleteRewardedVideo(location, 25);
    return answers;
}

class ChartboostXTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The listener is a local of the test body and is already destroyed here, so the shared
        // object must drop its pointer before another test sends events.
        ChartboostX::purgeChartboostX();
        installAdProvider(nullptr);
    }
};

TEST_F(ChartboostXTest, WithoutAListenerEventsAreIgnoredAndShouldQuestionsAnswerTrue) {
    EXPECT_EQ(ChartboostX::sharedChartboostX()->getDelegate(), nullptr);
    // The parentheses make three copies of true, one for each question.
    EXPECT_EQ(playEveryEvent("Default"), std::vector<bool>(3, true));

    AdEventLog log;
    // The log would answer false, so the three true answers after the purge can only be the
    // defaults.
    log.answer = false;
    ChartboostX::sharedChartboostX()->setDelegate(&log);
    ChartboostX::purgeChartboostX();
    EXPECT_EQ(playEveryEvent("Default"), std::vector<bool>(3, true))
        << "a purged holder forgets its listener";
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ChartboostXTest, EventsReachTheListenerWithTheirLocationAndNumbers) {
    AdEventLog log;
    log.answer = false;
    ChartboostX::sharedChartboostX()->setDelegate(&log);

    // All three answers being false shows that the listener's reply travels back through the
    // bridge and replaces the default of true.
    EXPECT_EQ(playEveryEvent("Lobby"), std::vector<bool>(3, false));
    const std::vector<std::string> expected{
        "didInitialize(true)",
        "shouldRequestInterstitial(Lobby)",
        "shouldDisplayInterstitial(Lobby)",
        "didDisplayInterstitial(Lobby)",
        "didCacheInterstitial(Lobby)",
        "didFailToLoadInterstitial(Lobby, 6)",
        "didDismissInterstitial(Lobby)",
        "didCloseInterstitial(Lobby)",
        "didClickInterstitial(Lobby)",
        "shouldDisplayRewardedVideo(Lobby)",
        "didDisplayRewardedVideo(Lobby)",
        "didCacheRewardedVideo(Lobby)",
        "didFailToLoadRewardedVideo(Lobby, 21)",
        "didDismissRewardedVideo(Lobby)",
        "didCloseRewardedVideo(Lobby)",
        "didClickRewardedVideo(Lobby)",
        "didCompleteRewardedVideo(Lobby, 25)",
    };
    EXPECT_EQ(log.events, expected);

    log.events.clear();
    // The log cannot take a null location, so the bridge has to turn it into an empty string on
    // the way, which leaves empty parentheses.
    ChartboostXBridge::didCacheRewardedVideo(nullptr);
    EXPECT_EQ(log.events, std::vector<std::string>{"didCacheRewardedVideo()"}) << "no location reads as text";
}

TEST_F(ChartboostXTest, RequestsReachTheProviderWithOrWithoutAPlacement) {
    // Ownership passes to the installed slot, and the raw pointer is kept only to read the
    // requests back. The cast holds because the object returned is the one just created. Do not
    // use the pointer after another provider is installed.
    auto* provider =
        static_cast<RecordingAdProvider*>(installAdProvider(std::make_unique<RecordingAdProvider>()));
    // Only rewarded video is said to be ready, so the true and the false below show that each
    // question gets its own answer from the provider.
    provider->setHasRewardedVideo(true);
    ChartboostX* ads = ChartboostX::sharedChartboostX();

    ads->setMuted(false);
    ads->cacheRewardedVideo();
    ads->cacheInterstitial();
    ads->showInterstitial("Lobby");
    ads->showRewardedVideo();
    EXPECT_TRUE(ads->hasRewardedVideo());
    EXPECT_FALSE(ads->hasInterstitial("Lobby"));
    ads->startWithAppIdSignature("app", "signature");

    using Request = RecordingAdProvider::Request;
    // The order must match the calls above exactly, and the two has questions count as requests
    // too. A call without a placement arrives as nullopt, not as an empty string or "Default". The
    // expected start request carries neither the app id nor the signature.
    const std::vector<Request> expected{
        {Kind::SetMuted, std::nullopt, false},   {Kind::CacheRewardedVideo, std::nullopt},
        {Kind::CacheInterstitial, std::nullopt}, {Kind::ShowInterstitial, "Lobby"},
        {Kind::ShowRewardedVideo, std::nullopt}, {Kind::HasRewardedVideo, std::nullopt},
        {Kind::HasInterstitial, "Lobby"},        {Kind::StartWithAppIdSignature, std::nullopt},
    };
    EXPECT_EQ(provider->requests(), expected);
}

TEST_F(ChartboostXTest, WithoutAProviderRequestsDoNothingAndNothingIsCached) {
    // TearDown of the test before has removed its provider, and none is installed here. The calls
    // must return normally and the questions must answer false.
    ChartboostX* ads = ChartboostX::sharedChartboostX();
    ads->cacheInterstitial();
    ads->showRewardedVideo();
    ads->setMuted(true);
    EXPECT_FALSE(ads->hasInterstitial());
    EXPECT_FALSE(ads->hasRewardedVideo());
}

TEST_F(ChartboostXTest, ErrorTextNamesTheLabelAndTheFault) {
    struct Case {
        int error;
        const char* text;
    };
    // Most rows share the pattern "Failed to load", label, fault. Code 11 ignores the label passed
    // in and names Interstitial, and code 26 says "show" instead of "load". Codes 9, 12 and 404
    // have no text of their own, so the number itself is printed, followed by "l".
    const Case cases[] = {
        {0, "Failed to load ###$ RewardedVideo, internal error !"},
        {1, "Failed to load ###$ RewardedVideo, no Internet connection !"},
        {2, "Failed to load ###$ RewardedVideo, too many connections !"},
        {3, "Failed to load ###$ RewardedVideo, wrong orientation !"},
        {4, "Failed to load ###$ RewardedVideo, first session !"},
        {5, "Failed to load ###$ RewardedVideo, network error !"},
        {6, "Failed to load ###$ RewardedVideo, no ad found !"},
        {7, "Failed to load ###$ RewardedVideo, session not started !"},
        {8, "Failed to load ###$ RewardedVideo, impression already visible !"},
        {9, "Failed to load ###$ RewardedVideo, unknown error 9l!"},
        {10, "Failed to load ###$ RewardedVideo, impression cancelled !"},
        {11, "Failed to load Interstitial, missing location parameter !"},
        {12, "Failed to load ###$ RewardedVideo, unknown error 12l!"},
        {16, "Failed to load ###$ RewardedVideo, asset download failed !"},
        {21, "Failed to load ###$ RewardedVideo, prefetching of video content is incomplete !"},
        {26, "Failed to show ###$ RewardedVideo, no Internet connection !"},
        {404, "Failed to load ###$ RewardedVideo, unknown error 404l!"},
    };
    for (const Case& c : cases) {
        // The code is streamed after the check so that a failing row can be told from the others.
        EXPECT_EQ(ChartboostX::getErrorText(c.error, "###$ RewardedVideo"), c.text) << c.error;
    }
    EXPECT_EQ(ChartboostX::getErrorText(6, "###$ Interstitial"),
              "Failed to load ###$ Interstitial, no ad found !");
    // A null label counts as empty, which leaves the space in front of the comma.
    EXPECT_EQ(ChartboostX::getErrorText(6, nullptr), "Failed to load , no ad found !");
    // 400 characters show that a long label is neither cut nor overruns the text.
    const std::string longLabel(400, 'x');
    EXPECT_EQ(ChartboostX::getErrorText(5, longLabel.c_str()),
              "Failed to load " + longLabel + ", network error !");
}

} // namespace
