// The Wild: the theme's hero in a framed, lit panel over a WILD banner; the
// tall Wild is the same panel the height of a reel. Frames 1..3 sweep a glint
// across the panel; frame 0, the rest picture, has none.
#include "tools/assetgen/art/Theme.h"

#include <cmath>

namespace art {
namespace {

// A framed panel: ink, a metal frame, and the panel lit from (lx, ly).
void panel(cairo_t* cr, const Palette& p, double x, double y, double w, double h, double r, double lx,
           double ly) {
    roundedRect(cr, x, y, w, h, r);
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    setColor(cr, p.ink);
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* frame = metalRamp(p.metal, y, y + std::min(h, 200.0));
    cairo_pattern_set_extend(frame, CAIRO_EXTEND_REFLECT);
    cairo_set_source(cr, frame);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(frame);
    cairo_pattern_t* fill = cairo_pattern_create_radial(lx, ly, 0, lx, ly, std::max(w, h) * 0.75);
    addStop(fill, 0, lighten(p.light, 0.2));
    addStop(fill, 0.3, p.panel);
    addStop(fill, 1, darken(p.panel, 0.55));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_clip(cr);
    // Light rays from behind the hero; the panel's own fall-off fades them,
    // so they are one flat tint (a gradient here would cost a reel's area).
    const double reach = std::max(w, h);
    for (int i = 0; i < 14; ++i) {
        const double a = 0.1 + kTau * i / 14;
        cairo_move_to(cr, lx, ly);
        cairo_arc(cr, lx, ly, reach, a, a + kTau / 28);
        cairo_close_path(cr);
    }
    flat(cr, p.light, 0.16);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_append_path(cr, shape);
    setColor(cr, p.ink, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(shape);
}

// A diagonal band of light crossing the panel, t in 0..1 from left to right.
void glint(cairo_t* cr, double x, double y, double w, double h, double r, double t) {
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    const double cx = x - h * 0.5 + (w + h) * t;
    cairo_pattern_t* band = cairo_pattern_create_linear(cx - 30, 0, cx + 30, 0);
    addStop(band, 0, {1, 1, 1}, 0);
    addStop(band, 0.5, {1, 1, 1}, 0.45);
    addStop(band, 1, {1, 1, 1}, 0);
    cairo_matrix_t skew;
    cairo_matrix_init(&skew, 1, 0, -0.5, 1, 0.5 * (y + h / 2), 0);
    cairo_transform(cr, &skew);
    cairo_rectangle(cr, cx - 30, y - 10, 60, h + 20);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
}

// Draws `painter` scaled into the square at (x, y) of side `side`.
void placed(cairo_t* cr, const ThemeArt& theme, Painter painter, double x, double y, double side) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, side / kDesign, side / kDesign);
    painter(cr, theme);
    cairo_restore(cr);
}

} // namespace

void drawWild(cairo_t* cr, const ThemeArt& theme, int frame) {
    const Palette& p = theme.palette;
    panel(cr, p, 12, 12, 176, 176, 26, 100, 78);
    placed(cr, theme, theme.hero, 24, 8, 152);
    if (frame > 0)
        glint(cr, 12, 12, 176, 176, 26, frame / double(kWildFrames));
    ribbon(cr, 30, 134, 140, 44, p.banner, {p.ink, 4}, "WILD");
    const double t = frame / double(kWildFrames);
    sparkle(cr, 150 - 100 * t, 38 + 20 * std::sin(t * kTau / 2), 15);
}

void drawBigWild(cairo_t* cr, const ThemeArt& theme, Painter hero, int frame) {
    const Palette& p = theme.palette;
    panel(cr, p, 12, 12, 176, 576, 30, 100, 300);
    placed(cr, theme, theme.emblem, 44, 56, 112);
    placed(cr, theme, hero, 0, 200, 200);
    const double t = frame / double(kBigWildFrames);
    if (frame > 0)
        glint(cr, 12, 12, 176, 576, 30, t);
    ribbon(cr, 30, 414, 140, 58, p.banner, {p.ink, 4}, "WILD");
    for (int i = 0; i < 3; ++i) {
        const double s = std::fmod(t + i / 3.0, 1.0);
        sparkle(cr, 46 + 54 * i, 536 - 40 * s + 16 * (i % 2), 11 + 3 * i, 1 - 0.7 * s);
    }
    sparkle(cr, 152, 50 + 140 * t, 16);
}

} // namespace art
