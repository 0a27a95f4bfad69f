// The machine screen's three layers: what each theme reads, the order and depth they stack in, and
// how the machine layer is fitted to the window.

#include "Classes/Game/GameScene.h"
#include "Classes/Game/GameMainBgLayer.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Rules/Globals.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {
namespace {

using GameSceneTest = MachineTest;

// Opens a theme other than the default and checks both the child order and the z-order constants,
// since drawing depends on the two agreeing. The child count is asserted before children are read
// by index, so a layer that is not there fails the test instead of reading past the end.
TEST_F(GameSceneTest, StacksBackgroundBarsAndMachineOfTheTheme) {
    openMachine(grids::kNoWin, "Circus");
    GameScene* scene = GameScene::Instance();
    ASSERT_NE(scene, nullptr);
    // In drawing order: the background, the machine above it, the bars and pop-ups above both.
    const auto& children = scene->getChildren();
    ASSERT_EQ(children.size(), 3u);
    auto* background = dynamic_cast<GameMainBgLayer*>(children[0]);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), GameScene::kBackgroundZ);
    auto* machine = dynamic_cast<GameMainLayer*>(scene->getChildByTag(GameScene::kMachineTag));
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine, GameMainLayer::Instance());
    EXPECT_EQ(machine->getLocalZOrder(), GameScene::kMachineZ);
    EXPECT_EQ(children[1], machine);
    EXPECT_EQ(scene->getMachineLayer(), machine);
    EXPECT_EQ(children[2], LevelBgLayer::Instance());
    EXPECT_EQ(children[2]->getLocalZOrder(), GameScene::kLevelBgZ);
    EXPECT_EQ(g_nRowCount, 3);
    EXPECT_EQ(machine->getMusicName(), "Circus_freespin_bg");
    EXPECT_EQ(harness.audio().currentMusic(), "Circus_freespin_bg.mp3");

    // Leaving the machine: nothing reaches the layers any more.
    harness.runScene();
    // Each layer is asked for again through Instance(), because the pointers taken above belonged
    // to the screen just left and must not be used here.
    EXPECT_EQ(GameScene::Instance(), nullptr);
    EXPECT_EQ(GameMainLayer::Instance(), nullptr);
    EXPECT_EQ(LevelBgLayer::Instance(), nullptr);
    EXPECT_FALSE(harness.audio().isBackgroundMusicPlaying());
}

// Builds the scene directly instead of calling openMachine(), whose own assertion demands a
// machine layer. The four names are silenced first because the failed loads are expected here. The
// scene itself must still exist, only without a machine child.
TEST_F(GameSceneTest, MissingMachineLayoutLeavesTheMachineOut) {
    for (const char* missing : {"GameScreenNowhere", "GameMainUp", "GameMainDown", "coinds.plist"}) {
        harness.log().silence(missing);
    }
    record().setThemeName("Nowhere");
    eng::Scene* scene = harness.runScene(GameScene::createScene());
    ASSERT_NE(GameScene::Instance(), nullptr);
    EXPECT_EQ(GameScene::Instance()->getMachineLayer(), nullptr);
    EXPECT_EQ(GameScene::Instance()->getChildByTag(GameScene::kMachineTag), nullptr);
    EXPECT_NE(scene, nullptr);
}

struct WindowCase {
    eng::Size pixels;
    float scale;
};

// Does not derive from MachineTest, whose harness exists before the test body runs. Each case
// builds its own harness here, at the window size under test.
class GameSceneWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(GameSceneWindowTest, FitsTheMachineToTheWindowShape) {
    EngineHarness harness(GetParam().pixels);
    EXPECT_FLOAT_EQ(GameScene::machineScale(eng::Director::getInstance()->getWinSize()), GetParam().scale);
}

// Covers both sides of the shape rule: 1024x768 is 1.33 wide to 1 high and gets 0.75, while the
// others, from 1.775 up to 2.17, share 0.815. A wider window does not enlarge the machine further.
INSTANTIATE_TEST_SUITE_P(Windows, GameSceneWindowTest,
                         ::testing::Values(WindowCase{{1024, 768}, 0.75f}, WindowCase{{1920, 1080}, 0.815f},
                                           WindowCase{{1136, 640}, 0.815f},
                                           WindowCase{{2340, 1080}, 0.815f}));

// Scaling is about the centre, so x stays at half the window width and only y carries the extra
// kMachineLift.
TEST_F(GameSceneTest, MachineShrinksTowardsTheCentreAndRisesEighteenPoints) {
    openMachine();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(machine().getScale(), 0.815f);
    EXPECT_FLOAT_EQ(machine().getPositionX(), win.width / 2);
    EXPECT_FLOAT_EQ(machine().getPositionY(), win.height / 2 + GameScene::kMachineLift);
}

} // namespace
} // namespace slot::test
