// A scripted visit to the auto-spin choices and the comfort settings, run headless through the
// engine's script runner with the desktop keys, with screenshots a person can look at in
// <build>/artefacts/comfort/ (the choices, the spins left on the button, the settings, a machine in the
// left-handed layout with larger amounts, the play-time reminder).

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Comfort/PlayTimeReminderLayer.h"
#include "Classes/Game/AutoSpinChoice.h"
#include "apps/desktop/DesktopKeys.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptRunner.h"
#include "tests/Game/MachineTest.h"

#include <filesystem>

namespace slot::test {
namespace {

std::string artefactsDir() {
    const std::string folder = std::string(SLOT_BUILD_DIR) + "/artefacts/comfort/";
    std::filesystem::create_directories(folder);
    return folder;
}

class ComfortSessionTest : public MachineTest, public ::testing::WithParamInterface<eng::Size> {
protected:
    ComfortSessionTest() : MachineTest(GetParam()) { preferGeneratedArt = true; }
    DesktopKeys keys;
};

TEST_P(ComfortSessionTest, ChoicesSettingsAndTheReminder) {
    const auto script =
        eng::Script::load(std::string(SLOT_SOURCE_DIR) + "/tests/Comfort/scripts/comfort_session.script");
    ASSERT_TRUE(script);
    openMachine();
    for (int i = 0; i < 12; ++i) {
        planSpin(grids::kNoWin);
    }
    const std::string pictures = artefactsDir() + std::to_string(static_cast<int>(GetParam().width)) + "x" +
                                 std::to_string(static_cast<int>(GetParam().height)) + "-";
    playSpinSession(*script, pictures);
    EXPECT_EQ(AutoSpinChoice::load().spins, 10);
    EXPECT_EQ(AutoSpinChoice::load().winBets, 10);
    EXPECT_EQ(record().autoSpinState, 0) << "the ten spins are over";
    const ComfortSettings settings = ComfortSettings::load();
    EXPECT_EQ(settings.musicVolume, 9);
    EXPECT_EQ(settings.effectsVolume, 9);
    EXPECT_TRUE(settings.largerAmounts);
    EXPECT_TRUE(settings.leftHanded);

    eng::Director::getInstance()->getRunningScene()->addChild(
        PlayTimeReminderLayer::create(30 * 60, -40000, nullptr), 10000);
    advance(0.5);
    EXPECT_TRUE(eng::writeScreenshot(eng::Director::getInstance()->getDrawList(), pictures + "reminder.png"));
    for (const char* picture : {"auto-spin-choices.png", "auto-spin-ten-left.png", "comfort-settings.png",
                                "left-handed-larger.png", "reminder.png"}) {
        EXPECT_TRUE(std::filesystem::exists(pictures + picture)) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ComfortSessionTest,
                         ::testing::Values(eng::Size{1136, 640}, eng::Size{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
} // namespace slot::test
