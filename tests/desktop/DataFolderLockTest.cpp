/*
 * Claims a temporary data folder while something else holds it: first another claim, then a
 * foreign SQLite connection locking the player file. In both cases the claim must fail with a
 * message for the player, leave the file's bytes alone, and succeed once the holder lets go. The
 * level 12 stored by SetUp shows at the end that the player's data came through.
 */
#include "apps/desktop/DataFolderLock.h"

#include "engine/storage/UserDefault.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "slot-folder-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so pattern holds the real path
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
        {
            // The inner scope closes this store before the test starts, so the fixture itself does
            // not hold the file.
            eng::UserDefault store(playerFile());
            store.setInteger("kLevel", 12);
        }
        log.silence("in use by another program");
    }
    void TearDown() override {
        // The shared store is closed before its folder is deleted from under it.
        eng::UserDefault::closeShared();
        fs::remove_all(folder);
    }
    std::string playerFile() const { return folder + std::string(eng::UserDefault::kFileName); }

    slot::test::LogCapture log;
    std::string folder;
};

TEST_F(DataFolderLockTest, SecondCopyOnTheSameFolderIsTurnedAwayUntilTheFirstEnds) {
    std::string problem;
    std::optional<DataFolderLock> first = DataFolderLock::claim(folder, problem);
    ASSERT_TRUE(first) << problem;
    // Writes out what is pending before the snapshot, so that any later difference comes from the
    // second claim.
    eng::UserDefault::shared().flush();
    const std::string before = contentsOf(playerFile());

    EXPECT_FALSE(DataFolderLock::claim(folder, problem));
    EXPECT_EQ(problem, "Slot is already running on the data folder " + folder +
                           "; close it first, or start this one with another --data-dir.");
    EXPECT_TRUE(contentsOf(playerFile()) == before);

    // Ends the first claim while the process goes on, standing in for the first copy's exit.
    first.reset();
    EXPECT_TRUE(DataFolderLock::claim(folder, problem)) << problem;
    EXPECT_EQ(eng::UserDefault::shared().getInteger("kLevel"), 12);
}

TEST_F(DataFolderLockTest, PlayerFileHeldByAnotherProgramIsTurnedAwayAndLeftAsItIs) {
    const std::string before = contentsOf(playerFile());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(playerFile().c_str(), &other), SQLITE_OK);
    // The update stays uncommitted and the exclusive transaction stays open, so the file is locked
    // during the claim below.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE entries SET value = 2",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::string problem;
    EXPECT_FALSE(DataFolderLock::claim(folder, problem, 200));
    EXPECT_EQ(problem, "the player file " + playerFile() +
                           " is in use by another program; close it and start Slot again.");
    EXPECT_TRUE(contentsOf(playerFile()) == before);
    // Undoes the update, which is why the level can still be read as 12 at the end.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // A locked file must not be taken for a damaged one and set aside under a .corrupt- name.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    // The same call as before, now that the other connection is gone: the refusal left nothing
    // behind that blocks a later start.
    EXPECT_TRUE(DataFolderLock::claim(folder, problem, 200)) << problem;
    EXPECT_EQ(eng::UserDefault::shared().getInteger("kLevel"), 12);
}

} // namespace
