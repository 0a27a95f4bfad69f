/*
 * Bakes small fonts in memory and checks them by reading the result back, both the .fnt text and
 * the pixels of the page. The fixture points the typeface code at the font folder before each
 * test, which has to happen before a bake. Tests start from outlinedRecipe, change it where they
 * need to, and pass the baked text through parseFnt, so the checks work on parsed numbers rather
 * than on the text's layout.
 */
#include "tools/assetgen/core/BitmapFont.h"

#include "tests/assetgen/AssetFiles.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace assetgen_test;

namespace {

class BitmapFontTest : public ::testing::Test {
protected:
    void SetUp() override { ag::Typeface::init(SLOT_FONT_DIR); }

    static ag::BitmapFontRecipe outlinedRecipe() {
        ag::BitmapFontRecipe recipe;
        recipe.path = "hd/base/other/test-font.fnt";
        recipe.style.size = 40;
        recipe.style.outline = 3;
        recipe.style.shadowBlur = 2;
        recipe.style.shadowDy = 2;
        // Sixteen characters: a space, ten digits, four letters and a comma. The space gives a
        // glyph without ink, and A with V gives a pair to kern.
        recipe.chars = " 0123456789AVTo,";
        return recipe;
    }
};

// How many pixels of the glyph's box on the page are not transparent.
int inkIn(ag::Canvas& page, const FntChar& c) {
    // Rows are stride() bytes apart, so the row offset is added to the byte pointer before the
    // cast to 32-bit pixels. The top byte of a pixel is its alpha.
    const unsigned char* data = page.data();
    int ink = 0;
    for (int y = c.y; y < c.y + c.height; ++y)
        for (int x = c.x; x < c.x + c.width; ++x)
            ink += (reinterpret_cast<const std::uint32_t*>(data + y * page.stride())[x] >> 24) > 0;
    return ink;
}

} // namespace

TEST_F(BitmapFontTest, DescribesEveryGlyphOnItsPage) {
    ag::BakedFont baked = ag::bakeBitmapFont(outlinedRecipe());
    const Fnt fnt = parseFnt(baked.fnt);
    EXPECT_EQ(fnt.page, "test-font.png");
    EXPECT_EQ(fnt.scaleW, baked.page.width());
    EXPECT_EQ(fnt.scaleH, baked.page.height());
    EXPECT_GT(fnt.lineHeight, 40);
    EXPECT_GT(fnt.base, 30);
    EXPECT_LT(fnt.base, fnt.lineHeight);
    ASSERT_EQ(fnt.chars.size(), 16u);

    for (const auto& [id, c] : fnt.chars) {
        SCOPED_TRACE(static_cast<char>(id));
        EXPECT_GT(c.xadvance, 0);
        // A space only moves the pen, so it has an advance but no box to place or to search for
        // ink.
        if (id == ' ') {
            EXPECT_EQ(c.width, 0);
            continue;
        }
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(c.x + c.width, fnt.scaleW);
        EXPECT_LE(c.y + c.height, fnt.scaleH);
        // More than a tenth of the box must be inked: a 20 by 30 box needs over 60 pixels. This
        // catches a box that points at a blank part of the page.
        EXPECT_GT(inkIn(baked.page, c), c.width * c.height / 10);
    }
    // Digits share the baseline: their boxes start at the same line offset.
    EXPECT_EQ(fnt.chars.at('0').yoffset, fnt.chars.at('8').yoffset);
    // A comma hangs below the digits.
    EXPECT_GT(fnt.chars.at(',').yoffset + fnt.chars.at(',').height,
              fnt.chars.at('0').yoffset + fnt.chars.at('0').height);
}

TEST_F(BitmapFontTest, KernsPairsTheFaceKerns) {
    const Fnt fnt = parseFnt(ag::bakeBitmapFont(outlinedRecipe()).fnt);
    ASSERT_FALSE(fnt.kernings.empty());
    bool av = false;
    for (const auto& [pair, amount] : fnt.kernings) {
        EXPECT_TRUE(fnt.chars.count(pair.first) && fnt.chars.count(pair.second));
        EXPECT_NE(amount, 0);
        // The flag gathers over the whole list, and a negative amount is what pulls the V towards
        // the A.
        av |= pair == std::pair{int('A'), int('V')} && amount < 0;
    }
    EXPECT_TRUE(av) << "'A' then 'V' should tuck together";
}

TEST_F(BitmapFontTest, BakesEachCharacterOnce) {
    ag::BitmapFontRecipe recipe = outlinedRecipe();
    recipe.chars = "0011xx";
    EXPECT_EQ(parseFnt(ag::bakeBitmapFont(recipe).fnt).chars.size(), 3u);
}
