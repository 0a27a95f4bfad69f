// A player on a fresh data folder and a loopback HTTPS pack server to download
// from: the fixture of the tests that run DownloadResourceClass for real.
//
#pragma once

#include "Classes/Data/DataCenter.h"
#include "Classes/Download/DownloadResourceClass.h"
#include "Classes/Download/DownloadSettings.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/download/PackServer.h"
#include "tests/download/ScratchFolder.h"
#include "tests/download/TestFiles.h"
#include "tests/download/TestPacks.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class DownloadFixture : public ::testing::Test {
protected:
    static constexpr int kCircus = 3;
    static constexpr int kMeow = 4;
    static constexpr double kPatienceSeconds = 30; // real time a download in these tests may take

    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        ASSERT_TRUE(PackServer::makeCertificates(certificates));
        std::filesystem::create_directories(served);
        std::filesystem::create_directories(writable);
        eng::FileUtils::getInstance().setWritablePath(writable);
        DataCenter::purgeShared();
        eng::UserDefault::openShared(writable + std::string(eng::UserDefault::kFileName));
        DownloadSettings settings;
        settings.caBundle = PackServer::caBundle(certificates);
        setDownloadSettings(settings);
        harness.log().silence("failed: ");
    }

    void TearDown() override {
        // Every test waits for its downloads, so no worker is left behind.
        EXPECT_TRUE(DataCenter::shared()->getDownVec().empty());
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
        setDownloadSettings({});
    }

    PackServer::Options
    serverOptions(PackServer::Certificate certificate = PackServer::Certificate::Good) const {
        PackServer::Options options;
        options.root = served;
        options.certificateFolder = certificates;
        options.certificate = certificate;
        options.lifetimeSeconds = 60;
        return options;
    }

    static void useContentUrl(const std::string& url) {
        DownloadSettings settings = getDownloadSettings();
        settings.contentUrl = url;
        setDownloadSettings(settings);
    }
    static void useStallPollLimit(int polls) {
        DownloadSettings settings = getDownloadSettings();
        settings.stallPollLimit = polls;
        setDownloadSettings(settings);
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

    // Frames until `done` holds, or false after `seconds` of real time. While a download runs the
    // headless driver paces frames at real time, so the poll and the watchdog count as in the game.
    bool runUntil(const std::function<bool()>& done, double seconds = kPatienceSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            harness.step();
        }
        return true;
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

    // Level_<theme>.zip in the served folder: the folder entry, a picture and an atlas file.
    bool servePack(const std::string& theme, std::size_t pictureBytes) const {
        return writePack(served + "/Level_" + theme + ".zip",
                         {{"Level_" + theme + "/", ""},
                          {"Level_" + theme + "/picture.png", noise(pictureBytes, 11)},
                          {"Level_" + theme + "/symbols_" + theme + ".plist", "<plist/>"}});
    }

    slot::test::EngineHarness harness;
    slot::test::NotificationSpy spy;
    ScratchFolder scratch;
    std::string certificates = scratch / "certs";
    std::string served = scratch / "served";
    // One level down, so that "../" from the data folder is still inside the scratch folder.
    std::string writable = scratch / "home/data/";
};
