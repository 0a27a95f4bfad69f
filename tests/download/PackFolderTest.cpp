/*
 * Packs folders into zips and checks the result from three sides: the entry list as minizip reads
 * it, the raw bytes of two runs, and the files the game's ZipArchive unpacks again. A missing
 * source folder has to fail and leave nothing on disk. The last test packs nothing itself: it
 * reads packs and folders already present in the asset directory, so the asset build must have run
 * before it.
 */
#include "tools/packgen/PackFolder.h"

#include "Classes/Download/ZipArchive.h"
#include "tests/download/ScratchFolder.h"
#include "tests/download/TestFiles.h"

#include <gtest/gtest.h>

#include <minizip/unzip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lists the names in the order of the zip's directory. A zip that does not open gives an empty
// list, since the loop tests `file` before its body runs.
std::vector<std::string> entryNames(const std::string& zip) {
    std::vector<std::string> names;
    unzFile file = unzOpen64(zip.c_str());
    for (int at = unzGoToFirstFile(file); file != nullptr && at == UNZ_OK; at = unzGoToNextFile(file)) {
        // minizip adds no terminator to a name that fills the buffer, so the zeroed array and the
        // one byte held back keep it a valid string; longer names are cut at 255 characters.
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
    // Four folders (the root, empty, ui and ui/deep) and three files make 7.
    EXPECT_EQ(first.inputs.size(), 7u) << "every folder and file is an input of the build";

    // Zip times step in two seconds, so two quick runs could match by luck; a shift of 50 hours
    // rules that out.
    fs::last_write_time(folder + "/z.png", fs::file_time_type::clock::now() - std::chrono::hours(50));
    ASSERT_TRUE(packFolder(folder, zip).ok);
    EXPECT_EQ(readFile(zip), bytes) << "timestamps do not reach the pack";
    EXPECT_FALSE(fs::exists(zip + ".tmp"));

    // The game's unzipper reads it back whole.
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
    // The scratch folder started empty, so this also catches a leftover temporary file.
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

// The build's packs: each downloadable machine's files are in its pack and nowhere among the packaged
// folders, so the game really gets them from the download. Only its lobby poster is packaged: the lobby
// shows the tile before the machine is there.
TEST(PackFolderTest, DownloadableMachinesComeOnlyFromTheirPacks) {
    const char* env = std::getenv("SLOT_ASSET_DIR");
    const fs::path assets =
        env != nullptr && *env != '\0' ? fs::path(env) : fs::path(SLOT_BUILD_DIR) / "assets";
    ASSERT_TRUE(fs::is_directory(assets / "hd")) << assets;
    for (const std::string theme : {"Circus", "Meow", "Pharaoh", "Tarzan", "LittleRidingHood"}) {
        SCOPED_TRACE(theme);
        const fs::path folder = assets / "packs" / ("Level_" + theme);
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            files.push_back("Level_" + theme + "/" + fs::relative(entry.path(), folder).string() +
                            (entry.is_directory() ? "/" : ""));
        // The iterator does not yield its own starting folder, yet the pack has an entry for it.
        files.push_back("Level_" + theme + "/");
        // Disk order is unspecified. Sorting puts a folder ahead of its contents, because "ui/" is
        // a prefix of "ui/deep/".
        std::sort(files.begin(), files.end());
        EXPECT_EQ(entryNames((assets / "packs" / ("Level_" + theme + ".zip")).string()), files)
            << "the pack holds its folder as the build drew it";
        EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const std::string& f) {
            return f.ends_with("GameScreen" + theme + ".layout.json");
        })) << "the machine screen travels in the pack";

        for (const auto& entry : fs::recursive_directory_iterator(assets / "hd")) {
            const std::string name = entry.path().filename().string();
            // Names are compared without their parent folders: lvl_Circus.png passes, while any
            // other name containing Circus fails, a folder's own name included.
            EXPECT_TRUE(name.find(theme) == std::string::npos || name == "lvl_" + theme + ".png")
                << entry.path();
        }
    }
}

} // namespace
