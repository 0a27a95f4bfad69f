// Every generated data file goes through the engine's own readers: what the
// game will load is what the pipeline wrote, with nothing refused.
#include "engine/formats/AtlasPlist.h"
#include "engine/formats/BitmapFontFile.h"
#include "engine/formats/LayoutDocument.h"
#include "engine/formats/ParticlePlist.h"

#include "tests/assetgen/AssetFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace assetgen_test;

TEST(EngineReadsAssetsTest, EveryLayoutAtlasFontAndParticleFileIsAccepted) {
    const nlohmann::json manifest = nlohmann::json::parse(readFile(assetRoot() / "manifest.json"));
    std::map<std::string, int> read;
    for (const auto& entry : manifest["files"]) {
        // The ending of the path picks the reader. Files that match no branch, such as images and
        // sounds, are read but not checked here.
        const std::string path = entry["path"];
        const std::string bytes = readFile(assetRoot() / path);
        if (path.ends_with(".layout.json")) {
            EXPECT_TRUE(eng::parseLayoutDocument(path, bytes)) << path;
            ++read["layouts"];
        } else if (path.ends_with(".fnt")) {
            const auto font = eng::parseBitmapFont(path, bytes);
            // An ASSERT rather than an EXPECT, because the next line dereferences the result.
            ASSERT_TRUE(font) << path;
            EXPECT_TRUE(font->glyph(U'0')) << path;
            // Atlases and particle effects share the .plist ending, so the frames key tells them
            // apart. This branch has to come before the plain .plist one, which would otherwise
            // take the atlases too.
            ++read["fonts"];
        } else if (path.ends_with(".plist") && bytes.find("<key>frames</key>") != std::string::npos) {
            const auto atlas = eng::parseAtlasPlist(path, bytes);
            ASSERT_TRUE(atlas) << path;
            EXPECT_FALSE(atlas->frames.empty()) << path;
            ++read["atlases"];
        } else if (path.ends_with(".plist")) {
            const auto particles = eng::parseParticlePlist(path, bytes);
            ASSERT_TRUE(particles) << path;
            EXPECT_GT(particles->maxParticles, 0) << path;
            ++read["particles"];
        }
    }
    // The floors catch a kind of file that has vanished from the manifest: a kind the loop never
    // met reads as 0 here, while the loop itself would have passed.
    EXPECT_GT(read["layouts"], 100);
    EXPECT_GE(read["fonts"], 7);
    EXPECT_GE(read["atlases"], 9);
    EXPECT_GE(read["particles"], 5);
}
