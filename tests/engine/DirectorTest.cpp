#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/TransitionFade.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using slot::test::EngineHarness;

namespace {

// A scene that logs its life-cycle call-backs with the clock time.
class LoggingScene : public Scene {
public:
    static LoggingScene* create(std::vector<std::string>* log, std::string name) {
        auto* scene = createAutoreleased<LoggingScene>();
        scene->log_ = log;
        scene->setName(std::move(name));
        return scene;
    }
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("entered");
    }
    void onExitTransitionDidStart() override {
        note("leaving");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }

private:
    void note(const char* what) {
        char time[32];
        std::snprintf(time, sizeof time, "%.3f", Director::getInstance()->getTotalTime());
        log_->push_back(getName() + " " + what + " @" + time);
    }
    std::vector<std::string>* log_ = nullptr;
};

struct DirectorTest : ::testing::Test {
    std::vector<std::string> log;
    EngineHarness harness;
};

} // namespace

TEST(DirectorViewTest, FixedHeightFitsTheDesignHeightAndFollowsTheAspect) {
    struct Case {
        const char* name;
        Size pixels;
        float visibleWidth;
    };
    for (const Case& c :
         {Case{"16:9", {1920, 1080}, 1137.7778f}, Case{"4:3 tablet", {2048, 1536}, 853.3333f},
          Case{"19.5:9 phone", {2340, 1080}, 1386.6667f}, Case{"design", {1136, 640}, 1136}}) {
        SCOPED_TRACE(c.name);
        EngineHarness harness(c.pixels);
        const Director& director = *Director::getInstance();
        EXPECT_EQ(director.getWinSize().height, 640);
        EXPECT_NEAR(director.getWinSize().width, c.visibleWidth, 1e-3);
        EXPECT_EQ(director.getVisibleSize(), director.getWinSize());
        EXPECT_EQ(director.getVisibleOrigin(), Vec2(0, 0));
        // The window's top-left pixel is the top-left design point; its bottom-right the opposite corner.
        EXPECT_EQ(director.convertFramePixelToPoint({0, 0}), Vec2(0, 640));
        const Vec2 corner = director.convertFramePixelToPoint({c.pixels.width, c.pixels.height});
        EXPECT_NEAR(corner.x, c.visibleWidth, 1e-3);
        EXPECT_NEAR(corner.y, 0, 1e-3);
    }
}

TEST_F(DirectorTest, ReplacingWithoutTransitionExitsTheOldSceneBeforeTheNewEnters) {
    harness.runScene(LoggingScene::create(&log, "lobby"));
    log.clear();
    Director::getInstance()->replaceScene(LoggingScene::create(&log, "machine"));
    EXPECT_TRUE(log.empty()); // applied at the start of the next frame
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"lobby leaving @0.033", "lobby exit @0.033",
                                             "machine enter @0.033", "machine entered @0.033"}));
}

// Fade through black of 0.4 s: black rises over the old scene for 0.2 s, the old scene exits, the new
// enters, black falls for 0.2 s, the new scene hears the transition finish and is the running scene.
TEST_F(DirectorTest, FadeTransitionExitsOldBeforeEnteringNewAtItsMidpoint) {
    harness.runScene(LoggingScene::create(&log, "loading"));
    log.clear();
    auto* lobby = LoggingScene::create(&log, "lobby");
    Director::getInstance()->replaceScene(TransitionFade::create(0.4f, lobby));
    harness.step();
    EXPECT_TRUE(Director::getInstance()->isInTransition());
    auto blackAlpha = [] { return Director::getInstance()->getDrawList().vertices().back().color.a; };
    harness.advance(0.1);
    EXPECT_NEAR(blackAlpha(), 128, 2);
    harness.advance(0.5);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), lobby);
    EXPECT_FALSE(Director::getInstance()->isInTransition());
    EXPECT_EQ(log, (std::vector<std::string>{"loading leaving @0.033", "loading exit @0.233",
                                             "lobby enter @0.233", "lobby entered @0.433"}));
    harness.step();
    EXPECT_TRUE(Director::getInstance()->getDrawList().vertices().empty()); // no black left, empty scene
}

// No touch reaches a screen mid-transition; a press that began before it ends as a cancel, so no
// button fires during the fade and none is left pressed.
TEST_F(DirectorTest, TouchesDuringATransitionAreDroppedAndPendingOnesCancelled) {
    Scene* first = harness.runScene();
    int activated = 0;
    auto* item = MenuItemSprite::create(Sprite::create(), nullptr, [&](Ref*) { ++activated; });
    item->setContentSize({100, 100});
    item->setPosition(200, 200);
    Menu* menu = Menu::create({item});
    first->addChild(menu);
    harness.press({200, 200});
    ASSERT_EQ(menu->getState(), Menu::State::TrackingTouch);
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, Scene::create()));
    harness.step();
    harness.release({200, 200});
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
    harness.tap({200, 200});
    EXPECT_EQ(activated, 0);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFramesAndPausedTimeStandsStill) {
    Scene* scene = harness.runScene();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick", 0);
    Director& director = *Director::getInstance();
    director.stopAnimation();
    harness.advance(1.0);
    EXPECT_EQ(ticks, 0);
    director.startAnimation();
    director.pause();
    harness.advance(1.0);
    EXPECT_EQ(ticks, 0);
    director.resume();
    harness.advance(1.0);
    EXPECT_EQ(ticks, 60);
}

// At launch there is no old scene: the first half is plain black, then the first scene fades in.
TEST_F(DirectorTest, FirstSceneCanFadeInFromBlack) {
    auto* loading = LoggingScene::create(&log, "loading");
    Director::getInstance()->runWithScene(TransitionFade::create(0.4f, loading));
    harness.step();
    EXPECT_EQ(Director::getInstance()->getDrawList().vertices().size(), 4u); // only the black quad
    harness.advance(0.4);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), loading);
    EXPECT_EQ(log, (std::vector<std::string>{"loading enter @0.200", "loading entered @0.400"}));
}
