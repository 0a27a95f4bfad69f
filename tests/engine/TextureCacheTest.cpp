/*
 * Checks that the TextureCache turns an image file into RGBA bytes with the top row first, returns
 * the same texture when a name is asked for again, and answers bad input with null and a logged
 * error. The fixture writes its own PNG into a temporary folder that is the search path, so the
 * expected bytes are known exactly. A bare name serves as the cache key, while the texture reports
 * the full path of its file.
 */
#include "engine/core/TextureCache.h"
#include "engine/core/Sprite.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineHarness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace eng;
using slot::test::EngineHarness;

namespace {

// The order of the members matters: folder is obtained from harness, and the constructor's body
// needs folder to be set.
struct TextureCacheTest : ::testing::Test {
    EngineHarness harness;
    std::string folder = harness.makeTempDir();
    TextureCache& cache = TextureCache::getInstance();

    TextureCacheTest() { FileUtils::getInstance().setSearchPaths({folder}); }

    // A 3 x 2 PNG: top row red, green, blue; bottom row half-transparent white, black, clear.
    void writePng(const std::string& name) {
        // RGBA32 means the bytes R, G, B, A in memory order on any platform, so the array below
        // can be copied unchanged.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
        const std::uint8_t pixels[] = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                       255, 255, 255, 128, 0, 0,   0, 255, 0, 0, 0,   0};
        // Copied row by row, as the surface's pitch may be larger than the 3 * 4 = 12 bytes of a
        // row.
        for (int row = 0; row < 2; ++row) {
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch, pixels + row * 12,
                        12);
        }
        ASSERT_EQ(IMG_SavePNG(surface, (folder + name).c_str()), 0);
        SDL_FreeSurface(surface);
    }
};

} // namespace

TEST_F(TextureCacheTest, LoadsPngIntoRgbaRowsTopToBottomOnce) {
    writePng("spin.png");
    Texture2D* texture = cache.addImage("spin.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getWidth(), 3);
    EXPECT_EQ(texture->getHeight(), 2);
    // The white pixel keeps 255 in its colours beside an alpha of 128: colours are not multiplied
    // by alpha on loading.
    EXPECT_EQ(texture->getPixels(),
              (std::vector<std::uint8_t>{255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                         255, 255, 255, 128, 0, 0,   0, 255, 0, 0, 0,   0}));
    EXPECT_EQ(texture->getPath(), folder + "spin.png");
    EXPECT_EQ(cache.addImage("spin.png"), texture);
    EXPECT_EQ(cache.getTextureForKey("spin.png"), texture);

    Texture2D* other = cache.addTexture("generated", 1, 1, {1, 2, 3, 4});
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->getId(), texture->getId());
    EXPECT_EQ(cache.getTextureCount(), 2u);
}

TEST_F(TextureCacheTest, MissingOrBrokenImagesLogOneLineAndGiveNull) {
    // A PNG signature followed by plain text: the file is found, but it cannot be decoded.
    std::ofstream(folder + "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not really";
    harness.log().silence("broken.png");
    harness.log().silence("nowhere.png");
    harness.log().silence("pixels do not match");
    EXPECT_EQ(cache.addImage("nowhere.png"), nullptr);
    EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    // A 2 x 2 texture needs 2 * 2 * 4 = 16 bytes, so three are refused.
    EXPECT_EQ(cache.addTexture("short", 2, 2, {1, 2, 3}), nullptr);
    // Two errors, one from addImage and one from Sprite::create: a failed load is not remembered,
    // so each attempt reports it anew. Silenced lines are still counted.
    EXPECT_EQ(harness.log().count(LogLevel::Error, "nowhere.png"), 2);
    EXPECT_EQ(harness.log().count(LogLevel::Error, "broken.png"), 1);
    EXPECT_EQ(harness.log().count(LogLevel::Error, "pixels do not match"), 1);
    EXPECT_EQ(cache.getTextureCount(), 0u);
}
