// From launch to the first lobby frame, without the loading screen's three seconds: GameApp's start-up
// (search paths, the player record from its store, the loading screen and its fade in), then the lobby
// built and its first frame run. Every cache starts cold each time (textures, frames, layouts, fonts, file
// look-ups), as in a fresh process; the generated assets are read from the build tree. "drawn" adds drawing
// that frame on the software canvas, what a window without a GPU does.

#include "Classes/Data/DataCenter.h"
#include "Classes/MainMenu/GameApp.h"
#include "Classes/MainMenu/MainMenuScene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/storage/UserDefault.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

void coldEngine() {
    eng::Director::getInstance()->reset();
    eng::NotificationCenter::getInstance().reset();
    eng::SpriteFrameCache::getInstance().removeAllSpriteFrames();
    eng::TextureCache::getInstance().removeAllTextures();
    eng::LayoutReader::purgeCache();
    eng::BitmapFont::purgeCache();
    eng::FileUtils::getInstance().setSearchPaths({});
    eng::AutoreleasePool::current().drain();
}

void BM_StartUpToFirstLobbyFrame(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    eng::setMinimumLogLevel(eng::LogLevel::Warning);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("slot-bench-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoot(SLOT_BUILD_DIR "/assets");
    files.setWritablePath(data.string());
    eng::HeadlessBackend backend;
    backend.open({"bench", {1136, 640}});
    std::unique_ptr<eng::SoftwareCanvas> canvas = drawn ? eng::SoftwareCanvas::create(1136, 640) : nullptr;
    eng::Director& director = *eng::Director::getInstance();

    for (auto _ : state) {
        state.PauseTiming();
        coldEngine();
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
        state.ResumeTiming();

        GameApp app;
        app.applicationDidFinishLaunching();
        do { // the loading screen fades in (frames of virtual time: only their work counts)
            director.stepFrame();
        } while (director.isInTransition());
        director.replaceScene(MainMenuScene::createScene());
        director.stepFrame();
        if (canvas) {
            canvas->draw(director.getDrawList(), director.getViewport());
        }
        benchmark::DoNotOptimize(director.getDrawList().triangleCount());
    }
    state.counters["triangles"] = static_cast<double>(director.getDrawList().triangleCount());
    coldEngine();
    DataCenter::purgeShared();
    eng::UserDefault::closeShared();
    backend.close();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartUpToFirstLobbyFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
