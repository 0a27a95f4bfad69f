/*
 * Checks a TexturePrefetch, which decodes a list of images ahead of their use and hands them to
 * the TextureCache. The constructor takes the names, getProgress may be polled meanwhile, and
 * finish puts the decoded textures into the cache, where addImage then finds them. Files that are
 * missing, broken or already cached are passed over without a log line. A prefetch destroyed
 * before finish leaves the cache as it was.
 */
#include "engine/core/TexturePrefetch.h"
#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineHarness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

using namespace eng;
using slot::test::EngineHarness;

namespace {

// As folder comes from harness, harness has to be declared before it.
struct TexturePrefetchTest : ::testing::Test {
    EngineHarness harness;
    std::string folder = harness.makeTempDir();
    TextureCache& cache = TextureCache::getInstance();

    TexturePrefetchTest() { FileUtils::getInstance().setSearchPaths({folder}); }

    // A `width` x 1 PNG, every pixel (1, 2, 3, 255).
    void writePng(const std::string& name, int width) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_RGBA32);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t pixel[] = {1, 2, 3, 255};
            // With a single row the surface's pitch plays no part; a pixel starts every 4 bytes.
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + x * 4, pixel, 4);
        }
        ASSERT_EQ(IMG_SavePNG(surface, (folder + name).c_str()), 0);
        SDL_FreeSurface(surface);
    }
};

} // namespace

TEST_F(TexturePrefetchTest, FinishCachesEveryDecodedImageAndSkipsMissingBrokenAndCachedOnesSilently) {
    writePng("reel.png", 2);
    writePng("cached.png", 3);
    std::ofstream(folder + "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not really";
    // Loaded before the prefetch starts, so that the pointer comparison below can show that an
    // existing texture is not replaced.
    Texture2D* cached = cache.addImage("cached.png");
    ASSERT_NE(cached, nullptr);

    TexturePrefetch prefetch({"reel.png", "nowhere.png", "broken.png", "cached.png"});
    prefetch.finish();
    // Checked before anything is silenced: a line about the missing or the broken file would show
    // up here.
    EXPECT_TRUE(harness.log().lines().empty());
    EXPECT_EQ(cache.getTextureCount(), 2u);
    EXPECT_EQ(cache.getTextureForKey("cached.png"), cached);
    Texture2D* reel = cache.getTextureForKey("reel.png");
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(reel->getPath(), folder + "reel.png");
    EXPECT_EQ(reel->getPixels(), (std::vector<std::uint8_t>{1, 2, 3, 255, 1, 2, 3, 255}));
    EXPECT_EQ(cache.addImage("reel.png"), reel);

    // What the prefetch skipped is read, and its fault told, by whoever uses it.
    harness.log().silence("broken.png");
    EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    EXPECT_EQ(harness.log().count(LogLevel::Error, "broken.png"), 1);
}

TEST_F(TexturePrefetchTest, DroppedBeforeFinishingAddsNothing) {
    for (int i = 0; i < 8; ++i) {
        writePng("strip" + std::to_string(i) + ".png", 256);
    }
    {
        // The inner scope destroys the prefetch right after its start, when some files may be
        // decoded and others not; neither kind may reach the cache.
        TexturePrefetch prefetch({"strip0.png", "strip1.png", "strip2.png", "strip3.png", "strip4.png",
                                  "strip5.png", "strip6.png", "strip7.png"});
    }
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

// The progress counts the files worked through of those it started with, never goes back, and is whole
// once finished; with nothing to decode it is whole at once.
TEST_F(TexturePrefetchTest, ProgressFollowsTheFilesDecoded) {
    // A missing file is not among those counted, so there is nothing to decode and the progress is
    // 1 rather than a division by zero.
    EXPECT_FLOAT_EQ(TexturePrefetch({"nowhere.png"}).getProgress(), 1.0f);
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back("wide" + std::to_string(i) + ".png");
        writePng(names.back(), 512);
    }
    TexturePrefetch prefetch(names);
    float last = prefetch.getProgress();
    EXPECT_GE(last, 0.0f);
    // Polls without waiting and ends only when the progress reaches exactly 1, so a file that
    // never counted as done would hang the test.
    while (last < 1.0f) {
        const float now = prefetch.getProgress();
        ASSERT_GE(now, last);
        // One file of 40 is a step of 0.025, so the progress times 40 must be whole: 0.325 stands
        // for 13 files.
        EXPECT_FLOAT_EQ(now * 40, std::round(now * 40)) << "a whole number of files";
        last = now;
    }
    // Full progress speaks of decoding only; it is finish that adds the textures, so the cache is
    // counted after it.
    prefetch.finish();
    EXPECT_FLOAT_EQ(prefetch.getProgress(), 1.0f);
    EXPECT_EQ(cache.getTextureCount(), 40u);
}
