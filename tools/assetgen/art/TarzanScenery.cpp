// Tarzan's screens: deep jungle, layers of leaves, vines hanging from the
// canopy with a parrot on one, and bananas among the ferns below.
#include "tools/assetgen/art/Scenery.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x1c2408);
constexpr Rgb kLeaf = hex(0x3fae2a);
constexpr Rgb kJungle = hex(0x1d6a26);
constexpr Rgb kVine = hex(0x5a7a1a);

void canopy(cairo_t* cr, const Scenery&, double w, double h) {
    // The large steps, wrapped by fmod, scatter the leaves without a random generator, so the same
    // size gives the same picture. For w = 400, leaf 3 lands at 471.3 - 400 = 71.3.
    for (int i = 0; i < 40; ++i) {
        const double x = std::fmod(i * 157.1, w), y = std::fmod(i * 83.9, h);
        const double a = std::fmod(i * 1.7, kTau);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 30, -40, 90, -40, 120, 0);
        cairo_curve_to(cr, 90, 40, 30, 40, 0, 0);
        // The path survives the restore, so each leaf keeps its place and turn while the next
        // starts from the plain axes.
        cairo_restore(cr);
    }
    // One fill for all the leaves keeps the tint even; filling them one by one would darken every
    // overlap.
    flat(cr, darken(kJungle, 0.5), 0.4);
}

// Wood grain running along the frame's planks.
void grain(cairo_t* cr, const Scenery&, double w, double h) {
    const bool across = w > h;
    const double length = across ? w : h, thickness = across ? h : w;
    for (int i = 0; i < 12; ++i) {
        // A plank 48 thick gets its lines at 3, 7, 11 and so on up to 47.
        const double at = 3 + i * thickness / 12;
        // With no current point, the first line_to acts as a move_to, so each grain line starts
        // afresh once the previous one is painted.
        for (double t = 0; t <= length; t += 40) {
            const double wobble = 1.5 * std::sin(t / 90 + i * 1.3);
            if (across)
                cairo_line_to(cr, t, at + wobble);
            else
                cairo_line_to(cr, at + wobble, t);
        }
        line(cr, darken(hex(0x6a3a14), 0.5), 1.2 + (i % 3) * 0.6, 0.5);
    }
}

void vine(cairo_t* cr, double x, double len, double sway) {
    cairo_move_to(cr, x, -10);
    cairo_curve_to(cr, x + sway, len * 0.3, x - sway, len * 0.7, x + sway * 0.4, len);
    cord(cr, kVine, 7, {kInk, 2.5});
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0, y = len * t;
        const double vx = x + sway * std::sin(t * 3.4) * 0.8;
        leaf(cr, vx, y, 34, 12, i % 2 ? -0.5 : kTau / 2 + 0.5, kLeaf, {kInk, 2.5});
    }
}

void jungle(cairo_t* cr, const Scenery& s, double, double h) {
    vine(cr, 60, 420, 30);
    vine(cr, 228, 300, -24);
    motif(cr, s.art, s.art.icons[1], 200, 250, 130, 0.1);
    // The fern leaves root 10 below the lower edge and fan from 0.9 radians on one side of upright
    // to 0.9 on the other; leaf 3 stands straight.
    for (int i = 0; i < 7; ++i)
        leaf(cr, 120 + i * 8, h + 10, 150 + i * 6, 40, -kTau / 4 - 0.9 + i * 0.3, i % 2 ? kLeaf : kJungle,
             {kInk, 3});
    motif(cr, s.art, s.art.icons[0], 180, h - 170, 120, -0.2);
}

} // namespace

const Scenery& tarzanScenery() {
    static const Scenery s{
        .art = tarzanArt(),
        .title = "TARZAN",
        .skyTop = hex(0x2a7a2a),
        .skyBottom = hex(0x0a2a0c),
        .light = hex(0xd8ff8a),
        .frame = hex(0x6a3a14),
        .bulb = hex(0xffe070),
        .reelEdge = hex(0x102208),
        .reelMiddle = hex(0x2a5218),
        .wallpaper = canopy,
        .trim = grain,
        .side = jungle,
    };
    return s;
}

} // namespace art
