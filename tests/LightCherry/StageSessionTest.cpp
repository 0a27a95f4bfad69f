// A scripted visit to LightCherry run headless through the engine's script runner, at 1136 x 640,
// 1920 x 1080, 2340 x 1080 and 1024 x 768: the machine at rest with its meters and plates, a planned spin
// that starts the special stage, the stage mid-way, its collection and its win layer, with pictures a person
// can look at in <build>/artefacts/lightcherry/<width>x<height>/.

#include "Classes/MainMenu/GameApp.h"
#include "Classes/MainMenu/MainMenuScene.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/script/Script.h"
#include "tests/Data/Balances.h"
#include "tests/LightCherry/LightCherryScreenTest.h"

#include <filesystem>

namespace slot::test {
namespace {

using cherry::plain;
using cherry::with;

// Where the spin button sits on a screen of `points`: 132 and 52 points of artwork 1370 wide from the
// bottom-right corner.
std::string sessionScript(eng::Size points) {
    const eng::Size window = points;
    const float k = window.width / 1370;
    const std::string tap = "tap " + std::to_string(static_cast<int>(window.width - 132 * k)) + " " +
                            std::to_string(static_cast<int>(52 * k)) + "\n";
    // The reels land 2.65 s after the tap, the intro shows from 1.0 s to 3.5 s after that, and a reward
    // spin starts 1.5 s later, then 2.0 s after each result (4.65 s apart). The second links a coin and
    // a Minor, three more follow; the collection begins 1.0 s after the last, a cell every 1.5 s.
    return "wait 1.0\n"
           "screenshot idle.png\n" +
           tap +
           "wait 4.0\n"
           "screenshot intro.png\n"
           "wait 8.0\n"
           "screenshot stage.png\n"
           "wait 21.0\n"
           "screenshot collection.png\n"
           "wait 6.5\n"
           "screenshot win_layer.png\n"
           "wait 5.0\n"
           "screenshot after.png\n";
}

class StageSession : public LightCherryScreenTest, public ::testing::WithParamInterface<eng::Size> {
protected:
    StageSession() : LightCherryScreenTest(GetParam()) {}
};

TEST_P(StageSession, FromTheTriggerThroughTheCollection) {
    const eng::Size window = GetParam();
    preferGeneratedArt = true;
    openCherry();
    const auto script =
        eng::Script::parse(sessionScript(eng::Director::getInstance()->getWinSize()), "lightcherry_stage");
    ASSERT_TRUE(script);
    // A Minor apart on the first reward spin; the second links a "Special_3" and the Minor to the group.
    planCherry(with(with(plain(), {0, 3, 6}, "Special_2"), {10}, "Special_1"), draws::kNone);
    planCherry(with(plain(), {12}, "Special_Jackpot_Minor"), draws::kNoExtras);
    planCherry(with(plain(), {9}, "Special_3"), draws::kNoExtras);
    planPlainRewardSpins(3, true);

    const std::string pictures = std::string(SLOT_BUILD_DIR) + "/artefacts/lightcherry/" +
                                 std::to_string(static_cast<int>(window.width)) + "x" +
                                 std::to_string(static_cast<int>(window.height)) + "/";
    std::filesystem::create_directories(pictures);
    EXPECT_EQ(playSpinSession(*script, pictures), 1);
    // Three coins of 4, the link at 2 and the Minor: 14 bets and 20.
    EXPECT_EQ(record().getCoins(), kCoins - 30000 + 1020000);
    EXPECT_EQ(record().getShownCoins(), kCoins - 30000 + 1020000);
    for (const char* picture :
         {"idle.png", "intro.png", "stage.png", "collection.png", "win_layer.png", "after.png"}) {
        EXPECT_GT(std::filesystem::file_size(pictures + picture), 10000u) << picture;
    }
}

// From the lobby: the LightCherry tile, the loading screen, the machine, and a planned stage.
TEST_F(LightCherryScreenTest, FromTheLobbyIntoAStageAndThroughItsCollection) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoot(EngineHarness::assetDir());
    files.setWritablePath(folder);
    std::vector<std::string> paths;
    for (const GFXSet& set : GameApp::resourceSets()) {
        paths.push_back(set.directory);
    }
    files.setSearchPaths(paths);
    setCoins(record(), kCoins);
    record().setDailyTime(kStartTime);          // today's daily bonus is taken: the lobby opens bare
    planCherry(plain(), draws::kNoForcedGroup); // the reels on arrival
    planCherry(with(plain(), {3, 4, 5}, "Special_1"), draws::kNone);
    planPlainRewardSpins(3, false);
    harness.runScene(MainMenuScene::createScene());
    const auto script = eng::Script::parse("wait 1.0\n"
                                           "screenshot lobby.png\n"
                                           // the sale offer on entry, then the piggy bank it leads to
                                           "tap-node btn_close\n"
                                           "wait 0.5\n"
                                           "tap-node btn_close\n"
                                           "wait 0.5\n"
                                           "tap-node LightCherry\n"
                                           "wait 4.5\n"
                                           "screenshot machine.png\n"
                                           "tap-node SpinBtnNode\n"
                                           "wait 14.0\n"
                                           "screenshot stage.png\n"
                                           "wait 10.0\n"
                                           "screenshot collection.png\n"
                                           "wait 3.0\n"
                                           "screenshot win_layer.png\n"
                                           "wait 5.0\n",
                                           "lightcherry_from_the_lobby");
    ASSERT_TRUE(script);
    const std::string pictures = std::string(SLOT_BUILD_DIR) + "/artefacts/lightcherry/from-the-lobby/";
    std::filesystem::create_directories(pictures);
    EXPECT_EQ(playSpinSession(*script, pictures), 1);
    ASSERT_NE(dynamic_cast<GameLightCherryLayer*>(GameMainLayer::Instance()), nullptr)
        << "the machine opened";
    EXPECT_FALSE(stageRuns());
    // Three "Special_1" down reel 2: three bets.
    EXPECT_EQ(record().getCoins(), kCoins - 30000 + 90000);
    EXPECT_EQ(record().getShownCoins(), kCoins - 30000 + 90000);
}

INSTANTIATE_TEST_SUITE_P(Windows, StageSession,
                         ::testing::Values(eng::Size{1136, 640}, eng::Size{1920, 1080}, eng::Size{2340, 1080},
                                           eng::Size{1024, 768}));

} // namespace
} // namespace slot::test
