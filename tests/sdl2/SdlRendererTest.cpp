// The renderer on the software canvas, fed draw lists built by hand: where pixels land, which way up
// textures and rotated atlas frames come out, colour and opacity, blend modes, clips and the upload cache.

#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Texture2D.h"
#include "engine/core/TextureCache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

using namespace eng;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// A texture of w x h pixels given row by row from the top.
RefPtr<Texture2D> makeTexture(int w, int h, const std::vector<Color4B>& pixels) {
    std::vector<std::uint8_t> rgba;
    for (Color4B c : pixels) {
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
    return RefPtr<Texture2D>(Texture2D::create(w, h, std::move(rgba), "test"));
}

void addRect(DrawList& list, const Rect& rect, Color4B color, BlendMode blend = BlendMode::Alpha) {
    list.addQuad(nullptr, AffineTransform::identity(), rect, Rect(), false, color, blend);
}

// SDL's software renderer on a surface of its own that the engine does not draw into: SDL draws
// everything and uploads what it draws, as a window drawn by SDL's renderer does; its options can be set.
class SoftwareSurface {
public:
    SoftwareSurface(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)), drawer_(std::make_unique<SdlRenderer>(renderer_)) {
    }
    ~SoftwareSurface() {
        drawer_.reset(); // its textures belong to the renderer
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SdlRenderer& drawer() { return *drawer_; }
    Color4B pixelAt(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        Color4B color;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &color.r, &color.g, &color.b,
                    &color.a);
        return color;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderer> drawer_;
};

class SdlRendererTest : public ::testing::Test {
protected:
    // A 200 x 100 design-point picture at one pixel a point.
    void SetUp() override { canvas_ = SoftwareCanvas::create(200, 100); }
    void TearDown() override { AutoreleasePool::current().drain(); }

    // `scale` canvas pixels a design point, the design origin at the canvas's bottom-left corner.
    void draw(float scale = 1) {
        const Size points(static_cast<float>(canvas_->getWidth()) / scale,
                          static_cast<float>(canvas_->getHeight()) / scale);
        canvas_->draw(list_, Viewport{points, scale, {0, 0}});
    }
    // The pixel under a design point (origin bottom-left) at the scale drawn.
    Color4B at(float x, float y, float scale = 1) const {
        return canvas_->pixelAt(static_cast<int>(x * scale),
                                canvas_->getHeight() - 1 - static_cast<int>(y * scale));
    }

    std::unique_ptr<SoftwareCanvas> canvas_;
    DrawList list_;
};

TEST_F(SdlRendererTest, SolidRectanglesLandWhereTheirDesignPointsSayWithYUp) {
    ASSERT_TRUE(canvas_);
    addRect(list_, Rect(10, 10, 30, 20), kRed);
    addRect(list_, Rect(150, 60, 40, 30), kGreen);
    draw();
    EXPECT_EQ(at(25, 20), kRed);
    EXPECT_EQ(at(170, 75), kGreen);
    EXPECT_EQ(at(100, 50), kBlack);
    EXPECT_EQ(at(25, 80), kBlack); // not mirrored: the red rectangle is near the bottom
    // Edges: the rectangle covers [10, 40) x [10, 30) exactly.
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(39, 29), kRed);
    EXPECT_EQ(at(40, 20), kBlack);
    EXPECT_EQ(at(25, 30), kBlack);
}

TEST_F(SdlRendererTest, DesignPointsScaleToPixels) {
    canvas_ = SoftwareCanvas::create(400, 200);
    addRect(list_, Rect(10, 10, 30, 20), kRed);
    draw(2);
    EXPECT_EQ(canvas_->pixelAt(25, 200 - 25), kRed);   // design (12.5, 12.5)
    EXPECT_EQ(canvas_->pixelAt(79, 200 - 59), kRed);   // design (39.5, 29.5)
    EXPECT_EQ(canvas_->pixelAt(81, 200 - 40), kBlack); // right of the rectangle
}

// Texture pictures are smoothed when scaled up, so colours are compared with a little slack.
::testing::AssertionResult near(Color4B actual, Color4B expected) {
    const auto close = [](int p, int q) { return std::abs(p - q) <= 8; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ", " << int(actual.a) << ")";
}

// A texture of w x h blocks of 16 x 16 pixels each, block colours given row by row from the top. (SDL's
// software triangles sample textures of a few pixels poorly; real pictures are never that small.)
RefPtr<Texture2D> makeBlockTexture(int w, int h, const std::vector<Color4B>& blocks) {
    constexpr int kBlock = 16;
    std::vector<Color4B> pixels;
    for (int y = 0; y < h * kBlock; ++y) {
        for (int x = 0; x < w * kBlock; ++x) {
            pixels.push_back(blocks[static_cast<size_t>((y / kBlock) * w + x / kBlock)]);
        }
    }
    return makeTexture(w * kBlock, h * kBlock, pixels);
}

struct PictureCase {
    const char* what;
    std::vector<Color4B> blocks; // 3 x 2 blocks of 16 x 16 pixels, top row first
    bool rotated;
    AffineTransform toWorld;
    // The quarters of the 100 x 100 quad as seen: top-left, top-right, bottom-left, bottom-right.
    Color4B topLeft, topRight, bottomLeft, bottomRight;
};

TEST_F(SdlRendererTest, TexturedQuadsShowTheirPictureTheRightWayRound) {
    const Color4B pad{9, 9, 9, 255};
    const AffineTransform mirror{-1, 0, 0, 1, 100, 0}; // x -> 100 - x: a card seen from behind
    // The picture   red | green   is stored at block (1, 0) of a 3 x 2 texture, plainly or turned 90
    //              blue | white   degrees clockwise (its left column, read upwards, becomes the top row).
    const std::vector<Color4B> plain{pad, kRed, kGreen, pad, kBlue, kWhite};
    const std::vector<Color4B> turned{pad, kBlue, kRed, pad, kWhite, kGreen};
    const PictureCase cases[] = {
        {"upright", plain, false, AffineTransform::identity(), kRed, kGreen, kBlue, kWhite},
        {"rotated frame", turned, true, AffineTransform::identity(), kRed, kGreen, kBlue, kWhite},
        {"mirrored", plain, false, mirror, kGreen, kRed, kWhite, kBlue},
        {"rotated and mirrored", turned, true, mirror, kGreen, kRed, kWhite, kBlue},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = makeBlockTexture(3, 2, c.blocks);
        list_.clear();
        list_.addQuad(texture.get(), c.toWorld, Rect(0, 0, 100, 100), Rect(16, 0, 32, 32), c.rotated, kWhite);
        draw();
        EXPECT_TRUE(near(at(25, 75), c.topLeft));
        EXPECT_TRUE(near(at(75, 75), c.topRight));
        EXPECT_TRUE(near(at(25, 25), c.bottomLeft));
        EXPECT_TRUE(near(at(75, 25), c.bottomRight));
    }
}

TEST_F(SdlRendererTest, ASliverOfTextureUnderOneTexelStillShowsTheTexture) {
    // A bar filled to a quarter of its first texel, stretched over 100 points (a progress bar near 0).
    auto texture = makeTexture(4, 1, {kGreen, kGreen, kGreen, kGreen});
    list_.addQuad(texture.get(), AffineTransform::identity(), Rect(0, 0, 100, 50), Rect(0, 0, 0.25f, 1),
                  false, kWhite);
    draw();
    EXPECT_TRUE(near(at(50, 25), kGreen));
}

TEST_F(SdlRendererTest, VertexColourTintsAndOpacityBlendsOverWhatIsBelow) {
    auto white = makeTexture(1, 1, {kWhite});
    addRect(list_, Rect(0, 0, 200, 100), kBlue);
    list_.addQuad(white.get(), AffineTransform::identity(), Rect(0, 0, 50, 50), Rect(0, 0, 1, 1), false,
                  {255, 128, 0, 255});
    addRect(list_, Rect(100, 0, 50, 50), {255, 0, 0, 128});
    draw();
    const Color4B tinted = at(25, 25);
    EXPECT_EQ(tinted.r, 255);
    EXPECT_NEAR(tinted.g, 128, 2);
    EXPECT_EQ(tinted.b, 0);
    const Color4B half = at(125, 25); // half red over blue
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);
    EXPECT_NEAR(half.b, 127, 2);
    EXPECT_EQ(half.a, 255);
}

TEST_F(SdlRendererTest, AdditiveBlendingAddsLight) {
    addRect(list_, Rect(0, 0, 100, 100), {100, 20, 0, 255});
    addRect(list_, Rect(50, 0, 100, 100), {100, 20, 0, 255}, BlendMode::Additive);
    addRect(list_, Rect(50, 0, 100, 100), {100, 20, 0, 255}, BlendMode::Additive);
    draw();
    EXPECT_EQ(at(25, 50), Color4B(100, 20, 0, 255));
    EXPECT_EQ(at(75, 50), Color4B(255, 60, 0, 255)); // saturates, never wraps
    EXPECT_EQ(at(125, 50), Color4B(200, 40, 0, 255));
}

TEST_F(SdlRendererTest, ClipsNestAndPopBackToTheOuterClip) {
    list_.pushClip(Rect(20, 0, 100, 100));
    list_.pushClip(Rect(0, 0, 60, 100)); // in force: 20..60
    addRect(list_, Rect(0, 0, 200, 50), kRed);
    list_.popClip(); // in force: 20..120
    addRect(list_, Rect(0, 50, 200, 50), kGreen);
    list_.popClip();
    addRect(list_, Rect(190, 0, 10, 10), kBlue);
    draw();
    EXPECT_EQ(at(10, 25), kBlack);
    EXPECT_EQ(at(40, 25), kRed);
    EXPECT_EQ(at(80, 25), kBlack);
    EXPECT_EQ(at(10, 75), kBlack);
    EXPECT_EQ(at(100, 75), kGreen);
    EXPECT_EQ(at(130, 75), kBlack);
    EXPECT_EQ(at(195, 5), kBlue);
}

TEST_F(SdlRendererTest, AnEmptyClipHidesEverythingInsideIt) {
    list_.pushClip(Rect(0, 0, 50, 50));
    list_.pushClip(Rect(100, 0, 50, 50)); // no overlap
    addRect(list_, Rect(0, 0, 200, 100), kRed);
    list_.popClip();
    list_.popClip();
    draw();
    for (float x : {25.0f, 125.0f, 175.0f}) {
        EXPECT_EQ(at(x, 25), kBlack) << x;
    }
}

TEST_F(SdlRendererTest, TexturesUploadOnceAndAreForgottenWhenNoLongerDrawn) {
    // SDL draws them all on a surface the engine does not draw into itself.
    SoftwareSurface window(200, 100);
    const auto draw = [&] { window.drawer().draw(list_, Viewport::atDesignSize({200, 100})); };
    auto texture = makeTexture(1, 1, {kGreen});
    list_.addQuad(texture.get(), AffineTransform::identity(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), false,
                  kWhite);
    list_.addQuad(texture.get(), AffineTransform::identity(), Rect(20, 0, 10, 10), Rect(0, 0, 1, 1), false,
                  kWhite);
    draw();
    draw();
    const SdlTextureCache& cache = window.drawer().getTextureCache();
    EXPECT_EQ(cache.getUploadCount(), 1u);
    EXPECT_EQ(window.pixelAt(25, 95), kGreen);

    list_.clear();
    for (std::uint64_t frame = 0; frame <= SdlTextureCache::kFramesKept; ++frame) {
        draw();
    }
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(SdlRendererTest, SpritesTheCanvasDrawsItselfNeedNoCopyInSdl) {
    auto texture = makeBlockTexture(2, 2, {kRed, kGreen, kBlue, kWhite});
    const AffineTransform turned{0.94f, 0.34f, -0.34f, 0.94f, 120, 20};
    list_.addQuad(texture.get(), AffineTransform::identity(), Rect(10, 10, 50, 40), Rect(0, 0, 32, 32), false,
                  kWhite);
    list_.addQuad(texture.get(), turned, Rect(0, 0, 40, 40), Rect(0, 0, 32, 32), false, {255, 255, 255, 128});
    draw();
    EXPECT_EQ(canvas_->getRenderer().getTextureCache().getUploadCount(), 0u);
    EXPECT_TRUE(near(at(20, 20), kBlue)); // both drawn all the same
    EXPECT_NE(at(130, 40), kBlack);
}

TEST_F(SdlRendererTest, ATextureTheEngineHoldsKeepsItsCopyHoweverLongItIsNotDrawn) {
    // A payline sheet between two wins: uploading it again would cost a long frame.
    SoftwareSurface window(200, 100);
    const auto draw = [&] { window.drawer().draw(list_, Viewport::atDesignSize({200, 100})); };
    TextureCache& engineTextures = TextureCache::getInstance();
    Texture2D* held = engineTextures.addTexture("held-sheet", 1, 1, {0, 255, 0, 255});
    ASSERT_NE(held, nullptr);
    list_.addQuad(held, AffineTransform::identity(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), false, kWhite);
    draw();
    const SdlTextureCache& cache = window.drawer().getTextureCache();
    const DrawList once = list_;
    list_.clear();
    for (std::uint64_t frame = 0; frame <= 2 * SdlTextureCache::kFramesKept; ++frame) {
        draw();
    }
    EXPECT_EQ(cache.size(), 1u);
    list_ = once;
    draw();
    EXPECT_EQ(cache.getUploadCount(), 1u);

    // Once the engine lets it go, its copy goes too.
    engineTextures.removeTextureForKey("held-sheet");
    list_.clear();
    for (std::uint64_t frame = 0; frame <= SdlTextureCache::kFramesKept; ++frame) {
        draw();
    }
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(SdlRendererTest, TheViewportPlacesTheAreaBetweenBarsAndCutsWhatLiesOutsideIt) {
    // A square scene in the 200 x 100 canvas: bars of 50 pixels left and right.
    addRect(list_, Rect(-20, 0, 140, 100), kRed); // wider than the scene
    list_.pushClip(Rect(-20, 0, 40, 100));        // a clip reaching into the bar
    addRect(list_, Rect(-20, 0, 40, 100), kGreen);
    list_.popClip();
    canvas_->draw(list_, Viewport::fitting({100, 100}, {200, 100}));
    EXPECT_EQ(canvas_->pixelAt(45, 50), kBlack);
    EXPECT_EQ(canvas_->pixelAt(55, 50), kGreen);
    EXPECT_EQ(canvas_->pixelAt(100, 50), kRed);
    EXPECT_EQ(canvas_->pixelAt(155, 50), kBlack);
}

TEST_F(SdlRendererTest, DrawnAtTheDesignSizeAndScaledTheFrameLandsWhereTheSharpOneDoes) {
    auto texture = makeBlockTexture(2, 1, {kGreen, kBlue});
    list_.addQuad(texture.get(), AffineTransform::identity(), Rect(100, 40, 80, 40), Rect(0, 0, 32, 16),
                  false, kWhite);
    addRect(list_, Rect(10, 10, 30, 20), kRed);
    // A 200 x 100 scene in a 500 x 300 window: scaled 2.5 times, bars of 25 pixels above and below.
    const Viewport viewport = Viewport::fitting({200, 100}, {500, 300});
    for (bool atDesignSize : {false, true}) {
        SCOPED_TRACE(atDesignSize ? "drawn at design size and scaled" : "drawn sharp");
        SoftwareSurface window(500, 300);
        window.drawer().setDrawAtDesignSize(atDesignSize);
        window.drawer().draw(list_, viewport);
        const auto pixel = [&](float x, float y) {
            const Vec2 p = viewport.toPixel({x, y});
            return window.pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        EXPECT_EQ(window.pixelAt(250, 10), kBlack);  // the bar above
        EXPECT_EQ(window.pixelAt(250, 290), kBlack); // the bar below
        EXPECT_TRUE(near(pixel(25, 20), kRed));
        EXPECT_TRUE(near(pixel(45, 20), kBlack));
        EXPECT_TRUE(near(pixel(120, 60), kGreen));
        EXPECT_TRUE(near(pixel(160, 60), kBlue));
        EXPECT_TRUE(near(pixel(195, 95), kBlack));
    }
}

TEST_F(SdlRendererTest, UploadingAheadReadiesTheEnginesTexturesAFewPixelsAFrame) {
    // Two sheets of a frame's allowance each, decoded ahead for a pop-up not shown yet: one uploads a frame.
    constexpr int kWidth = 2048;
    constexpr int kHeight = static_cast<int>(SdlTextureCache::kUploadAheadPixels / kWidth);
    const size_t bytes = static_cast<size_t>(kWidth) * kHeight * 4;
    TextureCache& engineTextures = TextureCache::getInstance();
    engineTextures.removeAllTextures();
    Texture2D* first =
        engineTextures.addTexture("sheet-1", kWidth, kHeight, std::vector<std::uint8_t>(bytes));
    engineTextures.addTexture("sheet-2", kWidth, kHeight, std::vector<std::uint8_t>(bytes));
    SoftwareSurface window(200, 100);
    window.drawer().setUploadAhead(true);
    const SdlTextureCache& cache = window.drawer().getTextureCache();
    window.drawer().draw(list_, Viewport::atDesignSize({200, 100}));
    EXPECT_EQ(cache.getUploadCount(), 1u);
    window.drawer().draw(list_, Viewport::atDesignSize({200, 100}));
    EXPECT_EQ(cache.getUploadCount(), 2u);

    // When the pop-up shows, its sheet is there.
    list_.addQuad(first, AffineTransform::identity(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), false, kWhite);
    window.drawer().draw(list_, Viewport::atDesignSize({200, 100}));
    EXPECT_EQ(cache.getUploadCount(), 2u);
    engineTextures.removeAllTextures();
}

struct CoverCase {
    const char* what;
    Color4B coverPixel; // the one pixel of the full-screen texture
    Color4B tint;       // the cover's vertex colour
    BlendMode blend;
    std::optional<Rect> clip; // the clip the cover is drawn in
    Color4B expected;         // at (50, 50), red under the cover
};

TEST_F(SdlRendererTest, ADrawingUnderAFullScreenPictureShowsWhereverThePictureLetsItThrough) {
    const Color4B grey{100, 100, 100, 255};
    const CoverCase cases[] = {
        {"opaque: covers", grey, kWhite, BlendMode::Alpha, std::nullopt, grey},
        {"tinted opaque: covers", kWhite, {0, 0, 255, 255}, BlendMode::Alpha, std::nullopt, kBlue},
        {"faded by its node", grey, {255, 255, 255, 128}, BlendMode::Alpha, std::nullopt, {178, 50, 50, 255}},
        {"a translucent picture",
         {100, 100, 100, 128},
         kWhite,
         BlendMode::Alpha,
         std::nullopt,
         {178, 50, 50, 255}},
        {"added light", grey, kWhite, BlendMode::Additive, std::nullopt, {255, 100, 100, 255}},
        {"inside a clip elsewhere", grey, kWhite, BlendMode::Alpha, Rect(100, 0, 100, 100), kRed},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto cover = makeTexture(1, 1, {c.coverPixel});
        list_.clear();
        addRect(list_, Rect(0, 0, 200, 100), kRed);
        if (c.clip) {
            list_.pushClip(*c.clip);
        }
        list_.addQuad(cover.get(), AffineTransform::identity(), Rect(-10, -10, 220, 120), Rect(0, 0, 1, 1),
                      false, c.tint, c.blend);
        if (c.clip) {
            list_.popClip();
        }
        addRect(list_, Rect(150, 0, 20, 20), kGreen); // drawn after the cover: always shows
        draw();
        EXPECT_TRUE(near(at(50, 50), c.expected));
        EXPECT_EQ(at(160, 10), kGreen);
    }
}

TEST_F(SdlRendererTest, ATriangleWithOneVisibleCornerStillDraws) {
    // A fade from clear on the left to opaque green on the right, as a glow's edge is drawn.
    const Color4B clear{0, 255, 0, 0};
    const Vertex corners[] = {{{0, 0}, clear, {0, 0}},
                              {{200, 0}, kGreen, {0, 0}},
                              {{200, 100}, kGreen, {0, 0}},
                              {{0, 100}, clear, {0, 0}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    list_.addTriangles(nullptr, corners, indices, BlendMode::Additive);
    draw();
    EXPECT_LT(at(5, 50).g, 20);
    EXPECT_GT(at(190, 50).g, 200);
}

TEST_F(SdlRendererTest, ThePngHoldsThePictureAndABadPathFails) {
    addRect(list_, Rect(0, 0, 100, 100), kRed);
    draw();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "slot-sdl2-renderer-test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "half-red.png").string();
    ASSERT_TRUE(canvas_->savePng(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 200);
    EXPECT_EQ(rgba->h, 100);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(bytes[50 * rgba->pitch + 10 * 4 + 0], 255); // left half red
    EXPECT_EQ(bytes[50 * rgba->pitch + 150 * 4 + 0], 0);  // right half black
    SDL_FreeSurface(rgba);
    std::filesystem::remove_all(dir);

    EXPECT_FALSE(canvas_->savePng((dir / "no-such-folder" / "x.png").string()));
}

} // namespace
