// LittleRidingHood's screens: a fairy-tale forest at dusk, rows of pines
// fading into the mist, a great oak at each side and mushrooms at its foot.
#include "tools/assetgen/art/Scenery.h"

#include <cmath>

namespace art {
namespace {

// Ink and forest green repeat the values in the theme's art, where they are private, so a change
// there has to be made here too.
constexpr Rgb kInk = hex(0x2a1010);
constexpr Rgb kForest = hex(0x2f8a42);
constexpr Rgb kBark = hex(0x7a4a24);

// The far row is painted first and the nearer one over it, larger and darker. With h at 500 the
// rows stand at y 360 and 420.
void pines(cairo_t* cr, const Scenery&, double w, double h) {
    for (int row = 0; row < 2; ++row) {
        const double base = h * (0.72 + row * 0.12), size = 90 + row * 40;
        // The step is 0.8 of a tree's width, so neighbours overlap, and the row runs past the
        // right edge so that no gap is left there.
        for (double x = row * 40 - 40; x < w + 60; x += size * 0.8) {
            cairo_move_to(cr, x, base - size * 1.6);
            cairo_line_to(cr, x + size * 0.5, base);
            cairo_line_to(cr, x - size * 0.5, base);
            cairo_close_path(cr);
        }
        // The ground joins the trees' path, so a single fill shades both evenly at 0.7. It reaches
        // below h and relies on the caller's clip.
        cairo_rectangle(cr, 0, base, w, h);
        flat(cr, darken(kForest, 0.55 + row * 0.15), 0.7);
    }
}

// Red berries and green leaves strewn over the cream frame.
void berries(cairo_t* cr, const Scenery&, double w, double h) {
    for (int kind = 0; kind < 2; ++kind) {
        // The count restarts for each colour, so both passes number the dots alike: every third is
        // a leaf, the others berries. Rows start at x 10 and 21 in turn.
        int i = 0;
        for (double y = 10; y < h; y += 22)
            for (double x = std::fmod(y, 44) < 22 ? 10 : 21; x < w; x += 22, ++i)
                if ((i % 3 == 0) == (kind == 1)) {
                    // Without a new sub-path Cairo would join each dot to the last with a straight
                    // line.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, 4, 0, kTau);
                }
        solid(cr, kind == 0 ? hex(0xe8303a) : kForest, {kInk, 1}, 0.4);
    }
}

// The trunk stretches with h while the crown stays near the top.
void oak(cairo_t* cr, double h) {
    cairo_move_to(cr, 20, h + 10);
    cairo_curve_to(cr, 50, h - 200, 30, 300, 60, 150);
    cairo_line_to(cr, 130, 150);
    cairo_curve_to(cr, 110, 300, 130, h - 200, 170, h + 10);
    cairo_close_path(cr);
    // The shading spans the trunk's foot, x 20 to 170, with the light at about x 88.
    cairo_pattern_t* p = cairo_pattern_create_linear(20, 0, 170, 0);
    addStop(p, 0, darken(kBark, 0.4));
    addStop(p, 0.45, lighten(kBark, 0.2));
    addStop(p, 1, darken(kBark, 0.5));
    fillWith(cr, p, {kInk, 4}, 0);
    cairo_pattern_destroy(p);
    fluff(cr, 100, 80, 100, 9, 50, 0.2);
    solid(cr, kForest, {kInk, 4}, 0.25);
    fluff(cr, 120, 60, 50, 7, 28, 0.5);
    solid(cr, lighten(kForest, 0.2), {kInk, 3}, 0.3);
}

void forest(cairo_t* cr, const Scenery& s, double, double h) {
    oak(cr, h);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, 170 + i * 18, h - 80 - (i % 2) * 14, 7, 0, kTau);
        solid(cr, i % 2 ? hex(0xfff3d6) : hex(0xff6a80), {kInk, 2}, 0.4);
    }
    // The mushroom follows the bottom edge but the emblem stays at y 300, so the panel must be
    // clearly taller than 450 to keep them apart.
    motif(cr, s.art, s.art.icons[1], 200, h - 150, 120);
    motif(cr, s.art, s.art.emblem, 210, 300, 80, 0.2);
}

} // namespace

const Scenery& littleRidingHoodScenery() {
    // Named fields must keep the order of their declaration. The line break in the title is where
    // posterTitle splits it.
    static const Scenery s{
        .art = littleRidingHoodArt(),
        .title = "LITTLE RIDING\nHOOD",
        .skyTop = hex(0x2a6a78),
        .skyBottom = hex(0x0c2a1a),
        .light = hex(0xfff3d6),
        .frame = hex(0xe8d4a8),
        .bulb = hex(0xffe6a0),
        .reelEdge = hex(0x24140c),
        .reelMiddle = hex(0x5a3a24),
        .wallpaper = pines,
        .trim = berries,
        .side = forest,
    };
    return s;
}

} // namespace art
