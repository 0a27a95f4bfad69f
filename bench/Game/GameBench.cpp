// The machine screen's frame while it is busiest: five reels spinning (strips wrapping, reel nodes
// refilled) under a burst of 100 coins, each coin with its frame animation and three actions, the
// bars counting and the stars rising. "Update" is the whole headless frame (input, timers, actions,
// the visit into the draw list); "Render" draws that frame's draw list on the software canvas, as a
// screenshot or a window without a graphics driver does; "LineWin" draws the frames of a line win's
// celebration so.

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/GameScene.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Exp.h"
#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/storage/UserDefault.h"
#include "tests/Game/PlannedSource.h"
#include "tests/Game/StandInAssets.h"
#include "tests/Rules/GridScript.h"
#include "tests/support/EngineHarness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <initializer_list>

namespace {

using slot::test::EngineHarness;

constexpr std::int64_t kHundredCoinWin = 5000000000; // 5,000,000 thousands and more: 100 coins
constexpr int kMeasuredFrames = 60;                  // a second of a spin, all coins in flight
constexpr std::size_t kGridBatch = 17;               // the grid draw's values: entry 0, 15 cells, a filler

// The GoldenDragon_v2 machine screen on the headless driver, with a player whose coins cover any bet
// and whose spins land on nothing (so no pop-up ever covers the reels).
class BusyMachine {
public:
    BusyMachine() {
        folder_ = harness_.makeTempDir();
        const std::string assets = EngineHarness::assetDir() + "/hd/";
        eng::FileUtils::getInstance().setSearchPaths(
            {folder_, assets + "base", assets + "effect", assets + "Level_GoldenDragon_v2"});
        slot::test::writeStandInAssets(folder_, "GoldenDragon_v2", false);
        eng::UserDefault::openShared(folder_ + std::string(eng::UserDefault::kFileName));
        DataCenter::purgeShared();
        AudioManager::getInstance()->reset();
        eng::LayoutReader::purgeCache();
        previous_ = rnd::setSource(&random_);
        planNoWin(); // the opening grid
        harness_.runScene(GameScene::createScene());
    }
    ~BusyMachine() {
        harness_.runScene();
        rnd::setSource(previous_);
        eng::LayoutReader::purgeCache();
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
    }

    // Waits for the machine to be ready, then starts a spin and a 100-coin burst.
    void startSpinWithBurst() {
        waitUntilReady();
        planNoWin();
        notify::post(notify::kTouchSpinBtn);
        LevelBgLayer::Instance()->showDropCoinAnimation(kHundredCoinWin);
        harness_.step(); // the coins are hidden for their first tenths of a second; skip past the start
    }
    // Waits for the machine to be ready, then spins three winning lines (four bets: coins fly, no
    // pop-up) and runs on until the reels stand and the first line shows.
    void startLineWin() {
        waitUntilReady();
        // Three lines pay 30, 60 and 30 times the line bet.
        planGrid({"9", "5", "2", "8", "8", "9", "9", "9", "4", "9", "1", "2", "9", "5", "1", "5"});
        notify::post(notify::kTouchSpinBtn);
        while (DataCenter::shared()->reelMotionState == DataCenter::kReelsStopped) {
            harness_.step();
        }
        while (DataCenter::shared()->reelMotionState != DataCenter::kReelsStopped) {
            harness_.step();
        }
        for (int i = 0; i < 6; ++i) {
            harness_.step(); // the result follows the last reel's bounce
        }
    }
    void step() { harness_.step(); }
    int coinsInFlight() const {
        const auto& children = LevelBgLayer::Instance()->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](const eng::Node* child) {
            return child->getLocalZOrder() == LevelBgLayer::kCoinZ;
        }));
    }

private:
    // The machine can spin with the reels standing, and the player can pay for any bet.
    void waitUntilReady() {
        GameMainLayer& machine = *GameMainLayer::Instance();
        while (!machine.isCanSpin() || DataCenter::shared()->reelMotionState != DataCenter::kReelsStopped) {
            harness_.step();
        }
        DataCenter& record = *DataCenter::shared();
        record.settle(JournalEntry{.what = "bench set-up", .coins = 1000000000 - record.getCoins()});
    }
    // The 15 cells reel by reel, then the filler that follows them (entry 0 left to chance).
    void planGrid(std::initializer_list<const char*> names) {
        slot::test::PlannedSource::Grid grid{kGridBatch, {}, {}};
        for (const char* name : names) {
            grid.values.push_back(gridscript::weightedValue(3, gridscript::id(SymbolList::base(), name)));
        }
        random_.planGrid(std::move(grid));
    }
    void planNoWin() {
        planGrid({"1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3", "4", "5", "6", "5"});
    }

    EngineHarness harness_;
    std::string folder_;
    slot::test::PlannedSource random_;
    rnd::Source* previous_ = nullptr;
};

void BM_MachineFrameDuringSpinWith100Coins(benchmark::State& state) {
    BusyMachine machine;
    machine.startSpinWithBurst();
    int frames = 0;
    int coins = machine.coinsInFlight();
    for (auto _ : state) {
        if (frames == kMeasuredFrames) {
            state.PauseTiming();
            machine.startSpinWithBurst();
            frames = 0;
            state.ResumeTiming();
        }
        machine.step();
        ++frames;
        coins = std::min(coins, machine.coinsInFlight());
    }
    state.counters["coins"] = coins;
    state.counters["triangles"] =
        static_cast<double>(eng::Director::getInstance()->getDrawList().triangleCount());
}
BENCHMARK(BM_MachineFrameDuringSpinWith100Coins)->Unit(benchmark::kMicrosecond);

void BM_MachineFrameSoftwareRender(benchmark::State& state) {
    BusyMachine machine;
    machine.startSpinWithBurst();
    for (int i = 0; i < 20; ++i) {
        machine.step(); // a third of a second in: the reels blur, the coins fly
    }
    const eng::DrawList& frame = eng::Director::getInstance()->getDrawList();
    auto canvas = eng::SoftwareCanvas::create(1136, 640);
    canvas->draw(frame, eng::Viewport::atDesignSize(
                            {1136, 640})); // uploads the textures once, as the first frame on screen does
    for (auto _ : state) {
        canvas->draw(frame, eng::Viewport::atDesignSize({1136, 640}));
        benchmark::DoNotOptimize(canvas->pixelAt(0, 0));
    }
    state.counters["coins"] = machine.coinsInFlight();
    state.counters["triangles"] = static_cast<double>(frame.triangleCount());
}
BENCHMARK(BM_MachineFrameSoftwareRender)->Unit(benchmark::kMillisecond);

// A line win as the window shows it on a software rasteriser: its first 1.5 s (the winning symbols
// enlarged and glowing, the line's art, the frame, the coins) drawn frame by frame at the design size.
// "worst" is the longest of those draws.
void BM_MachineLineWinFrameSoftwareRender(benchmark::State& state) {
    constexpr int kLineWinFrames = 90;
    BusyMachine machine;
    auto canvas = eng::SoftwareCanvas::create(1136, 640);
    const eng::DrawList& frame = eng::Director::getInstance()->getDrawList();
    const eng::Viewport viewport = eng::Viewport::atDesignSize({1136, 640});
    machine.startLineWin();
    canvas->draw(frame, viewport); // the first showing uploads the line art
    int frames = 0;
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frames == kLineWinFrames) {
            machine.startLineWin();
            canvas->draw(frame, viewport);
            frames = 0;
        }
        machine.step();
        ++frames;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        canvas->draw(frame, viewport);
        benchmark::DoNotOptimize(canvas->pixelAt(0, 0));
        worst = std::max(
            worst,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_ms"] = worst;
    state.counters["coins"] = machine.coinsInFlight();
}
BENCHMARK(BM_MachineLineWinFrameSoftwareRender)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    setenv("SLOT_ASSET_DIR", SLOT_BUILD_DIR "/assets", 0); // where the build generated them
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
