// Meow: warm orange, cream and teal. Yarn ball, fish, milk bowl, fat cat;
// the Wild is a cat's face.
#include "tools/assetgen/art/Prizes.h"
#include "tools/assetgen/art/Theme.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x3a1c0c);
constexpr Rgb kOrange = hex(0xf7891f);
constexpr Rgb kCream = hex(0xfff1d6);
constexpr Rgb kTeal = hex(0x17a8a0);
constexpr Rgb kPink = hex(0xf25c8a);
// An Ink's width is what shows outside the shape: `solid` strokes this one 9 units wide, then the
// fill covers the inner half and leaves 4.5.
constexpr Ink kOutline{kInk, 4.5};

void yarn(cairo_t* cr, const ThemeArt&) {
    // The loose strand trails off to the left.
    cairo_move_to(cr, 62, 140);
    cairo_curve_to(cr, 30, 160, 60, 182, 24, 186);
    // The strand goes down first because it starts inside the ball: (62, 140) is about 61 from the
    // centre at (104, 96), under the radius of 64, so the ball hides its root.
    cord(cr, kPink, 5, {kInk, 2.5});
    const double cx = 104, cy = 96, r = 64;
    cairo_arc(cr, cx, cy, r, 0, kTau);
    // `solid` uses up the path, so the circle is copied beforehand to serve again as the strands'
    // clip and as the closing outline.
    cairo_path_t* ball = cairo_copy_path(cr);
    solid(cr, kPink, kOutline, 0);
    // Wound strands in three directions.
    cairo_save(cr);
    cairo_append_path(cr, ball);
    cairo_clip(cr);
    for (int set = 0; set < 3; ++set) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, set * kTau / 6 + 0.3);
        for (int i = -4; i <= 4; ++i) {
            // Each loop reaches 70.4 either side, past the radius of 64, so the clip cuts its ends
            // and the strand seems to run on round the back.
            ellipse(cr, 0, i * 14, r * 1.1, 30 + std::abs(i) * 4);
            cairo_new_sub_path(cr);
        }
        cairo_restore(cr);
        // Restoring the state doesn't drop the path, so the turned loops are still there to
        // stroke. The darkening falls from 0.3 to 0.22 to 0.14, which sets each winding off from
        // the one under it.
        line(cr, darken(kPink, 0.3 - set * 0.08), 2.5, 0.7);
    }
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 22, cy - 24, 2, cx, cy, r);
    addStop(shade, 0, {1, 1, 1}, 0.55);
    addStop(shade, 0.5, {1, 1, 1}, 0);
    addStop(shade, 1, kInk, 0.4);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    // With the clip gone, this stroke can straddle the edge and cover the cut ends of the strands.
    cairo_append_path(cr, ball);
    line(cr, kInk, 4.5);
    cairo_path_destroy(ball);
    // Knitting needles through the ball.
    for (int side = -1; side <= 1; side += 2) {
        // Painted last, the needles lie over the ball: one runs from (26, 22) to (140, 150), the
        // other mirrors it, and they cross at x = 100, near y = 105.
        cairo_move_to(cr, 100 + side * 74, 22);
        cairo_line_to(cr, 100 - side * 40, 150);
        cord(cr, hex(0xd9dde6), 5, {kInk, 2.5});
        cairo_arc(cr, 100 + side * 74, 22, 8, 0, kTau);
        solid(cr, kTeal, {kInk, 3}, 0.4);
    }
}

void fish(cairo_t* cr, const ThemeArt&) {
    const Rgb scales = hex(0x2f8fe6);
    cairo_save(cr);
    cairo_translate(cr, 100, 100);
    // As y runs downwards, a negative turn lifts the tail on the right and drops the nose, at x =
    // -78, by about 15 units.
    cairo_rotate(cr, -0.2);
    // Tail and fin come before the body so that it covers where they join: the tail starts at x =
    // 42, the body reaches x = 52.
    cairo_move_to(cr, 42, 0);
    cairo_curve_to(cr, 60, -20, 76, -40, 86, -44);
    cairo_curve_to(cr, 82, -16, 82, 16, 86, 44);
    cairo_curve_to(cr, 76, 40, 60, 20, 42, 0);
    cairo_close_path(cr);
    solid(cr, kOrange, kOutline, 0.3);
    cairo_move_to(cr, -14, -34);
    cairo_curve_to(cr, -4, -62, 26, -58, 34, -26);
    cairo_close_path(cr);
    solid(cr, kOrange, kOutline, 0.3);
    cairo_move_to(cr, -78, 2);
    cairo_curve_to(cr, -66, -46, 24, -50, 52, 0);
    cairo_curve_to(cr, 24, 50, -66, 46, -78, 2);
    cairo_close_path(cr);
    cairo_path_t* body = cairo_copy_path(cr);
    solid(cr, scales, kOutline, 0.4);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    // Only the upper curve of the belly matters. The rest runs down to y = 60, well below the
    // body, and the clip cuts it to shape.
    cairo_move_to(cr, -80, 14);
    cairo_curve_to(cr, -40, 30, 20, 30, 60, 10);
    cairo_line_to(cr, 60, 60);
    cairo_line_to(cr, -80, 60);
    cairo_close_path(cr);
    flat(cr, kCream);
    for (int i = 0; i < 4; ++i)
        for (int j = -1; j <= 1; ++j) {
            cairo_arc(cr, -16 + i * 16, j * 13 - 4, 8, -kTau / 5, kTau / 5);
            // Without this, `cairo_arc` would draw a straight line from the end of one scale to
            // the start of the next.
            cairo_new_sub_path(cr);
        }
    line(cr, darken(scales, 0.4), 2, 0.6);
    cairo_restore(cr);
    cairo_append_path(cr, body);
    line(cr, kInk, 4.5);
    cairo_path_destroy(body);
    cairo_move_to(cr, -38, -22);
    cairo_curve_to(cr, -28, -6, -28, 10, -38, 24);
    line(cr, darken(scales, 0.45), 3);
    eye(cr, -54, -6, 9, 9, hex(0x1a1a1a), {kInk, 3});
    cairo_move_to(cr, -76, 10);
    cairo_curve_to(cr, -70, 14, -66, 14, -62, 10);
    line(cr, kInk, 3);
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {
        // The fish's tilt is undone by now, so the bubbles rise in upright coordinates and shrink
        // on the way: radius 7 at (30, 50), 5.5 at (38, 34), 4 at (46, 18).
        cairo_arc(cr, 30 + i * 8, 50 - i * 16, 7 - i * 1.5, 0, kTau);
        solid(cr, hex(0xbdf3ff), {kInk, 2.5}, 0.6);
    }
}

void milkBowl(cairo_t* cr, const ThemeArt&) {
    // A fat drop about to land, with the splash of the last one.
    cairo_move_to(cr, 100, 12);
    cairo_curve_to(cr, 104, 26, 118, 38, 118, 50);
    cairo_curve_to(cr, 118, 62, 108, 68, 100, 68);
    cairo_curve_to(cr, 92, 68, 82, 62, 82, 50);
    cairo_curve_to(cr, 82, 38, 96, 26, 100, 12);
    cairo_close_path(cr);
    solid(cr, {1, 1, 1}, kOutline, 0.2);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 100 + side * 52, 66, 6, 0, kTau);
        solid(cr, {1, 1, 1}, {kInk, 3}, 0);
        cairo_arc(cr, 100 + side * 66, 78, 4, 0, kTau);
        solid(cr, {1, 1, 1}, {kInk, 3}, 0);
    }
    ellipse(cr, 100, 92, 74, 18);
    solid(cr, {1, 1, 1}, kOutline, 0.2);
    // The bowl.
    cairo_move_to(cr, 24, 96);
    cairo_curve_to(cr, 30, 150, 60, 164, 100, 164);
    cairo_curve_to(cr, 140, 164, 170, 150, 176, 96);
    // The lip dips to y = 111 in the middle, just below the milk's lower edge at 92 + 18 = 110, so
    // bowl and milk meet without a gap. Move one and the other has to follow.
    cairo_curve_to(cr, 150, 116, 50, 116, 24, 96);
    cairo_close_path(cr);
    solid(cr, kTeal, kOutline, 0.4);
    roundedRect(cr, 66, 160, 68, 16, 6);
    solid(cr, darken(kTeal, 0.2), kOutline, 0.2);
    // A paw print on the bowl.
    ellipse(cr, 100, 140, 11, 9);
    flat(cr, kCream);
    for (int i = -1; i <= 2; ++i) {
        // The toes fan out evenly about straight up, at -0.93, -0.31, 0.31 and 0.93 radians. For i
        // = -1 that puts the toe at about (85, 130).
        const double a = -kTau / 4 + (i - 0.5) * 0.62;
        ellipse(cr, 100 + 19 * std::cos(a), 140 + 17 * std::sin(a), 5, 5.5);
        flat(cr, kCream);
    }
    cairo_move_to(cr, 26, 96);
    cairo_curve_to(cr, 50, 116, 150, 116, 174, 96);
    line(cr, kInk, 4);
}

// A cat's head in the design square, centred on (cx, cy).
void catHead(cairo_t* cr, double cx, double cy, double s, Rgb fur, Rgb stripes, Rgb iris) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Outlines scale along with the shapes, because the pen is set in these coordinates: at s =
    // 0.85 the 4.5 outline comes out near 3.8.
    cairo_scale(cr, s, s);
    for (int side = -1; side <= 1; side += 2) {
        // The ears precede the head, whose ellipse then hides their lower corners; all of these
        // lie inside it.
        cairo_move_to(cr, side * 22, -38);
        cairo_line_to(cr, side * 52, -72);
        cairo_line_to(cr, side * 58, -18);
        cairo_close_path(cr);
        solid(cr, fur, kOutline, 0.3);
        cairo_move_to(cr, side * 30, -36);
        cairo_line_to(cr, side * 50, -60);
        cairo_line_to(cr, side * 52, -28);
        cairo_close_path(cr);
        flat(cr, hex(0xf7a0b4));
    }
    ellipse(cr, 0, 0, 64, 52);
    solid(cr, fur, kOutline, 0.35);
    for (int i = -1; i <= 1; ++i) {
        // No clip is needed here: the outermost corners, at (±16, -50), still fall just inside the
        // head's ellipse.
        cairo_move_to(cr, i * 12 - 4, -50);
        cairo_line_to(cr, i * 10, -34);
        cairo_line_to(cr, i * 12 + 4, -50);
        cairo_close_path(cr);
        flat(cr, stripes);
    }
    ellipse(cr, 0, 22, 30, 20);
    flat(cr, kCream);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, side * 24, -6, 13, 15);
        solid(cr, iris, {kInk, 3.5}, 0.3);
        ellipse(cr, side * 24, -5, 4, 12);
        flat(cr, kInk);
        // The glint sits left of centre in both eyes instead of being mirrored, so the light seems
        // to come from one side.
        cairo_arc(cr, side * 24 - 5, -12, 3.5, 0, kTau);
        flat(cr, {1, 1, 1});
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, side * 30, 22 + k * 7);
            // Whiskers start 7 units apart and end 14 apart, beyond the head's half-width of 64,
            // which spreads them into a fan.
            cairo_line_to(cr, side * 76, 18 + k * 14);
        }
        line(cr, kInk, 2.5);
    }
    cairo_move_to(cr, -8, 10);
    cairo_line_to(cr, 8, 10);
    cairo_line_to(cr, 0, 19);
    cairo_close_path(cr);
    solid(cr, hex(0xff7aa0), {kInk, 2.5}, 0.4);
    cairo_move_to(cr, -14, 26);
    cairo_curve_to(cr, -8, 32, -2, 30, 0, 22);
    cairo_curve_to(cr, 2, 30, 8, 32, 14, 26);
    line(cr, kInk, 3);
    cairo_restore(cr);
}

void fatCat(cairo_t* cr, const ThemeArt&) {
    // Tail curled round the front.
    cairo_move_to(cr, 150, 170);
    cairo_curve_to(cr, 190, 160, 186, 110, 168, 100);
    // Painting the tail before the body lets the body overlap its root.
    cord(cr, kOrange, 16, kOutline);
    ellipse(cr, 100, 136, 66, 50);
    solid(cr, kOrange, kOutline, 0.3);
    ellipse(cr, 100, 146, 38, 34);
    flat(cr, kCream);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, 100 + side * 66, 122 + k * 18);
            cairo_curve_to(cr, 100 + side * 56, 124 + k * 18, 100 + side * 50, 130 + k * 18, 100 + side * 46,
                           136 + k * 18);
        }
        // Both stripes are stroked here, before the foot is added; left in the path, they would be
        // filled and outlined with it.
        line(cr, darken(kOrange, 0.35), 5);
        ellipse(cr, 100 + side * 26, 180, 18, 9);
        solid(cr, kCream, kOutline, 0.2);
    }
    // The head's chin comes to 76 + 52 * 0.85, about y = 120, where the collar painted after it
    // covers the join with the body.
    catHead(cr, 100, 76, 0.85, kOrange, darken(kOrange, 0.35), hex(0x9bd44a));
    // A gold bell on a teal collar.
    cairo_move_to(cr, 60, 112);
    cairo_curve_to(cr, 80, 124, 120, 124, 140, 112);
    cord(cr, kTeal, 7, {kInk, 3});
    cairo_arc(cr, 100, 124, 9, 0, kTau);
    metal(cr, Metal::Gold, {kInk, 3}, 0.4);
}

void catFace(cairo_t* cr, const ThemeArt&) {
    // At this scale the top of the head is at 98 - 52 * 1.2 = 35.6, so the crown, with its base at
    // y = 44, has to be painted afterwards to sit on the brow.
    catHead(cr, 100, 98, 1.2, hex(0xf2f0f6), hex(0x9a98aa), kTeal);
    // A little gold crown: the Wild is king of the house.
    cairo_move_to(cr, 74, 44);
    cairo_line_to(cr, 70, 20);
    cairo_line_to(cr, 86, 32);
    cairo_line_to(cr, 100, 14);
    cairo_line_to(cr, 114, 32);
    cairo_line_to(cr, 130, 20);
    cairo_line_to(cr, 126, 44);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, kOutline, 0.4);
    cairo_arc(cr, 100, 35, 5, 0, kTau);
    solid(cr, kPink, {kInk, 2}, 0.5);
}

void gift(cairo_t* cr, const ThemeArt&) {
    paintGift(cr, kTeal, kPink, kInk);
}

void paw(cairo_t* cr, const ThemeArt&) {
    ellipse(cr, 100, 124, 46, 40);
    solid(cr, kPink, {kInk, 10}, 0.3);
    for (int i = 0; i < 4; ++i) {
        const double a = -kTau / 4 + (i - 1.5) * 0.62;
        ellipse(cr, 100 + 72 * std::cos(a), 130 + 76 * std::sin(a), 20, 24);
        solid(cr, kPink, {kInk, 10}, 0.3);
    }
}

} // namespace

const ThemeArt& meowArt() {
    // Built on the first call and kept for the whole run, so the reference stays valid and
    // `meowScenery` can use it while building its own static. The values go by position: two
    // swapped colours would still compile. The order of the four icons matters too, as Meow's
    // `room` picks them by index.
    static const ThemeArt t{
        {kInk,
         {kTeal, hex(0x3a78e0), hex(0xea4c89), hex(0x8a4ad8), hex(0xffb21c)},
         hex(0xf7891f),
         Metal::Gold,
         hex(0x0d7772),
         hex(0xffe6a6),
         hex(0xe4600e),
         hex(0x1a0a00),
         0},
        {yarn, fish, milkBowl, fatCat},
        catFace,
        gift,
        paw,
    };
    return t;
}

std::vector<Symbol> meowSymbols() {
    return baseMachineSymbols(meowArt());
}

} // namespace art
