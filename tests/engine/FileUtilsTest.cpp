/*
 * Checks how FileUtils turns names into paths, and how it reads, creates and removes files, using
 * real files in temporary folders. Each test writes what it needs, points the shared FileUtils
 * instance at it, and compares full paths or contents. The last test also changes environment
 * variables to see where the writable folder lands by default.
 */
#include "engine/files/FileUtils.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace eng;
using slot::test::EngineHarness;

namespace {

struct FileUtilsTest : ::testing::Test {
    EngineHarness harness;
    FileUtils& files = FileUtils::getInstance();
    std::string root = harness.makeTempDir();

    // Creates the parent folders first, because an ofstream does not make them. The stream is a
    // temporary, so the file is closed and complete when the statement ends.
    void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

} // namespace

// The game's search list: packaged folders (relative, under the resource root) first, then download
// folders (absolute). The first folder holding a name wins, so a packaged file beats a downloaded one.
TEST_F(FileUtilsTest, FirstSearchPathHoldingTheNameWins) {
    // Given without a trailing slash on purpose: the list read back below has one added to every
    // entry, and the resource root put before the relative ones only.
    const std::string downloads = harness.makeTempDir() + "Level_Circus";
    write(root + "hd/base/spin.png", "packaged base");
    write(root + "hd/effect/spin.png", "packaged effect");
    write(root + "hd/effect/star.png", "effect star");
    write(downloads + "/spin.png", "downloaded");
    write(downloads + "/circus_bg.png", "downloaded only");
    files.setResourceRoot(root);
    files.setSearchPaths({"hd", "hd/base", "hd/effect", downloads});

    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{root + "hd/", root + "hd/base/",
                                                                root + "hd/effect/", downloads + "/"}));
    // The name exists in three of the folders; hd/base wins because it is listed before hd/effect
    // and the downloads.
    EXPECT_EQ(files.fullPathForFilename("spin.png"), root + "hd/base/spin.png");
    EXPECT_EQ(files.fullPathForFilename("star.png"), root + "hd/effect/star.png");
    EXPECT_EQ(files.fullPathForFilename("circus_bg.png"), downloads + "/circus_bg.png");
    EXPECT_EQ(files.fullPathForFilename("missing.png"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
    // An absolute path skips the search, so this finds the downloaded file that the packaged one
    // hides above.
    EXPECT_EQ(files.fullPathForFilename(downloads + "/spin.png"), downloads + "/spin.png");
    EXPECT_TRUE(files.isFileExist("star.png"));
    EXPECT_FALSE(files.isFileExist("hd")); // a folder is not a file
    // Folders are searched for in the same way: this one is found as hd/base through the hd entry.
    EXPECT_TRUE(files.isDirectoryExist("base"));
    EXPECT_TRUE(files.isDirectoryExist(downloads));
    EXPECT_EQ(files.getStringFromFile("spin.png"), "packaged base");
    EXPECT_EQ(files.getStringFromFile("missing.png"), std::nullopt);

    // A file that appears later (a download finishing) is found without any refresh.
    write(downloads + "/late.png", "arrived");
    EXPECT_EQ(files.getStringFromFile("late.png"), "arrived");
    EXPECT_TRUE(files.removeFile(downloads + "/late.png"));
    EXPECT_FALSE(files.isFileExist("late.png"));
    // The file is already gone, so a second removal reports false.
    EXPECT_FALSE(files.removeFile(downloads + "/late.png"));
}

TEST_F(FileUtilsTest, WithoutSearchPathsTheResourceRootIsSearched) {
    write(root + "hd/Loading.layout.json", "{}");
    files.setResourceRoot(root);
    EXPECT_EQ(files.fullPathForFilename("hd/Loading.layout.json"), root + "hd/Loading.layout.json");
    const auto data = files.getDataFromFile("hd/Loading.layout.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), 2u);
}

TEST_F(FileUtilsTest, WritablePathEndsInASlashAndDefaultsUnderTheUserDataFolder) {
    files.setWritablePath(root + "data");
    EXPECT_EQ(files.getWritablePath(), root + "data/");
    // Makes the missing levels in between as well, not just the last folder.
    EXPECT_TRUE(files.createDirectory(files.getWritablePath() + "Level_Meow/images"));
    EXPECT_TRUE(files.isDirectoryExist(root + "data/Level_Meow/images"));

    // The default comes from the environment; put it back afterwards.
    struct SavedVariable {
        const char* name;
        // Holds no value if the variable was unset, so that it can be unset again rather than set
        // to something. The text is copied because later setenv calls may invalidate the pointer
        // from getenv.
        std::optional<std::string> value;
        explicit SavedVariable(const char* n) : name(n) {
            if (const char* v = std::getenv(n)) {
                value = v;
            }
        }
        // Runs however the test ends, since the environment is shared by the whole process.
        ~SavedVariable() {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    } savedXdg("XDG_DATA_HOME"), savedHome("HOME");

    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    // Forgets the path set above, so the next call works out the default afresh.
    files.reset();
    EXPECT_EQ(files.getWritablePath(), "/srv/xdg/slot/");
    // A relative XDG_DATA_HOME is ignored, and the default falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/player", 1);
    files.reset();
    EXPECT_EQ(files.getWritablePath(), "/home/player/.local/share/slot/");
}
