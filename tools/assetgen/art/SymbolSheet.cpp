// symbol-sheet <theme|all> <out-dir>: one contact sheet per theme, every
// symbol's rest frame on a dark backdrop with its name, for reviewing the art
// at a glance. Writes <out-dir>/symbols_<theme>.png.
#include "tools/assetgen/art/SymbolArt.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const kThemes[] = {"GoldenDragon_v2", "LightCherry", "Richbaby",        "Circus", "Meow",
                               "Pharaoh",         "Tarzan",      "LittleRidingHood"};

constexpr int kColumns = 5;
constexpr double kPitchX = 220, kPitchY = 250, kTitle = 64, kMargin = 20;

// Separates the reel-tall symbols, 600 high, from those that fit one grid cell.
bool isTall(const art::SymbolBox& b) {
    return b.height > 300;
}

void label(cairo_t* cr, const std::string& text, double cx, double y, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Shrinks text wider than 208 so that neighbouring labels don't touch: a name 260 wide at size
    // 18 is set at 14.4. The sheet's title obeys the same limit.
    if (e.x_advance > kPitchX - 12) {
        cairo_set_font_size(cr, size * (kPitchX - 12) / e.x_advance);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    cairo_move_to(cr, cx - e.x_advance / 2, y);
    cairo_set_source_rgb(cr, 0.85, 0.82, 0.95);
    cairo_show_text(cr, text.c_str());
}

// The backing of a reel cell, so shadows and glows read as they will in game.
void cellBacking(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    // The gradient's ends follow the cell's top and bottom, so cells of different heights show the
    // full fade.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.16, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.09, 0.19);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

bool writeSheet(const std::string& theme, const std::filesystem::path& dir) {
    std::vector<std::string> square, tall;
    for (const std::string& name : art::symbolNames(theme))
        (isTall(art::symbolBox(theme, name)) ? tall : square).push_back(name);
    // Rounds up to whole rows, so 12 square symbols take (12 + 4) / 5 = 3. A tall symbol needs
    // three rows, 750 units, to hold its 600 and the label below.
    const int rows = std::max<int>((square.size() + kColumns - 1) / kColumns, tall.empty() ? 1 : 3);
    // Each tall symbol adds a column of its own after the five grid columns; with one of them the
    // sheet is 40 + 220 * 6 = 1360 wide.
    const int width = static_cast<int>(2 * kMargin + kPitchX * (kColumns + tall.size()));
    const int height = static_cast<int>(kTitle + kMargin + kPitchY * rows);

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.07, 0.05, 0.1);
    cairo_paint(cr);
    label(cr, theme, width / 2.0, 44, 30);

    auto place = [&](const std::string& name, double x, double y) {
        const art::SymbolBox box = art::symbolBox(theme, name);
        // Each symbol on a backing the size of its reel cell, as in game.
        const double cx = x + kPitchX / 2, cellH = isTall(box) ? box.height : box.height + 10;
        // Shorter cells are centred in a 200-high slot, so labels in a row line up. A 142-high
        // symbol gets a 152-high cell starting 24 down, with the symbol itself at 29.
        const double cellY = y + (isTall(box) ? 0 : (200 - cellH) / 2),
                     top = cellY + (cellH - box.height) / 2;
        cellBacking(cr, cx - 100, cellY, 200, cellH);
        cairo_save(cr);
        cairo_translate(cr, cx - box.width / 2, top);
        art::drawSymbol(cr, theme, name, 0);
        cairo_restore(cr);
        label(cr, name, cx, y + (isTall(box) ? box.height : 200) + 26, 18);
    };
    for (size_t i = 0; i < square.size(); ++i)
        place(square[i], kMargin + kPitchX * (i % kColumns), kTitle + kPitchY * (i / kColumns));
    // Tall symbols start at the top row, to the right of the grid.
    for (size_t i = 0; i < tall.size(); ++i)
        place(tall[i], kMargin + kPitchX * (kColumns + i), kTitle);

    cairo_destroy(cr);
    const std::filesystem::path file = dir / ("symbols_" + theme + ".png");
    // The status is taken before the surface is released, since the write needs it alive.
    const bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!ok)
        std::fprintf(stderr, "symbol-sheet: cannot write %s\n", file.c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: symbol-sheet <theme|all> <out-dir>\n");
        return 2;
    }
    const std::string which = argv[1];
    std::vector<std::string> themes;
    // Matches are gathered in table order; a name that matches nothing leaves the list empty and
    // is rejected before any folder is created.
    for (const char* t : kThemes)
        if (which == "all" || which == t)
            themes.emplace_back(t);
    if (themes.empty()) {
        std::fprintf(stderr, "symbol-sheet: unknown theme '%s'\n", argv[1]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[2], ec);
    if (ec) {
        std::fprintf(stderr, "symbol-sheet: cannot create %s: %s\n", argv[2], ec.message().c_str());
        return 1;
    }
    bool ok = true;
    // Writing comes before `&& ok`, so the remaining themes are still drawn after one fails.
    for (const std::string& t : themes)
        ok = writeSheet(t, argv[2]) && ok;
    return ok ? 0 : 1;
}
