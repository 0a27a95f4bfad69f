#include "Classes/Platform/DesktopAdProvider.h"
#include "Classes/Platform/ChartboostX.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/ui/Menu.h"
#include "tests/Platform/AdEventLog.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// The desktop SDK started on a running scene, with its initialisation already reported and a listener
// writing down what it tells the game.
class DesktopAdProviderTest : public ::testing::Test {
protected:
    // The listener is set before the provider is installed so that the start report is caught. The
    // 0.1 added to a delay here and below steps just past it, so a result does not hang on an
    // exact boundary. Taking the log also leaves it empty for the test body.
    void SetUp() override {
        eng::FileUtils::getInstance().setSearchPaths({harness_.assetDir() + "/hd/base"});
        scene_ = harness_.runScene();
        ads_->setDelegate(&log_);
        provider_ = static_cast<DesktopAdProvider*>(installAdProvider(std::make_unique<DesktopAdProvider>()));
        harness_.advance(DesktopAdProvider::kStartDelay + 0.1);
        ASSERT_EQ(log_.take(), Events{"didInitialize(true)"});
    }
    void TearDown() override {
        // The provider goes first, which also removes an ad still on screen, and then the listener
        // pointer is dropped while log_ still exists.
        installAdProvider(nullptr);
        ChartboostX::purgeChartboostX();
    }

    // Leaves one ad of each kind ready and the log empty. The answer must still be true, since a
    // listener that declines the request gets no interstitial.
    void cacheBoth() {
        ads_->cacheInterstitial();
        ads_->cacheRewardedVideo();
        harness_.advance(DesktopAdProvider::kCacheDelay + 0.1);
        log_.take();
    }
    bool overlayOnScreen() const {
        // The null check comes first because there is no overlay between ads. It compares with the
        // scene from SetUp, so it cannot be used once a test has replaced that scene.
        return provider_->getOverlay() && provider_->getOverlay()->getParent() == scene_ &&
               provider_->getOverlay()->isRunning();
    }

    slot::test::EngineHarness harness_;
    eng::Scene* scene_ = nullptr;
    AdEventLog log_;
    ChartboostX* ads_ = ChartboostX::sharedChartboostX();
    // Not owned: the pointer is good only while the provider from SetUp stays installed.
    DesktopAdProvider* provider_ = nullptr;
};

TEST_F(DesktopAdProviderTest, CachesOneAdOfEachKindAfterAShortDelay) {
    ads_->cacheInterstitial();
    ads_->cacheRewardedVideo();
    // The second request while one is pending is absorbed, so a single didCacheRewardedVideo
    // follows. Only interstitials ask the listener before they are fetched.
    ads_->cacheRewardedVideo();
    EXPECT_EQ(log_.take(), Events{"shouldRequestInterstitial(Default)"});
    harness_.advance(DesktopAdProvider::kCacheDelay - 0.1);
    EXPECT_FALSE(ads_->hasInterstitial());
    EXPECT_TRUE(log_.events.empty());

    // Together with the step above this makes the cache delay plus 0.1, so the ads arrive between
    // the two readings.
    harness_.advance(0.2);
    EXPECT_EQ(log_.take(), (Events{"didCacheInterstitial(Default)", "didCacheRewardedVideo(Default)"}));
    EXPECT_TRUE(ads_->hasInterstitial());
    EXPECT_TRUE(ads_->hasRewardedVideo());

    log_.answer = false;
    // This replaces the provider from SetUp, so provider_ must not be used from here on. The new
    // one has not started yet, which is why its didInitialize appears after the question.
    installAdProvider(std::make_unique<DesktopAdProvider>());
    ads_->cacheInterstitial("Lobby");
    harness_.advance(DesktopAdProvider::kCacheDelay + 0.1);
    EXPECT_EQ(log_.take(), (Events{"shouldRequestInterstitial(Lobby)", "didInitialize(true)"}))
        << "a listener that declines the request gets no ad";
}

TEST_F(DesktopAdProviderTest, RewardedVideoWatchedToItsEndCompletesThenCloses) {
    cacheBoth();
    ads_->showRewardedVideo();
    EXPECT_EQ(log_.take(),
              (Events{"shouldDisplayRewardedVideo(Default)", "didDisplayRewardedVideo(Default)"}));
    EXPECT_TRUE(overlayOnScreen());
    // Showing an ad uses up the cached one at once, not when the ad closes.
    EXPECT_FALSE(ads_->hasRewardedVideo());
    EXPECT_EQ(provider_->getOverlay()->getCountdownText(), "Reward in 15");

    harness_.advance(5);
    EXPECT_EQ(provider_->getOverlay()->getCountdownText(), "Reward in 10");
    // With the 5 seconds already passed this comes to the full length plus 0.1. The countdown fell
    // from 15 to 10 in those 5 seconds, one per second.
    harness_.advance(DesktopAdProvider::kRewardedVideoLength - 5 + 0.1);
    // The reward of 10 must be reported before the dismiss and close events.
    EXPECT_EQ(log_.take(), (Events{"didCompleteRewardedVideo(Default, 10)",
                                   "didDismissRewardedVideo(Default)", "didCloseRewardedVideo(Default)"}));
    EXPECT_EQ(provider_->getOverlay(), nullptr);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);

    harness_.advance(DesktopAdProvider::kCacheDelay + 0.1);
    EXPECT_EQ(log_.take(), Events{"didCacheRewardedVideo(Default)"}) << "the next video is cached by itself";
    EXPECT_TRUE(ads_->hasRewardedVideo());
}

TEST_F(DesktopAdProviderTest, TheCloseButtonEndsTheAdAndNothingUnderneathCanBeTouched) {
    int taps = 0;
    auto* underneath = eng::MenuItem::create([&](eng::Ref*) { ++taps; });
    // The item covers the whole 1136 by 640 area, so both taps below, one in the middle and one
    // near a corner, would count if the overlay let them through.
    underneath->setContentSize({1136, 640});
    scene_->addChild(eng::Menu::create({underneath}));
    cacheBoth();

    ads_->showRewardedVideo();
    log_.take();
    harness_.tap({568, 320});
    harness_.tap({20, 20});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(overlayOnScreen());

    // 3 seconds are well short of the end, so no didCompleteRewardedVideo may appear.
    harness_.advance(3);
    harness_.tapNode(provider_->getOverlay()->getCloseButton());
    EXPECT_EQ(log_.take(), (Events{"didDismissRewardedVideo(Default)", "didCloseRewardedVideo(Default)"}))
        << "a video closed early pays nothing";
    EXPECT_EQ(provider_->getOverlay(), nullptr);
    harness_.tap({568, 320});
    // The same tap now counts, which proves that the item was live all along and only the ad was
    // blocking it.
    EXPECT_EQ(taps, 1);
    harness_.advance(DesktopAdProvider::kCacheDelay + 0.1);
    EXPECT_EQ(log_.take(), Events{"didCacheRewardedVideo(Default)"});

    ads_->showInterstitial();
    EXPECT_EQ(log_.take(), (Events{"shouldDisplayInterstitial(Default)", "didDisplayInterstitial(Default)"}));
    // An interstitial closes by itself when its time is up. It has no completion event, and the
    // next one is requested right away, with the question that rewarded video does not have.
    harness_.advance(DesktopAdProvider::kInterstitialLength + 0.1);
    EXPECT_EQ(log_.take(), (Events{"didDismissInterstitial(Default)", "didCloseInterstitial(Default)",
                                   "shouldRequestInterstitial(Default)"}));
}

// What a player sees: the whole screen taken by the ad (nothing of a pop-up under it shows through),
// the house ad whole on the screen, and the close button in the corner, clear of the ad, at every
// shape of screen.
TEST_F(DesktopAdProviderTest, TheAdIsAHouseAdThatTakesTheWholeScreen) {
    cacheBoth();
    for (eng::Size window : {eng::Size{1136, 640}, eng::Size{2340, 1080}, eng::Size{1024, 768}}) {
        SCOPED_TRACE(std::to_string(window.width) + " x " + std::to_string(window.height));
        harness_.backend().resize(window);
        // Read after the resize, because the scene is laid out in the director's units and not in
        // window pixels.
        const eng::Rect screen(eng::Vec2(0, 0), eng::Director::getInstance()->getWinSize());
        ads_->showInterstitial();
        AdOverlayLayer* overlay = provider_->getOverlay();
        ASSERT_NE(overlay, nullptr);
        harness_.step();

        // The first child is taken to be the backdrop. It must be fully opaque, as anything less
        // than 255 would let the scene show through.
        const eng::Node* backdrop = overlay->getChildren().front();
        EXPECT_EQ(backdrop->getOpacity(), 255);
        EXPECT_EQ(backdrop->getBoundingBox().size, screen.size);

        const eng::Node* poster = overlay->getChildByName("house_ad");
        ASSERT_NE(poster, nullptr) << "the house ad's artwork is shown";
        const eng::Rect ad = poster->getBoundingBox();
        // Two opposite corners inside the screen are enough to show that the whole rectangle is
        // inside.
        EXPECT_TRUE(screen.containsPoint(ad.origin));
        EXPECT_TRUE(screen.containsPoint({ad.maxX(), ad.maxY()}));
        // One direction is enough, since a poster that keeps its shape cannot fill every screen
        // both ways. On a screen of 1000 by 500 it would need to be more than 700 wide or 350
        // high.
        EXPECT_TRUE(ad.size.width > screen.size.width * 0.7f || ad.size.height > screen.size.height * 0.7f)
            << "the ad fills the screen one way or the other";

        const eng::MenuItem* close = overlay->getCloseButton();
        // The button's origin is converted to world space so that it can be compared with the
        // screen and the poster, whatever node it sits in.
        const eng::Rect button(close->convertToWorldSpace({0, 0}), close->getContentSize());
        EXPECT_FALSE(button.intersectsRect(ad));
        EXPECT_TRUE(screen.containsPoint(button.origin));
        EXPECT_TRUE(screen.containsPoint({button.maxX(), button.maxY()}));
        EXPECT_GE(button.size.width, 44) << "big enough for a finger";

        harness_.tapNode(close);
        EXPECT_EQ(provider_->getOverlay(), nullptr);
        // Waits for the next interstitial to be cached. Without it the next window size would find
        // no ad to show and stop at the null check.
        harness_.advance(DesktopAdProvider::kCacheDelay + 0.1);
        log_.take();
    }
}

TEST_F(DesktopAdProviderTest, ShowingFailsAsTheSdkWouldWhenItCannot) {
    // Nothing has been cached yet, so the failure comes before any shouldDisplayInterstitial
    // question.
    ads_->showInterstitial();
    EXPECT_EQ(log_.take(),
              (Events{"didFailToLoadInterstitial(Default, 6)", "shouldRequestInterstitial(Default)"}))
        << "nothing cached: no ad found, and one is fetched";
    harness_.advance(DesktopAdProvider::kCacheDelay + 0.1);
    EXPECT_EQ(log_.take(), Events{"didCacheInterstitial(Default)"});

    log_.answer = false;
    ads_->showInterstitial();
    // Declining ends the attempt with the question alone: no failure event and no new request.
    EXPECT_EQ(log_.take(), Events{"shouldDisplayInterstitial(Default)"});
    EXPECT_FALSE(overlayOnScreen());
    EXPECT_TRUE(ads_->hasInterstitial()) << "a declined ad stays cached";

    log_.answer = true;
    ads_->showInterstitial();
    // No rewarded video was ever cached here, yet the error is 8 and not 6. The check for an ad
    // already on screen therefore comes before the check for a cached one.
    ads_->showRewardedVideo();
    EXPECT_EQ(log_.take(), (Events{"shouldDisplayInterstitial(Default)", "didDisplayInterstitial(Default)",
                                   "didFailToLoadRewardedVideo(Default, 8)"}));
}

TEST_F(DesktopAdProviderTest, ASceneChangeUnderTheAdEndsIt) {
    cacheBoth();
    ads_->showRewardedVideo();
    log_.take();
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    // The new scene takes over on the next step, and the old one takes the overlay down with it.
    // The ad counts as closed early, so there is no reward.
    harness_.step();
    EXPECT_EQ(log_.take(), (Events{"didDismissRewardedVideo(Default)", "didCloseRewardedVideo(Default)"}));
    EXPECT_EQ(provider_->getOverlay(), nullptr);

    harness_.advance(DesktopAdProvider::kCacheDelay + 0.1);
    ads_->showRewardedVideo();
    // The first event is the automatic refill, which survives the change of scene.
    EXPECT_EQ(log_.take(), (Events{"didCacheRewardedVideo(Default)", "shouldDisplayRewardedVideo(Default)",
                                   "didDisplayRewardedVideo(Default)"}));
    // Compared with the running scene because scene_ is the one that was replaced.
    EXPECT_EQ(provider_->getOverlay()->getParent(), eng::Director::getInstance()->getRunningScene());
}

TEST_F(DesktopAdProviderTest, ASdkThatGoesAwayTakesItsAdWithItSilently) {
    cacheBoth();
    ads_->showInterstitial();
    log_.take();
    installAdProvider(nullptr);
    // The overlay is gone as soon as the provider is removed, without a step in between. The empty
    // log after the wait shows that neither closing events nor a late refill follow.
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    harness_.advance(DesktopAdProvider::kCacheDelay + 0.1);
    EXPECT_TRUE(log_.events.empty());
}

} // namespace
