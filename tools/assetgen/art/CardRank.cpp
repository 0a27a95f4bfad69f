// The card ranks 10, J, Q, K and A: one style for every theme, a bold serif
// letter in one of the theme's colours, cut like a gem (set in a polished edge
// of the theme's signature colour, a lighter facet toward the upper left)
// under a thick ink outline.
#include "tools/assetgen/art/Theme.h"

namespace art {
namespace {

constexpr const char* kRankText[5] = {"10", "J", "Q", "K", "A"};
constexpr double kRim = 5; // the polished edge between the ink and the fill

} // namespace

void drawCardRank(cairo_t* cr, const ThemeArt& theme, int rank) {
    const Palette& p = theme.palette;
    const Rgb c = p.ranks[rank];
    textPath(cr, kRankText[rank], Face::Serif, 158, 100, 100, 176);
    cairo_path_t* letter = cairo_copy_path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);

    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, p.ink);
    cairo_set_line_width(cr, 2 * (kRim + 5));
    cairo_stroke_preserve(cr);
    cairo_pattern_t* edge = sheenRamp(p.edge, y0 - kRim, y1 + kRim);
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, 2 * kRim);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(edge);

    cairo_pattern_t* body = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(body, 0, lighten(c, 0.55));
    addStop(body, 0.45, c);
    addStop(body, 1, darken(c, 0.45));
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);

    // Facets: the upper-left half catches the light, a thin dark seam inside
    // the edge gives the cut its depth.
    cairo_clip(cr);
    const double w = x1 - x0, h = y1 - y0;
    cairo_move_to(cr, x0 - 10, y0 - 10);
    cairo_line_to(cr, x1 + 10, y0 - 10);
    cairo_line_to(cr, x0 + w * 0.2, y0 + h * 0.62);
    cairo_line_to(cr, x0 - 10, y0 + h * 0.7);
    cairo_close_path(cr);
    flat(cr, {1, 1, 1}, 0.22);
    cairo_append_path(cr, letter);
    setColor(cr, darken(c, 0.6), 0.55);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipse(cr, x0 + w * 0.45, y0 + h * 0.14, w * 0.5, h * 0.16);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, y0, 0, y0 + h * 0.3);
    addStop(shine, 0, {1, 1, 1}, 0.7);
    addStop(shine, 1, {1, 1, 1}, 0.05);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
    cairo_path_destroy(letter);

    sparkle(cr, x1 - w * 0.12, y0 + h * 0.1, 16, 0.95);
}

} // namespace art
