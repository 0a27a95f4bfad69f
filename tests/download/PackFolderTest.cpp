#include "tools/packgen/PackFolder.h"

#include "Classes/Download/ZipArchive.h"
#include "tests/download/ScratchFolder.h"
#include "tests/download/TestFiles.h"

#include <gtest/gtest.h>

#include <minizip/unzip.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> entryNames(const std::string& zip) {
    std::vector<std::string> names;
    unzFile file = unzOpen64(zip.c_str());
    for (int at = unzGoToFirstFile(file); file != nullptr && at == UNZ_OK; at = unzGoToNextFile(file)) {
        char name[256] = {};
        unzGetCurrentFileInfo64(file, nullptr, name, sizeof name - 1, nullptr, 0, nullptr, 0);
        names.emplace_back(name);
    }
    unzClose(file);
    return names;
}

TEST(PackFolderTest, SameBytesEveryTimeFoldersBeforeTheirFiles) {
    ScratchFolder scratch;
    const std::string folder = scratch / "Level_Circus";
    // Made out of order, so the pack's order cannot come from the disk's.
    fs::create_directories(folder + "/ui/deep");
    writeFile(folder + "/z.png", noise(5000, 1));
    writeFile(folder + "/ui/deep/b.json", "{}");
    writeFile(folder + "/a.plist", "<plist/>");
    fs::create_directories(folder + "/empty");

    const std::string zip = scratch / "Level_Circus.zip";
    const PackFolderResult first = packFolder(folder, zip);
    ASSERT_TRUE(first.ok) << first.error;
    const std::string bytes = readFile(zip);
    EXPECT_EQ(entryNames(zip),
              (std::vector<std::string>{"Level_Circus/", "Level_Circus/a.plist", "Level_Circus/empty/",
                                        "Level_Circus/ui/", "Level_Circus/ui/deep/",
                                        "Level_Circus/ui/deep/b.json", "Level_Circus/z.png"}));
    EXPECT_EQ(first.inputs.size(), 7u) << "every folder and file is an input of the build";

    fs::last_write_time(folder + "/z.png", fs::file_time_type::clock::now() - std::chrono::hours(50));
    ASSERT_TRUE(packFolder(folder, zip).ok);
    EXPECT_EQ(readFile(zip), bytes) << "timestamps do not reach the pack";
    EXPECT_FALSE(fs::exists(zip + ".tmp"));

    // The game's unzipper makes no parent folders, so this only works with
    // each folder listed first.
    const std::string out = scratch / "out/";
    ASSERT_TRUE(createFolder(out.c_str()));
    ZipArchive archive;
    ASSERT_TRUE(archive.UnzipOpenFile(zip.c_str()));
    EXPECT_TRUE(archive.UnzipFileToOverWrite(out.c_str(), true));
    EXPECT_EQ(archive.unwrittenEntryCount(), 0);
    EXPECT_EQ(readFile(out + "Level_Circus/ui/deep/b.json"), "{}");
    EXPECT_EQ(readFile(out + "Level_Circus/z.png"), noise(5000, 1));
}

TEST(PackFolderTest, MissingFolderFailsAndLeavesNoPack) {
    ScratchFolder scratch;
    const PackFolderResult result = packFolder(scratch / "Level_Meow", scratch / "Level_Meow.zip");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("Level_Meow"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

} // namespace
