#include "engine/core/Sprite.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/render/DrawList.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;
using slot::test::EngineHarness;

namespace {

struct SpriteTest : ::testing::Test {
    EngineHarness harness;
    Scene* scene = harness.runScene();
    // A 200 x 100 atlas.
    Texture2D* atlas =
        TextureCache::getInstance().addTexture("atlas", 200, 100, std::vector<std::uint8_t>(200 * 100 * 4));

    const std::vector<Vertex>& drawn() {
        harness.step();
        return Director::getInstance()->getDrawList().vertices();
    }
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

} // namespace

// Vertices come bottom-left, bottom-right, top-left, top-right; uv has v = 0 at the texture's top row.
TEST_F(SpriteTest, UprightFrameMapsItsRegion) {
    Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(atlas, Rect(20, 10, 40, 30)));
    sprite->setAnchorPoint({0, 0});
    scene->addChild(sprite);
    const auto& v = drawn();
    ASSERT_EQ(v.size(), 4u);
    expectNear(v[0].position, {0, 0});
    expectNear(v[3].position, {40, 30});
    expectNear(v[0].uv, {0.1f, 0.4f});
    expectNear(v[1].uv, {0.3f, 0.4f});
    expectNear(v[2].uv, {0.1f, 0.1f});
    expectNear(v[3].uv, {0.3f, 0.1f});
}

// A packer stores a rotated 40 x 30 picture turned clockwise: a 30 x 40 region whose top edge holds the
// picture's left edge. The sprite still shows 40 x 30 upright.
TEST_F(SpriteTest, RotatedFrameShowsUpright) {
    Sprite* sprite = Sprite::createWithSpriteFrame(
        SpriteFrame::create(atlas, Rect(100, 20, 40, 30), true, {0, 0}, {40, 30}));
    sprite->setAnchorPoint({0, 0});
    scene->addChild(sprite);
    const auto& v = drawn();
    ASSERT_EQ(v.size(), 4u);
    expectNear(v[3].position, {40, 30});
    expectNear(v[0].uv, {0.5f, 0.2f});  // picture's bottom-left: the region's top-left
    expectNear(v[1].uv, {0.5f, 0.6f});  // bottom-right: the region's bottom-left
    expectNear(v[2].uv, {0.65f, 0.2f}); // top-left: the region's top-right
    expectNear(v[3].uv, {0.65f, 0.6f}); // top-right: the region's bottom-right
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
}

// A trimmed frame: the 20 x 10 picture sits in a 60 x 50 original, 5 right of and 3 above its centre.
TEST_F(SpriteTest, TrimmedFrameSitsAtItsOffsetInTheOriginalSize) {
    SpriteFrameCache::getInstance().addSpriteFrame(
        SpriteFrame::create(atlas, Rect(0, 0, 20, 10), false, {5, 3}, {60, 50}), "coind1.png",
        "coinds.plist");
    Sprite* coin = Sprite::createWithSpriteFrameName("coind1.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getContentSize(), Size(60, 50));
    coin->setPosition(100, 100); // anchor at the centre
    coin->setColor({255, 0, 128});
    coin->setOpacity(51);
    scene->addChild(coin);
    const auto& v = drawn();
    ASSERT_EQ(v.size(), 4u);
    expectNear(v[0].position, {100 - 30 + 20 + 5, 100 - 25 + 20 + 3});
    expectNear(v[3].position, {100 - 30 + 40 + 5, 100 - 25 + 30 + 3});
    EXPECT_EQ(v[0].color, Color4B(255, 0, 128, 51));

    SpriteFrameCache::getInstance().removeSpriteFramesFromGroup("coinds.plist");
    EXPECT_FALSE(SpriteFrameCache::getInstance().isGroupLoaded("coinds.plist"));
    harness.log().silence("coind1.png");
    EXPECT_EQ(Sprite::createWithSpriteFrameName("coind1.png"), nullptr);
    harness.step();
    EXPECT_EQ(drawn().size(), 4u); // the sprite keeps its frame
}

TEST(DrawListTest, BatchesByTextureAndNestsClips) {
    DrawList list;
    const Rect whole(0, 0, 10, 10);
    list.addQuad(nullptr, {}, whole, whole, false, {});
    list.addQuad(nullptr, {}, whole, whole, false, {});
    list.pushClip(Rect(0, 0, 100, 100));
    list.pushClip(Rect(50, 50, 100, 100));
    list.addQuad(nullptr, {}, whole, whole, false, {});
    list.popClip();
    list.addQuad(nullptr, {}, whole, whole, false, {}, BlendMode::Additive);
    list.popClip();
    const auto& commands = list.commands();
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].indexCount, 12u); // two quads, one command
    EXPECT_EQ(commands[2].type, DrawCommand::Type::PushClip);
    EXPECT_EQ(commands[2].clip, Rect(50, 50, 50, 50));
    EXPECT_EQ(commands[4].type, DrawCommand::Type::PopClip);
    EXPECT_EQ(commands[4].clip, Rect(0, 0, 100, 100));
    EXPECT_EQ(commands[5].blend, BlendMode::Additive);
    EXPECT_FALSE(commands[6].clipActive);
    EXPECT_EQ(list.triangleCount(), 8u);
}
