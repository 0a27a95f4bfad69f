// Tarzan: jungle greens and wood brown. Banana, parrot, leopard, gorilla; the
// Wild is the hero swinging in on his vine.
#include "tools/assetgen/art/Prizes.h"
#include "tools/assetgen/art/Theme.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x1c2408);
constexpr Rgb kLeaf = hex(0x3fae2a);
constexpr Rgb kJungle = hex(0x1d6a26);
constexpr Rgb kWood = hex(0x8a4e1e);
constexpr Rgb kBanana = hex(0xffd83a);
// The usual outline for the large shapes. Small details pass their own thinner ink, mostly 2.5 to
// 3.5, so that lines do not swallow them.
constexpr Ink kOutline{kInk, 4.5};

// Works from back to front: two leaves, the fingers, then the crown over their joints. The
// ThemeArt parameter is unnamed because the colours come from this file's constants, but it has to
// be there for the function to fit the Painter type.
void banana(cairo_t* cr, const ThemeArt&) {
    leaf(cr, 100, 44, 52, 16, -2.7, kLeaf, {kInk, 3.5});
    leaf(cr, 100, 44, 48, 15, -0.45, kLeaf, {kInk, 3.5});
    // Three fingers fanning from the crown.
    const double turns[] = {-0.5, 0.0, 0.5};
    // Positive angles turn clockwise with y down, so a finger hanging from the crown swings right
    // at -0.5 and left at 0.5. The tip near (8, 132) lands at about (170, 156) for the first and
    // (44, 164) for the last, and each later finger overlaps the one before.
    for (double turn : turns) {
        // Saved and restored on each turn, or the translations and rotations would add up from
        // finger to finger.
        cairo_save(cr);
        cairo_translate(cr, 100, 44);
        cairo_rotate(cr, turn);
        cairo_move_to(cr, -6, 0);
        cairo_curve_to(cr, -52, 40, -40, 114, 8, 132);
        cairo_curve_to(cr, 14, 136, 18, 130, 14, 124);
        cairo_curve_to(cr, -8, 100, -10, 44, 10, 4);
        cairo_close_path(cr);
        solid(cr, kBanana, kOutline, 0.4);
        // The dark tip. cairo_arc joins itself to any current point with a straight line, so this
        // counts on solid having left no path behind, as do the shapes that follow other paint
        // calls.
        cairo_arc(cr, 11, 128, 4, 0, kTau);
        flat(cr, hex(0x5a3a10));
        cairo_move_to(cr, -4, 20);
        cairo_curve_to(cr, -22, 50, -18, 96, 4, 120);
        line(cr, hex(0xe0a010), 2.5, 0.8);
        cairo_restore(cr);
    }
    // Drawn last, to cover the point (100, 44) where the three fingers meet.
    roundedRect(cr, 88, 28, 24, 20, 6);
    solid(cr, hex(0x7a9a2a), kOutline, 0.3);
}

// The order of the parts is the depth of the picture: each later shape hides the joint of the
// earlier one, so moving a block changes what overlaps what.
void parrot(cairo_t* cr, const ThemeArt&) {
    const Rgb red = hex(0xe62a2a), blue = hex(0x2a6ae6), yellow = hex(0xffcf2a);
    // Branch.
    cairo_move_to(cr, 14, 172);
    cairo_curve_to(cr, 70, 160, 130, 170, 188, 158);
    cord(cr, kWood, 12, kOutline);
    leaf(cr, 160, 162, 30, 9, -0.6, kLeaf, {kInk, 3});
    // Long tail.
    cairo_move_to(cr, 92, 140);
    // The tail starts at y 140 to 146, inside the body's outline, so the body painted next hides
    // its upper edge.
    cairo_line_to(cr, 60, 190);
    cairo_line_to(cr, 80, 190);
    cairo_line_to(cr, 108, 146);
    cairo_close_path(cr);
    solid(cr, blue, kOutline, 0.3);
    // Body and wing.
    cairo_move_to(cr, 92, 54);
    cairo_curve_to(cr, 130, 50, 140, 110, 118, 150);
    cairo_curve_to(cr, 104, 168, 78, 160, 76, 130);
    cairo_curve_to(cr, 74, 100, 70, 64, 92, 54);
    cairo_close_path(cr);
    solid(cr, red, kOutline, 0.35);
    cairo_move_to(cr, 110, 84);
    cairo_curve_to(cr, 140, 96, 136, 140, 110, 160);
    cairo_curve_to(cr, 100, 140, 98, 104, 110, 84);
    cairo_close_path(cr);
    solid(cr, yellow, kOutline, 0.3);
    // The blue feathers start lower than the yellow wing and are painted over it, which leaves
    // yellow showing only above them.
    cairo_move_to(cr, 112, 118);
    cairo_curve_to(cr, 130, 128, 126, 150, 108, 164);
    cairo_curve_to(cr, 102, 150, 102, 130, 112, 118);
    cairo_close_path(cr);
    solid(cr, blue, {kInk, 3.5}, 0.3);
    // Head, white face patch, the hooked beak.
    cairo_arc(cr, 92, 60, 30, 0, kTau);
    solid(cr, red, kOutline, 0.4);
    ellipse(cr, 78, 62, 16, 14);
    flat(cr, hex(0xfff6ee));
    cairo_move_to(cr, 66, 50);
    cairo_curve_to(cr, 44, 48, 34, 66, 42, 86);
    cairo_curve_to(cr, 48, 78, 56, 74, 66, 74);
    cairo_close_path(cr);
    solid(cr, hex(0xf4ead8), kOutline, 0.4);
    // The dark lower beak comes after the pale upper one and overlaps its base.
    cairo_move_to(cr, 66, 70);
    cairo_curve_to(cr, 58, 74, 56, 82, 62, 86);
    cairo_curve_to(cr, 68, 84, 72, 78, 70, 70);
    cairo_close_path(cr);
    solid(cr, hex(0x2a2a2a), {kInk, 3}, 0.2);
    eye(cr, 84, 56, 6.5, 6.5, yellow, {kInk, 2.5});
    // Feet on the branch.
    for (double x : {92.0, 110.0}) {
        cairo_move_to(cr, x, 150);
        cairo_line_to(cr, x - 2, 164);
        line(cr, hex(0x6a6a6a), 5);
    }
}

// A big cat's spotted face (leopard) in the design square.
void leopard(cairo_t* cr, const ThemeArt&) {
    const Rgb fur = hex(0xf5b13a), spot = hex(0x3a2410);
    // The side loops mirror a shape about x = 100: side is -1, then 1, which puts the ears at x 50
    // and 150. They come before the head, which covers their lower parts.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 100 + side * 50, 46, 20, 0, kTau);
        solid(cr, fur, kOutline, 0.3);
        cairo_arc(cr, 100 + side * 50, 47, 10, 0, kTau);
        flat(cr, hex(0x5a3418));
    }
    cairo_move_to(cr, 100, 30);
    cairo_curve_to(cr, 150, 30, 172, 70, 168, 110);
    cairo_curve_to(cr, 164, 150, 130, 176, 100, 176);
    cairo_curve_to(cr, 70, 176, 36, 150, 32, 110);
    cairo_curve_to(cr, 28, 70, 50, 30, 100, 30);
    cairo_close_path(cr);
    // Kept because painting uses up the current path, and the same outline is needed again for the
    // clip and for the final stroke. The copy belongs to this function and is freed after that
    // stroke.
    cairo_path_t* head = cairo_copy_path(cr);
    solid(cr, fur, kOutline, 0.35);
    cairo_save(cr);
    cairo_append_path(cr, head);
    cairo_clip(cr);
    // Rosettes: broken rings with a darker heart.
    const double spots[][2] = {{60, 62},  {88, 44},   {116, 48}, {142, 66},
                               {48, 100}, {152, 104}, {64, 140}, {136, 142}};
    for (const auto& s : spots) {
        // Three arcs of 1.4 radians start a third of a turn, about 2.09, apart, which leaves gaps
        // of about 0.69 between them.
        for (int k = 0; k < 3; ++k) {
            // Without a new sub-path, cairo_arc would draw a line from the end of the previous arc
            // and close the gap.
            cairo_new_sub_path(cr);
            cairo_arc(cr, s[0], s[1], 8, k * kTau / 3, k * kTau / 3 + 1.4);
        }
        line(cr, spot, 4.5);
        cairo_arc(cr, s[0], s[1], 3.5, 0, kTau);
        flat(cr, hex(0xc77a1a));
    }
    cairo_restore(cr);
    // Stroked again over the rosettes, and after the restore: under the clip, the outer half of
    // the line would be cut off.
    cairo_append_path(cr, head);
    line(cr, kInk, 4.5);
    cairo_path_destroy(head);
    ellipse(cr, 100, 136, 36, 28);
    solid(cr, hex(0xfff4e0), {kInk, 3}, 0.2);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 14, 88);
        cairo_curve_to(cr, 100 + side * 24, 76, 100 + side * 40, 78, 100 + side * 44, 90);
        cairo_curve_to(cr, 100 + side * 38, 102, 100 + side * 20, 102, 100 + side * 14, 88);
        cairo_close_path(cr);
        solid(cr, hex(0x9ad43a), {kInk, 3.5}, 0.3);
        ellipse(cr, 100 + side * 29, 90, 3, 8);
        flat(cr, kInk);
        cairo_move_to(cr, 100 + side * 10, 104);
        cairo_line_to(cr, 100 + side * 14, 128);
        line(cr, spot, 3, 0.6);
        // Three whiskers a side fan out: they start 6 apart at y 134, 140 and 146 and end 12 apart
        // at 122, 134 and 146. They reach x 24 and 176, past the cheeks, which works only because
        // the clip is gone.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, 100 + side * 26, 140 + k * 6);
            cairo_line_to(cr, 100 + side * 76, 134 + k * 12);
        }
        line(cr, kInk, 2);
    }
    cairo_move_to(cr, 86, 120);
    cairo_line_to(cr, 114, 120);
    cairo_line_to(cr, 100, 134);
    cairo_close_path(cr);
    solid(cr, hex(0xd86a6a), {kInk, 3}, 0.4);
    // The second move_to starts a separate stroke, so one call to line paints both the groove
    // under the nose and the mouth.
    cairo_move_to(cr, 100, 134);
    cairo_line_to(cr, 100, 144);
    cairo_move_to(cr, 86, 150);
    cairo_curve_to(cr, 92, 154, 96, 150, 100, 144);
    cairo_curve_to(cr, 104, 150, 108, 154, 114, 150);
    line(cr, kInk, 3);
}

void gorilla(cairo_t* cr, const ThemeArt&) {
    const Rgb fur = hex(0x2a2830), face = hex(0x857890);
    // Shoulders.
    cairo_move_to(cr, 14, 188);
    cairo_curve_to(cr, 18, 140, 50, 126, 100, 126);
    cairo_curve_to(cr, 150, 126, 182, 140, 186, 188);
    cairo_close_path(cr);
    solid(cr, fur, kOutline, 0.25);
    // The chest patch can stay open: a Cairo fill joins the last point to the first, here along y
    // 188.
    cairo_move_to(cr, 72, 188);
    cairo_curve_to(cr, 74, 160, 126, 160, 128, 188);
    flat(cr, darken(face, 0.2));
    // Head with its crest.
    cairo_move_to(cr, 100, 14);
    cairo_curve_to(cr, 140, 14, 160, 60, 160, 96);
    cairo_curve_to(cr, 160, 140, 134, 160, 100, 160);
    cairo_curve_to(cr, 66, 160, 40, 140, 40, 96);
    cairo_curve_to(cr, 40, 60, 60, 14, 100, 14);
    cairo_close_path(cr);
    solid(cr, fur, kOutline, 0.35);
    // Ears at x 38 and 162 sit astride the head's edges at 40 and 160. They are painted after the
    // head, so the whole circle shows.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 100 + side * 62, 98, 12, 0, kTau);
        solid(cr, face, kOutline, 0.2);
    }
    // Face: brow ridge, deep-set eyes, broad nose and muzzle.
    cairo_move_to(cr, 100, 70);
    cairo_curve_to(cr, 130, 62, 148, 80, 146, 104);
    cairo_curve_to(cr, 144, 140, 124, 152, 100, 152);
    cairo_curve_to(cr, 76, 152, 56, 140, 54, 104);
    cairo_curve_to(cr, 52, 80, 70, 62, 100, 70);
    cairo_close_path(cr);
    solid(cr, face, kOutline, 0.3);
    // The brow overlaps the top of the face and dips to y 90 in the middle. The eyes follow it, so
    // their upper parts stay visible against the dark ridge.
    cairo_move_to(cr, 54, 84);
    cairo_curve_to(cr, 70, 64, 92, 72, 100, 80);
    cairo_curve_to(cr, 108, 72, 130, 64, 146, 84);
    cairo_curve_to(cr, 130, 80, 112, 84, 100, 90);
    cairo_curve_to(cr, 88, 84, 70, 80, 54, 84);
    cairo_close_path(cr);
    solid(cr, darken(fur, 0.2), {kInk, 3}, 0.3);
    for (int side = -1; side <= 1; side += 2) {
        eye(cr, 100 + side * 22, 96, 8, 7, hex(0x7a4a1a), {kInk, 3});
        ellipse(cr, 100 + side * 10, 118, 8, 6);
        flat(cr, kInk);
    }
    cairo_move_to(cr, 84, 110);
    cairo_curve_to(cr, 90, 104, 110, 104, 116, 110);
    line(cr, darken(face, 0.4), 3);
    cairo_move_to(cr, 80, 136);
    cairo_curve_to(cr, 92, 130, 108, 130, 120, 136);
    line(cr, kInk, 3.5);
}

// A shaggy outline: points between the given corners, alternating out and in.
void shag(cairo_t* cr, const double (*pts)[2], int count) {
    // Only builds the path; the caller paints it. The points themselves must alternate out and in.
    // The first is read unchecked, so count must be at least 1, and it must match the array, whose
    // length the pointer does not carry.
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (int i = 1; i < count; ++i)
        cairo_line_to(cr, pts[i][0], pts[i][1]);
    cairo_close_path(cr);
}

// Vine, shoulders, neck and back hair lie behind the face; the fringe, eyes and raised arm go over
// it. The arm has to come last to cross both the shoulder and the vine.
void hero(cairo_t* cr, const ThemeArt&) {
    const Rgb skin = hex(0xe0995c), hair = hex(0x4a2410);
    // The vine he swings on, leaves along it.
    cairo_move_to(cr, 168, 0);
    cairo_curve_to(cr, 160, 50, 150, 110, 138, 196);
    cord(cr, hex(0x5a8a1a), 7, {kInk, 3});
    leaf(cr, 164, 34, 28, 9, 0.2, kLeaf, {kInk, 3});
    leaf(cr, 156, 82, 28, 9, 2.8, kLeaf, {kInk, 3});
    // Bare shoulders.
    cairo_move_to(cr, 26, 196);
    cairo_curve_to(cr, 30, 160, 60, 146, 100, 146);
    cairo_curve_to(cr, 140, 146, 170, 160, 174, 196);
    cairo_close_path(cr);
    solid(cr, skin, kOutline, 0.3);
    cairo_move_to(cr, 84, 146);
    cairo_line_to(cr, 86, 160);
    cairo_curve_to(cr, 94, 168, 106, 168, 114, 160);
    cairo_line_to(cr, 116, 146);
    cairo_close_path(cr);
    solid(cr, darken(skin, 0.1), kOutline, 0);
    // A tooth pendant on a cord.
    cairo_move_to(cr, 72, 152);
    cairo_curve_to(cr, 84, 176, 116, 176, 128, 152);
    line(cr, kWood, 3.5);
    // The cord's curve is lowest at (152 + 3 * 176 + 3 * 176 + 152) / 8 = 170, so a tooth starting
    // at y 172 hangs from its middle.
    cairo_move_to(cr, 94, 172);
    cairo_line_to(cr, 100, 192);
    cairo_line_to(cr, 106, 172);
    cairo_close_path(cr);
    solid(cr, hex(0xfff6e0), {kInk, 2.5}, 0.3);
    // Shaggy hair behind the face, down to the jaw.
    static const double kBack[][2] = {{100, 14}, {124, 20}, {146, 14},  {148, 36},  {166, 46},  {154, 64},
                                      {166, 84}, {150, 96}, {160, 118}, {140, 120}, {136, 138}, {64, 138},
                                      {60, 120}, {40, 118}, {50, 96},   {34, 84},   {46, 64},   {34, 46},
                                      {52, 36},  {54, 14},  {76, 20}};
    shag(cr, kBack, 21);
    solid(cr, hair, kOutline, 0.25);
    // Face with a square jaw.
    cairo_move_to(cr, 100, 40);
    cairo_curve_to(cr, 128, 40, 138, 62, 136, 92);
    cairo_curve_to(cr, 134, 122, 126, 142, 100, 146);
    cairo_curve_to(cr, 74, 142, 66, 122, 64, 92);
    cairo_curve_to(cr, 62, 62, 72, 40, 100, 40);
    cairo_close_path(cr);
    solid(cr, skin, kOutline, 0.35);
    // Fringe.
    static const double kFringe[][2] = {{62, 80},  {66, 48},  {90, 32},  {124, 36}, {140, 56}, {138, 82},
                                        {126, 64}, {118, 76}, {106, 60}, {94, 74},  {84, 60},  {74, 76}};
    // The longest strands end at y 82, above the eyes at 96, and the brows are drawn over them.
    shag(cr, kFringe, 12);
    solid(cr, hair, kOutline, 0.3);
    for (int side = -1; side <= 1; side += 2) {
        eye(cr, 100 + side * 16, 96, 7, 7, hex(0x2a7ad0), {kInk, 3});
        cairo_move_to(cr, 100 + side * 7, 86);
        cairo_line_to(cr, 100 + side * 26, 82);
        line(cr, hair, 5);
    }
    cairo_move_to(cr, 98, 102);
    cairo_line_to(cr, 95, 116);
    cairo_line_to(cr, 102, 118);
    line(cr, darken(skin, 0.35), 2.5);
    cairo_move_to(cr, 86, 128);
    cairo_curve_to(cr, 96, 136, 108, 134, 116, 126);
    line(cr, kInk, 3.5);
    // His hand gripping the vine above his head.
    cairo_move_to(cr, 124, 160);
    cairo_curve_to(cr, 140, 120, 150, 80, 154, 56);
    cord(cr, skin, 16, kOutline);
    ellipse(cr, 156, 50, 13, 11);
    solid(cr, skin, kOutline, 0.3);
}

void chest(cairo_t* cr, const ThemeArt&) {
    paintChest(cr, kWood, Metal::Bronze, kInk);
}

void monstera(cairo_t* cr, const ThemeArt&) {
    // The heavy outline allows for shrinking: drawBigWild fits the emblem into 112 of 200 units,
    // where a width of 10 becomes 5.6.
    leaf(cr, 30, 170, 170, 70, -0.8, kLeaf, {kInk, 10});
}

} // namespace

const ThemeArt& tarzanArt() {
    // Built on the first call and shared afterwards. The values follow the field order of Palette
    // and ThemeArt. The order of the icons matters beyond the symbols too: the scenery picks the
    // banana as icons[0] and the parrot as icons[1].
    static const ThemeArt t{
        {kInk,
         {hex(0x5cc42b), hex(0x2f8de0), hex(0x9a48cf), hex(0xd9382a), hex(0xffc21a)},
         hex(0xa0602a),
         Metal::Gold,
         kJungle,
         hex(0xd8ff6a),
         kWood,
         hex(0x0a1000),
         0},
        {banana, parrot, leopard, gorilla},
        hero,
        chest,
        monstera,
    };
    return t;
}

std::vector<Symbol> tarzanSymbols() {
    return baseMachineSymbols(tarzanArt());
}

} // namespace art
