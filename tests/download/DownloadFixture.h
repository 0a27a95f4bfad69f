// A player on a fresh data folder and a loopback HTTPS pack server to download
// from: the fixture of the tests that run DownloadResourceClass for real.
#pragma once

#include "Classes/Data/DataCenter.h"
#include "Classes/Download/DownloadResourceClass.h"
#include "Classes/Download/DownloadSettings.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/download/PackSource.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class DownloadFixture : public ::testing::Test, protected PackSource {
protected:
    static constexpr int kCircus = 3;
    static constexpr int kMeow = 4;

    void SetUp() override {
        ASSERT_TRUE(preparePackSource());
        std::filesystem::create_directories(writable);
        eng::FileUtils::getInstance().setWritablePath(writable);
        DataCenter::purgeShared();
        eng::UserDefault::openShared(writable + std::string(eng::UserDefault::kFileName));
        harness.log().silence("failed: ");
    }

    void TearDown() override {
        // Every test waits for its downloads, so no worker is left behind.
        EXPECT_TRUE(DataCenter::shared()->getDownVec().empty());
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
        setDownloadSettings({});
    }

    // What the lobby does when the player taps a machine that is not on the device.
    static DownloadResourceClass* tapToDownload(int theme) {
        DataCenter& data = *DataCenter::shared();
        data.setLevelDownload(theme, DataCenter::kDownloading);
        DownloadResourceClass* download = DownloadResourceClass::create();
        EXPECT_TRUE(download->download(theme));
        data.pushDownVec(download);
        return download;
    }

    bool runUntil(const std::function<bool()>& done, double seconds = kDownloadPatienceSeconds) {
        return runFramesUntil(harness, done, seconds);
    }
    bool runUntilQueueEmpty() {
        return runUntil([] { return DataCenter::shared()->getDownVec().empty(); });
    }

    // The record as the next launch of the game reads it from the store.
    static DataCenter& relaunch() {
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
        eng::UserDefault::openShared(eng::FileUtils::getInstance().getWritablePath() +
                                     std::string(eng::UserDefault::kFileName));
        return *DataCenter::shared();
    }

    // The build's generated assets (SLOT_ASSET_DIR when the test runs under ctest).
    static std::string generatedAssets() {
        const std::string dir = slot::test::EngineHarness::assetDir();
        return dir.empty() ? std::string(SLOT_BUILD_DIR) + "/assets" : dir;
    }

    slot::test::EngineHarness harness;
    slot::test::NotificationSpy spy;
    // One level down, so that "../" from the data folder is still inside the scratch folder.
    std::string writable = scratch / "home/data/";
};
