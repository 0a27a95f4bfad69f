// The `slot` program downloading a machine, headless from a script: tests/e2e/circus_download_session.slot
// on a data folder where the player has reached level 10 and no pack has been downloaded. The session's
// screenshots and states stay in <build>/artefacts/e2e/circus_download_session/.

#include "Classes/Data/DataCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/e2e/SlotProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kCircus = 3;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under `folder`, relative to it, with its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] = contentsOf(entry.path());
        }
    }
    return files;
}

// A first run's record, then level 9 (shown as 10, where Circus opens), stored in `data`.
void storePlayerAtLevelTen(const fs::path& data) {
    fs::create_directories(data);
    eng::UserDefault::openShared((data / std::string(eng::UserDefault::kFileName)).string());
    DataCenter::purgeShared();
    DataCenter& record = *DataCenter::shared();
    record.setLevel(9);
    record.saveValues();
    DataCenter::purgeShared();
    eng::UserDefault::closeShared();
}

TEST(CircusDownloadSessionTest, TappedMachineComesFromItsPackAndOpens) {
    const fs::path folder = fs::path(SLOT_BUILD_DIR) / "artefacts" / "e2e" / "circus_download_session";
    fs::remove_all(folder);
    storePlayerAtLevelTen(folder / "data");
    const std::string script = std::string(SLOT_SOURCE_DIR) + "/tests/e2e/circus_download_session.slot";
    ASSERT_EQ(e2e::runSlot(folder, {"--headless", "--seed", "7", "--data-dir", "data", "--script", script},
                           folder / "slot.log"),
              0)
        << contentsOf(folder / "slot.log");

    const nlohmann::json lobby = e2e::readState(folder / "01-lobby.json");
    EXPECT_EQ(lobby["screen"], "MainMenuScene");
    EXPECT_EQ(lobby["player"]["level"], 9);
    EXPECT_EQ(lobby["player"]["themes"][kCircus]["download"], 0);

    const nlohmann::json downloading = e2e::readState(folder / "02-downloading.json");
    EXPECT_EQ(downloading["player"]["themes"][kCircus]["download"], 2);
    ASSERT_EQ(downloading["player"]["downloads"].size(), 1u);
    EXPECT_EQ(downloading["player"]["downloads"][0]["theme"], kCircus);

    const nlohmann::json downloaded = e2e::readState(folder / "03-downloaded.json");
    EXPECT_EQ(downloaded["player"]["themes"][kCircus]["download"], 1);
    EXPECT_EQ(downloaded["player"]["downloads"], nlohmann::json::array());
    EXPECT_EQ(downloaded["popups"], nlohmann::json::array()) << "no failure message, no pop-up";

    const nlohmann::json machine = e2e::readState(folder / "04-machine.json");
    EXPECT_EQ(machine["screen"], "GameScene");
    EXPECT_EQ(machine["player"]["theme"], "Circus");

    // What the machine read is the pack's: the unpacked folder is the build's pack folder, file for
    // file, and the packaged folders hold nothing of Circus.
    const fs::path assets = fs::path(SLOT_BUILD_DIR) / "assets";
    EXPECT_EQ(filesUnder(folder / "data" / "Level_Circus"), filesUnder(assets / "packs" / "Level_Circus"));
    EXPECT_FALSE(fs::exists(folder / "data" / "Level_Circus.zip"));
    for (const auto& entry : fs::recursive_directory_iterator(assets / "hd")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.find("Circus") == std::string::npos || name == "lvl_Circus.png")
            << entry.path() << ": only the lobby's poster of a downloadable machine is packaged";
    }
    const std::string log = contentsOf(folder / "slot.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << "every file the session read was there:\n" << log;
    for (const char* picture : {"02-downloading.png", "03-downloaded.png", "04-machine.png"}) {
        EXPECT_GT(fs::file_size(folder / picture), 10000u) << picture;
    }
}

} // namespace
