// The enlarging of a frame drawn at the design size: flat colours stay exact, edges land where the
// output rectangle says, blends run evenly between pixel centres in every channel, and nothing outside
// the rectangle is written.

#include "engine/render/BilinearScaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

using namespace eng;

namespace {

constexpr std::uint32_t kUntouched = 0xDEADBEEF;

struct Picture {
    Picture(int width, int height, std::uint32_t fill)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}
    PixelPlane plane() { return {pixels.data(), width, height, width * 4}; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

std::uint8_t channel(std::uint32_t pixel, int which) {
    return static_cast<std::uint8_t>(pixel >> (8 * which));
}

} // namespace

TEST(BilinearScalerTest, AFlatColourComesOutExactlyAtEveryWidth) {
    // Widths around the four-pixel steps, and a source one pixel wide.
    for (int sourceWidth : {1, 2, 3, 7}) {
        for (int outWidth : {5, 8, 13}) {
            SCOPED_TRACE(::testing::Message() << sourceWidth << " -> " << outWidth);
            Picture from(sourceWidth, 3, 0x80C0FF40);
            Picture to(outWidth + 2, 8, kUntouched);
            BilinearScaler scaler;
            const float scale = static_cast<float>(outWidth) / static_cast<float>(sourceWidth);
            scaler.scale(from.plane(), to.plane(), 1, 1, outWidth, 6, 1, 1, scale);
            for (int y = 0; y < to.height; ++y) {
                for (int x = 0; x < to.width; ++x) {
                    const bool inside = x >= 1 && x <= outWidth && y >= 1 && y <= 6;
                    ASSERT_EQ(to.at(x, y), inside ? 0x80C0FF40u : kUntouched) << x << ", " << y;
                }
            }
        }
    }
}

TEST(BilinearScalerTest, EdgesKeepTheirPixelsAndTheMiddleBlendsEvenlyInEveryChannel) {
    // Two pixels, each channel going the other way, enlarged 8 times along x.
    Picture from(2, 1, 0);
    from.at(0, 0) = 0xFF00FF00;
    from.at(1, 0) = 0x00FF00FF;
    Picture to(16, 2, kUntouched);
    BilinearScaler scaler;
    scaler.scale(from.plane(), to.plane(), 0, 0, 16, 2, 0, 0, 8);
    // Output pixels whose centres lie outside the source's pixel centres take the edge pixel.
    EXPECT_EQ(to.at(0, 0), 0xFF00FF00u);
    EXPECT_EQ(to.at(3, 0), 0xFF00FF00u);
    EXPECT_EQ(to.at(12, 1), 0x00FF00FFu);
    EXPECT_EQ(to.at(15, 1), 0x00FF00FFu);
    // Between them each channel moves one step a pixel, rising or falling with its neighbours.
    for (int x = 4; x < 12; ++x) {
        for (int which = 0; which < 4; ++which) {
            const int here = channel(to.at(x, 0), which);
            const int next = channel(to.at(x + 1, 0), which);
            const bool rising = which % 2 == 0;
            EXPECT_TRUE(rising ? next > here : next < here) << "x " << x << ", channel " << which;
        }
    }
    // Half way between the centres (pixel 7.5): the middle, within a rounding step.
    for (int which = 0; which < 4; ++which) {
        EXPECT_NEAR(channel(to.at(7, 0), which) + channel(to.at(8, 0), which), 255, 4);
    }
}

TEST(BilinearScalerTest, RowsBlendAsColumnsDo) {
    // The same two pixels one above the other, enlarged 8 times along y into a 3-pixel-wide column.
    Picture from(1, 2, 0);
    from.at(0, 0) = 0xFF00FF00;
    from.at(0, 1) = 0x00FF00FF;
    Picture across(16, 1, kUntouched);
    Picture down(3, 16, kUntouched);
    Picture sideways(2, 1, 0);
    sideways.at(0, 0) = from.at(0, 0);
    sideways.at(1, 0) = from.at(0, 1);
    BilinearScaler scaler;
    scaler.scale(sideways.plane(), across.plane(), 0, 0, 16, 1, 0, 0, 8);
    scaler.scale(from.plane(), down.plane(), 0, 0, 3, 16, 0, 0, 8);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(down.at(0, i), across.at(i, 0)) << i;
        EXPECT_EQ(down.at(2, i), across.at(i, 0)) << i;
    }
}

TEST(BilinearScalerTest, EachPixelIsTheSameDrawnInAWideRectangleOrAlone) {
    // Wide rectangles blend their columns several pixels at a time; a rectangle one pixel wide blends
    // its one pixel by itself. Every channel of a scrambled picture must come out alike both ways.
    for (const auto& [sourceWidth, outWidth, scale] : {std::tuple{2, 7, 3.5f}, std::tuple{7, 13, 1.9f},
                                                       std::tuple{31, 53, 1.69f}, std::tuple{40, 23, 0.6f}}) {
        SCOPED_TRACE(::testing::Message() << sourceWidth << " -> " << outWidth);
        Picture from(sourceWidth, 4, 0);
        for (size_t i = 0; i < from.pixels.size(); ++i) {
            from.pixels[i] = static_cast<std::uint32_t>((i + 1) * 2654435761u);
        }
        Picture whole(outWidth + 2, 7, kUntouched);
        Picture alone(outWidth + 2, 7, kUntouched);
        BilinearScaler scaler;
        scaler.scale(from.plane(), whole.plane(), 1, 0, outWidth, 7, 1.3f, 0.4f, scale);
        for (int x = 1; x <= outWidth; ++x) {
            scaler.scale(from.plane(), alone.plane(), x, 0, 1, 7, 1.3f, 0.4f, scale);
        }
        EXPECT_EQ(whole.pixels, alone.pixels);
    }
}
