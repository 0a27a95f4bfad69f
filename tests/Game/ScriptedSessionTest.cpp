// A scripted visit to the machine, run headless through the engine's script runner: twenty taps of
// the spin button, with screenshots a person can look at in <build>/artefacts/game/ (an idle machine,
// spinning reels, a line win, the free-spin announcement).

#include "engine/core/Director.h"
#include "engine/script/Script.h"
#include "tests/Game/MachineTest.h"

#include <filesystem>

namespace slot::test {
namespace {

// The source and build trees are compiled into every test binary.
std::string artefactsDir() {
    const std::string folder = std::string(SLOT_BUILD_DIR) + "/artefacts/game/";
    std::filesystem::create_directories(folder);
    return folder;
}

// Grids of ordinary spins, half of them paying a little, none a big win or a feature: spins 2, 4 and
// 5, the five free spins and spins 7 to 20.
const Cells kOrdinary[] = {
    {"2", "9", "8", "3", "4", "2", "9", "7", "1", "4", "8", "2", "7", "8", "6"},
    {"2", "7", "9", "1", "9", "2", "7", "6", "9", "8", "2", "7", "5", "2", "1"},
    {"8", "7", "9", "Wild", "5", "4", "9", "8", "8", "6", "1", "Bonus", "7", "2", "8"},
    {"Wild", "5", "6", "8", "6", "4", "6", "4", "5", "4", "7", "2", "3", "9", "6"},
    {"Wild", "4", "1", "4", "3", "8", "5", "3", "2", "1", "7", "Scatter", "4", "9", "3"},
    {"2", "8", "7", "7", "8", "2", "8", "6", "4", "4", "7", "1", "7", "8", "8"},
    {"2", "1", "5", "2", "5", "Bonus", "6", "2", "5", "3", "1", "1", "6", "5", "3"},
    {"6", "8", "3", "2", "Wild", "Bonus", "9", "2", "7", "2", "3", "3", "6", "8", "7"},
    {"1", "7", "1", "7", "6", "5", "7", "4", "3", "8", "5", "4", "4", "9", "5"},
    {"5", "8", "5", "3", "9", "5", "1", "7", "6", "3", "8", "2", "7", "6", "1"},
    {"5", "9", "7", "7", "7", "9", "4", "7", "1", "4", "6", "2", "7", "9", "Bonus"},
    {"2", "9", "2", "3", "1", "8", "7", "9", "9", "7", "8", "4", "1", "Wild", "3"},
    {"2", "1", "7", "4", "7", "1", "Wild", "8", "3", "1", "5", "1", "1", "7", "8"},
    {"2", "4", "8", "9", "6", "8", "4", "4", "7", "8", "4", "2", "9", "Wild", "4"},
    {"4", "2", "7", "6", "7", "1", "7", "9", "3", "3", "4", "8", "3", "3", "Scatter"},
    {"6", "7", "6", "3", "2", "8", "1", "9", "5", "4", "1", "6", "9", "5", "1"},
    {"9", "1", "5", "3", "9", "1", "8", "Wild", "8", "7", "4", "7", "7", "1", "9"},
    {"7", "5", "3", "2", "3", "5", "3", "9", "Bonus", "3", "9", "Wild", "5", "2", "Wild"},
    {"9", "4", "9", "8", "6", "9", "7", "Wild", "7", "2", "5", "9", "Bonus", "3", "7"},
    {"2", "3", "9", "5", "5", "2", "8", "6", "3", "9", "4", "5", "6", "4", "5"},
    {"7", "6", "2", "8", "6", "6", "9", "7", "9", "2", "3", "4", "1", "7", "9"},
    {"5", "4", "4", "4", "8", "3", "1", "4", "8", "3", "3", "6", "9", "5", "8"},
};

using GameSceneSessionTest = MachineTest;

TEST_F(GameSceneSessionTest, TwentySpinsOfGoldenDragon) {
    const auto script = eng::Script::load(std::string(SLOT_SOURCE_DIR) +
                                          "/tests/Game/scripts/golden_dragon_twenty_spins.script");
    ASSERT_TRUE(script);
    preferGeneratedArt = true;
    // Spin 1 lands on the opening grid, spin 3 wins on three lines, spin 6 wins five free spins; the
    // free spins' Wild falls on reels 3, 2, 3, 4 and 1.
    openMachine({"9", "Wild", "3", "7", "8", "Scatter", "1", "9", "5", "Bonus", "2", "6", "4", "7", "8"});
    int ordinary = 0;
    planSpin(kOrdinary[ordinary++]);
    planSpin({"9", "5", "2", "8", "8", "9", "9", "9", "4", "9", "1", "2", "9", "5", "1"}); // lines 24, 27, 28
    planSpin(kOrdinary[ordinary++]);
    planSpin(kOrdinary[ordinary++]);
    planSpin(grids::kThreeScatters);
    for (int wildReel : {3, 2, 3, 4, 1}) {
        planSpin(kOrdinary[ordinary++], wildReelDraw(wildReel));
    }
    while (ordinary < static_cast<int>(std::size(kOrdinary))) {
        planSpin(kOrdinary[ordinary++]);
    }
    static_assert(std::size(kOrdinary) == 3 + 5 + 14);

    const std::string pictures = artefactsDir();
    EXPECT_EQ(playSpinSession(*script, pictures), 20) << "every tap started a spin";
    EXPECT_GE(record().lastFeatureWin, 0);
    for (const char* picture : {"idle.png", "spinning.png", "line_win.png", "free_spins.png"}) {
        EXPECT_GT(std::filesystem::file_size(pictures + picture), 10000u) << picture;
    }
}

} // namespace
} // namespace slot::test
