// Richbaby's screens: a pastel nursery sky of pink and baby blue, soft
// clouds, a mobile of gold stars and a teddy bear sitting on a cloud.
#include "tools/assetgen/art/Scenery.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x4a1f45);
constexpr Rgb kCloud = hex(0xffffff);

void dots(cairo_t* cr, const Scenery&, double w, double h) {
    // Every second row is shifted by half a step: y = 20 starts at x = 20, y = 76 at x = 48, y =
    // 132 at x = 20 again.
    for (double y = 20; y < h; y += 56)
        for (double x = std::fmod(y, 112) < 56 ? 20 : 48; x < w; x += 56) {
            star(cr, x, y, 9, 4, 5, 0.2);
            flat(cr, {1, 1, 1}, 0.35);
        }
}

void polka(cairo_t* cr, const Scenery&, double w, double h) {
    for (double y = 6; y < h; y += 16)
        for (double x = std::fmod(y, 32) < 16 ? 6 : 14; x < w; x += 16) {
            // Without a new sub-path, each arc would be joined to the previous dot by a line. All
            // dots share one path and are filled once, after the loops.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 3.5, 0, kTau);
        }
    flat(cr, {1, 1, 1}, 0.5);
}

// Three puffs and a flat base make up one path. The base runs from cx - 1.5r to cx + 1.4r, exactly
// the outer edges of the left and right puffs.
void cloud(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - r * 0.9, cy + r * 0.15, r * 0.6, 0, kTau);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - r * 0.2, cy - r * 0.3, r * 0.8, 0, kTau);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.7, cy, r * 0.7, 0, kTau);
    cairo_new_sub_path(cr);
    roundedRect(cr, cx - r * 1.5, cy, r * 2.9, r * 0.75, r * 0.37);
    cairo_pattern_t* p = verticalRamp(kCloud, hex(0xcfe6ff), cy - r, cy + r * 0.75);
    fillWith(cr, p, {kInk, 3.5}, 0);
    cairo_pattern_destroy(p);
}

// Only the height is used: the mobile and the upper clouds hang at fixed places, while the lowest
// cloud and the teddy are measured from the bottom edge.
void nursery(cairo_t* cr, const Scenery& s, double, double h) {
    // The mobile: a bar with three stars on threads.
    cairo_move_to(cr, 190, 0);
    cairo_line_to(cr, 190, 96);
    cairo_move_to(cr, 120, 96);
    cairo_line_to(cr, 250, 96);
    line(cr, kInk, 3);
    const double strands[][2] = {{130, 190}, {190, 250}, {246, 170}};
    for (const auto& t : strands) {
        cairo_move_to(cr, t[0], 96);
        // The thread ends 28 above the star's centre, 2 inside its upper point, and the star
        // painted next covers the end.
        cairo_line_to(cr, t[0], t[1] - 28);
        line(cr, kInk, 2.5);
        star(cr, t[0], t[1], 30, 14, 5, 0);
        metal(cr, Metal::Gold, {kInk, 3}, 0.4);
    }
    cloud(cr, 70, 150, 46);
    cloud(cr, 120, 330, 40);
    cloud(cr, 170, h - 120, 64);
    // Comes after the cloud so that the teddy sits in front of it.
    motif(cr, s.art, s.art.icons[2], 170, h - 190, 140);
}

} // namespace

// The art field is a reference to the static theme, which is built first if needed.
const Scenery& richbabyScenery() {
    static const Scenery s{
        .art = richbabyArt(),
        .title = "RICH\nBABY",
        .skyTop = hex(0x22367c),
        .skyBottom = hex(0xf4a6cc),
        .light = hex(0xffffff),
        .frame = hex(0xf46aa8),
        .bulb = hex(0xfff2b0),
        .reelEdge = hex(0x2a1850),
        .reelMiddle = hex(0x5a3a8a),
        .wallpaper = dots,
        .trim = polka,
        .side = nursery,
    };
    return s;
}

} // namespace art
