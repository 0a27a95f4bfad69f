// GoldenDragon_v2: imperial red, gold and jade. Lantern, koi, gold ingot,
// jade dragon; the Wild is a dragon's head.
#include "tools/assetgen/art/Prizes.h"
#include "tools/assetgen/art/Theme.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x3a0606);
constexpr Rgb kRed = hex(0xd81e22);
constexpr Rgb kJade = hex(0x19a865);
constexpr Rgb kCream = hex(0xfff3de);
constexpr Rgb kOrange = hex(0xff7a1a);

// Parts are layered from back to front: cord and tassel, then the paper globe, then the medallion
// and the two gold caps. The caps come last to hide the poles where the ribs run together.
void lantern(cairo_t* cr, const ThemeArt&) {
    const Ink ink{kInk, 4.5};
    cairo_move_to(cr, 100, 12);
    cairo_line_to(cr, 100, 40);
    line(cr, kInk, 4);
    // Tassel.
    for (int i = -2; i <= 2; ++i) {
        // Each strand is stroked twice along one line, dark at 7 and red at 4, leaving a dark edge
        // of 1.5 on both sides. The path is built again because a stroke consumes it. Strands
        // start 3 apart and end 6 apart, so they fan out.
        cairo_move_to(cr, 100 + i * 3, 160);
        cairo_line_to(cr, 100 + i * 6, 188);
        line(cr, kInk, 7);
        cairo_move_to(cr, 100 + i * 3, 160);
        cairo_line_to(cr, 100 + i * 6, 188);
        line(cr, kRed, 4);
    }
    roundedRect(cr, 92, 148, 16, 18, 4);
    metal(cr, Metal::Gold, ink, 0.3);
    ellipse(cr, 100, 96, 66, 54);
    // The copy of the oval becomes the clip for the ribs, after the fill has used the path itself.
    cairo_path_t* body = cairo_copy_path(cr);
    cairo_pattern_t* paper = cairo_pattern_create_radial(94, 86, 4, 100, 96, 70);
    addStop(paper, 0, hex(0xffe07a));
    addStop(paper, 0.35, hex(0xff5a2a));
    addStop(paper, 0.8, kRed);
    addStop(paper, 1, hex(0x8f0c10));
    fillWith(cr, paper, ink, 0.3);
    cairo_pattern_destroy(paper);
    // Ribs follow the paper's curve.
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    // The factor k scales both the ends (20) and the control points (86) of a rib. At 0.8 the rib
    // bulges to about 56 right of the centre, at 0 it is a straight line, and negative values
    // mirror it. The clip trims what would leave the paper.
    for (double k : {-0.8, -0.45, 0.0, 0.45, 0.8}) {
        cairo_move_to(cr, 100 + k * 20, 42);
        cairo_curve_to(cr, 100 + k * 86, 70, 100 + k * 86, 122, 100 + k * 20, 150);
        line(cr, hex(0x8f0c10), 3, 0.7);
    }
    cairo_restore(cr);
    cairo_path_destroy(body);
    cairo_arc(cr, 100, 96, 20, 0, kTau);
    metal(cr, Metal::Gold, {kInk, 3}, 0.3);
    star(cr, 100, 96, 12, 5, 4, kTau / 8);
    flat(cr, hex(0xb01014));
    roundedRect(cr, 66, 34, 68, 16, 5);
    metal(cr, Metal::Gold, ink, 0.4);
    roundedRect(cr, 70, 142, 60, 14, 5);
    metal(cr, Metal::Gold, ink, 0.4);
}

void koi(cairo_t* cr, const ThemeArt&) {
    const Ink ink{kInk, 4.5};
    // The fish is drawn lying flat about its own origin with the nose at x -70, then turned by
    // -0.38 radians, which lowers the nose by about 26 and lifts the tail. This outer save holds
    // that transform; the one further down holds only the clip for the markings.
    cairo_save(cr);
    cairo_translate(cr, 94, 98);
    cairo_scale(cr, 0.98, 0.98);
    cairo_rotate(cr, -0.38);
    // Tail fan.
    cairo_move_to(cr, 40, -4);
    cairo_curve_to(cr, 58, -12, 70, -46, 88, -48);
    cairo_curve_to(cr, 78, -18, 78, 14, 90, 44);
    cairo_curve_to(cr, 70, 40, 56, 14, 40, 6);
    cairo_close_path(cr);
    solid(cr, kOrange, ink, 0.3);
    // Fins.
    cairo_move_to(cr, -20, -30);
    cairo_curve_to(cr, -8, -58, 24, -50, 30, -22);
    cairo_close_path(cr);
    solid(cr, kOrange, ink, 0.3);
    cairo_move_to(cr, -26, 22);
    cairo_curve_to(cr, -30, 48, -6, 54, 0, 28);
    cairo_close_path(cr);
    solid(cr, kOrange, ink, 0.3);
    // Body, cream with the red-orange patches of a kohaku.
    cairo_move_to(cr, -70, 0);
    cairo_curve_to(cr, -62, -34, 8, -40, 46, -10);
    cairo_curve_to(cr, 54, -4, 54, 4, 46, 10);
    cairo_curve_to(cr, 8, 38, -62, 32, -70, 0);
    cairo_close_path(cr);
    cairo_path_t* body = cairo_copy_path(cr);
    solid(cr, kCream, ink, 0);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    // The three patches are collected into one path and coloured by a single call; the body clip
    // cuts off what hangs over its edge.
    ellipse(cr, -46, -16, 22, 16);
    ellipse(cr, 2, -20, 26, 18);
    ellipse(cr, 30, 8, 16, 12);
    solid(cr, hex(0xf2361c), {kInk, 0}, 0);
    for (int i = 0; i < 4; ++i) {
        for (int j = -1; j <= 1; ++j) {
            cairo_arc(cr, -30 + i * 18, j * 12, 8, -kTau / 5, kTau / 5);
            // Without a new subpath, cairo_arc would draw a straight line from the end of one
            // scale to the start of the next. The arcs span 72 degrees to either side of the
            // direction towards the tail.
            cairo_new_sub_path(cr);
        }
    }
    line(cr, darken(kOrange, 0.3), 1.6, 0.5);
    ellipse(cr, -10, -24, 54, 8);
    flat(cr, {1, 1, 1}, 0.45);
    cairo_restore(cr);
    // The patches and the shine have covered the inside of the body's outline, so it goes on again
    // after the clip is lifted.
    cairo_append_path(cr, body);
    line(cr, kInk, 4.5);
    cairo_path_destroy(body);
    // Eye, barbel, gill.
    cairo_arc(cr, -52, -6, 6.5, 0, kTau);
    flat(cr, kInk);
    cairo_arc(cr, -54, -8, 2.2, 0, kTau);
    flat(cr, {1, 1, 1});
    cairo_move_to(cr, -66, 8);
    cairo_curve_to(cr, -74, 18, -66, 26, -78, 32);
    line(cr, kInk, 3);
    cairo_move_to(cr, -38, -18);
    cairo_curve_to(cr, -30, -6, -30, 8, -38, 18);
    line(cr, darken(kOrange, 0.4), 2.5, 0.8);
    cairo_restore(cr);
    // Splash of water.
    for (int i = 0; i < 3; ++i) {
        // The drops come after the outer restore and so are placed in upright picture coordinates.
        // They shrink as they rise: radius 6 at (42, 170), 5 at (58, 164), 4 at (74, 158).
        cairo_arc(cr, 42 + i * 16, 170 - i * 6, 6 - i, 0, kTau);
        solid(cr, hex(0x6fd6ff), {kInk, 2.5}, 0.5);
    }
}

void ingot(cairo_t* cr, const ThemeArt&) {
    const Ink ink{kInk, 4.5};
    // A coin with a square hole leans behind the ingot.
    cairo_arc(cr, 148, 136, 30, 0, kTau);
    metal(cr, Metal::Gold, ink, 0.3);
    // The hole is a dark square painted on the coin, centred on the same (148, 136), and not an
    // opening through it.
    cairo_rectangle(cr, 140, 128, 16, 16);
    flat(cr, darken(hex(0xb56f06), 0.3));
    cairo_arc(cr, 148, 136, 22, 0, kTau);
    line(cr, hex(0x9c5a00), 2);
    // The dome.
    ellipse(cr, 100, 82, 42, 36);
    metal(cr, Metal::Gold, ink, 0.5);
    // The boat-shaped base with its raised ends.
    cairo_move_to(cr, 16, 74);
    cairo_curve_to(cr, 40, 88, 70, 106, 100, 106);
    cairo_curve_to(cr, 130, 106, 160, 88, 184, 74);
    cairo_curve_to(cr, 184, 118, 150, 156, 100, 156);
    cairo_curve_to(cr, 50, 156, 16, 118, 16, 74);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, ink, 0.45);
    cairo_move_to(cr, 28, 88);
    cairo_curve_to(cr, 60, 112, 140, 112, 172, 88);
    line(cr, hex(0xfff2b0), 3, 0.8);
    sparkle(cr, 76, 60, 18);
    sparkle(cr, 160, 92, 10, 0.8);
}

void jadeDragon(cairo_t* cr, const ThemeArt&) {
    const Ink ink{kInk, 4.5};
    const double cx = 100, cy = 104;
    // Read from the last call back, the three steps move (100, 104) to the origin, shrink by 0.84
    // and put the result at (100, 112). The dragon therefore shrinks about the centre of its coil,
    // and all the code below can use cx and cy unscaled.
    cairo_save(cr);
    cairo_translate(cr, 100, 112);
    cairo_scale(cr, 0.84, 0.84);
    cairo_translate(cr, -cx, -cy);
    // The coiled body: a thick C of jade, carved with spirals, spines along its back.
    const double a0 = -kTau * 0.16, a1 = kTau * 0.62;
    for (int i = 0; i < 9; ++i) {
        // Nine spines run from a0 + 0.25 to a1 - 0.15, which keeps them clear of head and tail.
        // Their feet are at radius 70, inside the body's outer edge of 74, so the body has to be
        // painted after them to hide the feet.
        const double a = a0 + 0.25 + (a1 - a0 - 0.4) * i / 8;
        cairo_move_to(cr, cx + 70 * std::cos(a - 0.12), cy + 70 * std::sin(a - 0.12));
        cairo_line_to(cr, cx + 90 * std::cos(a + 0.06), cy + 90 * std::sin(a + 0.06));
        cairo_line_to(cr, cx + 70 * std::cos(a + 0.14), cy + 70 * std::sin(a + 0.14));
        cairo_close_path(cr);
        solid(cr, hex(0x0c7a46), {kInk, 3.5}, 0.2);
    }
    // An arc is joined by a line to any current point, so the path is emptied first.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 74, a0, a1);
    // The inner edge is traced backwards, from a1 to a0, so that closing the path joins the ends
    // into a band from radius 38 to 74. The coil covers about 281 degrees and stays open at the
    // top.
    cairo_arc_negative(cr, cx, cy, 38, a1, a0);
    cairo_close_path(cr);
    cairo_path_t* body = cairo_copy_path(cr);
    cairo_pattern_t* jade = cairo_pattern_create_radial(cx - 30, cy - 30, 10, cx, cy, 90);
    addStop(jade, 0, hex(0xb8ffd6));
    addStop(jade, 0.45, kJade);
    addStop(jade, 1, hex(0x07532f));
    fillWith(cr, jade, ink, 0.35);
    cairo_pattern_destroy(jade);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        // Adding 0.5 puts each spiral in the middle of one of six equal parts of the coil. Radius
        // 56 is halfway between the edges at 38 and 74, and each three-quarter turn starts at
        // angle a, so the spirals rotate along with the body.
        const double a = a0 + (a1 - a0) * (i + 0.5) / 6;
        const double x = cx + 56 * std::cos(a), y = cy + 56 * std::sin(a);
        cairo_arc(cr, x, y, 9, a, a + kTau * 0.75);
        line(cr, hex(0x07532f), 3, 0.7);
    }
    cairo_restore(cr);
    cairo_path_destroy(body);
    // Tail curl at the lower end.
    const double tx = cx + 56 * std::cos(a1), ty = cy + 56 * std::sin(a1);
    cairo_move_to(cr, tx - 14, ty);
    cairo_curve_to(cr, tx - 28, ty + 30, tx + 16, ty + 40, tx + 12, ty + 14);
    line(cr, kInk, 14);
    cairo_move_to(cr, tx - 14, ty);
    cairo_curve_to(cr, tx - 28, ty + 30, tx + 16, ty + 40, tx + 12, ty + 14);
    line(cr, kJade, 6);
    // The head at the upper end: mane, snout and a golden eye.
    const double hx = cx + 58 * std::cos(a0), hy = cy + 58 * std::sin(a0);
    // Each lock of the mane starts 6 further left and 12 lower than the last. They are painted
    // before the skull and snout, which cover their roots.
    for (int i = 0; i < 3; ++i) {
        const double bx = hx - 18 - i * 6, by = hy - 6 + i * 12;
        cairo_move_to(cr, bx + 10, by - 14);
        cairo_curve_to(cr, bx - 14, by - 16, bx - 30, by - 6, bx - 36, by + 8);
        cairo_curve_to(cr, bx - 20, by + 2, bx - 6, by + 6, bx + 6, by + 10);
        cairo_close_path(cr);
        solid(cr, hex(0x38c985), {kInk, 3.5}, 0.3);
    }
    cairo_move_to(cr, hx - 26, hy - 18);
    cairo_curve_to(cr, hx - 20, hy - 50, hx + 20, hy - 56, hx + 26, hy - 30);
    cairo_curve_to(cr, hx + 30, hy - 16, hx + 20, hy - 2, hx + 4, hy + 2);
    cairo_close_path(cr);
    solid(cr, hex(0x0f8a50), ink, 0.3);
    cairo_move_to(cr, hx - 24, hy - 30);
    cairo_curve_to(cr, hx - 10, hy - 44, hx + 40, hy - 36, hx + 52, hy - 12);
    cairo_curve_to(cr, hx + 54, hy + 4, hx + 34, hy + 14, hx + 10, hy + 12);
    cairo_curve_to(cr, hx - 10, hy + 10, hx - 26, hy - 8, hx - 24, hy - 30);
    cairo_close_path(cr);
    cairo_pattern_t* head = cairo_pattern_create_radial(hx, hy - 20, 4, hx + 10, hy - 10, 50);
    addStop(head, 0, hex(0xb8ffd6));
    addStop(head, 0.5, kJade);
    addStop(head, 1, hex(0x07532f));
    fillWith(cr, head, ink, 0.4);
    cairo_pattern_destroy(head);
    cairo_move_to(cr, hx + 22, hy + 4);
    cairo_curve_to(cr, hx + 34, hy + 2, hx + 44, hy - 4, hx + 50, hy - 10);
    line(cr, kInk, 3);
    ellipse(cr, hx + 8, hy - 20, 8, 6);
    solid(cr, hex(0xffd23a), {kInk, 2.5}, 0.3);
    ellipse(cr, hx + 9, hy - 20, 2.2, 5);
    flat(cr, kInk);
    // Horn and whisker in gold.
    cairo_move_to(cr, hx - 6, hy - 34);
    cairo_curve_to(cr, hx - 14, hy - 54, hx - 30, hy - 60, hx - 40, hy - 58);
    line(cr, kInk, 9);
    cairo_move_to(cr, hx - 6, hy - 34);
    cairo_curve_to(cr, hx - 14, hy - 54, hx - 30, hy - 60, hx - 40, hy - 58);
    line(cr, hex(0xffc933), 4.5);
    cairo_move_to(cr, hx + 46, hy - 4);
    cairo_curve_to(cr, hx + 64, hy + 10, hx + 50, hy + 30, hx + 66, hy + 40);
    line(cr, kInk, 6);
    cairo_move_to(cr, hx + 46, hy - 4);
    cairo_curve_to(cr, hx + 64, hy + 10, hx + 50, hy + 30, hx + 66, hy + 40);
    line(cr, hex(0xffc933), 2.5);
    // The pearl it guards.
    cairo_arc(cr, cx, cy, 22, 0, kTau);
    // The bright point is set up and left of the middle. The ramp ends at radius 24, a little
    // outside the pearl's 22, so the deepest orange is not quite reached at the rim.
    cairo_pattern_t* pearl = cairo_pattern_create_radial(cx - 7, cy - 8, 1, cx, cy, 24);
    addStop(pearl, 0, {1, 1, 1});
    addStop(pearl, 0.5, hex(0xfff0a0));
    addStop(pearl, 1, hex(0xf08a00));
    fillWith(cr, pearl, ink, 0.3);
    cairo_pattern_destroy(pearl);
    cairo_restore(cr);
}

// The face is built from back to front: mane, horns, head, frills, eyes, mouth, muzzle, nose and
// whiskers. Parts in pairs use a side of -1 or 1 to mirror about x 100, so one set of numbers
// shapes both halves.
void dragonHead(cairo_t* cr, const ThemeArt&) {
    const Ink ink{kInk, 4.5};
    const Rgb gold = hex(0xffc628);
    // Flaming mane behind the head.
    star(cr, 100, 104, 92, 70, 16, 0.1);
    solid(cr, kOrange, ink, 0.25);
    // Horns.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 24, 52);
        cairo_curve_to(cr, 100 + side * 40, 30, 100 + side * 60, 10, 100 + side * 82, 8);
        cairo_curve_to(cr, 100 + side * 70, 22, 100 + side * 60, 40, 100 + side * 50, 62);
        cairo_close_path(cr);
        metal(cr, Metal::Gold, ink, 0.35);
    }
    // Head.
    cairo_move_to(cr, 100, 38);
    cairo_curve_to(cr, 140, 38, 162, 62, 162, 100);
    cairo_curve_to(cr, 162, 138, 140, 168, 100, 172);
    cairo_curve_to(cr, 60, 168, 38, 138, 38, 100);
    cairo_curve_to(cr, 38, 62, 60, 38, 100, 38);
    cairo_close_path(cr);
    solid(cr, kRed, ink, 0.35);
    // Cheek frills.
    for (int side = -1; side <= 1; side += 2) {
        // The frills start at 56 and 60 from the centre line, just inside the head's edge at 62,
        // and are painted after the head so that they lie on the cheeks.
        cairo_move_to(cr, 100 + side * 60, 104);
        cairo_line_to(cr, 100 + side * 86, 96);
        cairo_line_to(cr, 100 + side * 72, 116);
        cairo_line_to(cr, 100 + side * 90, 128);
        cairo_line_to(cr, 100 + side * 56, 134);
        cairo_close_path(cr);
        metal(cr, Metal::Gold, ink, 0.3);
    }
    // Brows and eyes.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 12, 74);
        cairo_curve_to(cr, 100 + side * 24, 58, 100 + side * 50, 58, 100 + side * 58, 76);
        cairo_curve_to(cr, 100 + side * 44, 70, 100 + side * 26, 72, 100 + side * 12, 82);
        cairo_close_path(cr);
        metal(cr, Metal::Gold, {kInk, 3.5}, 0.3);
        ellipse(cr, 100 + side * 32, 90, 15, 11);
        solid(cr, hex(0xfff066), {kInk, 3.5}, 0.4);
        ellipse(cr, 100 + side * 32, 90, 3.5, 10);
        flat(cr, kInk);
        // The glint is mirrored like the rest and so sits 4 nearer the nose than the pupil in both
        // eyes.
        cairo_arc(cr, 100 + side * 28, 86, 2.5, 0, kTau);
        flat(cr, {1, 1, 1});
    }
    // Open jaw with fangs under a broad muzzle with curled nostrils.
    cairo_move_to(cr, 66, 146);
    cairo_curve_to(cr, 76, 176, 124, 176, 134, 146);
    cairo_close_path(cr);
    solid(cr, hex(0x5a0810), ink, 0);
    cairo_move_to(cr, 80, 160);
    cairo_curve_to(cr, 90, 150, 110, 150, 120, 160);
    cairo_curve_to(cr, 110, 168, 90, 168, 80, 160);
    flat(cr, hex(0xff6f7a));
    // The fangs are rooted at y 146 and the muzzle painted next reaches below 150, so it covers
    // the roots and only the points hang out. Painted later, the fangs would lie on top of the
    // lip.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 30, 146);
        cairo_line_to(cr, 100 + side * 24, 164);
        cairo_line_to(cr, 100 + side * 17, 146);
        cairo_close_path(cr);
        solid(cr, {1, 1, 1}, {kInk, 2.5}, 0);
    }
    cairo_move_to(cr, 60, 118);
    cairo_curve_to(cr, 64, 104, 136, 104, 140, 118);
    cairo_curve_to(cr, 148, 132, 144, 148, 130, 150);
    cairo_curve_to(cr, 110, 154, 90, 154, 70, 150);
    cairo_curve_to(cr, 56, 148, 52, 132, 60, 118);
    cairo_close_path(cr);
    solid(cr, hex(0xf23a2a), ink, 0.45);
    // The snout ridge rising between the eyes to a bulbous golden nose.
    cairo_move_to(cr, 90, 84);
    cairo_curve_to(cr, 94, 96, 106, 96, 110, 84);
    cairo_line_to(cr, 114, 112);
    cairo_line_to(cr, 86, 112);
    cairo_close_path(cr);
    solid(cr, hex(0xf23a2a), {kInk, 3}, 0.3);
    for (int side = -1; side <= 1; side += 2) {
        // The two bulbs have radius 14 and stand 15 from the centre line, which leaves a gap of 2
        // between them. They cover the lower end of the ridge, so they follow it.
        cairo_arc(cr, 100 + side * 15, 120, 14, 0, kTau);
        metal(cr, Metal::Gold, {kInk, 3.5}, 0.45);
        ellipse(cr, 100 + side * 16, 126, 5.5, 4);
        flat(cr, kInk);
    }
    for (int side = -1; side <= 1; side += 2) {
        // Golden whiskers curling out.
        cairo_move_to(cr, 100 + side * 42, 132);
        cairo_curve_to(cr, 100 + side * 70, 136, 100 + side * 84, 156, 100 + side * 70, 170);
        cairo_curve_to(cr, 100 + side * 62, 176, 100 + side * 56, 166, 100 + side * 64, 162);
        line(cr, kInk, 7);
        cairo_move_to(cr, 100 + side * 42, 132);
        cairo_curve_to(cr, 100 + side * 70, 136, 100 + side * 84, 156, 100 + side * 70, 170);
        cairo_curve_to(cr, 100 + side * 62, 176, 100 + side * 56, 166, 100 + side * 64, 162);
        line(cr, gold, 3);
    }
    // A jewel on the brow.
    star(cr, 100, 58, 11, 6, 4, 0);
    solid(cr, kJade, {kInk, 3}, 0.5);
}

// The shared chest painter takes its colours as arguments, so this wrapper only supplies the jade
// green, gold trim and ink, in the signature the table below expects.
void chest(cairo_t* cr, const ThemeArt&) {
    paintChest(cr, hex(0x0d8a55), Metal::Gold, kInk);
}

void pearl(cairo_t* cr, const ThemeArt&) {
    cairo_arc(cr, 100, 100, 80, 0, kTau);
    cairo_pattern_t* p = cairo_pattern_create_radial(74, 70, 6, 100, 100, 84);
    addStop(p, 0, {1, 1, 1});
    addStop(p, 0.45, hex(0xb8ffd6));
    addStop(p, 1, hex(0x0b7a45));
    fillWith(cr, p, {kInk, 10}, 0.4);
    cairo_pattern_destroy(p);
    // The control points pull right at first and then left, giving an S that is unchanged by a
    // half turn about the centre (100, 100).
    cairo_move_to(cr, 100, 30);
    cairo_curve_to(cr, 150, 60, 50, 140, 100, 170);
    line(cr, hex(0x07532f), 10, 0.6);
}

} // namespace

// The first call builds the table and later calls return the same object, so the reference can be
// kept. Values go to ThemeArt's fields by position, and the painters must stay in their places:
// four icons in their own braces, then three single ones.
const ThemeArt& goldenDragonArt() {
    static const ThemeArt t{
        {kInk,
         {hex(0x1bb36d), hex(0x2c7ee0), hex(0x9d3bd8), hex(0xe3262b), hex(0xf7a80d)},
         hex(0xffc21a),
         Metal::Gold,
         hex(0x0a7a4c),
         hex(0xffcf4a),
         hex(0xc8161c),
         hex(0x1a0000),
         0},
        {lantern, koi, ingot, jadeDragon},
        dragonHead,
        chest,
        pearl,
    };
    return t;
}

std::vector<Symbol> goldenDragonSymbols() {
    return baseMachineSymbols(goldenDragonArt());
}

} // namespace art
