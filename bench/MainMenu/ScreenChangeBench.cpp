// The longest frame of a screen change, what a player sees as a freeze: from launch through the loading
// screen to the lobby, and from the lobby through the loading screen to "GoldenDragon_v2" or to the
// wheel scene. Frames are
// paced at 60 a second as in a window (each frame's work, then a sleep to the next sixtieth), so work
// the loading screen hands to another thread runs while it shows, as it would for a player. The figure
// is the wall time of the slowest Director step, from the start of the change until its target is shown.
// Every cache starts cold each time, as in a fresh process; the generated assets are read from the
// build tree.

#include "Classes/Data/DataCenter.h"
#include "Classes/Game/GameScene.h"
#include "Classes/MainMenu/GameApp.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/storage/UserDefault.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);

void coldEngine() {
    eng::Director::getInstance()->reset();
    eng::NotificationCenter::getInstance().reset();
    eng::SpriteFrameCache::getInstance().removeAllSpriteFrames();
    eng::TextureCache::getInstance().removeAllTextures();
    eng::LayoutReader::purgeCache();
    eng::BitmapFont::purgeCache();
    eng::FileUtils::getInstance().setSearchPaths({});
    eng::AutoreleasePool::current().drain();
    DataCenter::purgeShared();
    eng::UserDefault::closeShared();
}

// A headless window over the build tree's assets, with the player record in a scratch folder.
class BenchScreen {
public:
    BenchScreen()
        : data_(std::filesystem::temp_directory_path() /
                ("slot-bench-screens-" + std::to_string(::getpid()))) {
        eng::setMinimumLogLevel(eng::LogLevel::Warning);
        std::filesystem::create_directories(data_);
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setResourceRoot(SLOT_BUILD_DIR "/assets");
        files.setWritablePath(data_.string());
        backend_.open({"bench", {1136, 640}});
    }
    ~BenchScreen() {
        coldEngine();
        backend_.close();
        std::filesystem::remove_all(data_);
    }

    // Runs paced frames until `shown` says the running scene is the target and no transition is under
    // way; the wall time of the longest of them, in seconds.
    template <typename IsTarget> static double longestFrameUntilShown(IsTarget shown) {
        eng::Director& director = *eng::Director::getInstance();
        Clock::duration longest{};
        Clock::time_point next = Clock::now();
        do {
            const Clock::time_point start = Clock::now();
            director.stepFrame();
            longest = std::max(longest, Clock::now() - start);
            next += kFrame;
            std::this_thread::sleep_until(next);
        } while (director.isInTransition() || !shown(*director.getRunningScene()));
        return std::chrono::duration<double>(longest).count();
    }

private:
    std::filesystem::path data_;
    eng::HeadlessBackend backend_;
};

bool isLobby(const eng::Scene& scene) {
    return scene.getName() == "MainMenuScene";
}

bool isWheel(const eng::Scene& scene) {
    return scene.getName() == "MultipRotaryLayer";
}

bool isMachine(const eng::Scene& scene) {
    return !scene.getChildren().empty() && dynamic_cast<GameScene*>(scene.getChildren().front()) != nullptr;
}

void report(benchmark::State& state, double longest, double worst) {
    state.SetIterationTime(longest);
    state.counters["worst_ms"] = worst * 1000;
}

void BM_LongestFrameLaunchToLobby(benchmark::State& state) {
    BenchScreen screen;
    double worst = 0;
    for (auto _ : state) {
        coldEngine();
        GameApp app;
        app.applicationDidFinishLaunching();
        const double longest = BenchScreen::longestFrameUntilShown(isLobby);
        worst = std::max(worst, longest);
        report(state, longest, worst);
    }
}
BENCHMARK(BM_LongestFrameLaunchToLobby)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// From a fresh lobby through the loading screen for `target` until `shown` says it is on screen.
template <typename IsTarget> void longestFrameFromLobby(benchmark::State& state, int target, IsTarget shown) {
    BenchScreen screen;
    double worst = 0;
    for (auto _ : state) {
        coldEngine();
        GameApp app;
        app.applicationDidFinishLaunching();
        BenchScreen::longestFrameUntilShown(isLobby);
        DataCenter::shared()->setThemeName("GoldenDragon_v2");
        LoadingLayer::GotoScene(target);
        const double longest = BenchScreen::longestFrameUntilShown(shown);
        worst = std::max(worst, longest);
        report(state, longest, worst);
    }
}

void BM_LongestFrameLobbyToMachine(benchmark::State& state) {
    longestFrameFromLobby(state, LoadingLayer::kMachine, isMachine);
}
BENCHMARK(BM_LongestFrameLobbyToMachine)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LongestFrameLobbyToWheel(benchmark::State& state) {
    longestFrameFromLobby(state, LoadingLayer::kWheel, isWheel);
}
BENCHMARK(BM_LongestFrameLobbyToWheel)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
