// The assetgen program as the build runs it.
#include "tests/assetgen/AssetFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

using namespace assetgen_test;
namespace fs = std::filesystem;

namespace {

// Builds one shell command. The paths are put in single quotes, but extra goes in bare, so it can
// carry several options and a redirection of its own such as 2>/dev/null. The result is the raw
// status from std::system, so callers only compare it with 0.
int runAssetgen(const fs::path& out, const std::string& extra = "") {
    const std::string command = std::string("'") + SLOT_ASSETGEN_EXE + "' --fonts '" + SLOT_FONT_DIR +
                                "' --lame '" + SLOT_LAME + "' " + extra + " '" + out.string() +
                                "' > /dev/null";
    return std::system(command.c_str());
}

} // namespace

TEST(AssetgenRunTest, SecondRunWritesTheSameBytes) {
    TempDir dir;
    ASSERT_EQ(runAssetgen(dir.path()), 0);
    const std::string manifest = readFile(dir.path() / "manifest.json");
    EXPECT_EQ(manifest, readFile(assetRoot() / "manifest.json"));
    size_t compared = 0;
    // The file list comes from the fresh run's manifest, which was just compared with the one in
    // assetRoot(), so the loop covers both outputs.
    const nlohmann::json listed = nlohmann::json::parse(manifest);
    for (const auto& f : listed["files"]) {
        const std::string path = f["path"];
        EXPECT_EQ(readFile(dir.path() / path), readFile(assetRoot() / path)) << path;
        ++compared;
    }
    // Without a floor on the count, an empty file list would pass with nothing compared.
    EXPECT_GT(compared, 200u);
}

TEST(AssetgenRunTest, RemovesWhatTheLastRunWroteAndThisOneDidNot) {
    // The asset root sits inside a folder of the test's own, so the "outside" file that a hostile
    // manifest names is private to this run.
    TempDir outer;
    const fs::path root = outer.path() / "assets";
    fs::create_directories(root / "hd/base");
    std::ofstream(root / "hd/base/renamed_away.png") << "old";
    std::ofstream(root / "hd/base/someone_elses.zip") << "keep";
    // Together with the zip above, this sets up three cases: a listed file that is no longer
    // generated must go, an unlisted file must stay, and a listed path that climbs out of the root
    // with ".." must be left alone.
    std::ofstream(root / "manifest.json")
        << R"({"format": "slot-assets", "version": 1, "files": [{"path": "hd/base/renamed_away.png", "size": 3},
              {"path": "../outside.txt", "size": 1}]})";
    std::ofstream(outer.path() / "outside.txt") << "never touched";
    ASSERT_EQ(runAssetgen(root), 0);
    EXPECT_FALSE(fs::exists(root / "hd/base/renamed_away.png"));
    EXPECT_TRUE(fs::exists(root / "hd/base/someone_elses.zip")) << "files it never wrote stay";
    EXPECT_TRUE(fs::exists(outer.path() / "outside.txt"));
}

TEST(AssetgenRunTest, RefusesAnUnknownGeneratorAndReportsAFailingOne) {
    TempDir dir;
    EXPECT_NE(runAssetgen(dir.path(), "--only no-such-thing 2>/dev/null"), 0);
    EXPECT_NE(runAssetgen(dir.path(), "--lame /nonexistent/lame --only sound-effects 2>/dev/null"), 0);
    EXPECT_EQ(runAssetgen(dir.path(), "--only coins-and-stars"), 0);
    EXPECT_TRUE(fs::exists(dir.path() / "hd/base/coinds.plist"));
    // The three runs share one folder, so this also shows that the two failing runs left no
    // manifest behind.
    EXPECT_FALSE(fs::exists(dir.path() / "manifest.json")) << "a partial run writes no manifest";
}
