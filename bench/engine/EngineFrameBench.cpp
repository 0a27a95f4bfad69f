// The cost of one frame for 1,000 sprites, each running a sequence of move, scale and rotate: timers,
// actions and the visit into the draw list, as the director runs them (headless, so nothing is shown).

#include "engine/actions/Actions.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextureCache.h"

#include <benchmark/benchmark.h>

namespace {

eng::FiniteTimeAction* wander(int i) {
    const float d = 0.5f + static_cast<float>(i % 7) * 0.1f;
    return eng::Sequence::create({
        eng::MoveBy::create(d, {40, -25}),
        eng::ScaleTo::create(d, 1.3f),
        eng::RotateBy::create(d, 90),
        eng::MoveBy::create(d, {-40, 25}),
        eng::ScaleTo::create(d, 1.0f),
    });
}

void BM_FrameWith1000SpritesRunningActions(benchmark::State& state) {
    eng::Director& director = *eng::Director::getInstance();
    director.reset();
    eng::HeadlessBackend backend;
    backend.open({"bench", {1136, 640}});
    auto* texture = eng::TextureCache::getInstance().addTexture("bench-sprite", 64, 64,
                                                                std::vector<std::uint8_t>(64 * 64 * 4, 255));
    auto* scene = eng::Scene::create();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* sprite = eng::Sprite::createWithTexture(texture);
        // 40 to a row: sprite 45 is at (140, 25), and 1000 sprites fill 25 rows within 1136 x 640.
        sprite->setPosition(static_cast<float>(i % 40) * 28, static_cast<float>(i / 40) * 25);
        scene->addChild(sprite);
        // The cast is unchecked, so wander must keep returning an interval action.
        sprite->runAction(eng::RepeatForever::create(static_cast<eng::ActionInterval*>(wander(i))));
    }
    director.runWithScene(scene);
    // One untimed step keeps the first frame's one-off work out of the figure.
    director.stepFrame();
    for (auto _ : state) {
        director.stepFrame();
        benchmark::DoNotOptimize(director.getDrawList().vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(director.getDrawList().triangleCount());
    // The director and the texture cache outlive this function but the backend is a local, so the
    // scene and textures are let go before it closes.
    director.reset();
    eng::TextureCache::getInstance().removeAllTextures();
    eng::AutoreleasePool::current().drain();
    backend.close();
}
BENCHMARK(BM_FrameWith1000SpritesRunningActions)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
