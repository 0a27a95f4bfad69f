// Where the download tests get their packs: a folder of packs made at test
// time and loopback HTTPS servers over it, with the test CA trusted by the
// download settings. Fixtures derive from it beside their ::testing::Test.
//
// The engine's clock is virtual, a transfer is not: runFramesUntil steps
// frames until a condition holds, bounded in real time. While a download
// runs the headless driver paces those frames at real time, so the poll and
// the watchdog count as they do in the game.
#pragma once

#include "Classes/Download/DownloadSettings.h"
#include "tests/download/PackServer.h"
#include "tests/download/ScratchFolder.h"
#include "tests/download/TestFiles.h"
#include "tests/download/TestPacks.h"
#include "tests/support/EngineHarness.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

inline constexpr double kDownloadPatienceSeconds = 30; // real time a download in the tests may take

inline bool runFramesUntil(slot::test::EngineHarness& harness, const std::function<bool()>& done,
                           double seconds = kDownloadPatienceSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        harness.step();
    }
    return true;
}

class PackSource {
protected:
    // Certificates, the served folder, and settings that trust the test CA.
    bool preparePackSource() {
        if (scratch.path().empty() || !PackServer::makeCertificates(certificates))
            return false;
        std::filesystem::create_directories(served);
        DownloadSettings settings;
        settings.caBundle = PackServer::caBundle(certificates);
        setDownloadSettings(settings);
        return true;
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

    // Level_<theme>.zip in the served folder: the folder entry, a picture and
    // every file the machine needs (stand-ins that only have the right names).
    bool servePack(const std::string& theme, std::size_t pictureBytes) const {
        std::vector<PackEntry> entries = {{"Level_" + theme + "/", ""},
                                          {"Level_" + theme + "/picture.png", noise(pictureBytes, 11)}};
        for (const std::string& file : machineFiles(theme))
            entries.push_back({"Level_" + theme + "/" + file, "<plist/>"});
        return writePack(served + "/Level_" + theme + ".zip", entries);
    }

    ScratchFolder scratch;
    std::string certificates = scratch / "certs";
    std::string served = scratch / "served";
};
