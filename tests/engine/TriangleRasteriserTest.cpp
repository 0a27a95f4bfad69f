// The drawing of turned sprites on the CPU: the two halves of a quad share the pixels of their common
// edge (a half-transparent quad shows no seam, brighter or missing, at any angle), the quad covers its
// area, additive light saturates, the picture's alpha is kept and nothing outside the clip is written.

#include "engine/render/TriangleRasteriser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace eng;

namespace {

constexpr int kSize = 64;
constexpr std::uint32_t kBlack = 0xFF000000;

struct Picture {
    Picture() : pixels(static_cast<size_t>(kSize) * kSize, kBlack) {}
    PixelPlane plane() { return {pixels.data(), kSize, kSize, kSize * 4}; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * kSize + x]; }
    std::vector<std::uint32_t> pixels;
};

const std::vector<std::uint8_t> kWhiteTexel{255, 255, 255, 255};
const TexelPlane kWhite{kWhiteTexel.data(), 1, 1};
constexpr PixelBounds kWhole{0, 0, kSize, kSize};

// Draws the quad centred on (cx, cy), `side` pixels square, turned by `degrees`, as two triangles.
void drawQuad(Picture& picture, float cx, float cy, float side, float degrees, RasterTint tint, bool additive,
              const PixelBounds& clip = kWhole, const TexelPlane& texture = kWhite) {
    const float c = std::cos(degrees * 3.14159265f / 180) * side / 2;
    const float s = std::sin(degrees * 3.14159265f / 180) * side / 2;
    const RasterCorner a{cx - c + s, cy - s - c, 0, 0}, b{cx + c + s, cy + s - c, 1, 0};
    const RasterCorner d{cx + c - s, cy + s + c, 1, 1}, e{cx - c - s, cy - s + c, 0, 1};
    TriangleRasteriser::draw(picture.plane(), clip, texture, {a, b, d}, tint, additive);
    TriangleRasteriser::draw(picture.plane(), clip, texture, {a, e, d}, tint, additive); // other winding
}

} // namespace

TEST(TriangleRasteriserTest, AHalfTransparentQuadHasNoSeamAndCoversItsAreaAtAnyAngle) {
    struct Place {
        float cx, cy, side;
    };
    // Off the pixel grid, and on it (pixel centres then lie exactly on the shared diagonal).
    for (const Place& place : {Place{31.3f, 32.6f, 30.5f}, Place{32, 32, 20}}) {
        for (float degrees : {0.0f, 10.0f, 30.0f, 45.0f, 90.0f, 137.5f, 200.0f}) {
            SCOPED_TRACE(::testing::Message() << place.side << " pixels, " << degrees << " degrees");
            Picture picture;
            drawQuad(picture, place.cx, place.cy, place.side, degrees, {255, 255, 255, 128}, false);
            int drawn = 0;
            for (std::uint32_t pixel : picture.pixels) {
                ASSERT_TRUE(pixel == kBlack || pixel == 0xFF808080) << std::hex << pixel; // blended once
                drawn += pixel != kBlack;
            }
            EXPECT_NEAR(drawn, place.side * place.side, 2 * place.side); // half a pixel along the rim
            EXPECT_EQ(picture.at(31, 31), 0xFF808080u);                  // on the shared edge
        }
    }
}

TEST(TriangleRasteriserTest, TintAndAdditiveLightSaturateAndKeepThePicturesAlpha) {
    Picture picture;
    for (std::uint32_t& pixel : picture.pixels) {
        pixel = 0x40C08020; // alpha 0x40
    }
    drawQuad(picture, 32, 32, 20, 30, {255, 128, 0, 255}, true);
    EXPECT_EQ(picture.at(32, 32), 0x40FFFF20u); // red saturates, green 0x80 + 0x80, blue adds nothing
    EXPECT_EQ(picture.at(2, 2), 0x40C08020u);
}

TEST(TriangleRasteriserTest, NothingOutsideTheClipIsWritten) {
    Picture picture;
    drawQuad(picture, 32, 32, 60, 20, {255, 255, 255, 255}, false, {10, 20, 30, 40});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 20 && y < 40;
            ASSERT_EQ(picture.at(x, y), inside ? 0xFFFFFFFFu : kBlack) << x << ", " << y;
        }
    }
}

TEST(TriangleRasteriserTest, EachPixelTakesTheNearestTexelOfATurnedTexture) {
    // Red | green over blue | white, turned a quarter: red comes to the top right.
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    Picture picture;
    drawQuad(picture, 32, 32, 40, 90, {255, 255, 255, 255}, false, kWhole, {rgba.data(), 2, 2});
    EXPECT_EQ(picture.at(42, 22), 0xFFFF0000u);
    EXPECT_EQ(picture.at(42, 42), 0xFF00FF00u);
    EXPECT_EQ(picture.at(22, 22), 0xFF0000FFu);
    EXPECT_EQ(picture.at(22, 42), 0xFFFFFFFFu);
}
