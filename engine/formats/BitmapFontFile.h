#pragma once
// BitmapFontFile: a bitmap font in the BMFont text format (".fnt"): one tag per line followed by
// key=value pairs, values quoted when they hold spaces.
//
//   info     face, size                        (optional)
//   common   lineHeight (required, > 0), base, scaleW, scaleH
//   page     id, file                          (at least one; ids 0, 1, 2 ... without gaps)
//   char     id (required), x, y, width, height, xoffset, yoffset, xadvance, page
//   kerning  first, second, amount             (optional)
// Other tags and keys are skipped. When common gives scaleW and scaleH, every glyph must lie inside the
// page. The binary and XML variants of the format are refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0; // in the page image, pixels from its top-left corner
    int xOffset = 0, yOffset = 0;            // from the pen (left edge, top of the line) to the glyph
    int xAdvance = 0;                        // pen movement after the glyph
    int page = 0;
};

struct BitmapFontData {
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0; // from the top of the line to the baseline
    int scaleW = 0, scaleH = 0;
    std::vector<std::string> pages; // image file per page id, relative to the font's folder
    std::unordered_map<char32_t, BitmapGlyph> glyphs;
    std::unordered_map<std::uint64_t, int> kernings; // see kerningKey

    static std::uint64_t kerningKey(char32_t first, char32_t second) {
        return (static_cast<std::uint64_t>(first) << 32) | second;
    }
    const BitmapGlyph* glyph(char32_t code) const;
    int kerning(char32_t first, char32_t second) const;
};

// On bad input logs one line naming `fileName` and the fault and returns nothing.
std::optional<BitmapFontData> parseBitmapFont(std::string_view fileName, std::string_view bytes);

} // namespace eng
