/*
 * Feeds font descriptions held in memory to parseBitmapFont and checks both outcomes: a filled
 * BitmapFontData, or no value and one logged error. Two tests read good input back, one full and
 * one pared down to what a font needs. The last runs a table of bad inputs, mainly built from
 * small valid pieces with one thing wrong or left out.
 */
#include "engine/formats/BitmapFontFile.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using eng::BitmapFontData;
using eng::parseBitmapFont;

namespace {

// The sample mixes CRLF and LF line ends, runs of spaces between fields, quoted values with spaces
// inside, and a last char line without chnl. Its glyphs are spread over both pages, so a lost page
// index would show.
const char* kFont = "info face=\"DejaVu Sans Bold\" size=32 bold=1 italic=0 charset=\"\" unicode=1 "
                    "stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\r\n"
                    "common lineHeight=38 base=30 scaleW=128 scaleH=64 pages=2 packed=0\r\n"
                    "page id=0 file=\"level font_0.png\"\n"
                    "page id=1 file=\"level font_1.png\"\n"
                    "chars count=3\n"
                    "char id=48   x=0     y=0     width=20    height=28    xoffset=1     yoffset=4     "
                    "xadvance=22    page=0  chnl=15\n"
                    "char id=65 x=20 y=0 width=24 height=28 xoffset=-1 yoffset=4 xadvance=23 page=1 chnl=15\n"
                    "char id=8364 x=44 y=0 width=22 height=28 xoffset=0 yoffset=4 xadvance=22 page=0\n"
                    "kernings count=1\n"
                    "kerning first=65 second=48 amount=-3\n";

TEST(BitmapFontFileTest, ReadsMetricsPagesGlyphsAndKernings) {
    std::optional<BitmapFontData> font = parseBitmapFont("level_font2.fnt", kFont);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face, "DejaVu Sans Bold");
    EXPECT_EQ(font->size, 32);
    EXPECT_EQ(font->lineHeight, 38);
    EXPECT_EQ(font->base, 30);
    EXPECT_EQ(font->scaleW, 128);
    ASSERT_EQ(font->pages.size(), 2u);
    EXPECT_EQ(font->pages[1], "level font_1.png");

    const eng::BitmapGlyph* a = font->glyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 20);
    EXPECT_EQ(a->width, 24);
    EXPECT_EQ(a->xOffset, -1);
    EXPECT_EQ(a->yOffset, 4);
    EXPECT_EQ(a->xAdvance, 23);
    EXPECT_EQ(a->page, 1);
    // Char ids are decimal code points: 8364 is 0x20AC. A character the font does not list gives a
    // null pointer.
    EXPECT_NE(font->glyph(U'\u20ac'), nullptr);
    EXPECT_EQ(font->glyph(U'B'), nullptr);

    // The order of the pair matters: 65 then 48 is listed with -3, the reverse is not listed and
    // gives 0.
    EXPECT_EQ(font->kerning(U'A', U'0'), -3);
    EXPECT_EQ(font->kerning(U'0', U'A'), 0);
}

TEST(BitmapFontFileTest, KerningsAndInfoAreOptional) {
    std::optional<BitmapFontData> font = parseBitmapFont(
        "plain.fnt", "common lineHeight=10 base=8\npage id=0 file=a.png\nchar id=32 xadvance=4\n");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->kernings.empty());
    EXPECT_EQ(font->glyph(U' ')->xAdvance, 4);
}

TEST(BitmapFontFileTest, RefusesBadFonts) {
    const std::string common = "common lineHeight=10 base=8 scaleW=64 scaleH=64\n";
    const std::string page = "page id=0 file=\"a.png\"\n";
    const std::string glyph = "char id=65 x=0 y=0 width=8 height=8 xadvance=8\n";
    // The binary case passes its length, 7, because its zero bytes would otherwise end the string
    // early. The char outside the page reaches 60 + 8 = 68 on a page 64 wide, and 1114112 is
    // 0x110000, one past the last Unicode code point.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"binary", std::string("BMF\x03\x01\x00\x00", 7)},
        {"XML", "<?xml version=\"1.0\"?><font/>"},
        {"no common", page + glyph},
        {"no page", common + glyph},
        {"no chars", common + page},
        {"zero line height", "common lineHeight=0\n" + page + glyph},
        {"page ids with a gap", common + "page id=1 file=b.png\n" + glyph},
        {"page without file", common + "page id=0\n" + glyph},
        {"char on a missing page", common + page + "char id=65 page=3\n"},
        {"char without id", common + page + "char x=1\n"},
        {"char outside the page", common + page + "char id=65 x=60 width=8\n"},
        {"negative width", common + page + "char id=65 width=-2\n"},
        {"number with junk", common + page + "char id=65 x=1px\n"},
        {"number too big", common + page + "char id=65 x=99999999999999999999\n"},
        {"id beyond unicode", common + page + "char id=1114112\n"},
        {"char twice", common + page + glyph + glyph},
        {"kerning without second", common + page + glyph + "kerning first=65 amount=1\n"},
    };
    slot::test::LogCapture log;
    log.silence("bad.fnt: ");
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Cleared for each case so the counts below are its own: a refusal must neither pass
        // silently nor report twice.
        log.clear();
        EXPECT_FALSE(parseBitmapFont("bad.fnt", bytes));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(eng::LogLevel::Error, "bad.fnt: "), 1);
    }
}

} // namespace
