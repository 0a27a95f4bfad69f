/*
 * Builds small property-list sheets as text, hands them to the atlas parser and checks either the
 * frames that come back or the refusal. Two helpers put the XML together, so each test spells out
 * only the keys it is about. The accepted sheets cover two key layouts and the values filled in
 * when keys are absent. The refused ones must give an empty result and exactly one error line in
 * the log. The sheet's name is passed beside its text: it supplies the texture's name when the
 * sheet gives none, and it begins the error line.
 */
#include "engine/formats/AtlasPlist.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using eng::AtlasData;
using eng::parseAtlasPlist;

namespace {

// The body goes straight inside the root dict, so it must be a run of key and value pairs without
// a dict of its own. Nothing is escaped, which lets a caller pass broken content on purpose.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" +
           body + "</dict></plist>\n";
}

// Gives one key with its dict, to be joined after the frames at the top level of the sheet. The
// size is put in as text rather than as numbers so that a refused case can pass a word instead.
std::string metadata(int format, const std::string& size = "{256,128}") {
    return "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>coins.png</string><key>size</key><string>" + size +
           "</string></dict>";
}

// In the first frame the colour rect's centre is (35, 23) and the source's is (32, 24), which
// would make the offset (3, 1). The sheet states (3, -1.5), so the test can tell that a stated
// offset wins over a derived one. The second frame's rect has spaces between its numbers, which
// must be read all the same.
const std::string kFormat2 = plist("<key>frames</key><dict>"
                                   "<key>coind1.png</key><dict>"
                                   "<key>frame</key><string>{{2,4},{60,40}}</string>"
                                   "<key>offset</key><string>{3,-1.5}</string>"
                                   "<key>rotated</key><false/>"
                                   "<key>sourceColorRect</key><string>{{5,3},{60,40}}</string>"
                                   "<key>sourceSize</key><string>{64,48}</string>"
                                   "</dict>"
                                   "<key>coind2.png</key><dict>"
                                   "<key>frame</key><string>{ {70, 0}, {50, 120} }</string>"
                                   "<key>offset</key><string>{0,0}</string>"
                                   "<key>rotated</key><true/>"
                                   "<key>sourceSize</key><string>{50,120}</string>"
                                   "</dict></dict>" +
                                   metadata(2));

TEST(AtlasPlistTest, ReadsFormatTwoFramesWithRotationAndTrim) {
    std::optional<AtlasData> atlas = parseAtlasPlist("coins.plist", kFormat2);
    // An assertion, not an expectation: the lines below dereference the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->format, 2);
    EXPECT_EQ(atlas->textureFile, "coins.png");
    EXPECT_EQ(atlas->textureSize.width, 256);
    EXPECT_EQ(atlas->textureSize.height, 128);
    ASSERT_EQ(atlas->frames.size(), 2u);

    // Frames are looked up by index, so this also relies on them keeping the sheet's order.
    const eng::AtlasFrame& trimmed = atlas->frames[0];
    EXPECT_EQ(trimmed.name, "coind1.png");
    EXPECT_EQ(trimmed.rect.x, 2);
    EXPECT_EQ(trimmed.rect.y, 4);
    EXPECT_EQ(trimmed.rect.width, 60);
    EXPECT_EQ(trimmed.rect.height, 40);
    EXPECT_FALSE(trimmed.rotated);
    EXPECT_EQ(trimmed.offset.x, 3);
    EXPECT_EQ(trimmed.offset.y, -1.5f);
    EXPECT_EQ(trimmed.sourceSize.width, 64);
    EXPECT_EQ(trimmed.sourceSize.height, 48);

    // A rotated frame keeps its upright size; in the texture it covers 120 x 50 pixels from (70, 0),
    // which fits the 256 x 128 sheet only because it is turned.
    const eng::AtlasFrame& turned = atlas->frames[1];
    EXPECT_TRUE(turned.rotated);
    EXPECT_EQ(turned.rect.width, 50);
    EXPECT_EQ(turned.rect.height, 120);
}

TEST(AtlasPlistTest, ReadsFormatThreeWithAliases) {
    // This layout uses other keys for the same facts, and its single entry must yield two frames,
    // one for its own name and one for the alias.
    std::string sheet = plist("<key>frames</key><dict><key>star.png</key><dict>"
                              "<key>aliases</key><array><string>star_copy.png</string></array>"
                              "<key>spriteOffset</key><string>{1,2}</string>"
                              "<key>spriteSize</key><string>{30,20}</string>"
                              "<key>spriteSourceSize</key><string>{32,24}</string>"
                              "<key>textureRect</key><string>{{10,10},{30,20}}</string>"
                              "<key>textureRotated</key><true/>"
                              "</dict></dict>" +
                              metadata(3));
    std::optional<AtlasData> atlas = parseAtlasPlist("stars.plist", sheet);
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->frames.size(), 2u);
    // The alias shares the rect, rotation, offset and source size of its original; the name alone
    // differs.
    for (const eng::AtlasFrame& frame : atlas->frames) {
        EXPECT_TRUE(frame.rotated);
        EXPECT_EQ(frame.rect.x, 10);
        EXPECT_EQ(frame.offset.y, 2);
        EXPECT_EQ(frame.sourceSize.width, 32);
    }
    EXPECT_EQ(atlas->frames[1].name, "star_copy.png");
}

TEST(AtlasPlistTest, FormatOneTakesTheOffsetFromTheColourRectAndDefaultsTheRest) {
    // No metadata: format 2 rules, the texture named after the sheet.
    std::string sheet = plist("<key>frames</key><dict><key>a.png</key><dict>"
                              "<key>frame</key><string>{{0,0},{10,6}}</string>"
                              "<key>sourceColorRect</key><string>{{4,1},{10,6}}</string>"
                              "<key>sourceSize</key><string>{20,10}</string>"
                              "</dict><key>b.png</key><dict>"
                              "<key>frame</key><string>{{10,0},{8,8}}</string>"
                              "</dict></dict>");
    std::optional<AtlasData> atlas = parseAtlasPlist("other/Lines_p1-hd.plist", sheet);
    ASSERT_TRUE(atlas);
    // The folder is dropped and the extension replaced, while the rest of the name stays as it is.
    EXPECT_EQ(atlas->textureFile, "Lines_p1-hd.png");
    // Zero means that the sheet gave no size; its frames are still accepted, though they are wider
    // than that.
    EXPECT_EQ(atlas->textureSize.width, 0);
    // Trimmed centre (9, 4) from the top-left; source centre (10, 5): 1 left and 1 up.
    EXPECT_EQ(atlas->frames[0].offset.x, -1);
    // Rects count down from the top but offsets count up, so the height is source centre minus
    // trimmed centre: 5 - 4 = 1.
    EXPECT_EQ(atlas->frames[0].offset.y, 1);
    // Without a source size the frame counts as untrimmed and takes its rect's 8 x 8.
    EXPECT_EQ(atlas->frames[1].sourceSize.width, 8);
    EXPECT_EQ(atlas->frames[1].sourceSize.height, 8);
}

TEST(AtlasPlistTest, RefusesBadSheets) {
    auto frame = [](const std::string& name, const std::string& rect, bool rotated = false) {
        return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
               "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") + "</dict>";
    };
    std::string deep;
    for (int i = 0; i < 40; ++i)
        deep = "<array>" + deep + "</array>";
    // With the 256 x 128 sheet, the outside case ends at 250 + 10 = 260. The rotated one would fit
    // upright, but turned it covers 20 x 200 and passes the bottom edge at 128.
    const std::pair<const char*, std::string> cases[] = {
        {"not XML", "<plist><dict><key>frames</dict>"},
        {"empty file", ""},
        {"another root", "<?xml version=\"1.0\"?><html></html>"},
        {"empty plist", "<plist></plist>"},
        {"root not a dict", "<plist><array/></plist>"},
        {"no frames", plist(metadata(2))},
        {"empty frames", plist("<key>frames</key><dict/>")},
        {"frame not a dict", plist("<key>frames</key><dict><key>a</key><string>x</string></dict>")},
        {"rect not a rect", plist("<key>frames</key><dict>" + frame("a", "{{0,0},{10}}") + "</dict>")},
        {"rect with words", plist("<key>frames</key><dict>" + frame("a", "{{0,0},{ten,10}}") + "</dict>")},
        {"negative size", plist("<key>frames</key><dict>" + frame("a", "{{0,0},{-4,10}}") + "</dict>")},
        {"outside the texture",
         plist("<key>frames</key><dict>" + frame("a", "{{250,0},{10,10}}") + "</dict>" + metadata(2))},
        {"rotated outside the texture",
         plist("<key>frames</key><dict>" + frame("a", "{{0,0},{200,20}}", true) + "</dict>" + metadata(2))},
        {"format 0",
         plist("<key>frames</key><dict>" + frame("a", "{{0,0},{1,1}}") + "</dict>" + metadata(0))},
        {"bad size",
         plist("<key>frames</key><dict>" + frame("a", "{{0,0},{1,1}}") + "</dict>" + metadata(2, "big"))},
        {"repeated key", plist("<key>frames</key><dict>" + frame("a", "{{0,0},{1,1}}") +
                               frame("a", "{{0,0},{1,1}}") + "</dict>")},
        {"key without value", plist("<key>frames</key>")},
        {"unknown element", plist("<key>frames</key><set/>")},
        {"number that is not one", plist("<key>frames</key><integer>12abc</integer>")},
        {"too deep", "<plist>" + deep + "</plist>"},
    };
    slot::test::LogCapture log;
    log.silence("bad.plist: ");
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Emptied for each case, so that the counts below belong to this sheet alone.
        log.clear();
        EXPECT_FALSE(parseAtlasPlist("bad.plist", bytes));
        // One bad sheet gives one line, so a parser that reports the same failure at several
        // levels fails here.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(eng::LogLevel::Error, "bad.plist: "), 1);
    }
}

} // namespace
