// Machine downloads as the player meets them: a tap on a lobby tile, the percent on the tile, leaving
// the lobby and coming back, the machine opening once it is there. The lobby runs on the generated
// assets; the packs come from the loopback HTTPS server.
#include "Classes/Data/NotificationNames.h"
#include "Classes/Download/DownloadResourceClass.h"
#include "Classes/Game/GameScene.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/MainMenu/MainMenuScene.h"
#include "Classes/MainMenu/MainMenuSceneScrollLayer.h"
#include "Classes/MainMenu/NormalLevelLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ProgressTimer.h"
#include "tests/MainMenu/LobbyTest.h"
#include "tests/download/PackSource.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kCircus = 3;

class LobbyDownloadTest : public slot::test::LobbyTest, protected PackSource {
protected:
    void SetUp() override {
        record().setDailyTime(kNow - 60); // today's daily bonus taken: it would cover the tiles
        ASSERT_TRUE(preparePackSource());
        ASSERT_TRUE(servePack("Circus", 600 * 1024));
        PackServer::Options options = serverOptions();
        options.slowBytesPerSecond = 500 * 1024; // a second or so, so the tile has time to count
        server = std::make_unique<PackServer>(options);
        ASSERT_TRUE(server->running());
        useContentUrl(server->url("slow/"));
    }
    void TearDown() override {
        EXPECT_TRUE(record().getDownVec().empty()) << "every test waits for its downloads";
        setDownloadSettings({});
    }

    // A tap where the theme's tile sits on the screen.
    void tapTile(int theme) {
        const eng::Vec2 point = carousel().getSlot(theme + 1)->getPosition();
        ASSERT_GT(point.x, 0);
        ASSERT_LT(point.x, eng::Director::getInstance()->getWinSize().width);
        harness.tap(point);
    }
    NormalLevelLayer& tile(int theme) { return *carousel().getTile(theme); }
    static const DownloadResourceClass* queued() {
        const auto& queue = record().getDownVec();
        return queue.empty() ? nullptr : dynamic_cast<const DownloadResourceClass*>(queue.front().get());
    }
    bool runUntil(const std::function<bool()>& done, double seconds = kDownloadPatienceSeconds) {
        return runFramesUntil(harness, done, seconds);
    }

    // The lobby with the sale offer shown on entry closed: it would cover the tiles too.
    MainMenuScene* openLobby() {
        MainMenuScene* lobby = LobbyTest::openLobby();
        closeEntryOffers();
        return lobby;
    }

    std::unique_ptr<PackServer> server;
};

TEST_F(LobbyDownloadTest, TappedTileCountsTheDownloadAndTheMachineOpensOnceItIsThere) {
    record().setLevel(9); // shown as 10: Circus opens without buying it
    openLobby();
    slot::test::NotificationSpy spy;
    tapTile(kCircus);
    ASSERT_NE(queued(), nullptr);
    EXPECT_EQ(queued()->getThemeIndex(), kCircus);
    EXPECT_EQ(record().getLevelDownload(kCircus), DataCenter::kDownloading);
    EXPECT_EQ(spy.count(notify::kStartLevelDownload), 1);
    EXPECT_TRUE(tile(kCircus).getShade()->isVisible());
    EXPECT_TRUE(tile(kCircus).getProgressRing()->isVisible());
    EXPECT_TRUE(tile(kCircus).getPercentLabel()->isVisible());

    tapTile(kCircus); // a second tap while it runs starts nothing
    EXPECT_EQ(record().getDownVec().size(), 1u);
    EXPECT_EQ(spy.count(notify::kStartLevelDownload), 1);

    // The transfer runs on its own thread, so the percent moves while the test looks: the label,
    // set during the last frame, lies between the percents seen before and after that frame.
    std::vector<std::string> shown;
    int percentBeforeFrame = 0;
    ASSERT_TRUE(runUntil([&] {
        if (const DownloadResourceClass* download = queued()) {
            const int percentAfterFrame = download->getPercent();
            const std::string label = tile(kCircus).getPercentLabel()->getString();
            if (shown.empty() || shown.back() != label)
                shown.push_back(label);
            EXPECT_TRUE(!label.empty() && label.back() == ':') << label;
            const int labelPercent = std::atoi(label.c_str());
            EXPECT_GE(labelPercent, percentBeforeFrame) << "the tile shows this frame's percent";
            EXPECT_LE(labelPercent, percentAfterFrame) << "the tile shows this frame's percent";
            percentBeforeFrame = percentAfterFrame;
            return false;
        }
        return true;
    }));
    EXPECT_GT(shown.size(), 2u) << "the tile counted up along the way";
    EXPECT_EQ(record().getLevelDownload(kCircus), DataCenter::kDownloaded);
    EXPECT_EQ(spy.count(notify::kOneLevelDownloadOver), 1);

    harness.advance(MainMenuSceneScrollLayer::kRefreshSeconds);
    EXPECT_FALSE(tile(kCircus).getShade()->isVisible()) << "the tile is playable within a refresh";
    EXPECT_FALSE(tile(kCircus).getPercentLabel()->isVisible());
    tapTile(kCircus);
    EXPECT_EQ(record().getThemeName(), "Circus") << "the tap opens the machine";
}

TEST_F(LobbyDownloadTest, LeavingTheLobbyAndComingBackShowsTheDownloadWhereItIs) {
    openLobby();
    tapTile(kCircus);
    ASSERT_NE(queued(), nullptr);
    leaveLobby();
    ASSERT_TRUE(runUntil([] { return queued() == nullptr || queued()->getPercent() >= 20; }));
    ASSERT_NE(queued(), nullptr) << "the download ended before the player came back";

    openLobby();
    const int percent = queued()->getPercent();
    harness.step();
    EXPECT_TRUE(tile(kCircus).getShade()->isVisible());
    EXPECT_TRUE(tile(kCircus).getProgressRing()->isVisible()) << "shown at once, not at the first refresh";
    EXPECT_TRUE(tile(kCircus).getPercentLabel()->isVisible());
    EXPECT_GE(tile(kCircus).getProgressRing()->getPercentage(), static_cast<float>(percent));

    ASSERT_TRUE(runUntil([] { return queued() == nullptr; }));
    EXPECT_EQ(record().getLevelDownload(kCircus), DataCenter::kDownloaded);
}

TEST_F(LobbyDownloadTest, DownloadThatEndsWhileThePlayerIsAwayLeavesThePlayableTile) {
    openLobby();
    tapTile(kCircus);
    leaveLobby();
    ASSERT_TRUE(runUntil([] { return queued() == nullptr; }));
    EXPECT_EQ(record().getLevelDownload(kCircus), DataCenter::kDownloaded);

    openLobby();
    EXPECT_FALSE(tile(kCircus).getShade()->isVisible());
    EXPECT_FALSE(tile(kCircus).getPercentLabel()->isVisible());
    EXPECT_TRUE(tile(kCircus).getLock()->isVisible()) << "downloaded, but it needs level 10";
}

TEST_F(LobbyDownloadTest, BuiltPackFromTheDefaultSourceOpensWithItsOwnArt) {
    // No content URL: the packs beside the resources, as on a fresh checkout.
    setDownloadSettings({});
    const std::string pack = dataDir + "Level_Circus/";
    ASSERT_FALSE(eng::FileUtils::getInstance().isFileExist("symbols_Circus.png")) << "not packaged";
    record().setLevel(9);
    openLobby();
    tapTile(kCircus);
    ASSERT_TRUE(runUntil([] { return queued() == nullptr; }));
    ASSERT_EQ(record().getLevelDownload(kCircus), DataCenter::kDownloaded);
    EXPECT_EQ(eng::FileUtils::getInstance().fullPathForFilename("symbols_Circus.png"),
              pack + "symbols_Circus.png");

    harness.log().clear();
    tapTile(kCircus);
    harness.advance(4); // the loading screen's three seconds and its fades
    ASSERT_NE(GameScene::Instance(), nullptr);
    EXPECT_NE(GameScene::Instance()->getMachineLayer(), nullptr);
    EXPECT_NE(eng::TextureCache::getInstance().getTextureForKey(pack + "symbols_Circus.png"), nullptr)
        << "the reels show the pack's symbols";
    EXPECT_EQ(harness.log().count(eng::LogLevel::Error, ""), 0) << "every file the machine reads is there";
}

TEST_F(LobbyDownloadTest, MachineThatCannotBuildItsScreenSaysSoAndTheLobbyOffersItAgain) {
    // The SetUp's pack has every file Circus needs by name, but none of them is what it claims to be.
    record().setLevel(9);
    openLobby();
    tapTile(kCircus);
    ASSERT_TRUE(runUntil([] { return queued() == nullptr; }));
    ASSERT_EQ(record().getLevelDownload(kCircus), DataCenter::kDownloaded);
    harness.advance(MainMenuSceneScrollLayer::kRefreshSeconds);

    harness.log().silence("");
    tapTile(kCircus);
    harness.advance(LoadingLayer::kFadeSeconds + LoadingLayer::kShowSeconds + LoadingLayer::kFadeSeconds +
                    0.1);
    auto* lobby = dynamic_cast<MainMenuScene*>(shownScene()->getChildren().front());
    ASSERT_NE(lobby, nullptr) << "back in the lobby, not on a black machine screen";
    ASSERT_EQ(harness.messageBox().shown().size(), 1u);
    EXPECT_EQ(harness.messageBox().shown().back().title, "Warning");
    EXPECT_EQ(harness.messageBox().shown().back().text,
              "This machine could not be opened. Please download it again.");
    EXPECT_EQ(record().getLevelDownload(kCircus), DataCenter::kNotDownloaded);
    closeEntryOffers();
    EXPECT_TRUE(lobby->getCarousel()->getTile(kCircus)->getShade()->isVisible()) << "offered for download";

    // The built pack, from the packs beside the resources, replaces the broken copy and opens.
    setDownloadSettings({});
    const eng::Vec2 point = lobby->getCarousel()->getSlot(kCircus + 1)->getPosition();
    harness.tap(point);
    ASSERT_TRUE(runUntil([] { return record().getDownVec().empty(); }));
    ASSERT_EQ(record().getLevelDownload(kCircus), DataCenter::kDownloaded);
    harness.advance(MainMenuSceneScrollLayer::kRefreshSeconds);
    harness.tap(point);
    harness.advance(LoadingLayer::kFadeSeconds + LoadingLayer::kShowSeconds + LoadingLayer::kFadeSeconds +
                    0.1);
    ASSERT_NE(GameScene::Instance(), nullptr);
    EXPECT_NE(GameScene::Instance()->getMachineLayer(), nullptr);
    EXPECT_EQ(harness.messageBox().shown().size(), 1u);
}

} // namespace
