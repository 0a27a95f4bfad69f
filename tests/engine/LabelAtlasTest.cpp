/*
 * Checks how a label built from a grid image turns text into quads. The fixture writes a 132 x 72
 * image into a temporary folder, makes that folder the search path and runs a scene. The tests
 * then add a label, step a frame and read the vertices from the Director's draw list, which is
 * filled by that step. Four vertices in a row belong to one character.
 */
#include "engine/nodes/LabelAtlas.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "tests/engine/fixtures/TestFiles.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class LabelAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = harness_.makeTempDir();
        FileUtils::getInstance().setSearchPaths({folder});
        // "0" to ":" in cells of 22 x 36: six cells a row, two rows.
        ASSERT_TRUE(slot::test::writePng(folder + "download_num.png", 132, 72));
        scene_ = harness_.runScene();
    }

    slot::test::EngineHarness harness_;
    Scene* scene_ = nullptr;
};

TEST_F(LabelAtlasTest, DrawsEachCharacterFromItsCell) {
    LabelAtlas* label = LabelAtlas::create("7:", "download_num.png", 22, 36, '0');
    ASSERT_NE(label, nullptr);
    // Two characters of 22 x 36 side by side, whatever the image holds.
    EXPECT_EQ(label->getContentSize(), Size(44, 36));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0));
    scene_->addChild(label);
    harness_.step();

    const std::vector<Vertex>& vertices = Director::getInstance()->getDrawList().vertices();
    ASSERT_EQ(vertices.size(), 8u);
    // '7' is cell 7: second row, second column; ':' follows '9' as cell 10.
    EXPECT_EQ(vertices[2].uv, Vec2(22.0f / 132, 36.0f / 72)); // top-left of '7'
    // Vertex 4 opens the second quad, so ':' begins one cell width to the right.
    EXPECT_EQ(vertices[4].position, Vec2(22, 0));
    EXPECT_EQ(vertices[6].uv, Vec2(88.0f / 132, 36.0f / 72)); // top-left of ':'
}

TEST_F(LabelAtlasTest, CharactersOutsideTheMapKeepTheirEmptyCell) {
    // Ten cells, "0" to "9": ':' falls past the last one, '/' before the first.
    ASSERT_TRUE(
        slot::test::writePng(FileUtils::getInstance().getSearchPaths().front() + "digits.png", 110, 72));
    LabelAtlas* label = LabelAtlas::create("1", "digits.png", 22, 36, '0');
    ASSERT_NE(label, nullptr);
    scene_->addChild(label);
    label->setString("1/:1");
    EXPECT_EQ(label->getContentSize(), Size(88, 36));
    harness_.step();
    const std::vector<Vertex>& vertices = Director::getInstance()->getDrawList().vertices();
    ASSERT_EQ(vertices.size(), 8u);
    // Four characters take 4 x 22 = 88 points, yet two quads are drawn. The second '1' keeps its
    // place at 3 x 22 = 66.
    EXPECT_EQ(vertices[4].position, Vec2(66, 0));
}

TEST_F(LabelAtlasTest, AMissingMapOrEmptyCellsGiveNoLabel) {
    harness_.log().silence("");
    EXPECT_EQ(LabelAtlas::create("1", "absent.png", 22, 36, '0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("1", "download_num.png", 0, 36, '0'), nullptr);
    // Each refusal is logged with the name of its image.
    EXPECT_TRUE(harness_.log().hasError("absent.png"));
    EXPECT_TRUE(harness_.log().hasError("download_num.png"));
}

} // namespace
