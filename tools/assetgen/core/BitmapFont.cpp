/*
 * Bakes a font in stages: measure each character, pack the cells, paint them onto the page, then
 * write the BMFont text from the measurements and packed positions. The glyph list, the size list
 * and the packed positions are matched by index, so glyphs must not be reordered or dropped
 * between the stages. Baking stays in memory; writeBitmapFont hands the finished text and page to
 * the AssetWriter.
 */
#include "tools/assetgen/core/BitmapFont.h"

#include "tools/assetgen/core/AssetWriter.h"
#include "tools/assetgen/core/ShelfPacker.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace ag {

namespace {

struct Glyph {
    char c;
    unsigned long index;  // in the face
    int width, height;    // of the painted picture, 0 for blanks
    int xoffset, yoffset; // picture's top-left from the pen position on the line top
    int xadvance;
    double originX, originY; // pen position inside the picture
};

struct Kerning {
    char first, second;
    int amount;
};

// Holds up to 255 characters; snprintf cuts off the rest. Arguments pass through C varargs, so
// strings must come in as c_str().
std::string line(const char* format, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// Asks the face about each ordered pair, including a glyph with itself, because "AV" and "VA" can
// differ. The cost is quadratic: the 95 printable characters need 9025 lookups. Pairs that round
// to 0 are left out.
std::vector<Kerning> kerningsOf(const TextStyle& style, const std::vector<Glyph>& glyphs) {
    std::vector<Kerning> out;
    for (const Glyph& a : glyphs) {
        for (const Glyph& b : glyphs) {
            const int amount =
                static_cast<int>(std::lround(Typeface::kerning(style.face, a.c, b.c, style.size)));
            if (amount != 0)
                out.push_back({a.c, b.c, amount});
        }
    }
    return out;
}

} // namespace

std::string BitmapFontRecipe::printableAscii() {
    // '~' is 126, so even a signed char can step past it and end the loop.
    std::string s;
    for (char c = ' '; c <= '~'; ++c)
        s += c;
    return s;
}

std::string BitmapFontRecipe::digitsAndSigns() {
    return " 0123456789,.:+-x/%$KMB";
}

BakedFont bakeBitmapFont(const BitmapFontRecipe& recipe) {
    const TextStyle& style = recipe.style;
    Canvas scratch(1, 1);
    Typeface::select(scratch.cr(), style.face, style.size);
    // The context owns this font, so scratch must live as long as font is used and font must not
    // be destroyed here.
    cairo_scaled_font_t* font = cairo_get_scaled_font(scratch.cr());
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(font, &fe);

    // pad enlarges only the painted cells. The line metrics grow by rim, which counts just the two
    // outlines.
    const double pad = style.reach();
    const int rim = static_cast<int>(std::ceil(style.outline + style.outerOutline));
    // With ascent 29.7, descent 7.2 and outlines of 1.5 and 1, rim is 3, base is 30 + 3 = 33 and
    // lineHeight is 33 + 8 + 3 = 44.
    const int base = static_cast<int>(std::ceil(fe.ascent)) + rim;
    const int lineHeight = base + static_cast<int>(std::ceil(fe.descent)) + rim;

    std::vector<Glyph> glyphs;
    std::string seen;
    for (char c : recipe.chars) {
        // A repeated character is baked once, at its first place in the recipe, so char ids stay
        // unique.
        if (seen.find(c) != std::string::npos)
            continue;
        seen += c;
        if (c < ' ' || c > '~')
            throw std::logic_error(recipe.path + ": only printable ASCII can be baked");
        const char text[2] = {c, 0};
        // Starting from null makes cairo allocate the array, hence the cairo_glyph_free once the
        // extents are read.
        cairo_glyph_t* g = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text, 1, &g, &count, nullptr, nullptr, nullptr) !=
                CAIRO_STATUS_SUCCESS ||
            count != 1)
            throw std::runtime_error(recipe.path + ": the face has no glyph for '" + text + "'");
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font, g, 1, &e);
        Glyph glyph{};
        glyph.c = c;
        cairo_glyph_free(g);
        // Outlines may touch: a full rim of extra room looks loosely spaced.
        glyph.xadvance = static_cast<int>(std::lround(e.x_advance + 0.3 * rim + recipe.letterSpacing));
        if (e.width > 0 && c != ' ') {
            // Rounding outwards keeps the whole padded shape and puts the pen on a whole pixel.
            // With bearing 1.4, width 10.2 and pad 3, left is floor(-1.6) = -2, the right edge is
            // ceil(14.6) = 15, so width is 17 and originX is 2.
            const double left = std::floor(e.x_bearing - pad), top = std::floor(e.y_bearing - pad);
            glyph.width = static_cast<int>(std::ceil(e.x_bearing + e.width + pad) - left);
            glyph.height = static_cast<int>(std::ceil(e.y_bearing + e.height + pad) - top);
            glyph.xoffset = static_cast<int>(left);
            glyph.yoffset = base + static_cast<int>(top);
            glyph.originX = -left;
            glyph.originY = -top;
        }
        glyphs.push_back(glyph);
    }

    std::vector<RectSize> sizes;
    // Blanks get a 1x1 slot so that positions[i] still belongs to glyphs[i].
    for (const Glyph& g : glyphs)
        sizes.push_back({std::max(g.width, 1), std::max(g.height, 1)});
    const PackedPage packed = packShelves(sizes, 2);
    BakedFont baked{{}, Canvas(packed.width, packed.height)};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.width == 0)
            continue;
        // A canvas of its own clips each glyph to its measured cell, so nothing spills onto a
        // neighbour on the page.
        Canvas cell(g.width, g.height);
        paintText(cell.cr(), style, g.originX, g.originY, std::string(1, g.c));
        cairo_t* cr = baked.page.cr();
        cairo_set_source_surface(cr, cell.surface(), packed.positions[i].x, packed.positions[i].y);
        cairo_paint(cr);
    }

    // writeBitmapFont builds the PNG path from the same stem; change both together or the text
    // will name a page that is not there. For "hd/font-white.fnt" this is "font-white.png".
    const std::string pageFile = std::filesystem::path(recipe.path).stem().string() + ".png";
    std::string& fnt = baked.fnt;
    fnt += line("info face=\"%s\" size=%d bold=%d italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
                "padding=0,0,0,0 spacing=2,2 outline=%d\n",
                std::string(Typeface::familyName(style.face)).c_str(),
                static_cast<int>(std::lround(style.size)), Typeface::isBold(style.face) ? 1 : 0, rim);
    fnt += line("common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0 alphaChnl=0 redChnl=0 "
                "greenChnl=0 blueChnl=0\n",
                lineHeight, base, packed.width, packed.height);
    fnt += line("page id=0 file=\"%s\"\n", pageFile.c_str());
    fnt += line("chars count=%zu\n", glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        // Blanks are listed with an empty rectangle at 0,0 instead of their placeholder slot; only
        // their xadvance matters.
        const int x = g.width ? packed.positions[i].x : 0, y = g.width ? packed.positions[i].y : 0;
        fnt +=
            line("char id=%-4d x=%-5d y=%-5d width=%-5d height=%-5d xoffset=%-5d yoffset=%-5d xadvance=%-5d "
                 "page=0  chnl=15\n",
                 static_cast<int>(g.c), x, y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance);
    }
    const std::vector<Kerning> kernings = kerningsOf(style, glyphs);
    fnt += line("kernings count=%zu\n", kernings.size());
    for (const Kerning& k : kernings)
        fnt += line("kerning first=%-3d second=%-3d amount=%d\n", static_cast<int>(k.first),
                    static_cast<int>(k.second), k.amount);
    return baked;
}

void writeBitmapFont(AssetWriter& out, const BitmapFontRecipe& recipe) {
    BakedFont baked = bakeBitmapFont(recipe);
    const std::filesystem::path fnt(recipe.path);
    out.write(recipe.path, baked.fnt);
    // generic_string() gives '/' separators on any platform, the form AssetWriter expects.
    out.writePng((fnt.parent_path() / (fnt.stem().string() + ".png")).generic_string(), baked.page.surface());
}

} // namespace ag
