// Meow's screens: a warm orange room papered with paw prints, a teal shelf
// of yarn and fish, a ball of yarn on a thread and the fat cat at the foot.
#include "tools/assetgen/art/Scenery.h"

#include <cmath>

namespace art {
namespace {

// These repeat values that are local to MeowArt.cpp; a change of shade has to be made in both.
constexpr Rgb kInk = hex(0x3a1c0c);
constexpr Rgb kCream = hex(0xfff1d6);
constexpr Rgb kTeal = hex(0x17a8a0);

void paw(cairo_t* cr, double x, double y, double s) {
    ellipse(cr, x, y + s * 0.35, s * 0.5, s * 0.4);
    for (int i = 0; i < 4; ++i) {
        const double a = kTau * (0.6 + i * 0.1);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + s * 0.72 * std::cos(a), y + s * 0.72 * std::sin(a) + s * 0.2, s * 0.2, 0, kTau);
    }
}

void paws(cairo_t* cr, const Scenery&, double w, double h) {
    for (double y = 30; y < h; y += 90)
        for (double x = std::fmod(y, 180) < 90 ? 30 : 75; x < w; x += 90)
            paw(cr, x, y, 16);
    flat(cr, kCream, 0.14);
}

void pawTrail(cairo_t* cr, const Scenery&, double w, double h) {
    for (double y = 12; y < h; y += 30)
        for (double x = std::fmod(y, 60) < 30 ? 12 : 27; x < w; x += 30)
            paw(cr, x, y, 7);
    flat(cr, kCream, 0.4);
}

void shelf(cairo_t* cr, double y) {
    // Starting at x = -10 keeps the board's rounded left end outside the picture.
    roundedRect(cr, -10, y, 230, 18, 4);
    solid(cr, kTeal, {kInk, 3.5}, 0.35);
    for (double x : {40.0, 170.0}) {
        cairo_move_to(cr, x, y + 18);
        cairo_line_to(cr, x + 10, y + 46);
        cairo_line_to(cr, x + 20, y + 18);
        cairo_close_path(cr);
        solid(cr, darken(kTeal, 0.2), {kInk, 3}, 0);
    }
}

void room(cairo_t* cr, const Scenery& s, double, double h) {
    shelf(cr, 220);
    motif(cr, s.art, s.art.icons[1], 70, 180, 110, -0.2);
    motif(cr, s.art, s.art.icons[2], 170, 190, 90);
    cairo_move_to(cr, 200, 0);
    cairo_curve_to(cr, 190, 100, 220, 200, 200, 300);
    line(cr, hex(0xe84a8a), 4);
    motif(cr, s.art, s.art.icons[0], 200, 320, 90);
    // Glow and cat are measured from the bottom, the rest from the top: a height of 640 puts them
    // at y = 490 and 480.
    glow(cr, 170, h - 150, 130, kCream, 0.35);
    motif(cr, s.art, s.art.icons[3], 160, h - 160, 180);
}

} // namespace

const Scenery& meowScenery() {
    static const Scenery s{
        .art = meowArt(),
        .title = "MEOW",
        .skyTop = hex(0xf0801a),
        .skyBottom = hex(0x7a3206),
        .light = hex(0xffe6a6),
        .frame = hex(0x0d8a84),
        .bulb = hex(0xffd86a),
        .reelEdge = hex(0x08302e),
        .reelMiddle = hex(0x146660),
        .wallpaper = paws,
        .trim = pawTrail,
        .side = room,
    };
    return s;
}

} // namespace art
