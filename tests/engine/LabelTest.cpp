/*
 * Checks the measuring, line breaking, alignment and drawing of labels that use a bitmap font. The
 * fixture writes a tiny font and a page image into a fresh folder, and addLabel places each label
 * with its bottom-left corner at the scene's origin. Sizes are read straight from the label, while
 * glyph positions and colours come from the draw list after a frame has been stepped. The metrics
 * in kFont are the source of the expected numbers.
 */
#include "engine/nodes/Label.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/BitmapFont.h"
#include "tests/engine/fixtures/TestFiles.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Line height 20; 'A' advances 12, 'B' 10, ' ' 5; "AB" kerns by -2.
const char* kFont = "info face=\"Test\" size=16\n"
                    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\n"
                    "page id=0 file=\"test_0.png\"\n"
                    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=4 xadvance=12 page=0\n"
                    "char id=66 x=10 y=0 width=8 height=12 xoffset=0 yoffset=4 xadvance=10 page=0\n"
                    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n"
                    "kerning first=65 second=66 amount=-2\n";

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The font cache is static and outlives a test, so it is emptied at both ends: test.fnt
        // has the same name in each test but lies in another folder.
        BitmapFont::purgeCache();
        std::string folder = harness_.makeTempDir();
        FileUtils::getInstance().setSearchPaths({folder});
        slot::test::writeText(folder + "test.fnt", kFont);
        ASSERT_TRUE(slot::test::writePng(folder + "test_0.png", 64, 64));
        scene_ = harness_.runScene();
    }
    void TearDown() override { BitmapFont::purgeCache(); }

    // The bottom-left corner of each glyph quad drawn in the last frame, in world points.
    std::vector<Vec2> glyphCorners() {
        harness_.step();
        std::vector<Vec2> corners;
        const std::vector<Vertex>& vertices = Director::getInstance()->getDrawList().vertices();
        // One glyph is four vertices, the first being its bottom-left corner. The test on i + 3
        // also ends the loop at once when nothing was drawn.
        for (size_t i = 0; i + 3 < vertices.size(); i += 4)
            corners.push_back(vertices[i].position);
        return corners;
    }

    Label* addLabel(const std::string& text, TextAlignment alignment = TextAlignment::Center,
                    float maxWidth = 0) {
        Label* label = Label::createWithBMFont("test.fnt", text, alignment, maxWidth);
        EXPECT_NE(label, nullptr);
        // A new label is anchored at its centre. Anchoring it at the corner instead lets glyph
        // corners be read as offsets within the label.
        label->setAnchorPoint({0, 0});
        scene_->addChild(label);
        return label;
    }

    slot::test::EngineHarness harness_;
    Scene* scene_ = nullptr;
};

TEST_F(LabelTest, SizesItselfFromAdvancesKerningAndLineHeight) {
    Label* label = addLabel("AB");
    EXPECT_EQ(label->getContentSize(), Size(20, 20)); // 12 - 2 + 10
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0));
    // A at its x offset, 4 below the line's top; B after A's advance and the kerning.
    EXPECT_EQ(glyphCorners(), (std::vector<Vec2>{{1, 4}, {10, 4}}));

    // The space breaks the pair up: 12 + 5 + 10 = 27.
    label->setString("A B");
    EXPECT_EQ(label->getContentSize(), Size(27, 20)); // no kerning across the space
    label->setString("");
    // Empty text still counts as one line, 20 high and without width.
    EXPECT_EQ(label->getContentSize(), Size(0, 20));
    EXPECT_EQ(Label::createWithBMFont("test.fnt", "A")->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(LabelTest, AlignsEachLineWithinTheWidestOne) {
    struct Case {
        TextAlignment alignment;
        float secondLineX;
    };
    for (const Case& c :
         {Case{TextAlignment::Left, 1}, Case{TextAlignment::Center, 5}, Case{TextAlignment::Right, 9}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        // Labels of earlier cases would add their own quads to the corners counted below.
        scene_->removeAllChildren();
        Label* label = addLabel("AB\nA", c.alignment);
        EXPECT_EQ(label->getLineCount(), 2);
        EXPECT_EQ(label->getContentSize(), Size(20, 40));
        // The first line is the widest; the second (12 wide) sits 0, 4 or 8 further right, a line lower.
        std::vector<Vec2> corners = glyphCorners();
        // Two glyphs on the first line and one on the second; the line break draws nothing.
        ASSERT_EQ(corners.size(), 3u);
        EXPECT_EQ(corners[0], Vec2(1, 24));
        // The spare width is 20 - 12 = 8, and A's own x offset adds 1. Centred, that gives 4 + 1 =
        // 5. The first line sits one line height up, at 4 + 20 = 24.
        EXPECT_EQ(corners[2], Vec2(c.secondLineX, 4));
    }
}

// A limit of 0 means no wrapping. The space at which a line breaks does not count towards its
// width: the first case measures 20, not 25. In the third, two letters take 24 and a third would
// make 36, above the limit of 25.
TEST_F(LabelTest, WrapsAtSpacesAndBreaksWordsLongerThanTheLimit) {
    struct Case {
        const char* text;
        float maxWidth;
        int lines;
        float width;
    };
    const Case cases[] = {
        {"AB AB AB", 30, 3, 20}, // "AB " + "A" would be 37
        {"AB AB", 45, 1, 45},    // fits exactly: 20 + 5 + 20
        {"AAAA", 25, 2, 24},     // no space to break at: between letters
        {"A\n\nA", 0, 3, 12},    // an empty line still takes its height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = addLabel(c.text, TextAlignment::Left, c.maxWidth);
        EXPECT_EQ(label->getLineCount(), c.lines);
        // The label is as wide as its widest line, not as its limit, and each line adds 20 to the
        // height.
        EXPECT_EQ(label->getContentSize(), Size(c.width, 20.0f * c.lines));
    }
}

TEST_F(LabelTest, SkipsCharactersTheFontLacksAndTintsItsGlyphs) {
    Label* label = addLabel("A\xe2\x82\xac?B\xff"); // a euro sign, a question mark and a stray byte
    // Skipped characters leave no gap and do not part their neighbours: A and B still kern, so the
    // width is 12 - 2 + 10.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    harness_.step();
    const std::vector<Vertex>& vertices = Director::getInstance()->getDrawList().vertices();
    ASSERT_EQ(vertices.size(), 8u);
    // The opacity ends up as the alpha of the vertex colour.
    EXPECT_EQ(vertices[0].color, Color4B(255, 0, 0, 128));
}

TEST_F(LabelTest, AFontThatCannotBeReadGivesNoLabel) {
    harness_.log().silence("");
    std::string folder = FileUtils::getInstance().getSearchPaths().front();
    // The two written files fail for different reasons: one has a line height of zero, the other
    // names a page image that does not exist.
    slot::test::writeText(folder + "broken.fnt", "common lineHeight=0\n");
    slot::test::writeText(folder + "pageless.fnt",
                          "common lineHeight=10\npage id=0 file=gone.png\nchar id=65\n");
    for (const char* font : {"absent.fnt", "broken.fnt", "pageless.fnt"}) {
        SCOPED_TRACE(font);
        harness_.log().clear();
        EXPECT_EQ(Label::createWithBMFont(font, "A"), nullptr);
        // One error per failed font, naming the font file even where the page image is what is
        // absent. Clearing the log first keeps the count to this case.
        EXPECT_EQ(harness_.log().count(LogLevel::Error, font), 1);
    }
}

} // namespace
