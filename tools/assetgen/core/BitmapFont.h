// Bakes a bitmap font from a DejaVu face: every glyph painted in a TextStyle
// (gradient, outlines, shadow, glow), shelf-packed onto one page, and described
// in the BMFont text format (info, common, page, chars, kernings). The page PNG
// sits beside the .fnt and its `page file` is named relative to the .fnt.
#pragma once

#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/TextStyle.h"

#include <string>

namespace ag {

class AssetWriter;

struct BitmapFontRecipe {
    std::string path; // of the .fnt below the asset root: "hd/base/other/font-white.fnt"
    TextStyle style;
    std::string chars = printableAscii(); // the characters to bake, ASCII
    double letterSpacing = 0;             // extra advance after every glyph, pixels

    static std::string printableAscii();
    static std::string digitsAndSigns(); // amounts: "0"-"9", ",.:+-x/%$KMB" and space
};

struct BakedFont {
    std::string fnt;
    Canvas page;
};

BakedFont bakeBitmapFont(const BitmapFontRecipe& recipe);

// Bakes and writes the .fnt and its page.
void writeBitmapFont(AssetWriter& out, const BitmapFontRecipe& recipe);

} // namespace ag
