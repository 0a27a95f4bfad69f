#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Rules/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "tests/GameUi/BarLayouts.h"
#include "tests/GameUi/GameUiTest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

using slot::test::bottomBarLayout;
using slot::test::GameUiTest;
using slot::test::topBarLayout;

namespace {

// Plays its script, then zeros; counts every draw.
class CountingSource : public rnd::Source {
public:
    std::uint32_t next() override {
        ++draws;
        if (script.empty()) {
            return 0;
        }
        const std::uint32_t value = script.front();
        script.pop_front();
        return value;
    }
    std::deque<std::uint32_t> script;
    int draws = 0;
};

class LevelBgLayerTest : public GameUiTest {
protected:
    LevelBgLayerTest() {
        writeLayout("GameMainUp", topBarLayout());
        writeLayout("GameMainDown", bottomBarLayout());
    }

    LevelBgLayer* makeLayer() {
        LevelBgLayer* layer = LevelBgLayer::create();
        scene->addChild(layer, 2);
        return layer;
    }
    // The layer's children at a z order: stars at 2, coins at 4.
    static std::vector<eng::Sprite*> childrenAt(const LevelBgLayer* layer, int z) {
        std::vector<eng::Sprite*> found;
        for (eng::Node* child : layer->getChildren()) {
            if (child->getLocalZOrder() == z) {
                found.push_back(dynamic_cast<eng::Sprite*>(child));
            }
        }
        return found;
    }
    static void useScreen(eng::Size designPoints) {
        eng::Director& director = *eng::Director::getInstance();
        director.setDesignResolutionSize(designPoints.width, designPoints.height,
                                         eng::ResolutionPolicy::FixedHeight);
        director.setFrameSize(designPoints);
    }

    CountingSource random;
    rnd::ScopedSource useRandom{random};
};

void expectNear(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

} // namespace

TEST_F(LevelBgLayerTest, FitsTheBarsToTheScreensTopAndBottomEdges) {
    struct Case {
        eng::Size window; // pixels; the screen is 640 points high
        float width;      // points
        float k;          // the bars' scale
    };
    // Up to the artwork's 1370 x 768 shape the bars span the width (k = width / 1370); on wider
    // screens they keep the scale of that shape (640 / 768), or they would grow into the reel frame.
    for (const Case& c : {Case{{1136, 640}, 1136, 1136 / 1370.0f},
                          Case{{1024, 768}, 640 * 1024 / 768.0f, 640 * 1024 / 768.0f / 1370},
                          Case{{2340, 1080}, 640 * 2340 / 1080.0f, 640 / 768.0f},
                          Case{{2400, 1080}, 640 * 2400 / 1080.0f, 640 / 768.0f}}) {
        SCOPED_TRACE(std::to_string(c.window.width) + " x " + std::to_string(c.window.height));
        eng::Director::getInstance()->setFrameSize(c.window);
        LevelBgLayer* layer = makeLayer();
        const float shift = (640 - 768 * c.k) * 0.5f;
        const float inset = (c.width - 1370 * c.k) * 0.5f;
        ASSERT_NE(layer->getTopUI(), nullptr);
        ASSERT_NE(layer->getBottomUI(), nullptr);
        for (eng::Node* bar :
             {static_cast<eng::Node*>(layer->getTopUI()), static_cast<eng::Node*>(layer->getBottomUI())}) {
            EXPECT_FLOAT_EQ(bar->getScale(), c.k);
            EXPECT_NEAR(bar->getPositionX(), inset, 1e-3);
        }
        EXPECT_NEAR(layer->getTopUI()->getPositionY(), shift, 1e-3);
        EXPECT_NEAR(layer->getBottomUI()->getPositionY(), -shift, 1e-3);
        // The backdrops reach both sides of the screen, whatever the bars' scale.
        for (eng::Node* backdrop : {layer->getTopUI()->getChildByName("shot_top"),
                                    layer->getBottomUI()->getChildByName("shot_bottom")}) {
            ASSERT_NE(backdrop, nullptr);
            EXPECT_NEAR(backdrop->getScaleX() * c.k, c.width / 1370, 1e-4);
        }
        EXPECT_EQ(layer->getTopUI()->getLocalZOrder(), 1);
        EXPECT_EQ(LevelBgLayer::Instance(), layer);
        layer->removeFromParent();
    }
    harness.step(); // the last layer goes with the frame's auto-release pool
    EXPECT_EQ(LevelBgLayer::Instance(), nullptr);
}

TEST_F(LevelBgLayerTest, AMissingBarLeavesTheOtherAsItIs) {
    writeLayout("GameMainDown", "{}");
    harness.log().silence("GameMainDown");
    eng::Director::getInstance()->setFrameSize({1024, 768});
    LevelBgLayer* layer = makeLayer();
    EXPECT_EQ(layer->getBottomUI(), nullptr);
    ASSERT_NE(layer->getTopUI(), nullptr);
    EXPECT_EQ(layer->getTopUI()->getScale(), 1);
    EXPECT_EQ(layer->getTopUI()->getPosition(), eng::Vec2(0, 0));
    layer->showStarAnimation(); // no bottom bar to hide the double button on
    layer->showDropCoinAnimation(100);
}

TEST_F(LevelBgLayerTest, BarButtonsReachTheMachineLayer) {
    LevelBgLayer* layer = makeLayer();
    eng::Node* home = layer->getTopUI()->getHomeMenu()->getChildByName("home");
    harness.tapNode(home);
    layer->getBottomUI()->showDoubleBonus(true);
    eng::Node* doubleButton = layer->getBottomUI()->getDoubleMenu()->getChildByName("double");
    harness.tapNode(doubleButton);
    EXPECT_EQ(buttonsPressed, (std::vector<eng::Ref*>{home, doubleButton}));
}

TEST_F(LevelBgLayerTest, TenStarsWeaveUpTheRightSideAndVanish) {
    useScreen({1370, 768}); // k = 1: the stars rise along x = 1190 from y = 50 to 738
    LevelBgLayer* layer = makeLayer();
    layer->getBottomUI()->showDoubleBonus(true);
    layer->showStarAnimation();
    EXPECT_FALSE(layer->getBottomUI()->getDoubleMenu()->isVisible());

    const std::vector<eng::Sprite*> stars = childrenAt(layer, 2);
    ASSERT_EQ(stars.size(), 10u);
    for (eng::Sprite* star : stars) {
        EXPECT_EQ(star->getPosition(), eng::Vec2(1190, 50));
        EXPECT_FLOAT_EQ(star->getScale(), 0.3f);
    }
    const eng::RefPtr<eng::Sprite> first = stars.front();
    const eng::RefPtr<eng::Sprite> last = stars.back();
    const float dy = 738 - 50;
    struct Waypoint {
        double at;
        eng::Vec2 position;
        float scale;
    };
    // The first star leaves at once; each leg takes 0.2 s.
    double clock = 0;
    for (const Waypoint& w :
         {Waypoint{0.2, {1130, 50 + 0.25f * dy}, 0.5f}, Waypoint{0.4, {1190, 50 + 0.5f * dy}, 0.8f},
          Waypoint{0.6, {1250, 50 + 0.75f * dy}, 0.5f}}) {
        harness.advance(w.at - clock);
        clock = w.at;
        SCOPED_TRACE(w.at);
        expectNear(first->getPosition(), w.position);
        EXPECT_NEAR(first->getScale(), w.scale, 1e-4);
    }
    EXPECT_EQ(last->getPosition(), eng::Vec2(1190, 50)); // still waiting out its 0.9 s
    // At the top it flashes as the level star and shrinks away.
    harness.advance(0.2);
    expectNear(first->getPosition(), {1190, 738});
    EXPECT_EQ(first->getTexture(), eng::Sprite::create("level_star.png")->getTexture());
    EXPECT_EQ(first->getOpacity(), 150);
    EXPECT_NEAR(first->getScale(), 1.2f, 1e-3);
    harness.advance(0.2);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(last->getParent(), nullptr);
    harness.advance(0.9);
    EXPECT_EQ(last->getParent(), nullptr);
    EXPECT_TRUE(childrenAt(layer, 2).empty());
}

TEST_F(LevelBgLayerTest, BiggerWinsBurstIntoMoreCoins) {
    LevelBgLayer* layer = makeLayer();
    struct Case {
        std::int64_t win;
        int coins;
    };
    const std::vector<Case> cases = {{0, 0},        {1, 20},        {29999, 20},      {30000, 50},
                                     {199999, 50},  {200000, 75},   {999999, 75},     {1000000, 90},
                                     {4999999, 90}, {5000000, 100}, {900000000, 100}, {-5, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        random.draws = 0;
        layer->showDropCoinAnimation(c.win);
        EXPECT_EQ(childrenAt(layer, 4).size(), static_cast<size_t>(c.coins));
        EXPECT_EQ(random.draws, 9 * c.coins); // eight for the flight, one for the height of its peak
        harness.advance(2.5);                 // the slowest coin is gone after 0.4 + 1.9 s
        EXPECT_TRUE(childrenAt(layer, 4).empty());
    }
}

TEST_F(LevelBgLayerTest, TheBottomBarsWinFigureBurstsTheCoins) {
    LevelBgLayer* layer = makeLayer();
    layer->getBottomUI()->setLastWinValue(250000, false);
    EXPECT_EQ(childrenAt(layer, 4).size(), 75u);
    layer->getBottomUI()->setLastWinValue0(250000);
    EXPECT_EQ(childrenAt(layer, 4).size(), 75u);
}

TEST_F(LevelBgLayerTest, CoinsFlyBehindTheBottomBarSoTheWinStaysReadable) {
    LevelBgLayer* layer = makeLayer();
    layer->getBottomUI()->setLastWinValue(250000, false);
    harness.step();
    layer->sortAllChildren();
    const std::vector<eng::Node*>& order = layer->getChildren();
    const auto position = [&order](const eng::Node* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    const std::vector<eng::Sprite*> coins = childrenAt(layer, 4);
    ASSERT_EQ(coins.size(), 75u);
    for (const eng::Sprite* coin : coins) {
        EXPECT_LT(position(coin), position(layer->getBottomUI())) << "a coin is drawn over the win";
    }
    // The stars of a paid spin still rise over the top bar to the level star.
    layer->showStarAnimation();
    layer->sortAllChildren();
    EXPECT_LT(position(layer->getTopUI()), position(childrenAt(layer, 2).front()));
}

TEST_F(LevelBgLayerTest, EachCoinFliesTheCourseItsDrawsGiveIt) {
    LevelBgLayer* layer = makeLayer(); // a screen of 1136 x 640 points
    // a = 7, b = 1000 mod 568 = 432, c = +1 (odd), e = 50, f = 3 (0.3 s delay), g = 0 (1.0 s flight),
    // h = 10 and i = 5 degrees; then the peak rises by 99 mod 100 - 40 = 59.
    random.script = {7, 1000, 3, 50, 3, 10, 370, 725, 99};
    layer->showDropCoinAnimation(1);
    const eng::RefPtr<eng::Sprite> coin = childrenAt(layer, 4).front();
    const eng::Vec2 start(565, 50);
    expectNear(coin->getPosition(), start);
    EXPECT_FLOAT_EQ(coin->getRotation(), 10);
    EXPECT_FLOAT_EQ(coin->getScale(), 0.5f);
    EXPECT_FALSE(coin->isVisible());

    harness.advance(0.3);
    EXPECT_TRUE(coin->isVisible());
    expectNear(coin->getPosition(), start);
    harness.advance(0.3); // up to the peak in 0.3 of the flight
    EXPECT_NEAR(coin->getPositionX(), 565 + 216, 0.5f);
    EXPECT_NEAR(coin->getPositionY(), 50 + 256 + 59, 0.5f);
    harness.advance(0.4); // turning and growing all along, while hidden too
    EXPECT_FLOAT_EQ(coin->getRotation(), 5);
    EXPECT_FLOAT_EQ(coin->getScale(), 1.3f);
    harness.advance(0.3); // down below the bottom edge, to the right, and gone
    EXPECT_EQ(coin->getParent(), nullptr);
    expectNear(coin->getPosition(), {565 + 518.4f, -200});
}

TEST_F(LevelBgLayerTest, CoinsTurnThroughTheFramesTheSheetHas) {
    makeLayer(); // loads "coinds.plist"
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();
    auto names = [&](const std::vector<eng::SpriteFrame*>& frames) {
        std::vector<int> numbers;
        for (eng::SpriteFrame* frame : frames) {
            for (int k = 1; k <= 5; ++k) {
                if (cache.getSpriteFrameByName("coind" + std::to_string(k) + ".png") == frame) {
                    numbers.push_back(k);
                }
            }
        }
        return numbers;
    };
    EXPECT_EQ(names(LevelBgLayer::getAnimation("coind%d.png", 5)),
              (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1}));
    cache.removeSpriteFrameByName("coind2.png");
    cache.removeSpriteFrameByName("coind5.png");
    EXPECT_EQ(names(LevelBgLayer::getAnimation("coind%d.png", 5)), (std::vector<int>{1, 3, 4, 4, 3, 1}));
}

TEST_F(LevelBgLayerTest, WithoutCoinFramesABurstShowsNothing) {
    LevelBgLayer* layer = makeLayer();
    eng::SpriteFrameCache::getInstance().removeSpriteFramesFromGroup("coinds.plist");
    layer->showDropCoinAnimation(50000);
    EXPECT_TRUE(childrenAt(layer, 4).empty());
    EXPECT_EQ(random.draws, 8 * 50); // the course is drawn, the coin is not made
}
