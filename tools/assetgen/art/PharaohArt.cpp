// Pharaoh: lapis blue, sand and gold. Ankh, scarab, eye, pharaoh mask; the
// Wild is a golden pyramid.
#include "tools/assetgen/art/Prizes.h"
#include "tools/assetgen/art/Theme.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x0f1838);
constexpr Rgb kLapis = hex(0x2550c8);
constexpr Rgb kTurquoise = hex(0x19b6c4);
constexpr Rgb kSand = hex(0xf0d49a);
constexpr Rgb kCarnelian = hex(0xd8402c);
// The ink lies outside the path, so each shape outlined with this grows by 4.5 on every side;
// leave that much room when moving shapes next to each other. The symbols below are laid out
// around x = 100, which is why mirrored parts are written as 100 + side * offset.
constexpr Ink kOutline{kInk, 4.5};

// Painted back to front: the shaft with its arms, then the loop over it, then the inlays. The
// loop's lower end reaches y = 56 + 44 = 100, past the top of the crossbar, so the two gold pieces
// overlap instead of leaving a gap.
void ankh(cairo_t* cr, const ThemeArt&) {
    // Arms and the flared shaft.
    cairo_move_to(cr, 34, 92);
    cairo_line_to(cr, 88, 96);
    cairo_line_to(cr, 84, 182);
    cairo_line_to(cr, 116, 182);
    cairo_line_to(cr, 112, 96);
    cairo_line_to(cr, 166, 92);
    cairo_line_to(cr, 166, 118);
    cairo_line_to(cr, 112, 114);
    cairo_line_to(cr, 108, 120);
    cairo_line_to(cr, 92, 120);
    cairo_line_to(cr, 88, 114);
    cairo_line_to(cr, 34, 118);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, kOutline, 0.3);
    // The loop.
    cairo_save(cr);
    // Both ellipses go into one path and wind the same way, so the default winding rule would fill
    // the loop solid; even-odd leaves the inner one as a hole. The surrounding save and restore
    // keep this rule from reaching the later shapes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, 100, 56, 34, 44);
    ellipse(cr, 100, 58, 17, 28);
    metal(cr, Metal::Gold, kOutline, 0.4);
    cairo_restore(cr);
    // Lapis inlay where the arms cross.
    cairo_move_to(cr, 100, 94);
    cairo_line_to(cr, 112, 105);
    cairo_line_to(cr, 100, 116);
    cairo_line_to(cr, 88, 105);
    cairo_close_path(cr);
    solid(cr, kLapis, {kInk, 2.5}, 0.5);
    for (double x : {44.0, 156.0}) {
        cairo_arc(cr, x, 105, 5, 0, kTau);
        solid(cr, kTurquoise, {kInk, 2}, 0.5);
    }
}

void scarab(cairo_t* cr, const ThemeArt&) {
    // The sun it rolls.
    cairo_arc(cr, 100, 34, 22, 0, kTau);
    solid(cr, kCarnelian, kOutline, 0.4);
    // Wings, feathered in gold and lapis.
    for (int side = -1; side <= 1; side += 2) {
        // The wing roots sit 18 to 20 from the centre line, where the shell and the ellipse above
        // it later cover them. Painting the wings after the body would expose these inner ends.
        cairo_move_to(cr, 100 + side * 18, 80);
        cairo_curve_to(cr, 100 + side * 60, 56, 100 + side * 86, 64, 100 + side * 92, 78);
        cairo_curve_to(cr, 100 + side * 80, 104, 100 + side * 50, 118, 100 + side * 20, 118);
        cairo_close_path(cr);
        metal(cr, Metal::Gold, kOutline, 0.3);
        // Four feathers share one path and one stroke. They shorten toward the tip: k = 0 runs
        // from offset 30, y 84 to offset 26, y 114, while k = 3 runs from offset 72, y 75 to
        // offset 62, y 96.
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, 100 + side * (30 + k * 14), 84 - k * 3);
            cairo_line_to(cr, 100 + side * (26 + k * 12), 114 - k * 6);
        }
        line(cr, kLapis, 5);
    }
    // Legs.
    for (int side = -1; side <= 1; side += 2) {
        // Two separate legs per side in one path. The cord is already ink coloured, so its outline
        // width is 0. The hind leg starts at offset 18, inside the shell, which is about 22 wide
        // on each side at y = 150 and hides the joint.
        cairo_move_to(cr, 100 + side * 14, 62);
        cairo_line_to(cr, 100 + side * 24, 50);
        cairo_move_to(cr, 100 + side * 18, 150);
        cairo_line_to(cr, 100 + side * 34, 170);
        cairo_line_to(cr, 100 + side * 30, 184);
        cord(cr, kInk, 5, {kInk, 0});
    }
    // Body, head and shell.
    ellipse(cr, 100, 118, 32, 44);
    solid(cr, kTurquoise, kOutline, 0.45);
    // The seam between the wing cases goes on after the shell but before the next ellipse, which
    // reaches down to y = 92 and hides the seam's upper end. The lower end stops at 160, just
    // short of the shell's edge at 162.
    cairo_move_to(cr, 100, 84);
    cairo_line_to(cr, 100, 160);
    line(cr, kInk, 3.5);
    ellipse(cr, 100, 78, 22, 14);
    solid(cr, darken(kTurquoise, 0.25), kOutline, 0.4);
    ellipse(cr, 100, 62, 12, 8);
    solid(cr, kLapis, kOutline, 0.4);
}

void eyeOfHorus(cairo_t* cr, const ThemeArt&) {
    // A gold cartouche plaque behind it.
    roundedRect(cr, 16, 40, 168, 120, 60);
    metal(cr, Metal::Gold, kOutline, 0.3);
    roundedRect(cr, 26, 50, 148, 100, 50);
    solid(cr, kLapis, {kInk, 2.5}, 0.2);
    const Rgb liner = hex(0x0a0f24);
    // Brow.
    cairo_move_to(cr, 40, 74);
    cairo_curve_to(cr, 70, 56, 130, 56, 160, 70);
    cord(cr, kSand, 8, {liner, 2.5});
    // The almond of the eye.
    cairo_move_to(cr, 42, 100);
    cairo_curve_to(cr, 66, 76, 124, 74, 160, 96);
    cairo_curve_to(cr, 124, 118, 70, 120, 42, 100);
    cairo_close_path(cr);
    solid(cr, {1, 1, 1}, {liner, 4.5}, 0);
    // solid() has consumed the almond, so this arc starts a fresh path; with a current point left
    // over, cairo_arc would join to it with a straight line. White, iris, pupil and catch-light
    // are stacked in this order, each covering part of the one before.
    cairo_arc(cr, 100, 96, 17, 0, kTau);
    solid(cr, kTurquoise, {liner, 3}, 0.3);
    cairo_arc(cr, 100, 96, 7, 0, kTau);
    flat(cr, liner);
    cairo_arc(cr, 95, 90, 3.5, 0, kTau);
    flat(cr, {1, 1, 1});
    // The tail of the liner, the teardrop and the spiral.
    cairo_move_to(cr, 158, 96);
    cairo_line_to(cr, 176, 96);
    cord(cr, kSand, 5, {liner, 2});
    cairo_move_to(cr, 86, 114);
    cairo_line_to(cr, 80, 146);
    cord(cr, kSand, 6, {liner, 2});
    cairo_move_to(cr, 106, 114);
    cairo_curve_to(cr, 110, 134, 130, 146, 142, 136);
    cairo_curve_to(cr, 150, 128, 140, 118, 132, 126);
    cord(cr, kSand, 6, {liner, 2});
}

void mask(cairo_t* cr, const ThemeArt&) {
    // The nemes headdress: gold and lapis stripes down to the shoulders.
    cairo_move_to(cr, 100, 12);
    cairo_curve_to(cr, 140, 12, 156, 34, 158, 62);
    cairo_line_to(cr, 176, 176);
    cairo_line_to(cr, 24, 176);
    cairo_line_to(cr, 42, 62);
    cairo_curve_to(cr, 44, 34, 60, 12, 100, 12);
    cairo_close_path(cr);
    // metal() consumes the path, and the same outline is needed twice more, for the clip and for
    // the final ink line. The copy belongs to this function and is destroyed once both are done.
    cairo_path_t* nemes = cairo_copy_path(cr);
    metal(cr, Metal::Gold, kOutline, 0);
    // A cairo clip can only be narrowed, so the restore after the stripes is what lets the face
    // and beard be painted unclipped.
    cairo_save(cr);
    cairo_append_path(cr, nemes);
    cairo_clip(cr);
    // Thirteen stripes fan out from 9 apart at the top to 16 apart at the bottom. The outermost go
    // from x = 154 to 196, beyond the cloth's corner at 176, and rely on the clip to be trimmed.
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, 100 + i * 9, 10);
        cairo_line_to(cr, 100 + i * 16, 180);
        line(cr, kLapis, 6);
    }
    cairo_restore(cr);
    // The outline is stroked again over the stripes. This line is centred on the edge, so about
    // 2.25 of it falls inside the cloth and covers the stripes' cut ends.
    cairo_append_path(cr, nemes);
    line(cr, kInk, 4.5);
    cairo_path_destroy(nemes);
    // Face, brows, eyes and the striped beard.
    cairo_move_to(cr, 100, 40);
    cairo_curve_to(cr, 126, 40, 136, 56, 136, 84);
    cairo_curve_to(cr, 136, 118, 122, 140, 100, 142);
    cairo_curve_to(cr, 78, 140, 64, 118, 64, 84);
    cairo_curve_to(cr, 64, 56, 74, 40, 100, 40);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, kOutline, 0.4);
    cairo_move_to(cr, 90, 142);
    cairo_line_to(cr, 110, 142);
    cairo_line_to(cr, 108, 180);
    cairo_line_to(cr, 92, 180);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, kOutline, 0.3);
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, 91, 150 + k * 8);
        cairo_line_to(cr, 109, 150 + k * 8);
    }
    line(cr, kLapis, 3);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 6, 72);
        cairo_curve_to(cr, 100 + side * 16, 64, 100 + side * 30, 64, 100 + side * 38, 72);
        line(cr, kLapis, 5);
        // The upper lid runs out to offset 34 and on to 44 as the drawn-out liner. The move back
        // to offset 34 starts the lower lid there, so the eye closes without retracing the tail.
        // The pupil's offset of 21 is midway between the corners at 8 and 34.
        cairo_move_to(cr, 100 + side * 8, 84);
        cairo_curve_to(cr, 100 + side * 16, 78, 100 + side * 28, 78, 100 + side * 34, 84);
        cairo_line_to(cr, 100 + side * 44, 84);
        cairo_move_to(cr, 100 + side * 34, 84);
        cairo_curve_to(cr, 100 + side * 28, 90, 100 + side * 16, 90, 100 + side * 8, 84);
        line(cr, kInk, 4);
        cairo_arc(cr, 100 + side * 21, 84, 4, 0, kTau);
        flat(cr, kInk);
    }
    cairo_move_to(cr, 96, 92);
    cairo_line_to(cr, 94, 110);
    cairo_line_to(cr, 100, 112);
    line(cr, darken(hex(0xb56f06), 0.2), 2.5);
    cairo_move_to(cr, 90, 124);
    cairo_curve_to(cr, 96, 128, 104, 128, 110, 124);
    line(cr, kCarnelian, 4);
    // The cobra on the brow.
    cairo_move_to(cr, 100, 26);
    cairo_curve_to(cr, 112, 32, 110, 46, 100, 52);
    cairo_curve_to(cr, 90, 46, 88, 32, 100, 26);
    cairo_close_path(cr);
    solid(cr, kCarnelian, {kInk, 3}, 0.5);
}

void pyramid(cairo_t* cr, const ThemeArt&) {
    // The sun behind it.
    cairo_arc(cr, 146, 52, 26, 0, kTau);
    solid(cr, hex(0xffb52a), kOutline, 0.4);
    // Dune.
    cairo_move_to(cr, 12, 178);
    cairo_curve_to(cr, 40, 150, 150, 146, 188, 172);
    cairo_curve_to(cr, 190, 186, 160, 190, 100, 190);
    cairo_curve_to(cr, 40, 190, 10, 188, 12, 178);
    cairo_close_path(cr);
    solid(cr, kSand, kOutline, 0.2);
    // Two faces, sunlit and shaded, laid in courses.
    const double apexX = 92, apexY = 22, baseY = 162;
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, 22, baseY);
    cairo_line_to(cr, 120, baseY + 6);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, kOutline, 0.4);
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, 120, baseY + 6);
    cairo_line_to(cr, 180, baseY - 4);
    cairo_close_path(cr);
    // The shaded face gets its own ramp and no gloss, against 0.4 on the sunlit one, so the light
    // seems to come from the left.
    cairo_pattern_t* shade = verticalRamp(hex(0xd08a10), hex(0x7a4500), apexY, baseY);
    fillWith(cr, shade, kOutline, 0);
    cairo_pattern_destroy(shade);
    // t is the share of the way down from the apex, and each line keeps the slant of the base. For
    // k = 3, t = 0.5 and the line goes from (57, 92) over the ridge at (106, 95) to (136, 90). k =
    // 0 would be a point and k = 6 the base itself, so both are left out.
    for (int k = 1; k < 6; ++k) {
        const double t = k / 6.0, y = apexY + (baseY - apexY) * t;
        cairo_move_to(cr, apexX - (apexX - 22) * t, y);
        cairo_line_to(cr, apexX + (120 - apexX) * t, y + 6 * t);
        cairo_line_to(cr, apexX + (180 - apexX) * t, y - 4 * t);
    }
    line(cr, hex(0x8a5200), 2.5, 0.7);
    // The electrum capstone shines.
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, apexX - 14, apexY + 28);
    cairo_line_to(cr, apexX + 5, apexY + 29);
    cairo_line_to(cr, apexX + 12, apexY + 26);
    cairo_close_path(cr);
    solid(cr, hex(0xfffbe0), {kInk, 3}, 0.5);
    sparkle(cr, apexX, apexY, 22);
    // The eye over the door.
    cairo_move_to(cr, 62, 112);
    cairo_curve_to(cr, 72, 102, 92, 102, 102, 112);
    cairo_curve_to(cr, 92, 122, 72, 122, 62, 112);
    cairo_close_path(cr);
    solid(cr, {1, 1, 1}, {kInk, 3}, 0);
    cairo_arc(cr, 82, 112, 6, 0, kTau);
    flat(cr, kLapis);
}

void chest(cairo_t* cr, const ThemeArt&) {
    paintChest(cr, kLapis, Metal::Gold, kInk);
}

// The heavier ink of 10 replaces the usual 4.5. Both wings meet along x = 100 from y = 90 to 120,
// and the disc of radius 44 painted afterwards hides that seam.
void wingedSun(cairo_t* cr, const ThemeArt&) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100, 90);
        cairo_curve_to(cr, 100 + side * 50, 50, 100 + side * 90, 60, 100 + side * 96, 80);
        cairo_curve_to(cr, 100 + side * 70, 120, 100 + side * 40, 130, 100, 120);
        cairo_close_path(cr);
        solid(cr, kLapis, {kInk, 10}, 0.3);
    }
    cairo_arc(cr, 100, 100, 44, 0, kTau);
    solid(cr, kCarnelian, {kInk, 10}, 0.5);
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// values are given by position, not by name: reordering ThemeArt's fields would shift colours into
// the wrong roles, often without a compile error.
const ThemeArt& pharaohArt() {
    static const ThemeArt t{
        {kInk,
         {kTurquoise, hex(0x1aa860), hex(0x8b3fd6), kCarnelian, hex(0xf5b212)},
         hex(0x2550c8),
         Metal::Gold,
         hex(0x1a3c96),
         hex(0xffd97a),
         hex(0xb8281c),
         hex(0x000820),
         0},
        {ankh, scarab, eyeOfHorus, mask},
        pyramid,
        chest,
        wingedSun,
    };
    return t;
}

std::vector<Symbol> pharaohSymbols() {
    return baseMachineSymbols(pharaohArt());
}

} // namespace art
