// A scripted visit to the machine, run headless through the engine's script runner: twenty taps of
// the spin button, with screenshots a person can look at in <build>/artefacts/game/ (an idle machine,
// spinning reels, a line win, the free-spin announcement).

#include "Classes/Data/NotificationPayload.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/script/ScriptRunner.h"
#include "tests/Game/MachineTest.h"

#include <filesystem>

namespace slot::test {
namespace {

std::string sourceDir() {
    return SLOT_SOURCE_DIR;
}

std::string artefactsDir() {
    const std::string folder = std::string(SLOT_BUILD_DIR) + "/artefacts/game/";
    std::filesystem::create_directories(folder);
    return folder;
}

using GameSceneSessionTest = MachineTest;

TEST_F(GameSceneSessionTest, TwentySpinsOfGoldenDragon) {
    const auto script =
        eng::Script::load(sourceDir() + "/tests/Game/scripts/golden_dragon_twenty_spins.script");
    ASSERT_TRUE(script);
    preferGeneratedArt = true;
    openMachine({"9", "Wild", "3", "7", "8", "Scatter", "1", "9", "5", "Bonus", "2", "6", "4", "7", "8"});
    planRandomSpin();
    planSpin({"9", "5", "2", "8", "8", "9", "9", "9", "4", "9", "1", "2", "9", "5", "1"}); // lines 24, 27, 28
    planRandomSpin();
    planRandomSpin();
    planSpin(grids::kThreeScatters);

    const std::string pictures = artefactsDir();
    eng::ScriptHooks hooks;
    hooks.screenshot = [&pictures](const std::string& path) {
        return eng::writeScreenshot(eng::Director::getInstance()->getDrawList(), pictures + path);
    };
    int manualSpins = 0;
    const int watch =
        eng::NotificationCenter::getInstance().addWatcher([&](const std::string& name, eng::Ref* p) {
            manualSpins += name == "stop_spin" && notify::intValue(p) == 1;
        });
    eng::ScriptRunner runner(
        *script,
        [this]() -> std::optional<double> {
            step();
            return eng::Director::getInstance()->getAnimationInterval();
        },
        hooks);
    EXPECT_EQ(runner.run(), eng::ScriptRunner::Outcome::Finished);
    eng::NotificationCenter::getInstance().removeWatcher(watch);

    EXPECT_EQ(manualSpins, 20) << "every tap started a spin";
    EXPECT_GE(record().lastFeatureWin, 0);
    for (const char* picture : {"idle.png", "spinning.png", "line_win.png", "free_spins.png"}) {
        EXPECT_GT(std::filesystem::file_size(pictures + picture), 10000u) << picture;
    }
}

} // namespace
} // namespace slot::test
