// The LightCherry screen's frame during its special stage with every cell held: the overlay with its
// glow pieces and borders, 15 held coins with their value plates playing their timelines, the meters
// refreshed ten times a second and the collection's timers. "Update" is the whole headless frame.

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/GameScene.h"
#include "Classes/LightCherry/GameLightCherryLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/storage/UserDefault.h"
#include "tests/Game/PlannedSource.h"
#include "tests/Game/StandInAssets.h"
#include "tests/LightCherry/CherryGrid.h"
#include "tests/support/EngineHarness.h"

#include <benchmark/benchmark.h>

namespace {

using slot::test::EngineHarness;

// The LightCherry machine on the headless driver, with its generated layouts.
class CherryStage {
public:
    CherryStage() {
        folder_ = harness_.makeTempDir();
        const std::string assets = EngineHarness::assetDir() + "/hd/";
        eng::FileUtils::getInstance().setSearchPaths(
            {folder_, assets + "base", assets + "effect", assets + "Level_LightCherry"});
        slot::test::writeStandInAssets(folder_, "LightCherry", true);
        eng::UserDefault::openShared(folder_ + std::string(eng::UserDefault::kFileName));
        DataCenter::purgeShared();
        AudioManager::getInstance()->reset();
        eng::LayoutReader::purgeCache();
        // The source has to be in place, and the opening grid planned, before the scene is created
        // and run, or that grid would be left to chance.
        previous_ = rnd::setSource(&random_);
        // Set after purgeShared(), which would have dropped the name with the old record, and
        // before the scene is created.
        DataCenter::shared()->setThemeName("LightCherry");
        plan(cherry::plain(), {0}); // the opening grid
        harness_.runScene(GameScene::createScene());
    }
    // The scene is replaced first, while the planned source still stands. The previous source then
    // goes back before random_ is destroyed with the other members, since rnd holds a pointer to
    // it.
    ~CherryStage() {
        harness_.runScene();
        rnd::setSource(previous_);
        eng::LayoutReader::purgeCache();
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
    }

    // Starts a stage whose first reward spin fills the board, and runs until all 15 cells are held.
    void startFullStage() {
        auto& machine = dynamic_cast<GameLightCherryLayer&>(*GameMainLayer::Instance());
        // Called during a running stage, this first steps that stage to its end, so a refill
        // begins from an ordinary spin with the reels standing.
        while (machine.getStage().active() || !machine.isCanSpin() ||
               DataCenter::shared()->reelMotionState != DataCenter::kReelsStopped) {
            harness_.step();
        }
        DataCenter& record = *DataCenter::shared();
        // The entry carries the difference, not the balance: with 999,999,000 coins it is 1,000.
        // Each refill thus starts from the same billion.
        record.settle(JournalEntry{.what = "bench set-up", .coins = 1000000000 - record.getCoins()});
        // The two plans share no cell and together cover 0 to 14: five coins for the spin that
        // opens the stage, then the other ten for its first reward spin. Both are queued before
        // the button is posted, so the second is ready when the stage asks for it.
        plan(cherry::with(cherry::plain(), {0, 3, 6, 9, 12}, "Special_1"), {});
        plan(cherry::with(cherry::plain(), {1, 2, 4, 5, 7, 8, 10, 11, 13, 14}, "Special_1"), {1});
        notify::post(notify::kTouchSpinBtn);
        while (heldSymbols() < 15) {
            harness_.step();
        }
    }
    bool stageRuns() const {
        return dynamic_cast<GameLightCherryLayer&>(*GameMainLayer::Instance()).getStage().active();
    }
    int heldSymbols() const {
        eng::Node* overlay =
            dynamic_cast<GameLightCherryLayer&>(*GameMainLayer::Instance()).getStageOverlay();
        int held = 0;
        // Each held cell has its own tag, the base plus its index, so a hit adds one. Without an
        // overlay the loop does not start and the count is 0, which lets startFullStage() poll
        // before the stage opens.
        for (int cell = 0; overlay && cell < 15; ++cell) {
            held += overlay->getChildByTag(GameLightCherryLayer::kHeldSymbolTag + cell) != nullptr;
        }
        return held;
    }
    void step() { harness_.step(); }

private:
    // Queues two draws in a fixed order, symbols and then specials. The symbols take 16 values,
    // the 15 cells and a closing "5"; the specials take 15. Only the first entry of singles is
    // used, as the specials' follow-up; an empty list leaves that at its default.
    void plan(const cherry::Cells& cells, std::vector<std::uint32_t> singles) {
        slot::test::PlannedSource::Grid symbols{16, {}, {}};
        slot::test::PlannedSource::Grid specials{15, {}, {}};
        for (const std::string& name : cells) {
            symbols.values.push_back(cherry::symbolValue(name));
            specials.values.push_back(cherry::specialValue(name));
        }
        symbols.values.push_back(cherry::symbolValue("5"));
        if (!singles.empty()) {
            specials.followUp = singles.front();
        }
        random_.planGrid(std::move(symbols));
        random_.planGrid(std::move(specials));
    }

    EngineHarness harness_;
    std::string folder_;
    slot::test::PlannedSource random_;
    rnd::Source* previous_ = nullptr;
};

void BM_LightCherryStageFrameWith15HeldCells(benchmark::State& state) {
    CherryStage machine;
    machine.startFullStage();
    for (auto _ : state) {
        // A stage that ends or loses cells is refilled with the clock paused, because the refill
        // runs many frames. The check itself stays inside the timed part.
        if (!machine.stageRuns() || machine.heldSymbols() < 15) {
            state.PauseTiming();
            machine.startFullStage();
            state.ResumeTiming();
        }
        machine.step();
    }
    state.counters["held"] = machine.heldSymbols();
    state.counters["triangles"] =
        static_cast<double>(eng::Director::getInstance()->getDrawList().triangleCount());
}
BENCHMARK(BM_LightCherryStageFrameWith15HeldCells)->Unit(benchmark::kMicrosecond);

} // namespace
