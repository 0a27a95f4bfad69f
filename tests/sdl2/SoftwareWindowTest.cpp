// The window drawn by the CPU, on SDL's dummy video driver (a window in memory): a frame scaled up is
// drawn at the design size and enlarged where the viewport places it, with black bars, and a frame at
// one pixel a point comes out as drawn.

#include "engine/backends/sdl2/SoftwareWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace eng;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class SoftwareWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        if (window_) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void open(int width, int height) {
        window_ = SDL_CreateWindow("test", 0, 0, width, height, 0);
        ASSERT_TRUE(window_) << SDL_GetError();
    }
    Color4B pixelAt(int x, int y) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        Color4B color;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface->format, &color.r, &color.g, &color.b,
                    &color.a);
        color.a = 255; // the window's picture may keep no alpha
        return color;
    }
    // A 200 x 100 point scene: a red block bottom-left, a green one top-right, black elsewhere.
    DrawList scene() const {
        DrawList list;
        list.addQuad(nullptr, AffineTransform::identity(), Rect(10, 10, 40, 20), Rect(), false, kRed);
        list.addQuad(nullptr, AffineTransform::identity(), Rect(150, 60, 40, 30), Rect(), false, kGreen);
        return list;
    }

    SDL_Window* window_ = nullptr;
};

TEST_F(SoftwareWindowTest, AFrameScaledUpIsDrawnAtTheDesignSizeAndLandsWhereTheViewportSays) {
    open(500, 300);
    SoftwareWindow window(window_);
    EXPECT_EQ(window.outputPixels(), Size(500, 300));
    // Scaled 2.5 times, bars of 25 pixels above and below.
    const Viewport viewport = Viewport::fitting({200, 100}, {500, 300});
    window.present(scene(), viewport);
    ASSERT_TRUE(window.getCanvas());
    EXPECT_EQ(window.getCanvas()->getWidth(), 200); // the cost of a frame does not grow with the window
    const auto at = [&](float x, float y) {
        const Vec2 p = viewport.toPixel({x, y});
        return pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_EQ(pixelAt(250, 10), kBlack);  // the bar above
    EXPECT_EQ(pixelAt(250, 290), kBlack); // the bar below
    EXPECT_EQ(at(30, 20), kRed);
    EXPECT_EQ(at(170, 75), kGreen);
    EXPECT_EQ(at(100, 50), kBlack);
    // Edges within a pixel of where the sharp frame has them: 10 points in is 25 pixels in.
    EXPECT_EQ(at(11, 20), kRed);
    EXPECT_EQ(at(9, 20), kBlack);
    EXPECT_EQ(at(30, 29), kRed);
    EXPECT_EQ(at(30, 31), kBlack);
}

TEST_F(SoftwareWindowTest, AFrameAtOnePixelAPointComesOutAsDrawn) {
    open(200, 100);
    SoftwareWindow window(window_);
    window.present(scene(), Viewport::fitting({200, 100}, {200, 100}));
    EXPECT_EQ(pixelAt(10, 89), kRed); // design y 10 is the 90th row from the top
    EXPECT_EQ(pixelAt(49, 70), kRed);
    EXPECT_EQ(pixelAt(50, 80), kBlack);
    EXPECT_EQ(pixelAt(150, 10), kGreen);
}

} // namespace
