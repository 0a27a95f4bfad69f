/*
 * Checks how a plist sprite sheet gets into the SpriteFrameCache: which frames it registers, how a
 * rotated one is drawn, that a loaded sheet is not read again, and which faulty sheets are
 * refused. The valid sheets come from one helper that puts a texture name into a fixed plist with
 * a trimmed and a rotated frame. The fixture's temporary folder is the search path, so sheets and
 * textures are found by bare name. The sheet's name is also the group under which its frames are
 * cached and later unloaded.
 */
#include "engine/nodes/SpriteSheet.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/files/FileUtils.h"
#include "tests/engine/fixtures/TestFiles.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;
using slot::test::writePng;
using slot::test::writeText;

namespace {

// The plist describes coin.png, 20 x 10 pixels trimmed from a 24 x 14 original, and bar.png, 10 x
// 30 upright but stored turned, so it covers 30 x 10 pixels from (20, 0). Together they reach x =
// 50 and y = 10, which a texture must at least measure to hold them. The expected numbers in the
// tests below depend on these values.
std::string sheet(const std::string& texture, const std::string& size = "{64,32}") {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>coin.png</key><dict><key>frame</key><string>{{0,0},{20,10}}</string>"
           "<key>offset</key><string>{2,1}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{24,14}</string></dict>"
           "<key>bar.png</key><dict><key>frame</key><string>{{20,0},{10,30}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><true/></dict>"
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           texture + "</string><key>size</key><string>" + size + "</string></dict></dict></plist>";
}

class SpriteSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = harness_.makeTempDir();
        FileUtils::getInstance().setSearchPaths({folder_});
        ASSERT_TRUE(writePng(folder_ + "coins.png", 64, 32));
        writeText(folder_ + "coins.plist", sheet("coins.png"));
    }

    slot::test::EngineHarness harness_;
    std::string folder_;
};

TEST_F(SpriteSheetTest, LoadsTrimmedAndRotatedFramesUnderTheSheetsName) {
    ASSERT_TRUE(loadSpriteSheet("coins.plist"));
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    EXPECT_TRUE(cache.isGroupLoaded("coins.plist"));

    SpriteFrame* coin = cache.getSpriteFrameByName("coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getRect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(coin->getOffset(), Vec2(2, 1));
    EXPECT_EQ(coin->getOriginalSize(), Size(24, 14));
    EXPECT_FALSE(coin->isRotated());

    SpriteFrame* bar = cache.getSpriteFrameByName("bar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isRotated());
    // The sheet gives no sourceSize for bar.png, so the frame's own upright size serves as the
    // original size.
    EXPECT_EQ(bar->getOriginalSize(), Size(10, 30));

    // Unloading by the sheet's name removes its frames and also ends the group's loaded state.
    unloadSpriteSheet("coins.plist");
    EXPECT_EQ(cache.getSpriteFrameByName("coin.png"), nullptr);
    EXPECT_FALSE(cache.isGroupLoaded("coins.plist"));
}

TEST_F(SpriteSheetTest, ARotatedFrameDrawsUprightFromItsTurnedPixels) {
    ASSERT_TRUE(loadSpriteSheet("coins.plist"));
    Scene* scene = harness_.runScene();
    Sprite* sprite = Sprite::createWithSpriteFrameName("bar.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 30));
    // With the anchor in the bottom-left corner the position is that of the first vertex, and the
    // top-right one lies 10 and 30 further, at (110, 230).
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 200);
    scene->addChild(sprite);
    harness_.step();

    const std::vector<Vertex>& vertices = Director::getInstance()->getDrawList().vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // Bottom-left, bottom-right, top-left, top-right of the upright 10 x 30 picture. In the texture the
    // picture lies turned clockwise in 30 x 10 pixels at (20, 0): its bottom edge runs down the region's
    // left side and its top-left corner sits at the region's top-right.
    EXPECT_EQ(vertices[0].position, Vec2(100, 200));
    EXPECT_EQ(vertices[3].position, Vec2(110, 230));
    // Each uv is a pixel position divided by the 64 x 32 texture. The turn swaps the axes: going
    // right along the picture's bottom edge moves v from 0 to 10 pixels, and going up its left
    // edge moves u from 20 to 50.
    EXPECT_EQ(vertices[0].uv, Vec2(20.0f / 64, 0));
    EXPECT_EQ(vertices[1].uv, Vec2(20.0f / 64, 10.0f / 32));
    EXPECT_EQ(vertices[2].uv, Vec2(50.0f / 64, 0));
}

TEST_F(SpriteSheetTest, ASheetIsReadOnceAndItsTextureFoundBesideIt) {
    // The texture lives beside the sheet in another folder than the search path's first.
    std::string other = harness_.makeTempDir();
    FileUtils::getInstance().setSearchPaths({folder_, other});
    ASSERT_TRUE(writePng(other + "stars.png", 64, 32));
    writeText(other + "stars.plist", sheet("stars.png"));
    ASSERT_TRUE(loadSpriteSheet("stars.plist"));

    // With the file spoilt, a second read would fail and log an error, so success without one
    // shows that the file was left alone.
    writeText(other + "stars.plist", "no longer a sheet");
    EXPECT_TRUE(loadSpriteSheet("stars.plist")); // already loaded: not read again
    EXPECT_FALSE(harness_.log().hasError("stars.plist"));
}

TEST_F(SpriteSheetTest, RefusesSheetsWhoseTextureDoesNotHoldThem) {
    harness_.log().silence("");
    struct Case {
        const char* what;
        std::string plist;
        std::string expectedFault;
    };
    ASSERT_TRUE(writePng(folder_ + "small.png", 16, 16));
    // The third sheet claims 64 x 32 but names a 16 x 16 picture, too narrow even for the 20
    // pixels of coin.png. The frames are thus checked against the real texture, not against the
    // size in the metadata.
    const Case cases[] = {
        {"missing sheet", "", "no such file"},
        {"missing texture", sheet("gone.png"), "gone.png cannot be loaded"},
        {"texture smaller than the sheet says", sheet("small.png"), "lies outside its 16x16 texture"},
        {"not a sheet", "<plist><array/></plist>", "not a <dict>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Errors of earlier cases would otherwise be included in the count below.
        harness_.log().clear();
        // An empty plist stands for a sheet that does not exist: nothing is written and a name
        // without a file is loaded. The other cases all reuse bad.plist, which works only because
        // a refused sheet does not count as loaded; otherwise the next case would succeed without
        // being read.
        if (!c.plist.empty())
            writeText(folder_ + "bad.plist", c.plist);
        EXPECT_FALSE(loadSpriteSheet(c.plist.empty() ? "absent.plist" : "bad.plist"));
        // A refused sheet must not leave some of its frames behind in the cache.
        EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("coin.png"), nullptr);
        EXPECT_EQ(harness_.log().count(LogLevel::Error, c.expectedFault), 1);
    }
}

} // namespace
