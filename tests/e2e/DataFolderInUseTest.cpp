// The `slot` program on a data folder that is not free: a second copy of the game already runs on it,
// or another program holds the player's file locked. Either way slot says so on standard error and
// exits with 1 before it reads the folder, and the player's file keeps every byte.

#include "engine/storage/UserDefault.h"
#include "tests/e2e/SlotProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataFolderInUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        {
            eng::UserDefault store(playerFile.string());
            store.setString("probe", "the player's own");
        }
        std::ofstream(folder / "peek.slot") << "wait 0.5\nstate peek.json\n";
    }
    int runSlot() {
        return e2e::runSlot(folder, {"--headless", "--data-dir", "data", "--script", "peek.slot"},
                            folder / "slot.log");
    }

    // One folder a test: ctest runs the two at once.
    const fs::path folder = fs::path(SLOT_BUILD_DIR) / "artefacts" / "e2e" / "data_folder_in_use" /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path playerFile = folder / "data" / std::string(eng::UserDefault::kFileName);
};

TEST_F(DataFolderInUseTest, SecondCopyOfTheGameSaysSoAndExits) {
    const int held = ::open((folder / "data" / "slot.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0); // as the running copy holds it
    const std::string before = contentsOf(playerFile);
    EXPECT_EQ(runSlot(), 1);
    EXPECT_NE(contentsOf(folder / "slot.log").find("slot: Slot is already running on the data folder "),
              std::string::npos)
        << contentsOf(folder / "slot.log");
    EXPECT_TRUE(contentsOf(playerFile) == before);
    EXPECT_FALSE(fs::exists(folder / "peek.json")) << "the session never started";
    ::close(held);

    EXPECT_EQ(runSlot(), 0) << contentsOf(folder / "slot.log");
    EXPECT_TRUE(fs::exists(folder / "peek.json"));
}

TEST_F(DataFolderInUseTest, PlayerFileLockedByAnotherProgramSaysSoAndExits) {
    // Read first: closing any descriptor of the file would drop this process's locks on it.
    const std::string before = contentsOf(playerFile);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(playerFile.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE entries SET value = 2",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(runSlot(), 1); // after the store's busy timeout
    EXPECT_NE(
        contentsOf(folder / "slot.log").find("is in use by another program; close it and start Slot again."),
        std::string::npos)
        << contentsOf(folder / "slot.log");
    EXPECT_TRUE(contentsOf(playerFile) == before);
    for (const auto& entry : fs::directory_iterator(folder / "data"))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(runSlot(), 0) << contentsOf(folder / "slot.log");
    EXPECT_EQ(eng::UserDefault(playerFile.string()).getString("probe"), "the player's own");
}

} // namespace
