// The software renderer's cost for one full 1136 x 640 frame of 300 sprites: what a screenshot costs, and
// what the window costs on a machine without a graphics driver.
//   Frame300Sprites:       128 x 128 cut-outs of a 1024 x 1024 atlas with soft edges (alpha-blended),
//                          over a full-screen background, as a machine screen has them.
//   Frame300TurnedSprites: the same turned by 10 degrees, which takes SDL's triangle path instead of its
//                          rectangle copies.
//   Frame300SymbolSprites: Sprite nodes of the Circus symbol sheet the build generates (trimmed frames,
//                          scaled to a reel cell), visited by the director into the draw list and drawn.
//   BilinearScaleTo1080:   a design-size frame enlarged into a 1920 x 1080 window (SdlStretchLinear: the
//                          same by SDL's stretch, which the window used before).
//   FrameInWindow:         Frame300Sprites scaled into a window of width x height pixels, drawn sharp
//                          (every window pixel, as with a GPU) or at the design size and scaled once
//                          (as on a software rasteriser): the second should barely grow with the window.

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/Texture2D.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/SpriteSheet.h"
#include "engine/render/BilinearScaler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace eng;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;

// An atlas of 8 x 8 cells of 128 x 128 pixels: a coloured disc in each, fading out at its rim.
RefPtr<Texture2D> makeAtlas() {
    constexpr int kSize = 1024;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x % 128) - 63.5f;
            const float dy = static_cast<float>(y % 128) - 63.5f;
            const float edge = std::clamp(64 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + x) * 4];
            p[0] = static_cast<std::uint8_t>(x / 4);
            p[1] = static_cast<std::uint8_t>(y / 4);
            p[2] = 160;
            p[3] = static_cast<std::uint8_t>(255 * edge);
        }
    }
    return RefPtr<Texture2D>(Texture2D::create(kSize, kSize, std::move(rgba), "bench-atlas"));
}

RefPtr<Texture2D> makeBackground() {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4, 40);
    return RefPtr<Texture2D>(Texture2D::create(kWidth, kHeight, std::move(rgba), "bench-background"));
}

DrawList makeFrame(Texture2D* background, Texture2D* atlas, float turnDegrees) {
    DrawList list;
    list.addQuad(background, AffineTransform::identity(), Rect(0, 0, kWidth, kHeight),
                 Rect(0, 0, kWidth, kHeight), false, {255, 255, 255, 255});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, kWidth - 128), y(0, kHeight - 128);
    const float radians = turnDegrees * 3.14159265f / 180;
    for (int i = 0; i < 300; ++i) {
        const float c = std::cos(radians), s = std::sin(radians);
        const AffineTransform place{c, -s, s, c, x(random), y(random)};
        const Rect cell(static_cast<float>(i % 8) * 128, static_cast<float>((i / 8) % 8) * 128, 128, 128);
        list.addQuad(atlas, place, Rect(0, 0, 128, 128), cell, false, {255, 255, 255, 255});
    }
    return list;
}

void renderFrame(benchmark::State& state, float turnDegrees) {
    auto canvas = SoftwareCanvas::create(kWidth, kHeight);
    auto background = makeBackground();
    auto atlas = makeAtlas();
    const DrawList frame = makeFrame(background.get(), atlas.get(), turnDegrees);
    canvas->draw(frame,
                 Viewport::atDesignSize(
                     {kWidth, kHeight})); // uploads the textures once, as the first frame on screen does
    for (auto _ : state) {
        canvas->draw(frame, Viewport::atDesignSize({kWidth, kHeight}));
        benchmark::DoNotOptimize(canvas->pixelAt(0, 0));
    }
    state.counters["sprites"] = 300;
}

void BM_SoftwareFrame300Sprites(benchmark::State& state) {
    renderFrame(state, 0);
}
BENCHMARK(BM_SoftwareFrame300Sprites)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame300TurnedSprites(benchmark::State& state) {
    renderFrame(state, 10);
}
BENCHMARK(BM_SoftwareFrame300TurnedSprites)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameInWindow(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool atDesignSize = state.range(2) != 0;
    auto canvas = SoftwareCanvas::create(width, height);
    canvas->setDrawAtDesignSize(atDesignSize);
    auto background = makeBackground();
    auto atlas = makeAtlas();
    const DrawList frame = makeFrame(background.get(), atlas.get(), 0);
    const Viewport viewport =
        Viewport::fitting({kWidth, kHeight}, {static_cast<float>(width), static_cast<float>(height)});
    canvas->draw(frame, viewport);
    for (auto _ : state) {
        canvas->draw(frame, viewport);
        benchmark::DoNotOptimize(canvas->pixelAt(0, 0));
    }
    state.SetLabel(atDesignSize ? "at design size, scaled" : "sharp");
}
BENCHMARK(BM_SoftwareFrameInWindow)
    ->ArgNames({"width", "height", "atDesignSize"})
    ->Args({1136, 640, 0})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({2340, 1080, 0})
    ->Args({2340, 1080, 1})
    ->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame300SymbolSprites(benchmark::State& state) {
    FileUtils::getInstance().setSearchPaths({SLOT_BUILD_ASSET_DIR "/packs/Level_Circus"});
    if (!loadSpriteSheet("symbols_Circus.plist")) {
        state.SkipWithError("the generated assets are missing: build first");
        return;
    }
    HeadlessBackend backend;
    backend.open({"bench", {kWidth, kHeight}});
    Director& director = *Director::getInstance();
    Scene* scene = Scene::create();
    const char* const symbols[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "Wild", "Scatter", "Bonus"};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(64, kWidth - 64), y(64, kHeight - 64);
    for (int i = 0; i < 300; ++i) {
        Sprite* sprite =
            Sprite::createWithSpriteFrameName(std::string("Circus_") + symbols[i % 12] + "_0.png");
        sprite->setScale(0.6f);
        sprite->setPosition(x(random), y(random));
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.stepFrame();
    auto canvas = SoftwareCanvas::create(kWidth, kHeight);
    for (auto _ : state) {
        director.stepFrame();
        canvas->draw(director.getDrawList(), director.getViewport());
        benchmark::DoNotOptimize(canvas->pixelAt(0, 0));
    }
    state.counters["triangles"] = static_cast<double>(director.getDrawList().triangleCount());
    director.reset();
    backend.close();
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
}
BENCHMARK(BM_SoftwareFrame300SymbolSprites)->Unit(benchmark::kMillisecond);

// A frame drawn at the design size enlarged into a 1920 x 1080 window, as a software window shows it:
// by the engine's scaler, and by SDL's linear stretch as the window did before, for the ratio.
void BM_BilinearScaleTo1080(benchmark::State& state) {
    std::vector<std::uint32_t> from(static_cast<size_t>(kWidth) * kHeight);
    for (size_t i = 0; i < from.size(); ++i) {
        from[i] = static_cast<std::uint32_t>(i * 2654435761u);
    }
    std::vector<std::uint32_t> to(static_cast<size_t>(1920) * 1080);
    const Viewport viewport = Viewport::fitting({kWidth, kHeight}, {1920, 1080});
    BilinearScaler scaler;
    for (auto _ : state) {
        scaler.scale({from.data(), kWidth, kHeight, kWidth * 4}, {to.data(), 1920, 1080, 1920 * 4}, 2, 0,
                     1917, 1080, viewport.origin.x, viewport.origin.y, viewport.scale);
        benchmark::DoNotOptimize(to[1000]);
    }
}
BENCHMARK(BM_BilinearScaleTo1080)->Unit(benchmark::kMillisecond);

void BM_SdlStretchLinearTo1080(benchmark::State& state) {
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect area{2, 0, 1917, 1080};
    for (auto _ : state) {
        SDL_SoftStretchLinear(from, nullptr, to, &area);
        benchmark::DoNotOptimize(to->pixels);
    }
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
}
BENCHMARK(BM_SdlStretchLinearTo1080)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
