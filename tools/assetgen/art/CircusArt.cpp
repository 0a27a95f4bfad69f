// Circus: red and white stripes with yellow. Ball, drum, lion, elephant; the
// Wild is the ringmaster's top hat.
#include "tools/assetgen/art/Prizes.h"
#include "tools/assetgen/art/Theme.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x2a0b14);
constexpr Rgb kRed = hex(0xe3202a);
constexpr Rgb kWhite = hex(0xfff8ef);
constexpr Rgb kYellow = hex(0xffd21f);
constexpr Rgb kBlue = hex(0x1f5fd6);
constexpr Ink kOutline{kInk, 4.5};

// The stand is painted first because the ball, whose lowest point is y 148, dips 2 into the plate
// that starts at 146 and must cover it.
void ball(cairo_t* cr, const ThemeArt&) {
    // The stand it balances on.
    cairo_move_to(cr, 62, 186);
    cairo_line_to(cr, 76, 150);
    cairo_line_to(cr, 124, 150);
    cairo_line_to(cr, 138, 186);
    cairo_close_path(cr);
    solid(cr, kBlue, kOutline, 0.3);
    cairo_rectangle(cr, 70, 146, 60, 12);
    metal(cr, Metal::Gold, kOutline, 0.3);
    // Meridian stripes, widest at the front.
    const double cx = 100, cy = 84, r = 64;
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_path_t* rim = cairo_copy_path(cr);
    solid(cr, kRed, kOutline, 0);
    cairo_save(cr);
    cairo_append_path(cr, rim);
    cairo_clip(cr);
    const Rgb bands[] = {kWhite, kBlue, kWhite, kYellow};
    const double widths[] = {0.78, 0.56, 0.34, 0.14};
    // The bands are nested ovals, widest first, each covering the middle of the one before. Their
    // half widths are about 50, 36, 22 and 9, so what shows of each is a pair of strips, with the
    // red left outside 50. In the opposite order only the widest white oval would remain. The
    // height of 1.02 r carries them past the poles, where the clip trims them.
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, cx, cy, r * widths[i], r * 1.02);
        solid(cr, bands[i], {kInk, 0}, 0);
    }
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    // One ramp does both highlight and shadow: white fades out by the halfway stop, then black
    // builds up towards the rim. The inner circle is shifted up and left, which puts the light
    // there.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 24, cy - 26, 4, cx, cy, r);
    addStop(shade, 0, {1, 1, 1}, 0.55);
    addStop(shade, 0.5, {1, 1, 1}, 0);
    addStop(shade, 1, {0, 0, 0}, 0.35);
    fillWith(cr, shade, {kInk, 0}, 0);
    cairo_pattern_destroy(shade);
    // Bands and shading have covered the inner half of the first outline, so the rim is stroked
    // again on top.
    cairo_arc(cr, cx, cy, r, 0, kTau);
    line(cr, kInk, 4.5);
    cairo_path_destroy(rim);
    star(cr, cx, cy, 20, 9, 5, 0);
    solid(cr, kYellow, {kInk, 3}, 0.4);
}

void drum(cairo_t* cr, const ThemeArt&) {
    const double l = 36, r = 164, top = 70, bottom = 150, ry = 20;
    // Shell, then the cords zig-zagging between the hoops.
    cairo_move_to(cr, l, top);
    cairo_line_to(cr, l, bottom);
    // A cubic curve bulges by three quarters of its control offset, so 1.33 times ry gives 0.75 x
    // 26.6, or about 20, the same depth as the drum head's oval.
    cairo_curve_to(cr, l, bottom + ry * 1.33, r, bottom + ry * 1.33, r, bottom);
    cairo_line_to(cr, r, top);
    cairo_close_path(cr);
    solid(cr, kRed, kOutline, 0.25);
    for (int i = 0; i < 6; ++i) {
        const double step = (r - l - 20) / 6, x0 = l + 10 + i * step, x1 = x0 + step;
        // The sag follows half a sine wave, nothing at the shell's sides and the full ry of 20 at
        // x 100, so the cords follow the round front. The first cord starts at x 46, where the sag
        // is about 4.9. Each x1 is the next x0, which keeps the zigzag joined.
        const double sag0 = std::sin((x0 - l) / (r - l) * kTau / 2) * ry;
        const double sag1 = std::sin((x1 - l) / (r - l) * kTau / 2) * ry;
        cairo_move_to(cr, x0, top + 10 + sag0);
        cairo_line_to(cr, (x0 + x1) / 2, bottom - 2 + (sag0 + sag1) / 2);
        cairo_line_to(cr, x1, top + 10 + sag1);
    }
    cord(cr, kWhite, 4, {kInk, 1.5});
    // The hoops come after the cords to cover their upper ends, and reach 4 beyond the shell on
    // both sides.
    for (double y : {top + 4, bottom}) {
        cairo_move_to(cr, l - 4, y - 6);
        cairo_curve_to(cr, l - 4, y - 6 + ry * 1.4, r + 4, y - 6 + ry * 1.4, r + 4, y - 6);
        cairo_line_to(cr, r + 4, y + 6);
        cairo_curve_to(cr, r + 4, y + 6 + ry * 1.4, l - 4, y + 6 + ry * 1.4, l - 4, y + 6);
        cairo_close_path(cr);
        metal(cr, Metal::Gold, kOutline, 0.3);
    }
    ellipse(cr, 100, top - 2, 66, ry);
    solid(cr, kWhite, kOutline, 0.35);
    // Sticks.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 - side * 70, 14);
        cairo_line_to(cr, 100 + side * 12, 64);
        cord(cr, hex(0xe8b878), 7, {kInk, 3});
        cairo_arc(cr, 100 - side * 70, 14, 10, 0, kTau);
        solid(cr, kYellow, kOutline, 0.4);
    }
}

void lion(cairo_t* cr, const ThemeArt&) {
    const Rgb mane = hex(0xd9661c), fur = hex(0xffb43c), muzzle = hex(0xfff0d2);
    fluff(cr, 100, 98, 66, 14, 22, 0.1);
    solid(cr, mane, kOutline, 0.2);
    fluff(cr, 100, 98, 52, 12, 16, 0.35);
    solid(cr, darken(mane, 0.15), {kInk, 0}, 0);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 100 + side * 36, 56, 14, 0, kTau);
        solid(cr, fur, kOutline, 0.2);
        cairo_arc(cr, 100 + side * 36, 57, 7, 0, kTau);
        flat(cr, hex(0xf08a6a));
    }
    ellipse(cr, 100, 100, 46, 48);
    solid(cr, fur, kOutline, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        eye(cr, 100 + side * 18, 88, 10, 11, hex(0x7a4a12), {kInk, 3});
        cairo_move_to(cr, 100 + side * 8, 76);
        cairo_line_to(cr, 100 + side * 28, 72);
        line(cr, kInk, 3.5);
    }
    // The two muzzle ovals overlap between x 96 and 104, and the nose, painted after this loop,
    // hides the top of their seam.
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, 100 + side * 13, 122, 17, 14);
        solid(cr, muzzle, {kInk, 3}, 0.2);
        for (int k = 0; k < 3; ++k) {
            // The dots step outwards by 6, and k % 2 drops the middle one by 5, giving heights of
            // 120, 125 and 120.
            cairo_arc(cr, 100 + side * (9 + k * 6), 120 + (k % 2) * 5, 1.6, 0, kTau);
            flat(cr, kInk);
        }
    }
    cairo_move_to(cr, 88, 106);
    cairo_line_to(cr, 112, 106);
    cairo_line_to(cr, 100, 118);
    cairo_close_path(cr);
    solid(cr, hex(0x5a2a1a), {kInk, 2.5}, 0.4);
    cairo_move_to(cr, 92, 138);
    cairo_curve_to(cr, 96, 144, 104, 144, 108, 138);
    line(cr, kInk, 3);
    // The circus crown.
    cairo_move_to(cr, 74, 44);
    cairo_line_to(cr, 70, 18);
    cairo_line_to(cr, 86, 32);
    cairo_line_to(cr, 100, 12);
    cairo_line_to(cr, 114, 32);
    cairo_line_to(cr, 130, 18);
    cairo_line_to(cr, 126, 44);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, kOutline, 0.4);
    cairo_arc(cr, 100, 34, 5, 0, kTau);
    solid(cr, kRed, {kInk, 2}, 0.5);
}

void elephant(cairo_t* cr, const ThemeArt&) {
    const Rgb skin = hex(0x93a7c8), inner = hex(0xf4a7b9);
    // Ears go under the head, which hides their inner edges: an ear reaches 16 from the centre
    // line, while the head is 46 wide to each side.
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, 100 + side * 56, 92, 40, 50);
        solid(cr, skin, kOutline, 0.2);
        ellipse(cr, 100 + side * 58, 94, 26, 36);
        solid(cr, inner, {kInk, 0}, 0.2);
    }
    ellipse(cr, 100, 88, 46, 48);
    solid(cr, skin, kOutline, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 18, 114);
        cairo_curve_to(cr, 100 + side * 24, 134, 100 + side * 34, 142, 100 + side * 44, 140);
        cairo_curve_to(cr, 100 + side * 36, 130, 100 + side * 32, 120, 100 + side * 30, 112);
        cairo_close_path(cr);
        solid(cr, kWhite, {kInk, 3}, 0.3);
        eye(cr, 100 + side * 20, 84, 8, 10, hex(0x3a2a6a), {kInk, 3});
    }
    // The trunk hangs and curls up in a salute.
    static const double kWrinkles[] = {2.5, 9};
    // Both passes build the same centre line, since drawing uses the path up. The first lays the
    // thick trunk; the second strokes it at width 12 with dashes of 2.5 and gaps of 9, so that the
    // short dashes read as creases across the trunk.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 100, 100);
        cairo_curve_to(cr, 100, 130, 96, 156, 116, 166);
        cairo_curve_to(cr, 136, 174, 150, 156, 148, 134);
        if (pass == 0) {
            cord(cr, skin, 22, kOutline);
        } else {
            cairo_set_dash(cr, kWrinkles, 2, 0);
            line(cr, darken(skin, 0.3), 12, 0.35);
            // The dash pattern stays in the cairo context until changed, and without this reset
            // the outlines drawn next would be dashed too.
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    }
    ellipse(cr, 148, 131, 12, 7);
    solid(cr, darken(skin, 0.1), {kInk, 3.5}, 0);
    // Headdress with a plume.
    cairo_move_to(cr, 66, 58);
    cairo_curve_to(cr, 76, 36, 124, 36, 134, 58);
    cairo_line_to(cr, 100, 74);
    cairo_close_path(cr);
    solid(cr, kRed, kOutline, 0.35);
    cairo_arc(cr, 100, 58, 7, 0, kTau);
    solid(cr, kYellow, {kInk, 3}, 0.5);
    cairo_move_to(cr, 100, 42);
    cairo_curve_to(cr, 96, 22, 108, 8, 124, 6);
    cairo_curve_to(cr, 118, 16, 116, 30, 104, 44);
    cairo_close_path(cr);
    solid(cr, hex(0x2fc2f0), kOutline, 0.4);
}

void topHat(cairo_t* cr, const ThemeArt&) {
    // The ringmaster's cane behind the hat.
    cairo_move_to(cr, 40, 170);
    cairo_line_to(cr, 162, 30);
    cord(cr, hex(0x222230), 7, {kInk, 3});
    cairo_arc(cr, 164, 28, 10, 0, kTau);
    metal(cr, Metal::Gold, kOutline, 0.4);
    // From here the hat is drawn about its own origin, then turned by -0.12 radians
    // (anticlockwise, about 7 degrees), scaled and moved to (96, 92). The cane is painted before
    // the save, so it keeps the picture's plain coordinates.
    cairo_save(cr);
    cairo_translate(cr, 96, 92);
    cairo_scale(cr, 0.96, 0.96);
    cairo_rotate(cr, -0.12);
    // Crown of the hat, a little flared.
    cairo_move_to(cr, -40, 36);
    cairo_line_to(cr, -46, -56);
    cairo_curve_to(cr, -30, -66, 30, -66, 46, -56);
    cairo_line_to(cr, 40, 36);
    cairo_close_path(cr);
    solid(cr, hex(0x3a3552), kOutline, 0.4);
    cairo_move_to(cr, -42, 2);
    cairo_line_to(cr, 42, 2);
    cairo_line_to(cr, 40, 34);
    cairo_line_to(cr, -40, 34);
    cairo_close_path(cr);
    solid(cr, kRed, {kInk, 3}, 0.3);
    for (double y : {2.0, 30.0}) {
        cairo_rectangle(cr, -42, y - 2, 84, 6);
        metal(cr, Metal::Gold, {kInk, 2}, 0);
    }
    ellipse(cr, 0, -58, 46, 9);
    solid(cr, hex(0x1c1a2a), {kInk, 3}, 0);
    // Brim.
    cairo_move_to(cr, -74, 30);
    cairo_curve_to(cr, -60, 54, 60, 54, 74, 30);
    cairo_curve_to(cr, 80, 46, 50, 64, 0, 64);
    cairo_curve_to(cr, -50, 64, -80, 46, -74, 30);
    cairo_close_path(cr);
    solid(cr, hex(0x2a2a38), kOutline, 0.35);
    // The gold trims leave the red band free from y 6 to 28, and 17 is the middle of that.
    star(cr, 0, 17, 14, 6.5, 5, 0);
    solid(cr, kYellow, {kInk, 2.5}, 0.5);
    cairo_restore(cr);
}

// The unused ThemeArt parameter keeps the signature equal to the other painters', which lets the
// table in circusArt hold it.
void gift(cairo_t* cr, const ThemeArt&) {
    paintGift(cr, kBlue, kYellow, kInk);
}

// The outlines are 10 wide here against 4.5 on the symbols above, and the shapes are far fewer.
void tent(cairo_t* cr, const ThemeArt&) {
    cairo_move_to(cr, 100, 24);
    cairo_line_to(cr, 176, 110);
    cairo_line_to(cr, 24, 110);
    cairo_close_path(cr);
    cairo_path_t* roof = cairo_copy_path(cr);
    solid(cr, kRed, {kInk, 10}, 0);
    cairo_save(cr);
    cairo_append_path(cr, roof);
    cairo_clip(cr);
    for (int i = -2; i <= 2; i += 2) {
        cairo_move_to(cr, 100, 24);
        cairo_line_to(cr, 100 + i * 19 - 19, 110);
        cairo_line_to(cr, 100 + i * 19 + 19, 110);
        cairo_close_path(cr);
        flat(cr, kWhite);
    }
    cairo_restore(cr);
    cairo_path_destroy(roof);
    // The walls follow the roof so that their top outline runs over the eaves at y 110.
    cairo_rectangle(cr, 40, 110, 120, 64);
    solid(cr, kWhite, {kInk, 10}, 0);
    cairo_move_to(cr, 84, 174);
    cairo_line_to(cr, 100, 124);
    cairo_line_to(cr, 116, 174);
    cairo_close_path(cr);
    flat(cr, kInk);
}

} // namespace

// Built on the first call and then shared, so callers get a reference that stays good until the
// process ends. The values are matched to ThemeArt's fields by position: moving a line changes its
// meaning. Order also matters among the four painters, because the circus scenery picks its motif
// as icons[0].
const ThemeArt& circusArt() {
    static const ThemeArt t{
        {kInk,
         {hex(0x2a6ef0), hex(0x2bb34a), hex(0xa43ad9), hex(0xe52b2b), hex(0xffb000)},
         hex(0xfff4e8),
         Metal::Gold,
         hex(0xc8141e),
         hex(0xfff0c8),
         kBlue,
         hex(0x1a0008),
         0},
        {ball, drum, lion, elephant},
        topHat,
        gift,
        tent,
    };
    return t;
}

std::vector<Symbol> circusSymbols() {
    return baseMachineSymbols(circusArt());
}

} // namespace art
