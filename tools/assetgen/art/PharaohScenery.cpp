// Pharaoh's screens: a lapis night over the desert, stars above and the
// pyramids on the sand, with a carved sandstone column at each side.
#include "tools/assetgen/art/Scenery.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x0f1838);
constexpr Rgb kSand = hex(0xf0d49a);
constexpr Rgb kStone = hex(0xe0b878);

void desert(cairo_t* cr, const Scenery&, double w, double h) {
    // Multiples of fixed steps wrapped into the area scatter the stars, and every run gives the
    // same sky. With w = 1000 and h = 800, star 10 lands at x = 733, y = 217 with radius 2. Both w
    // and h must be above zero, since fmod by zero gives no number.
    for (int i = 0; i < 70; ++i) {
        const double x = std::fmod(i * 173.3, w), y = std::fmod(i * 61.7, h * 0.5);
        cairo_arc(cr, x, y, 1 + i % 3, 0, kTau);
        flat(cr, {1, 1, 1}, 0.55);
    }
    // Dunes along the foot.
    cairo_move_to(cr, 0, h * 0.8);
    cairo_curve_to(cr, w * 0.3, h * 0.72, w * 0.6, h * 0.86, w, h * 0.76);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    flat(cr, darken(kSand, 0.35));
}

// Gold chevrons, row on row, like a collar of beads.
void chevrons(cairo_t* cr, const Scenery&, double w, double h) {
    // Points alternate 6 above and 6 below the row, a full zigzag every 32: the first row goes (0,
    // 8), (8, 2), (24, 14), (40, 2). All rows bend in step and so stay 16 apart. They are stroked
    // together at the end.
    for (double y = 8; y < h; y += 16) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x < w; x += 16)
            cairo_line_to(cr, x + 8, y + (std::fmod(x, 32) < 16 ? -6 : 6));
    }
    line(cr, hex(0xffd24a), 2.5, 0.55);
}

void pyramid(cairo_t* cr, double cx, double base, double half) {
    cairo_move_to(cr, cx, base - half * 0.9);
    cairo_line_to(cr, cx + half, base);
    cairo_line_to(cr, cx - half, base);
    cairo_close_path(cr);
    solid(cr, kSand, {kInk, 3}, 0);
    // The shaded face reuses the apex and right corner; its ridge meets the ground at 0.2 of half,
    // so it takes the right 40 percent of the base.
    cairo_move_to(cr, cx, base - half * 0.9);
    cairo_line_to(cr, cx + half, base);
    cairo_line_to(cr, cx + half * 0.2, base);
    cairo_close_path(cr);
    flat(cr, darken(kSand, 0.3));
}

// A column with a lotus capital and bands of carved signs.
void column(cairo_t* cr, double x, double w, double h) {
    // The shaft starts at y = 60 and is h tall, so when h is the picture's height its foot runs
    // off the bottom and no lower outline shows.
    cairo_rectangle(cr, x, 60, w, h);
    // Only x varies between the two ends, so the shading runs across the shaft, and the light stop
    // at 0.4 makes it look round.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    addStop(p, 0, darken(kStone, 0.4));
    addStop(p, 0.4, lighten(kStone, 0.2));
    addStop(p, 1, darken(kStone, 0.5));
    fillWith(cr, p, {kInk, 3}, 0);
    cairo_pattern_destroy(p);
    // The upper edge dips to y = 67.5 in the middle, barely above the lower edge at 70, so the
    // capital flares into two petals reaching 18 past the shaft.
    cairo_move_to(cr, x - 18, 30);
    cairo_curve_to(cr, x + w * 0.3, 80, x + w * 0.7, 80, x + w + 18, 30);
    cairo_line_to(cr, x + w, 70);
    cairo_line_to(cr, x, 70);
    cairo_close_path(cr);
    solid(cr, hex(0x19b6c4), {kInk, 3}, 0.3);
    for (double y = 110; y < h - 40; y += 90) {
        cairo_rectangle(cr, x + 4, y, w - 8, 8);
        flat(cr, hex(0x2550c8));
        // Carved signs: an eye, a wave, a reed.
        ellipse(cr, x + w / 2, y + 30, 12, 6);
        // Each relative curve starts where the last one ended. With w = 70 the four humps are 11.5
        // wide and run from x + 12 to x + 58, keeping 12 free at both sides.
        cairo_move_to(cr, x + 12, y + 54);
        for (int i = 0; i < 4; ++i)
            cairo_rel_curve_to(cr, 4, -8, 8, -8, (w - 24) / 4, 0);
        cairo_move_to(cr, x + w / 2, y + 62);
        cairo_line_to(cr, x + w / 2, y + 80);
        line(cr, darken(kStone, 0.6), 3);
    }
}

// Painted far to near: the second pyramid stands 10 lower than the first, and the column overlaps
// both.
void temple(cairo_t* cr, const Scenery& s, double, double h) {
    pyramid(cr, 90, h - 100, 120);
    pyramid(cr, 220, h - 90, 80);
    column(cr, 150, 70, h);
    motif(cr, s.art, s.art.icons[0], 76, 230, 120);
}

} // namespace

// The first call also builds pharaohArt()'s static if nothing has asked for it yet, so neither
// depends on the start-up order of files.
const Scenery& pharaohScenery() {
    static const Scenery s{
        .art = pharaohArt(),
        .title = "PHARAOH",
        .skyTop = hex(0x0c1e5c),
        .skyBottom = hex(0x8a6030),
        .light = hex(0xffd070),
        .frame = hex(0x2550c8),
        .bulb = hex(0xffd870),
        .reelEdge = hex(0x0c1430),
        .reelMiddle = hex(0x22407c),
        .wallpaper = desert,
        .trim = chevrons,
        .side = temple,
    };
    return s;
}

} // namespace art
