// LittleRidingHood: fairy-tale red, forest green and cream. Basket, mushroom,
// axe, wolf; the Wild is the girl in her red hood.
#include "tools/assetgen/art/Prizes.h"
#include "tools/assetgen/art/Theme.h"

#include <cmath>

namespace art {
namespace {

// These colours and the outline are private to this file's painters; the same ink, red and forest
// green also go into the palette at the bottom, so a change here reaches both the pictures and
// whatever reads the palette.
constexpr Rgb kInk = hex(0x2a1010);
constexpr Rgb kRed = hex(0xd8262f);
constexpr Rgb kForest = hex(0x2f8a42);
constexpr Rgb kCream = hex(0xfff3d6);
constexpr Rgb kWicker = hex(0xc98a3e);
// The usual contour. Small details pass thinner ones of their own, such as 2.5 for the mushroom's
// spots, so the line does not swallow them.
constexpr Ink kOutline{kInk, 4.5};

// Painted from back to front: handle, food, cloth, wicker body, rim. Each layer hides the lower
// edge of the one before, so moving a block changes what shows in front.
void basket(cairo_t* cr, const ThemeArt&) {
    // Handle.
    cairo_move_to(cr, 40, 100);
    cairo_curve_to(cr, 40, 20, 160, 20, 160, 100);
    cord(cr, kWicker, 10, kOutline);
    // What peeks out: a loaf, two apples and the gingham cloth.
    ellipse(cr, 78, 90, 34, 18);
    solid(cr, hex(0xe8a44a), kOutline, 0.35);
    // Three slashes at x 60, 74 and 88, each leaning 6 to the right, are gathered into one path
    // and stroked together after the loop.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 60 + k * 14, 82);
        cairo_line_to(cr, 66 + k * 14, 96);
    }
    line(cr, hex(0xa0601a), 3);
    for (double x : {122.0, 146.0}) {
        cairo_arc(cr, x, 92, 17, 0, kTau);
        solid(cr, kRed, kOutline, 0.5);
        cairo_move_to(cr, x, 76);
        cairo_line_to(cr, x + 3, 68);
        line(cr, hex(0x5a3a10), 3);
    }
    cairo_move_to(cr, 30, 104);
    cairo_curve_to(cr, 60, 90, 80, 114, 100, 100);
    cairo_curve_to(cr, 120, 88, 150, 112, 172, 100);
    cairo_line_to(cr, 168, 118);
    cairo_line_to(cr, 34, 118);
    cairo_close_path(cr);
    // Painting uses up the current path, so the outline is copied first and put back as the clip
    // for the checks. The copy belongs to this function and is destroyed below.
    cairo_path_t* cloth = cairo_copy_path(cr);
    solid(cr, {1, 1, 1}, kOutline, 0);
    cairo_save(cr);
    cairo_append_path(cr, cloth);
    cairo_clip(cr);
    // The upright and level bars go into one path and are filled once, so the 0.65 red does not
    // double where they cross. Bars past the cloth's lower edge at 118 are cut by the clip.
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, 28 + i * 13, 86, 6.5, 40);
        cairo_rectangle(cr, 28, 90 + i * 8, 150, 4);
    }
    flat(cr, kRed, 0.65);
    // The clip has to go before the wicker body is drawn, or the body would be cut to the shape of
    // the cloth.
    cairo_restore(cr);
    cairo_path_destroy(cloth);
    // The woven basket.
    cairo_move_to(cr, 26, 112);
    cairo_line_to(cr, 174, 112);
    cairo_line_to(cr, 156, 178);
    cairo_curve_to(cr, 120, 186, 80, 186, 44, 178);
    cairo_close_path(cr);
    cairo_path_t* body = cairo_copy_path(cr);
    solid(cr, kWicker, kOutline, 0.3);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 9; ++col) {
            // Odd rows shift by 9, half the column step of 18, which gives the staggered weave:
            // row 0 starts at x 26, row 1 at x 35. Lumps that spill over the sloping sides are
            // trimmed by the clip.
            const double x = 26 + col * 18 + (row % 2) * 9, y = 122 + row * 13;
            ellipse(cr, x, y, 8, 5);
            solid(cr, lighten(kWicker, 0.15), {darken(kWicker, 0.4), 1.2}, 0.3);
        }
    cairo_restore(cr);
    // The weave has covered the inner half of the body's contour, so the outline is stroked once
    // more now that the clip is lifted.
    cairo_append_path(cr, body);
    line(cr, kInk, 4.5);
    cairo_path_destroy(body);
    // The rim spans y 106 to 120 and hides the seam where the cloth ends at 118 and the body
    // begins at 112.
    roundedRect(cr, 20, 106, 160, 14, 7);
    solid(cr, darken(kWicker, 0.1), kOutline, 0.4);
}

// The grass comes first so that the stem stands in front of it, and the cap comes last but for its
// spots, covering the flat top of the stem.
void mushroom(cairo_t* cr, const ThemeArt&) {
    // Grass tuft.
    for (int i = 0; i < 7; ++i) {
        const double x = 38 + i * 21;
        cairo_move_to(cr, x - 10, 186);
        // Blades lean left and right in turn, with tips at 160, 154 and 148 repeating. Blade 4 is
        // centred on x 122, leans left to 116 and rises to 154.
        cairo_line_to(cr, x + (i % 2 ? 6 : -6), 160 - (i % 3) * 6);
        cairo_line_to(cr, x + 8, 186);
        cairo_close_path(cr);
        solid(cr, kForest, {kInk, 3.5}, 0.2);
    }
    // Stem with its frill.
    cairo_move_to(cr, 80, 96);
    cairo_curve_to(cr, 76, 140, 68, 170, 74, 184);
    cairo_curve_to(cr, 90, 190, 110, 190, 126, 184);
    cairo_curve_to(cr, 132, 170, 124, 140, 120, 96);
    cairo_close_path(cr);
    solid(cr, kCream, kOutline, 0.3);
    // The frill is a little wider than the stem at this height, so it stands out on both sides
    // like a skirt.
    cairo_move_to(cr, 74, 122);
    cairo_curve_to(cr, 90, 132, 110, 132, 126, 122);
    cairo_line_to(cr, 128, 134);
    cairo_curve_to(cr, 110, 142, 90, 142, 72, 134);
    cairo_close_path(cr);
    solid(cr, darken(kCream, 0.08), {kInk, 3}, 0);
    // The spotted cap.
    cairo_move_to(cr, 16, 104);
    // The cap's lower edge sags to about y 113, well below the stem's top at 96, so the join stays
    // hidden.
    cairo_curve_to(cr, 16, 40, 60, 14, 100, 14);
    cairo_curve_to(cr, 140, 14, 184, 40, 184, 104);
    cairo_curve_to(cr, 150, 116, 50, 116, 16, 104);
    cairo_close_path(cr);
    solid(cr, kRed, kOutline, 0.45);
    // Each row is x, y and size; the height is 0.85 of the size, so the spot of 14 is drawn 14 by
    // 11.9.
    const double spots[][3] = {{62, 46, 12}, {104, 34, 10}, {142, 56, 13},
                               {44, 84, 9},  {96, 72, 14},  {152, 92, 8}};
    for (const auto& s : spots) {
        ellipse(cr, s[0], s[1], s[2], s[2] * 0.85);
        solid(cr, kCream, {kInk, 2.5}, 0);
    }
}

void axe(cairo_t* cr, const ThemeArt&) {
    cairo_save(cr);
    // The axe is drawn upright round the origin. Cairo applies the last transform to the points
    // first: turn, then shrink, then move. The handle's top at (-4, -70) turns to about (30, -63),
    // shrinks to (28, -58) and lands near (116, 48), so the axe leans right.
    cairo_translate(cr, 88, 106);
    cairo_scale(cr, 0.92, 0.92);
    cairo_rotate(cr, 0.5);
    // Handle.
    cairo_move_to(cr, -4, -70);
    cairo_curve_to(cr, 6, -20, -6, 40, 4, 86);
    cord(cr, hex(0xb8743a), 16, kOutline);
    // The light streak starts and ends short of the handle's own ends, and its foot at 70 is
    // hidden by the red band drawn next.
    cairo_move_to(cr, -3, -40);
    cairo_curve_to(cr, 4, -10, -4, 30, 2, 70);
    line(cr, hex(0xe0a060), 3, 0.8);
    roundedRect(cr, -12, 64, 28, 14, 4);
    solid(cr, kRed, kOutline, 0.3);
    // Head: a steel wedge with a bright edge.
    cairo_move_to(cr, -14, -78);
    cairo_line_to(cr, 14, -78);
    cairo_line_to(cr, 22, -72);
    cairo_curve_to(cr, 54, -88, 76, -80, 84, -70);
    cairo_curve_to(cr, 76, -48, 78, -24, 88, -4);
    cairo_curve_to(cr, 68, 0, 44, -20, 22, -42);
    cairo_line_to(cr, 14, -38);
    cairo_line_to(cr, -14, -38);
    cairo_close_path(cr);
    // The steel goes on after the wood and covers the handle from -78 to -38, so the handle seems
    // to pass through the head.
    metal(cr, Metal::Silver, kOutline, 0.4);
    // The shine repeats the curve of the cutting edge moved 4 to the left, which keeps it inside
    // the contour. Reshaping the blade means moving these points as well.
    cairo_move_to(cr, 80, -70);
    cairo_curve_to(cr, 72, -48, 74, -24, 84, -8);
    line(cr, {1, 1, 1}, 4, 0.9);
    cairo_restore(cr);
    // Drawn after the restore, so this position is in the picture's own coordinates and does not
    // turn with the axe.
    sparkle(cr, 156, 66, 14);
}

// Built from the back forward: ears and ruff, skull, muzzle, eyes, nose, grin. The face is centred
// on x 100.
void wolf(cairo_t* cr, const ThemeArt&) {
    const Rgb fur = hex(0x7d8797), light = hex(0xd8dde6);
    // Ears and the ruff of the neck.
    for (int side = -1; side <= 1; side += 2) {
        // side takes the values -1 and 1, so one set of offsets draws both ears: 56 gives x 44 and
        // x 156.
        cairo_move_to(cr, 100 + side * 20, 50);
        cairo_line_to(cr, 100 + side * 56, 8);
        cairo_line_to(cr, 100 + side * 62, 70);
        cairo_close_path(cr);
        solid(cr, fur, kOutline, 0.3);
        cairo_move_to(cr, 100 + side * 30, 50);
        cairo_line_to(cr, 100 + side * 52, 24);
        cairo_line_to(cr, 100 + side * 54, 62);
        cairo_close_path(cr);
        flat(cr, hex(0xe89aa8));
    }
    // The points run down the left side, through the middle at (100, 186) and up the right. They
    // mirror each other round x 100, as 16 and 184 do, so a change on one side needs its twin.
    static const double kRuff[][2] = {{30, 90},   {16, 120},  {34, 128},  {24, 156},  {52, 152},
                                      {56, 180},  {80, 164},  {100, 186}, {120, 164}, {144, 180},
                                      {148, 152}, {176, 156}, {166, 128}, {184, 120}, {170, 90}};
    cairo_move_to(cr, 100, 40);
    for (const auto& p : kRuff)
        cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    solid(cr, fur, kOutline, 0.3);
    // Head and long muzzle.
    cairo_move_to(cr, 100, 40);
    cairo_curve_to(cr, 140, 40, 156, 70, 150, 100);
    cairo_curve_to(cr, 146, 122, 130, 130, 124, 150);
    cairo_line_to(cr, 76, 150);
    cairo_curve_to(cr, 70, 130, 54, 122, 50, 100);
    cairo_curve_to(cr, 44, 70, 60, 40, 100, 40);
    cairo_close_path(cr);
    solid(cr, fur, kOutline, 0.35);
    // The muzzle reaches down to y 158, past the base of the skull at 150, and so hides that
    // straight edge.
    cairo_move_to(cr, 100, 84);
    cairo_curve_to(cr, 124, 84, 132, 110, 128, 140);
    cairo_curve_to(cr, 120, 164, 80, 164, 72, 140);
    cairo_curve_to(cr, 68, 110, 76, 84, 100, 84);
    cairo_close_path(cr);
    solid(cr, light, kOutline, 0.3);
    // Yellow eyes under a sly brow.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 12, 80);
        cairo_curve_to(cr, 100 + side * 18, 68, 100 + side * 34, 68, 100 + side * 38, 78);
        cairo_curve_to(cr, 100 + side * 30, 86, 100 + side * 18, 86, 100 + side * 12, 80);
        cairo_close_path(cr);
        solid(cr, hex(0xffd21a), {kInk, 3.5}, 0.3);
        // Twice as tall as wide, which makes the pupil an upright slit.
        ellipse(cr, 100 + side * 25, 78, 3, 6);
        flat(cr, kInk);
        cairo_move_to(cr, 100 + side * 8, 66);
        cairo_line_to(cr, 100 + side * 38, 66);
        line(cr, darken(fur, 0.45), 5);
    }
    ellipse(cr, 100, 116, 13, 9);
    solid(cr, hex(0x2a2a30), {kInk, 2}, 0.5);
    // The toothy grin.
    cairo_move_to(cr, 76, 136);
    // Both lips share their corners. At the middle the upper one dips to 146.5 and the lower to
    // 154, leaving a crescent 7.5 high.
    cairo_curve_to(cr, 88, 150, 112, 150, 124, 136);
    cairo_curve_to(cr, 116, 160, 84, 160, 76, 136);
    cairo_close_path(cr);
    solid(cr, hex(0x7a1a24), {kInk, 3}, 0);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 18, 142);
        // The tips at 154 reach past the lower lip, which is at about 150 here, so the fangs stick
        // out of the mouth.
        cairo_line_to(cr, 100 + side * 14, 154);
        cairo_line_to(cr, 100 + side * 10, 144);
        cairo_close_path(cr);
        solid(cr, {1, 1, 1}, {kInk, 2}, 0);
    }
}

// Layers go from the cape inwards: cape, dark opening, plaits, face, fringe, features, and the bow
// on top.
void hood(cairo_t* cr, const ThemeArt&) {
    const Rgb skin = hex(0xffd6b8), hair = hex(0xe0a23a);
    // The cape and the hood around her face.
    cairo_move_to(cr, 100, 10);
    cairo_curve_to(cr, 160, 10, 176, 70, 170, 120);
    cairo_curve_to(cr, 168, 150, 184, 170, 190, 196);
    cairo_line_to(cr, 10, 196);
    cairo_curve_to(cr, 16, 170, 32, 150, 30, 120);
    cairo_curve_to(cr, 24, 70, 40, 10, 100, 10);
    cairo_close_path(cr);
    solid(cr, kRed, kOutline, 0.35);
    cairo_move_to(cr, 100, 36);
    cairo_curve_to(cr, 140, 36, 152, 76, 148, 110);
    cairo_curve_to(cr, 144, 140, 124, 156, 100, 156);
    cairo_curve_to(cr, 76, 156, 56, 140, 52, 110);
    cairo_curve_to(cr, 48, 76, 60, 36, 100, 36);
    cairo_close_path(cr);
    // The dark red shows as a ring of shadow between the hood's edge and the face, which is
    // painted smaller than the opening.
    solid(cr, darken(kRed, 0.45), {kInk, 3}, 0);
    // Plaits, face, fringe.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 40, 100);
        cairo_curve_to(cr, 100 + side * 48, 130, 100 + side * 44, 150, 100 + side * 50, 172);
        // The plaits go down before the face, so its edge overlaps their upper ends and they seem
        // to come from behind it.
        cord(cr, hair, 14, kOutline);
        cairo_arc(cr, 100 + side * 50, 176, 6, 0, kTau);
        solid(cr, kRed, {kInk, 2.5}, 0.4);
    }
    ellipse(cr, 100, 104, 40, 42);
    solid(cr, skin, kOutline, 0.35);
    // The hair is slightly wider than the face, 58 to 142 against 60 to 140, and starts above it,
    // so it covers the upper contour of the skin. The way back along the brow meets in a point at
    // (100, 78).
    cairo_move_to(cr, 58, 100);
    cairo_curve_to(cr, 58, 60, 80, 54, 100, 54);
    cairo_curve_to(cr, 124, 54, 142, 64, 142, 100);
    cairo_curve_to(cr, 130, 80, 116, 74, 100, 78);
    cairo_curve_to(cr, 84, 74, 70, 82, 58, 100);
    cairo_close_path(cr);
    solid(cr, hair, kOutline, 0.4);
    for (int side = -1; side <= 1; side += 2) {
        eye(cr, 100 + side * 16, 106, 8, 10, hex(0x2f8a42), {kInk, 3});
        // Partly see-through, so the cheeks tint the skin and carry no contour.
        ellipse(cr, 100 + side * 26, 124, 8, 5);
        flat(cr, hex(0xff8aa0), 0.6);
    }
    cairo_move_to(cr, 90, 130);
    cairo_curve_to(cr, 96, 136, 104, 136, 110, 130);
    line(cr, kInk, 3);
    // The bow that ties the cape.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100, 160);
        cairo_line_to(cr, 100 + side * 22, 148);
        cairo_line_to(cr, 100 + side * 22, 172);
        cairo_close_path(cr);
        solid(cr, lighten(kRed, 0.1), kOutline, 0.3);
    }
    // The knot comes last because it hides the point where the two loops meet.
    cairo_arc(cr, 100, 160, 6, 0, kTau);
    solid(cr, kRed, kOutline, 0.4);
}

// The shape comes from paintChest; this painter chooses just the wood, the metal and the ink.
void chest(cairo_t* cr, const ThemeArt&) {
    paintChest(cr, hex(0x8a4e24), Metal::Gold, kInk);
}

// The dips at (100, 50) and (100, 170) make the notches above and below. The contour of 10 is more
// than twice the usual one, so it stays visible when the picture is drawn small.
void apple(cairo_t* cr, const ThemeArt&) {
    cairo_move_to(cr, 100, 50);
    cairo_curve_to(cr, 140, 20, 190, 50, 178, 110);
    cairo_curve_to(cr, 168, 160, 130, 186, 100, 170);
    cairo_curve_to(cr, 70, 186, 32, 160, 22, 110);
    cairo_curve_to(cr, 10, 50, 60, 20, 100, 50);
    cairo_close_path(cr);
    solid(cr, kRed, {kInk, 10}, 0.5);
    leaf(cr, 104, 44, 60, 22, -0.6, kForest, {kInk, 8});
}

} // namespace

// Built on the first call and kept until the program ends, so references to it stay valid and
// other tables can use it while they are being built themselves.
const ThemeArt& littleRidingHoodArt() {
    // The values are matched by position. The painters share one signature, so swapping two of
    // them still compiles and quietly changes the pictures. The order of the four prizes matters
    // too, since the scenery and the lobby poster pick them by index: 1 is the mushroom, 2 the
    // axe, 3 the wolf.
    static const ThemeArt t{
        {kInk,
         {hex(0xf08a24), hex(0x3b6fd8), hex(0x9b46c9), kRed, hex(0xf6b21a)},
         hex(0x2f8a42),
         Metal::Gold,
         hex(0x1f5a34),
         hex(0xfff0c0),
         kRed,
         hex(0x100000),
         0},
        {basket, mushroom, axe, wolf},
        hood,
        chest,
        apple,
    };
    return t;
}

// The list itself comes from baseMachineSymbols; this machine supplies its art and adds no symbols
// of its own.
std::vector<Symbol> littleRidingHoodSymbols() {
    return baseMachineSymbols(littleRidingHoodArt());
}

} // namespace art
