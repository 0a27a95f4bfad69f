/*
 * Drives the application object through launch, a trip to the background and back, and the
 * callbacks of the ad bridge, and checks what each leaves in the engine's shared objects. Launch
 * sets the director's resolution, the scale globals, the search paths and the ad delegate, so a
 * harness and its data folder have to be in place before a GameApp is made. Time passes only when
 * a test steps or advances the harness. Notifications are seen by a spy, which each test creates
 * after launch, and ad requests by a recording provider.
 */
#include "Classes/MainMenu/GameApp.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/MainMenu/MainMenuScene.h"
#include "Classes/MainMenu/ScreenScale.h"
#include "Classes/Platform/ChartboostX.h"
#include "Classes/Platform/ChartboostXBridge.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/MainMenu/LobbyTest.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slot::test {
namespace {

using Kind = RecordingAdProvider::Request::Kind;

// Adds nothing to the lobby fixture but a suite name. The start-up test stays outside it because
// it builds a harness of its own for each screen size.
class GameAppTest : public LobbyTest {};

TEST(GameAppStartUpTest, SearchPathsAndScaleFactorsOnATabletAndAPhone) {
    struct Screen {
        const char* name;
        eng::Size pixels;
        float visibleWidth;
    };
    // The height is fixed at 640 points and the width follows the screen's shape: about 853.3
    // points on the tablet and 1386.7 on the phone.
    const Screen screens[] = {
        {"4:3 tablet", {2048, 1536}, 640.0f * 4 / 3},
        {"19.5:9 phone", {2340, 1080}, 640.0f * 19.5f / 9},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        EngineHarness harness(screen.pixels);
        const std::string data = harness.makeTempDir();
        eng::FileUtils::getInstance().setResourceRoot(EngineHarness::assetDir());
        eng::FileUtils::getInstance().setWritablePath(data);
        // The store is opened in the new folder and the shared data dropped before the app exists,
        // so launch cannot pick up a record loaded earlier. The path is joined without a separator
        // and relies on the folder's name ending in a slash.
        eng::UserDefault::openShared(data + "store.sqlite");
        DataCenter::purgeShared();
        {
            // The inner block ends the app's life while the harness is still up, so the delegate
            // can be checked after its destruction.
            GameApp app;
            ASSERT_TRUE(app.applicationDidFinishLaunching());
            eng::Director& director = *eng::Director::getInstance();
            EXPECT_EQ(director.getWindowTitle(), "Slot");
            EXPECT_EQ(director.getDesignResolutionSize(), eng::Size(1136, 640));
            EXPECT_FLOAT_EQ(director.getWinSize().height, 640);
            EXPECT_NEAR(director.getWinSize().width, screen.visibleWidth, 0.01);
            EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
            EXPECT_EQ(ChartboostX::sharedChartboostX()->getDelegate(), &app);

            // The vertical scale is 1 because the height matches the design; the horizontal one is
            // the visible width over 1136, about 0.751 on the tablet and 1.221 on the phone.
            EXPECT_FLOAT_EQ(g_rSY, 1);
            EXPECT_NEAR(g_rSX, screen.visibleWidth / 1136, 1e-5);
            // The same fact from the pixels in whole numbers: 2048 x 9 is less than 1536 x 16, so
            // the tablet is narrower than 16:9 and scales below 1, while 2340 x 9 exceeds 1080 x
            // 16.
            EXPECT_EQ(g_rSX < 1, screen.pixels.width * 9 < screen.pixels.height * 16);
            EXPECT_FLOAT_EQ(g_rSO, std::min(g_rSX, g_rSY));
            EXPECT_FLOAT_EQ(g_rSM, std::max(g_rSX, g_rSY));

            const std::string root = eng::FileUtils::getInstance().getResourceRoot();
            std::vector<std::string> expected;
            for (const char* folder :
                 {"hd", "hd/base", "hd/levelmachine", "hd/bonus1", "hd/bonus2", "hd/double", "hd/daily",
                  "hd/effect", "hd/Level_GoldenDragon_v2", "hd/Level_Richbaby", "hd/Level_LightCherry"}) {
                // The empty test comes first because back() on an empty string is undefined.
                expected.push_back(root + (root.empty() || root.back() == '/' ? "" : "/") + folder + "/");
            }
            for (const char* theme :
                 {"LightCherry", "Richbaby", "Circus", "Meow", "Pharaoh", "Tarzan", "LittleRidingHood"}) {
                expected.push_back(data + "Level_" + theme + "/");
            }
            // Vectors compare element by element, so the order matters too: the resource folders
            // first, then the theme folders under the writable path.
            EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(), expected);
        }
        // The shared ad object outlives the app, so a delegate left in place would be a dangling
        // pointer.
        EXPECT_EQ(ChartboostX::sharedChartboostX()->getDelegate(), nullptr)
            << "a gone GameApp is no listener";
        // These objects are shared by the whole process; without clearing them the second screen
        // would start with the first one's state.
        eng::Director::getInstance()->reset();
        DataCenter::purgeShared();
        ChartboostX::purgeChartboostX();
    }
}

TEST_F(GameAppTest, LaunchFadesIntoTheLoadingScreenAndThreeSecondsLaterIntoTheLobby) {
    GameApp app;
    app.applicationDidFinishLaunching();
    eng::Director& director = *eng::Director::getInstance();
    // Gives an empty name when no scene is shown, so a wrong state fails the comparison instead of
    // dereferencing null.
    const auto screen = [] {
        eng::Scene* scene = shownScene();
        return scene ? scene->getName() : std::string();
    };

    harness.step();
    EXPECT_TRUE(director.isInTransition()) << "the first screen fades in from black";
    harness.advance(0.4);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(screen(), "LoadingLayer");
    // The loading screen enters halfway through the fade and shows for three seconds from then.
    harness.advance(2.75);
    // Together with the check after the next 0.1 s this brackets the end of the loading screen:
    // still settled at 3.15 s plus one step after launch, already fading at 3.25 s plus one step.
    EXPECT_EQ(screen(), "LoadingLayer");
    EXPECT_FALSE(director.isInTransition());
    harness.advance(0.1);
    EXPECT_TRUE(director.isInTransition()) << "fading out of the loading screen";
    harness.advance(0.4);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(screen(), "MainMenuScene");
}

TEST_F(GameAppTest, BackgroundPausesEverythingAndForegroundResumesAndAsksForAnInterstitial) {
    GameApp app;
    app.applicationDidFinishLaunching();
    // Long enough for both fades and the three seconds between them, so the app is at rest in the
    // lobby. The spy comes afterwards and misses whatever launch posted.
    harness.advance(4);
    NotificationSpy spy;

    harness.backend().enterBackground(app);
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    EXPECT_TRUE(harness.audio().isMusicPaused());
    EXPECT_TRUE(harness.audio().areEffectsPaused());
    EXPECT_EQ(spy.count(notify::kShowInterstitial), 0);

    harness.backend().enterForeground(app);
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    EXPECT_FALSE(harness.audio().isMusicPaused());
    EXPECT_FALSE(harness.audio().areEffectsPaused());
    // Compares the whole list, so a second request or any other notification on the way back would
    // fail as well.
    EXPECT_EQ(spy.names(), std::vector<std::string>{notify::kShowInterstitial}) << "also in the lobby";
}

TEST_F(GameAppTest, AdEventsBecomeRequestsAndNotifications) {
    GameApp app;
    app.applicationDidFinishLaunching();
    NotificationSpy spy;

    ChartboostXBridge::didInitialize(true);
    // The order is part of the check: the mute state goes out before either ad is loaded.
    EXPECT_EQ(ads->requests(),
              (std::vector<RecordingAdProvider::Request>{{Kind::SetMuted, std::nullopt, false},
                                                         {Kind::CacheRewardedVideo, std::nullopt},
                                                         {Kind::CacheInterstitial, std::nullopt}}));
    // Emptied so that the later check sees just the requests caused by the callbacks below.
    ads->clear();

    ChartboostXBridge::didCacheRewardedVideo("Default");
    ChartboostXBridge::didCompleteRewardedVideo("Default", 10);
    ChartboostXBridge::didFailToLoadRewardedVideo("Default", 9);
    ChartboostXBridge::didFailToLoadInterstitial("Default", 6);
    ChartboostXBridge::didCacheInterstitial("Default");
    ChartboostXBridge::didDisplayInterstitial("Default");
    // Six callbacks lead to two posts; failed loads and the interstitial's own events stay silent.
    EXPECT_EQ(spy.names(), (std::vector<std::string>{notify::kShowRewardVideo, notify::kFinishRewardVideo}));
    EXPECT_TRUE(ads->requests().empty()) << "a failed load is not retried";
    // The amount of 10 given on completion is not passed on, so an observer cannot read the reward
    // from the notification.
    for (const NotificationSpy::Post& post : spy.posts()) {
        EXPECT_EQ(post.payload.get(), nullptr);
    }
}

} // namespace
} // namespace slot::test
