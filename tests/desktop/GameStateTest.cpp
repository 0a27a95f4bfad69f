/*
 * Checks the JSON that describeGame fills in about the running game: the screen, its visible
 * pop-ups, the carousel offset and the player record. A test builds a scene, runs it through the
 * harness and reads the result with describe(). The player record and the store are shared by the
 * whole process, so the fixture opens a store in a temporary folder and purges the record before
 * and after each test.
 */
#include "apps/desktop/GameState.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/MainMenu/MainMenuSceneScrollLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/storage/UserDefault.h"
#include "tests/Data/Balances.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

namespace {

// A stand-in with the daily bonus's class name, as the state dump knows pop-ups by class.
class DailyBonusLayer : public eng::Layer {
public:
    static DailyBonusLayer* create() { return eng::createAutoreleased<DailyBonusLayer>(); }
};

class GameStateTest : public ::testing::Test {
protected:
    // The harness is a member, so it is already built when this body runs. The old record is
    // dropped before the store changes, so that the test does not start with another test's
    // values.
    GameStateTest() {
        DataCenter::purgeShared();
        eng::UserDefault::openShared(harness.makeTempDir() + "store.sqlite");
    }
    // This body runs before the harness is destroyed, so the record goes first.
    ~GameStateTest() override { DataCenter::purgeShared(); }

    nlohmann::json describe() {
        nlohmann::json state;
        describeGame(state);
        return state;
    }

    slot::test::EngineHarness harness;
};

TEST_F(GameStateTest, NamesTheScreenItsPopupsAndThePlayerRecord) {
    DataCenter& data = *DataCenter::shared();
    slot::test::setCoins(data, 123);
    data.setLevelDownload(4, DataCenter::kDownloading);
    data.addContinueDay(3);
    g_rSaveOffX = -250;
    eng::Scene* scene = eng::Scene::create();
    scene->setName("MainMenuScene");
    eng::Layer* screen = eng::Layer::create();
    scene->addChild(screen);
    screen->addChild(DailyBonusLayer::create(), 9999);
    // It has the same class as the visible one, so a list that ignored visibility would hold the
    // name twice.
    DailyBonusLayer* hidden = DailyBonusLayer::create();
    hidden->setVisible(false);
    screen->addChild(hidden);
    harness.runScene(scene);

    const nlohmann::json state = describe();
    EXPECT_EQ(state["screen"], "MainMenuScene");
    EXPECT_EQ(state["popups"], nlohmann::json::array({"DailyBonusLayer"})) << "only pop-ups on screen";
    EXPECT_EQ(state["carouselOffset"], -250);
    const nlohmann::json& player = state["player"];
    EXPECT_EQ(player["coins"], 123);
    EXPECT_EQ(player["kContDay"], 3);
    EXPECT_EQ(player["theme"], "GoldenDragon_v2");
    // Index 4 is the level set to kDownloading above, which shows here as download 2.
    EXPECT_EQ(
        player["themes"][4],
        (nlohmann::json{{"name", "Meow"}, {"download", 2}, {"requiredLevel", 15}, {"unlocked", false}}));
    // For these only the presence of the key is checked, not its value.
    for (const char* field : {"gems", "level", "exp", "betStep", "piggyCoins", "freeSpins", "rewardSpins",
                              "autoSpin", "popupOpen", "selectedTheme", "hourlyTime", "dailyTime",
                              "lastSpinWin", "lastFeatureWin", "downloads"}) {
        EXPECT_TRUE(player.contains(field)) << field;
    }
    // The offset is a global that outlives the fixture, so it is put back for the tests that
    // follow.
    g_rSaveOffX = 0;
}

TEST_F(GameStateTest, DuringAFadeTheScreenIsTheOneComingIn) {
    harness.runScene();
    eng::Scene* next = eng::Scene::create();
    next->addChild(eng::Layer::create());
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.4f, next));
    // One step begins the 0.4 s fade without ending it. The assertion below makes sure of that, as
    // the name check would otherwise say nothing about a fade.
    harness.step();
    ASSERT_TRUE(eng::Director::getInstance()->isInTransition());
    EXPECT_EQ(describe()["screen"], "Layer") << "an unnamed scene is named after the layer it holds";
}

} // namespace
