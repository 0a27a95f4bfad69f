// LightCherry's screens: a dark arcade lit by neon tubes, a glowing grid
// floor running to the horizon, and a neon star over a big pair of cherries.
#include "tools/assetgen/art/Scenery.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kMagenta = hex(0xff2fd0);
constexpr Rgb kElectric = hex(0x1f7bff);

// Strokes the current path as a neon tube: a wide faint glow, a brighter
// sleeve and a white-hot core.
void neon(cairo_t* cr, Rgb c, double width) {
    cairo_path_t* path = cairo_copy_path(cr);
    line(cr, c, width * 4, 0.12);
    cairo_append_path(cr, path);
    line(cr, c, width * 2, 0.35);
    cairo_append_path(cr, path);
    line(cr, lighten(c, 0.3), width);
    cairo_append_path(cr, path);
    line(cr, {1, 1, 1}, width * 0.35, 0.9);
    cairo_path_destroy(path);
}

void grid(cairo_t* cr, const Scenery&, double w, double h) {
    const double horizon = h * 0.62, cx = w / 2;
    for (int i = -14; i <= 14; ++i) {
        cairo_move_to(cr, cx + i * 18, horizon);
        cairo_line_to(cr, cx + i * 150, h);
    }
    for (double t = 0.04; t < 1; t *= 1.6) {
        const double y = horizon + (h - horizon) * t;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    line(cr, kMagenta, 2, 0.35);
    cairo_move_to(cr, 0, horizon);
    cairo_line_to(cr, w, horizon);
    line(cr, kMagenta, 3, 0.6);
    // A sprinkle of far lights above the horizon, on a fixed pattern.
    for (int i = 0; i < 60; ++i) {
        const double x = std::fmod(i * 211.7, w), y = std::fmod(i * 97.3, horizon - 20);
        cairo_arc(cr, x, y, 1 + i % 3, 0, kTau);
        flat(cr, i % 2 ? kElectric : hex(0xffc0f4), 0.5);
    }
}

// A neon tube running along the frame's body, threading its lights.
void tube(cairo_t* cr, const Scenery&, double w, double h) {
    if (w > h) {
        cairo_move_to(cr, 0, h / 2);
        cairo_line_to(cr, w, h / 2);
    } else {
        cairo_move_to(cr, w / 2, 0);
        cairo_line_to(cr, w / 2, h);
    }
    neon(cr, kMagenta, 3);
}

void arcade(cairo_t* cr, const Scenery& s, double, double h) {
    cairo_move_to(cr, 236, 0);
    cairo_line_to(cr, 236, h);
    neon(cr, kElectric, 6);
    cairo_move_to(cr, 20, 90);
    cairo_curve_to(cr, 60, 50, 120, 50, 160, 90);
    cairo_line_to(cr, 160, h - 80);
    neon(cr, kMagenta, 5);
    star(cr, 188, 172, 46, 20, 5, 0);
    neon(cr, hex(0xffe040), 4);
    glow(cr, 184, 400, 110, kMagenta, 0.45);
    motif(cr, s.art, s.art.hero, 184, 400, 150, -0.12);
    cairo_arc(cr, 70, 260, 30, 0, kTau);
    neon(cr, kElectric, 4);
}

} // namespace

const Scenery& lightCherryScenery() {
    static const Scenery s{
        .art = lightCherryArt(),
        .title = "LIGHT\nCHERRY",
        .skyTop = hex(0x2a0a58),
        .skyBottom = hex(0x0a0220),
        .light = hex(0xff5ae0),
        .frame = hex(0x3a0c6e),
        .bulb = hex(0xff8af0),
        .reelEdge = hex(0x140628),
        .reelMiddle = hex(0x38165e),
        .wallpaper = grid,
        .trim = tube,
        .side = arcade,
    };
    return s;
}

} // namespace art
