// Upright sprites drawn straight into the software canvas's picture (SpriteBlitter) look as SDL's own
// software renderer draws them: the same pixels within a step or two of rounding for sprites at the same
// size, enlarged and shrunk, at fractional positions, tinted, half transparent, added as light, opaque,
// cut from an atlas and running off the picture's edges; a clip cuts without moving a pixel; and a
// sprite drawn the same way frame after frame (whose stretch the blitter keeps) stays right when it
// moves, changes its tint or is cut another way.

#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace eng;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr Color4B kWhite{255, 255, 255, 255};

// A 48 x 40 picture: colours running across it, a disc of full opacity fading out to nothing at its
// rim, and a sharp-edged bar through it (a pixel out of place shows there).
RefPtr<Texture2D> makeSprite(bool opaque) {
    constexpr int kW = 48, kH = 40;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float dx = static_cast<float>(x) - 23.5f, dy = static_cast<float>(y) - 19.5f;
            const float alpha = std::clamp((20 - std::sqrt(dx * dx + dy * dy)) / 6, 0.0f, 1.0f);
            const bool bar = x >= 20 && x < 26;
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(bar ? 250 : x * 5),
                         static_cast<std::uint8_t>(bar ? 250 : y * 6), static_cast<std::uint8_t>(90),
                         static_cast<std::uint8_t>(opaque ? 255 : 255 * alpha)});
        }
    }
    return RefPtr<Texture2D>(Texture2D::create(kW, kH, std::move(rgba), opaque ? "opaque" : "disc"));
}

// An opaque background of colours running both ways, so blending shows what lies under each pixel.
RefPtr<Texture2D> makeBackground() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(2 * y),
                                     static_cast<std::uint8_t>(200 - x), 255});
        }
    }
    return RefPtr<Texture2D>(Texture2D::create(kWidth, kHeight, std::move(rgba), "background"));
}

// The largest difference of any channel of any pixel between two pictures of the canvas's size.
int largestDifference(SDL_Surface* a, SDL_Surface* b, const SDL_Rect& within) {
    int largest = 0;
    for (int y = within.y; y < within.y + within.h; ++y) {
        const auto* rowA = reinterpret_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = reinterpret_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = within.x * 4; x < (within.x + within.w) * 4; ++x) {
            largest = std::max(largest, std::abs(rowA[x] - rowB[x]));
        }
    }
    return largest;
}

struct SpriteCase {
    const char* what;
    Rect place;       // design points, y up
    Rect textureRect; // texels, origin top-left
    Color4B tint;
    BlendMode blend;
    bool opaque;
};

class SpriteBlitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_ = SoftwareCanvas::create(kWidth, kHeight);
        sdlSurface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sdlRenderer_ = SDL_CreateSoftwareRenderer(sdlSurface_);
        sdlAlone_ = std::make_unique<SdlRenderer>(sdlRenderer_); // no direct target: SDL draws everything
    }
    void TearDown() override {
        sdlAlone_.reset();
        SDL_DestroyRenderer(sdlRenderer_);
        SDL_FreeSurface(sdlSurface_);
        AutoreleasePool::current().drain();
    }

    // The frame drawn by the canvas (straight into its picture) and by SDL alone.
    void drawBoth(const DrawList& frame) {
        const Viewport viewport = Viewport::atDesignSize({kWidth, kHeight});
        canvas_->draw(frame, viewport);
        sdlAlone_->draw(frame, viewport);
        SDL_RenderFlush(sdlRenderer_);
    }

    std::unique_ptr<SoftwareCanvas> canvas_;
    SDL_Surface* sdlSurface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> sdlAlone_;
    RefPtr<Texture2D> background_ = makeBackground();
    RefPtr<Texture2D> disc_ = makeSprite(false);
    RefPtr<Texture2D> opaque_ = makeSprite(true);
};

TEST_F(SpriteBlitterTest, UprightSpritesLookAsSdlDrawsThem) {
    const Rect whole(0, 0, 48, 40);
    const SpriteCase cases[] = {
        {"same size", Rect(20, 30, 48, 40), whole, kWhite, BlendMode::Alpha, false},
        {"same size between pixels", Rect(20.6f, 30.3f, 48, 40), whole, kWhite, BlendMode::Alpha, false},
        {"enlarged", Rect(10.4f, 5.7f, 120, 100), whole, kWhite, BlendMode::Alpha, false},
        {"shrunk", Rect(30.2f, 40.9f, 29, 23), whole, kWhite, BlendMode::Alpha, false},
        {"stretched one way", Rect(5, 50, 150, 40), whole, kWhite, BlendMode::Alpha, false},
        {"tinted", Rect(10.5f, 10.5f, 90, 75), whole, {255, 160, 40, 255}, BlendMode::Alpha, false},
        {"half transparent", Rect(10, 10, 90, 75), whole, {255, 255, 255, 128}, BlendMode::Alpha, false},
        {"added", Rect(12.3f, 8.1f, 100, 80), whole, kWhite, BlendMode::Additive, false},
        {"added, tinted and faded",
         Rect(12, 8, 30, 30),
         whole,
         {200, 90, 255, 150},
         BlendMode::Additive,
         false},
        {"opaque", Rect(15.5f, 12.5f, 100, 70), whole, kWhite, BlendMode::Alpha, true},
        {"opaque and tinted", Rect(15, 12, 60, 50), whole, {128, 255, 64, 255}, BlendMode::Alpha, true},
        {"opaque and faded", Rect(15, 12, 60, 50), whole, {255, 255, 255, 100}, BlendMode::Alpha, true},
        {"an atlas frame", Rect(40, 30, 70, 60), Rect(12, 8, 24, 20), kWhite, BlendMode::Alpha, true},
        {"off the left and bottom", Rect(-30.5f, -20.2f, 110, 90), whole, kWhite, BlendMode::Alpha, false},
        {"off the right and top",
         Rect(100.7f, 70.4f, 110, 90),
         whole,
         {255, 255, 255, 200},
         BlendMode::Additive,
         false},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The sprite's own transform places it, as a node's does.
        DrawList placed;
        placed.addQuad(background_.get(), AffineTransform::identity(), Rect(0, 0, kWidth, kHeight),
                       Rect(0, 0, kWidth, kHeight), false, kWhite);
        placed.addQuad(c.opaque ? opaque_.get() : disc_.get(),
                       AffineTransform{1, 0, 0, 1, c.place.origin.x, c.place.origin.y},
                       Rect(0, 0, c.place.size.width, c.place.size.height), c.textureRect, false, c.tint,
                       c.blend);
        drawBoth(placed);
        EXPECT_LE(largestDifference(canvas_->getSurface(), sdlSurface_, {0, 0, kWidth, kHeight}), 2);
    }
}

TEST_F(SpriteBlitterTest, AClipCutsTheSpriteWithoutMovingItsPixels) {
    const Rect place(10.3f, 12.6f, 130, 95);
    const Rect clip(37, 21, 55, 48); // design points; pixels 37..92 across, 51..99 down
    const auto sprite = [&](DrawList& frame) {
        frame.addQuad(background_.get(), AffineTransform::identity(), Rect(0, 0, kWidth, kHeight),
                      Rect(0, 0, kWidth, kHeight), false, kWhite);
        frame.addQuad(disc_.get(), AffineTransform{1, 0, 0, 1, place.origin.x, place.origin.y},
                      Rect(0, 0, place.size.width, place.size.height), Rect(0, 0, 48, 40), false,
                      {255, 220, 180, 230});
    };
    DrawList whole;
    sprite(whole);
    std::unique_ptr<SoftwareCanvas> unclipped = SoftwareCanvas::create(kWidth, kHeight);
    unclipped->draw(whole, Viewport::atDesignSize({kWidth, kHeight}));
    // Outside the clip only the background shows: as SDL draws the background alone.
    DrawList background;
    background.addQuad(background_.get(), AffineTransform::identity(), Rect(0, 0, kWidth, kHeight),
                       Rect(0, 0, kWidth, kHeight), false, kWhite);
    sdlAlone_->draw(background, Viewport::atDesignSize({kWidth, kHeight}));
    SDL_RenderFlush(sdlRenderer_);

    DrawList clipped;
    clipped.addQuad(background_.get(), AffineTransform::identity(), Rect(0, 0, kWidth, kHeight),
                    Rect(0, 0, kWidth, kHeight), false, kWhite);
    clipped.pushClip(clip);
    sprite(clipped);
    clipped.popClip();
    canvas_->draw(clipped, Viewport::atDesignSize({kWidth, kHeight}));

    const SDL_Rect inside{37, kHeight - 69, 55, 48};
    EXPECT_EQ(largestDifference(canvas_->getSurface(), unclipped->getSurface(), inside), 0);
    const SDL_Rect outside[] = {{0, 0, kWidth, inside.y},
                                {0, inside.y, inside.x, inside.h},
                                {inside.x + inside.w, inside.y, kWidth - inside.x - inside.w, inside.h},
                                {0, inside.y + inside.h, kWidth, kHeight - inside.y - inside.h}};
    for (const SDL_Rect& area : outside) {
        EXPECT_EQ(largestDifference(canvas_->getSurface(), sdlSurface_, area), 0);
    }
}

TEST_F(SpriteBlitterTest, ASpriteDrawnFrameAfterFrameLooksTheSameMovedRetintedOrCutAnotherWay) {
    // Its stretch's samples are kept from the second frame on: every frame must show what a canvas that
    // has kept nothing draws.
    struct Frame {
        const char* what;
        Vec2 at;
        Color4B tint;
        Rect clip;
    };
    const Rect everything(0, 0, kWidth, kHeight);
    const Frame frames[] = {
        {"first", {10.3f, 12.6f}, kWhite, everything},
        {"second, where its samples are kept", {10.3f, 12.6f}, kWhite, everything},
        {"third, from the kept samples", {10.3f, 12.6f}, kWhite, everything},
        {"moved", {31.8f, 4.2f}, kWhite, everything},
        {"retinted and faded", {31.8f, 4.2f}, {255, 90, 30, 140}, everything},
        {"cut by a clip", {31.8f, 4.2f}, kWhite, Rect(40, 20, 90, 60)},
        {"whole again", {10.3f, 12.6f}, kWhite, everything},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        DrawList frame;
        frame.addQuad(background_.get(), AffineTransform::identity(), Rect(0, 0, kWidth, kHeight),
                      Rect(0, 0, kWidth, kHeight), false, kWhite);
        frame.pushClip(f.clip);
        frame.addQuad(disc_.get(), AffineTransform{1, 0, 0, 1, f.at.x, f.at.y}, Rect(0, 0, 110, 90),
                      Rect(0, 0, 48, 40), false, f.tint);
        frame.popClip();
        canvas_->draw(frame, Viewport::atDesignSize({kWidth, kHeight}));
        std::unique_ptr<SoftwareCanvas> fresh = SoftwareCanvas::create(kWidth, kHeight); // keeps nothing yet
        fresh->draw(frame, Viewport::atDesignSize({kWidth, kHeight}));
        EXPECT_EQ(largestDifference(canvas_->getSurface(), fresh->getSurface(), {0, 0, kWidth, kHeight}), 0);
    }
}

} // namespace
