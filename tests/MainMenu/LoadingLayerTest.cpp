#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/Game/GameScene.h"
#include "Classes/Rules/ScriptedSource.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/script/SceneQuery.h"
#include "tests/MainMenu/LobbyTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace slot::test {
namespace {

class LoadingLayerTest : public LobbyTest {
protected:
    // Through the loading screen for `target`, to whatever it opens.
    std::string screenAfterLoading(int target) {
        LoadingLayer::GotoScene(target);
        harness.advance(LoadingLayer::kFadeSeconds + LoadingLayer::kShowSeconds + LoadingLayer::kFadeSeconds +
                        0.1);
        EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
        return shownScene()->getName();
    }
};

TEST(LoadingLayerTipTest, FirstTipFourTimesInSixOthersOnceEach) {
    const struct {
        unsigned draw;
        int tip;
    } cases[] = {
        {0, 0}, {1, 0},  {2, 0},  {3, 0},           {4, 1},           {5, 2},
        {6, 0}, {10, 1}, {11, 2}, {4294967292u, 0}, {4294967295u, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadingLayer::tipIndexFor(c.draw), c.tip) << c.draw;
    }
}

TEST_F(LoadingLayerTest, ShowsTheDrawnTipUnderTheArtworkThatCoversTheScreen) {
    rnd::ScriptedSource draws{11};
    rnd::ScopedSource scoped(draws);
    LoadingLayer* loading = LoadingLayer::create(LoadingLayer::kLobby);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(draws.played(), 1u);

    ASSERT_NE(loading->getTipLabel(), nullptr);
    EXPECT_EQ(loading->getTipIndex(), 2);
    EXPECT_EQ(loading->getTipLabel()->getString(), "Tips: Remember to collect daily bonus!");
    EXPECT_EQ(loading->getTipLabel()->getPosition(), eng::Vec2(568, 192));
    EXPECT_FLOAT_EQ(loading->getTipLabel()->getScale(), 0.4f);

    // The 1370 x 768 artwork, scaled by the larger ratio so it covers 1136 x 640, centred.
    eng::Node* artwork = loading->getChildren().front();
    EXPECT_FLOAT_EQ(artwork->getScale(), 640.0f / 768);
    EXPECT_EQ(artwork->getPosition(), eng::Vec2(568, 320));
    const eng::Rect shown = artwork->getBoundingBox();
    EXPECT_LE(shown.minX(), 0);
    EXPECT_GE(shown.maxX(), 1136);
    EXPECT_NEAR(shown.minY(), 0, 0.01);
    EXPECT_NEAR(shown.maxY(), 640, 0.01);
}

// The bar under the tip follows the decoding of the target's images: it never goes back, and it is full
// by the time the target is built.
TEST_F(LoadingLayerTest, TheProgressBarFollowsTheTargetsImages) {
    eng::TextureCache::getInstance().removeAllTextures();
    LoadingLayer::GotoScene(LoadingLayer::kLobby);
    harness.step();
    auto* loading = dynamic_cast<LoadingLayer*>(shownScene()->getChildren().front());
    ASSERT_NE(loading, nullptr);
    eng::ProgressTimer* bar = loading->getProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getType(), eng::ProgressTimer::Type::Bar);
    const eng::Rect shown = eng::worldRectOf(*bar);
    EXPECT_LT(shown.maxY(), eng::worldRectOf(*loading->getTipLabel()).minY()) << "under the tip";
    EXPECT_GT(shown.minY(), 0);
    EXPECT_NEAR(shown.midX(), 568, 1);

    float last = bar->getPercentage();
    const int frames = static_cast<int>((LoadingLayer::kFadeSeconds + LoadingLayer::kShowSeconds) * 60);
    for (int frame = 0; frame < frames && shownScene()->getName() == "LoadingLayer"; ++frame) {
        harness.step();
        EXPECT_GE(bar->getPercentage(), last) << "frame " << frame;
        last = bar->getPercentage();
    }
    EXPECT_FLOAT_EQ(last, 100);
}

TEST_F(LoadingLayerTest, EveryTargetButTheMachineAndTheWheelOpensTheLobby) {
    for (int target : {0, LoadingLayer::kLobby, 7}) {
        EXPECT_EQ(screenAfterLoading(target), "MainMenuScene") << target;
    }
    EXPECT_EQ(screenAfterLoading(LoadingLayer::kWheel), "MultipRotaryLayer");
}

TEST_F(LoadingLayerTest, TheMachineTargetOpensTheMachineOfTheRecordsTheme) {
    record().setThemeName("LightCherry");
    LoadingLayer::GotoScene(LoadingLayer::kMachine);
    harness.advance(LoadingLayer::kFadeSeconds + LoadingLayer::kShowSeconds + LoadingLayer::kFadeSeconds +
                    0.1);
    eng::Scene* machine = shownScene();
    ASSERT_FALSE(machine->getChildren().empty());
    auto* screen = dynamic_cast<GameScene*>(machine->getChildren().front());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GameScene::Instance(), screen);
    harness.runScene(); // the machine screen leaves before the player record goes
}

// The loading screen's lists of its targets' images: each names a generated file, and once the loading
// screen has decoded them (finishTargetImages, done before the build), building the target and running
// it to the end of the fade reads no other image. A screen that starts to use a new image fails here
// with the file's path, to be added to LoadingLayer's lists.
TEST_F(LoadingLayerTest, TheTargetsImagesAreCachedBeforeItIsBuilt) {
    const struct {
        int target;
        const char* theme;
    } cases[] = {
        {LoadingLayer::kLobby, ""},
        {LoadingLayer::kWheel, ""},
        {LoadingLayer::kMachine, "GoldenDragon_v2"},
        {LoadingLayer::kMachine, "LightCherry"},
        {LoadingLayer::kMachine, "Richbaby"},
    };
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        record().setThemeName(c.theme);
        for (const std::string& name : LoadingLayer::targetImages(c.target)) {
            EXPECT_FALSE(eng::FileUtils::getInstance().fullPathForFilename(name).empty()) << name;
        }
        LoadingLayer::GotoScene(c.target);
        harness.advance(LoadingLayer::kFadeSeconds + 0.1);
        auto* loading = dynamic_cast<LoadingLayer*>(shownScene()->getChildren().front());
        ASSERT_NE(loading, nullptr);
        loading->finishTargetImages();
        const std::vector<std::string> prefetched = cache.getKeys();
        for (const std::string& name : LoadingLayer::targetImages(c.target)) {
            EXPECT_NE(cache.getTextureForKey(name), nullptr) << name;
        }

        harness.advance(LoadingLayer::kShowSeconds + LoadingLayer::kFadeSeconds);
        ASSERT_FALSE(eng::Director::getInstance()->isInTransition());
        std::vector<std::string> readByTheBuild;
        const std::vector<std::string> shown = cache.getKeys();
        std::set_difference(shown.begin(), shown.end(), prefetched.begin(), prefetched.end(),
                            std::back_inserter(readByTheBuild));
        EXPECT_EQ(readByTheBuild, std::vector<std::string>{});
        harness.runScene(); // a machine screen leaves before the player record goes
        // Cold again: no sheet's frames or font's pages keep their textures for the next case.
        eng::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        eng::BitmapFont::purgeCache();
        cache.removeAllTextures();
    }
}

} // namespace
} // namespace slot::test
