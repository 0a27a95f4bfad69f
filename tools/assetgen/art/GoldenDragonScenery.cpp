// GoldenDragon_v2's screens: a red lacquered palace hall behind a gold
// window lattice, with lanterns hanging by a pillar and lucky clouds below.
#include "tools/assetgen/art/Scenery.h"

namespace art {
namespace {

constexpr Rgb kInk = hex(0x3a0606);
constexpr Rgb kGold = hex(0xffc21a);
constexpr Rgb kLacquer = hex(0xc0161a);

// A gold fret lattice: squares with a key turn inside each.
void lattice(cairo_t* cr, const Scenery&, double w, double h) {
    constexpr double kCell = 64;
    for (double y = 0; y < h; y += kCell)
        for (double x = 0; x < w; x += kCell) {
            // A 56 unit square in a 64 unit cell leaves a gap of 8 between neighbours. The loops
            // go on until x and y pass w and h, so the last cells can overhang: w = 100 starts a
            // cell at 64 that ends at 124.
            cairo_rectangle(cr, x + 4, y + 4, kCell - 8, kCell - 8);
            cairo_move_to(cr, x + 16, y + 48);
            cairo_line_to(cr, x + 16, y + 16);
            cairo_line_to(cr, x + 48, y + 16);
            cairo_line_to(cr, x + 48, y + 40);
            cairo_line_to(cr, x + 28, y + 40);
            cairo_line_to(cr, x + 28, y + 28);
        }
    line(cr, kGold, 3, 0.12);
}

// A finer gold fret for the reel frame's lacquer.
void fret(cairo_t* cr, const Scenery&, double w, double h) {
    constexpr double kCell = 24;
    for (double y = 0; y < h; y += kCell)
        for (double x = 0; x < w; x += kCell) {
            cairo_move_to(cr, x + 6, y + 18);
            cairo_line_to(cr, x + 6, y + 6);
            cairo_line_to(cr, x + 18, y + 6);
            cairo_line_to(cr, x + 18, y + 15);
            cairo_line_to(cr, x + 11, y + 15);
        }
    line(cr, kGold, 2, 0.4);
}

// A swirl of auspicious cloud: three curls on a flat base.
void cloud(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // From here on the coordinates are the cloud's own; with s = 0.8 the base's left end at -60
    // lands 48 left of x.
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -60, 20);
    cairo_curve_to(cr, -76, 20, -78, -6, -58, -8);
    cairo_curve_to(cr, -56, -34, -22, -38, -14, -18);
    cairo_curve_to(cr, -8, -44, 34, -44, 36, -14);
    cairo_curve_to(cr, 58, -20, 74, 4, 60, 20);
    cairo_close_path(cr);
    cairo_pattern_t* gold = metalRamp(Metal::Gold, -40, 20);
    fillWith(cr, gold, {kInk, 3.5}, 0.3);
    cairo_pattern_destroy(gold);
    for (double cx : {-40.0, 10.0}) {
        // Runs from 0.4 to 1.15 of a turn, three quarters of a circle. With y pointing down, the
        // open quarter is at the bottom.
        cairo_arc(cr, cx, 0, 9, kTau * 0.4, kTau * 1.15);
        line(cr, hex(0xb56f06), 3);
    }
    cairo_restore(cr);
}

void pillar(cairo_t* cr, double x, double w, double h) {
    // Starts 10 above the box and ends 10 below it, which keeps the outline's top and bottom edges
    // out of view.
    cairo_rectangle(cr, x, -10, w, h + 20);
    // The ramp runs across the pillar, not down it: dark at both sides and lightest at 0.35, so
    // the flat rectangle reads as a round column.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    addStop(p, 0, darken(kLacquer, 0.5));
    addStop(p, 0.35, lighten(kLacquer, 0.25));
    addStop(p, 0.6, kLacquer);
    addStop(p, 1, darken(kLacquer, 0.6));
    fillWith(cr, p, {kInk, 3}, 0);
    cairo_pattern_destroy(p);
    // Two gold bands near the top and two near the foot. The pairs stay apart while h - 130 is
    // more than 112, that is for h above 242.
    for (double y : {60.0, 96.0, h - 130, h - 94}) {
        cairo_rectangle(cr, x - 6, y, w + 12, 16);
        metal(cr, Metal::Gold, {kInk, 3}, 0.3);
    }
}

// Painted back to front: pillar, lanterns, clouds. The lantern at x = 70 hangs in front of the
// pillar, which covers 26 to 88.
void hall(cairo_t* cr, const Scenery& s, double, double h) {
    pillar(cr, 26, 62, h);
    struct Lantern {
        double x, y, size;
    };
    for (const Lantern& l : {Lantern{196, 200, 124}, Lantern{70, 330, 96}}) {
        cairo_move_to(cr, l.x, -10);
        // The first cord ends at 200 - 124 * 0.45 = 144.2. It is drawn before the motif so that
        // the motif lies over its lower end.
        cairo_line_to(cr, l.x, l.y - l.size * 0.45);
        line(cr, kInk, 4);
        // The picture is whichever icon comes first in the art, so reordering that list changes
        // what hangs here.
        motif(cr, s.art, s.art.icons[0], l.x, l.y, l.size);
    }
    cloud(cr, 170, 470, 1.0);
    cloud(cr, 70, 520, 0.8);
}

} // namespace

const Scenery& goldenDragonScenery() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The named fields must stay in the order the struct declares them.
    static const Scenery s{
        .art = goldenDragonArt(),
        .title = "GOLDEN\nDRAGON",
        .skyTop = hex(0x8a0c10),
        .skyBottom = hex(0x3a0204),
        .light = hex(0xffb43a),
        .frame = hex(0xb8121a),
        .bulb = hex(0xffd84a),
        .reelEdge = hex(0x3a0a0c),
        .reelMiddle = hex(0x7a1a1c),
        .wallpaper = lattice,
        .trim = fret,
        .side = hall,
    };
    return s;
}

} // namespace art
