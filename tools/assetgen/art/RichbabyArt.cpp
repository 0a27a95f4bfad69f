// Richbaby: pastel pink and baby blue with gold. Rattle, bottle, teddy bear
// (the boy's vote, in blue), gold pacifier (the girl's vote, in pink); the
// Wild is a crowned baby, the tall Wilds the boy and the girl, and "10" the
// gold vote coin that flies to the collect box.
#include "tools/assetgen/art/Prizes.h"
#include "tools/assetgen/art/Theme.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x4a1f45);
constexpr Rgb kPink = hex(0xf46aa8);
constexpr Rgb kBlue = hex(0x3d9be6);
constexpr Rgb kSkin = hex(0xffd9bf);
constexpr Ink kOutline{kInk, 4.5};
// Five points are left free at the left and right of a 200 x 150 cell and four at the top and
// bottom: (200 - 190) / 2 and (150 - 142) / 2.
constexpr SymbolBox kCell{190, 142}; // four rows: 200 x 150 cells
// Four rows of 150 make 600, so a tall Wild fills the whole height of a reel.
constexpr SymbolBox kTallWild{200, 600};
constexpr SymbolBox kVoteCoin{120, 120};

// Leaves only a path; the caller fills and outlines it. Both curves run between the tip at cy +
// 0.9s and the notch at cy - 0.45s, and the heart comes out about 1.65s wide, since a curve stays
// well inside its control points. With cy = 104 and s = 84 the tip lies at 179.6 and the notch at
// 66.2.
void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy, cx - s * 0.9, cy - s * 1.1, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.1, cx + s * 1.3, cy, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// Drawn upright about the origin, then placed by the transform: -0.6 radians turns it
// counter-clockwise, which puts the ball at the upper left and the ring at the lower right. The
// theme argument goes unused, but the signature must match the other painters in the icon list.
void rattle(cairo_t* cr, const ThemeArt&) {
    cairo_save(cr);
    cairo_translate(cr, 100, 100);
    cairo_rotate(cr, -0.6);
    // Handle with a ring at its end.
    roundedRect(cr, -11, 10, 22, 64, 11);
    solid(cr, kBlue, kOutline, 0.4);
    cairo_arc(cr, 0, 84, 14, 0, kTau);
    cord(cr, hex(0xffc83a), 6, {kInk, 3});
    // The ball, striped, with a star.
    cairo_arc(cr, 0, -30, 50, 0, kTau);
    // The outline is needed three times, for the base colour, the clip and the shading, so it is
    // kept as a copy. The copy is in user space and must be appended under the same transform; it
    // is freed below.
    cairo_path_t* ball = cairo_copy_path(cr);
    solid(cr, kPink, kOutline, 0);
    cairo_save(cr);
    cairo_append_path(cr, ball);
    cairo_clip(cr);
    // The stripes start at y = -66, -34 and -2 and are wider than the ball, which spans -80 to 20;
    // the clip rounds off their ends.
    for (int i = -2; i <= 2; i += 2) {
        cairo_rectangle(cr, -60, -34 + i * 16, 120, 12);
        flat(cr, {1, 1, 1}, 0.9);
    }
    // The clip has to go before the outline is stroked, or it would cut off the outer half of the
    // line.
    cairo_restore(cr);
    cairo_append_path(cr, ball);
    // One ramp does both the highlight and the shadow: white fades out from an off-centre spot by
    // the halfway stop, then ink darkens towards the rim. It is see-through in between, so the
    // stripes stay visible.
    cairo_pattern_t* shade = cairo_pattern_create_radial(-18, -50, 2, 0, -30, 52);
    addStop(shade, 0, {1, 1, 1}, 0.6);
    addStop(shade, 0.5, {1, 1, 1}, 0);
    addStop(shade, 1, kInk, 0.3);
    fillWith(cr, shade, kOutline, 0);
    cairo_pattern_destroy(shade);
    cairo_path_destroy(ball);
    // The gold collar comes after ball and handle because it hides their joint: the handle starts
    // at y = 10 and the ball ends at y = 20.
    roundedRect(cr, -20, 14, 40, 12, 6);
    metal(cr, Metal::Gold, {kInk, 3}, 0.3);
    star(cr, 0, -30, 18, 8, 5, 0);
    solid(cr, hex(0xffd23a), {kInk, 3}, 0.5);
    cairo_restore(cr);
}

// Built upright about the origin and leaned about 20 degrees clockwise, so the teat points to the
// upper right. The collar is painted over the teat's base and the glass over the collar's lower
// edge.
void bottle(cairo_t* cr, const ThemeArt&) {
    cairo_save(cr);
    cairo_translate(cr, 100, 100);
    cairo_rotate(cr, 0.35);
    // Teat and collar.
    cairo_move_to(cr, -14, -58);
    cairo_curve_to(cr, -14, -80, -6, -92, 0, -92);
    cairo_curve_to(cr, 6, -92, 14, -80, 14, -58);
    cairo_close_path(cr);
    solid(cr, hex(0xffcf8a), kOutline, 0.4);
    roundedRect(cr, -32, -62, 64, 22, 8);
    solid(cr, kBlue, kOutline, 0.4);
    // The glass with milk to the brim line.
    roundedRect(cr, -28, -42, 56, 124, 18);
    cairo_path_t* glass = cairo_copy_path(cr);
    solid(cr, hex(0xdff3ff), kOutline, 0);
    cairo_save(cr);
    cairo_append_path(cr, glass);
    cairo_clip(cr);
    // The milk begins at y = -6 and runs past the glass on three sides, leaving the clip to give
    // it the rounded bottom.
    cairo_rectangle(cr, -30, -6, 60, 90);
    flat(cr, {1, 1, 1});
    // The marks fall at y = -30, -8, 14 and 36, two above the milk and two in it; they gather in
    // one path and are stroked together.
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, 8, -30 + k * 22);
        cairo_line_to(cr, 22, -30 + k * 22);
    }
    line(cr, kBlue, 3);
    cairo_rectangle(cr, -22, -40, 10, 120);
    flat(cr, {1, 1, 1}, 0.7);
    cairo_restore(cr);
    // Milk and shine cover the inner half of the first outline, so it is stroked again on top.
    cairo_append_path(cr, glass);
    line(cr, kInk, 4.5);
    cairo_path_destroy(glass);
    heart(cr, -2, 36, 14);
    solid(cr, kPink, {kInk, 2.5}, 0.4);
    cairo_restore(cr);
}

// Painted from back to front: ears, arms and feet first, then the body over their inner ends, then
// the head over the ears and the top of the body. The loops over side = -1 and 1 mirror each part
// about x = 100.
void teddy(cairo_t* cr, const ThemeArt&) {
    const Rgb fur = hex(0xc07a3e), light = hex(0xf0c08a);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 100 + side * 44, 40, 22, 0, kTau);
        solid(cr, fur, kOutline, 0.3);
        cairo_arc(cr, 100 + side * 44, 41, 11, 0, kTau);
        flat(cr, light);
        // Arms and feet.
        ellipse(cr, 100 + side * 58, 130, 18, 26);
        solid(cr, fur, kOutline, 0.3);
        ellipse(cr, 100 + side * 34, 176, 24, 16);
        solid(cr, fur, kOutline, 0.3);
        ellipse(cr, 100 + side * 34, 178, 12, 8);
        flat(cr, light);
    }
    ellipse(cr, 100, 142, 46, 42);
    solid(cr, fur, kOutline, 0.3);
    ellipse(cr, 100, 148, 26, 24);
    flat(cr, light);
    cairo_arc(cr, 100, 74, 50, 0, kTau);
    solid(cr, fur, kOutline, 0.35);
    ellipse(cr, 100, 90, 24, 18);
    solid(cr, light, {kInk, 0}, 0.2);
    for (int side = -1; side <= 1; side += 2)
        eye(cr, 100 + side * 20, 66, 7, 8, hex(0x3a2010), {kInk, 2.5});
    ellipse(cr, 100, 84, 9, 6);
    solid(cr, hex(0x3a2010), {kInk, 2}, 0.5);
    cairo_move_to(cr, 92, 96);
    cairo_curve_to(cr, 96, 100, 104, 100, 108, 96);
    line(cr, kInk, 3);
    // The boy's blue bow tie.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100, 118);
        cairo_line_to(cr, 100 + side * 26, 106);
        cairo_line_to(cr, 100 + side * 26, 132);
        cairo_close_path(cr);
        solid(cr, kBlue, kOutline, 0.4);
    }
    // The knot covers the point where the two halves of the bow meet.
    cairo_arc(cr, 100, 119, 7, 0, kTau);
    solid(cr, lighten(kBlue, 0.2), kOutline, 0.4);
}

// The shield is painted after the ring and the teat because it hides the ring's lower edge and the
// teat's pointed top at y = 30.
void pacifier(cairo_t* cr, const ThemeArt&) {
    cairo_save(cr);
    cairo_translate(cr, 100, 100);
    cairo_rotate(cr, -0.35);
    // Ring handle, shield and teat, all gold; the girl's pink heart.
    cairo_arc(cr, 0, -52, 34, 0, kTau);
    // Running the inner circle against the outer one cancels the winding there, which leaves the
    // ring's hole unfilled.
    cairo_arc_negative(cr, 0, -52, 21, kTau, 0);
    metal(cr, Metal::Gold, kOutline, 0.4);
    cairo_move_to(cr, 0, 30);
    cairo_curve_to(cr, -6, 50, -26, 58, -22, 76);
    cairo_curve_to(cr, -16, 92, 16, 92, 22, 76);
    cairo_curve_to(cr, 26, 58, 6, 50, 0, 30);
    cairo_close_path(cr);
    cairo_pattern_t* teat = verticalRamp(hex(0xffe6c0), hex(0xe8a050), 30, 90);
    fillWith(cr, teat, kOutline, 0.4);
    cairo_pattern_destroy(teat);
    cairo_move_to(cr, 0, -24);
    cairo_curve_to(cr, 40, -42, 84, -30, 80, 2);
    cairo_curve_to(cr, 76, 34, 30, 40, 0, 30);
    cairo_curve_to(cr, -30, 40, -76, 34, -80, 2);
    cairo_curve_to(cr, -84, -30, -40, -42, 0, -24);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, kOutline, 0.4);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, side * 52, 2, 9, 7);
        solid(cr, hex(0x9c5a00), {kInk, 2.5}, 0);
    }
    heart(cr, 0, 2, 22);
    solid(cr, kPink, {kInk, 3.5}, 0.5);
    cairo_restore(cr);
    // Placed after the restore, so its position is in the plain design square and does not turn
    // with the pacifier.
    sparkle(cr, 56, 84, 12);
}

// A baby's face in the design square; the hat or bow goes on after.
void babyFace(cairo_t* cr, Rgb eyes) {
    // Ears go first so that the face, 60 wide on each side, covers their inner part, which starts
    // 44 from the middle.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 100 + side * 58, 106, 14, 0, kTau);
        solid(cr, kSkin, kOutline, 0.2);
    }
    ellipse(cr, 100, 104, 60, 58);
    solid(cr, kSkin, kOutline, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        eye(cr, 100 + side * 22, 100, 11, 13, eyes, {kInk, 3});
        ellipse(cr, 100 + side * 36, 124, 11, 7);
        flat(cr, hex(0xff8aa8), 0.55);
    }
    ellipse(cr, 100, 118, 5, 3.5);
    flat(cr, darken(kSkin, 0.25));
    cairo_move_to(cr, 86, 132);
    cairo_curve_to(cr, 94, 144, 106, 144, 114, 132);
    // Closing the path draws the straight upper lip, which turns the curve into an open mouth.
    cairo_close_path(cr);
    solid(cr, hex(0xe0506a), {kInk, 3}, 0);
}

void crownedBaby(cairo_t* cr, const ThemeArt&) {
    babyFace(cr, hex(0x6a4ac0));
    cairo_move_to(cr, 100, 46);
    cairo_curve_to(cr, 90, 34, 106, 24, 112, 34);
    line(cr, kInk, 4);
    // Runs from the lower left corner over the three points; closing the path adds the flat base
    // at y = 62.
    cairo_move_to(cr, 56, 62);
    cairo_line_to(cr, 52, 22);
    cairo_line_to(cr, 76, 40);
    cairo_line_to(cr, 100, 12);
    cairo_line_to(cr, 124, 40);
    cairo_line_to(cr, 148, 22);
    cairo_line_to(cr, 144, 62);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, kOutline, 0.4);
    const Rgb gems[] = {kBlue, kPink, kBlue};
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 76 + i * 24, 52, 6, 0, kTau);
        solid(cr, gems[i], {kInk, 2.5}, 0.5);
    }
}

void boy(cairo_t* cr, const ThemeArt&) {
    babyFace(cr, hex(0x2a6ad0));
    // A knitted blue cap with a pom-pom.
    cairo_move_to(cr, 40, 84);
    cairo_curve_to(cr, 40, 30, 70, 20, 100, 20);
    cairo_curve_to(cr, 130, 20, 160, 30, 160, 84);
    cairo_curve_to(cr, 130, 70, 70, 70, 40, 84);
    cairo_close_path(cr);
    solid(cr, kBlue, kOutline, 0.4);
    // The white brim hides the cap's lower edge: at the middle the edge is at y = 73.5 and the
    // brim, 10 thick, is centred on y = 70.
    cairo_move_to(cr, 38, 82);
    cairo_curve_to(cr, 70, 66, 130, 66, 162, 82);
    cord(cr, {1, 1, 1}, 10, kOutline);
    fluff(cr, 100, 18, 10, 8, 6);
    solid(cr, {1, 1, 1}, kOutline, 0.3);
}

void girl(cairo_t* cr, const ThemeArt&) {
    babyFace(cr, hex(0x2f9a6a));
    cairo_move_to(cr, 96, 48);
    cairo_curve_to(cr, 84, 30, 110, 20, 116, 36);
    line(cr, hex(0x9a5a2a), 6);
    // A big pink bow.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100, 40);
        cairo_curve_to(cr, 100 + side * 20, 6, 100 + side * 60, 10, 100 + side * 50, 40);
        cairo_curve_to(cr, 100 + side * 44, 58, 100 + side * 20, 56, 100, 40);
        cairo_close_path(cr);
        solid(cr, kPink, kOutline, 0.4);
    }
    cairo_arc(cr, 100, 40, 10, 0, kTau);
    solid(cr, lighten(kPink, 0.2), kOutline, 0.4);
}

// Adapts paintGift, which takes colours, to the painter signature the theme needs.
void gift(cairo_t* cr, const ThemeArt&) {
    paintGift(cr, kPink, hex(0xffcf4a), kInk);
}

void heartEmblem(cairo_t* cr, const ThemeArt&) {
    heart(cr, 100, 104, 84);
    // The outline is heavy because the Scatter shrinks the emblem to 48 points: from 200, a width
    // of 10 becomes 2.4.
    solid(cr, kPink, {kInk, 10}, 0.5);
}

void voteCoin(cairo_t* cr, const ThemeArt&) {
    cairo_arc(cr, 100, 100, 88, 0, kTau);
    metal(cr, Metal::Gold, {kInk, 7}, 0.3);
    cairo_arc(cr, 100, 100, 70, 0, kTau);
    // The ramp's ends are given bottom first, 100 + 70 and then 100 - 70, so it runs upwards over
    // the face.
    cairo_pattern_t* face = metalRamp(Metal::Gold, 170, 30);
    fillWith(cr, face, {hex(0x9c5a00), 3}, 0);
    cairo_pattern_destroy(face);
    heart(cr, 100, 84, 34);
    solid(cr, kPink, {kInk, 5}, 0.5);
    textPath(cr, "VOTE", Face::Sans, 34, 100, 142, 110);
    cairo_pattern_t* white = verticalRamp({1, 1, 1}, hex(0xffe6f0), 126, 158);
    letters(cr, white, {kInk, 4});
    cairo_pattern_destroy(white);
    sparkle(cr, 150, 48, 20);
}

// Takes the theme by value, so the recolouring touches a copy and the shared theme keeps its own
// panel and banner.
ThemeArt withPanel(ThemeArt t, Rgb panel, Rgb banner) {
    t.palette.panel = panel;
    t.palette.banner = banner;
    return t;
}

} // namespace

const ThemeArt& richbabyArt() {
    // Built once, on the first call, and alive until the program ends, so references to it may be
    // kept. The values are positional and must follow the order of the fields. The order of the
    // icons matters too: the nursery scenery picks the teddy as icons[2].
    static const ThemeArt t{
        {kInk,
         {hex(0x3a9ef0), hex(0x22b888), hex(0xf04c94), hex(0x8a58e0), hex(0xffb020)},
         hex(0xffcf4a),
         Metal::Gold,
         hex(0xe86aa6),
         hex(0xfff2b0),
         kBlue,
         hex(0x30082a),
         0},
        {rattle, bottle, teddy, pacifier},
        crownedBaby,
        gift,
        heartEmblem,
    };
    return t;
}

std::vector<Symbol> richbabySymbols() {
    const ThemeArt& t = richbabyArt();
    // Static, because the painters below name these themes without capturing them and may run
    // after this function has returned. The two recolourings are opposites: blue panel with pink
    // banner, pink panel with blue banner.
    static const ThemeArt boyPanel = withPanel(t, hex(0x3a86d8), kPink);
    static const ThemeArt girlPanel = withPanel(t, hex(0xe8609e), kBlue);
    std::vector<Symbol> out;
    addReelSymbols(out, t, kCell);
    out.push_back(designSymbol(boyPanel, "Big_Wild", kTallWild, kBigWildFrames,
                               [](cairo_t* cr, int frame) { drawBigWild(cr, boyPanel, boy, frame); }));
    out.push_back(designSymbol(girlPanel, "Big_Wild_1", kTallWild, kBigWildFrames,
                               [](cairo_t* cr, int frame) { drawBigWild(cr, girlPanel, girl, frame); }));
    // The capture refers to the static theme, not to a local object, so it stays valid after the
    // return. With a single frame the index is ignored.
    out.push_back(designSymbol(t, "10", kVoteCoin, 1, [&t](cairo_t* cr, int) { voteCoin(cr, t); }));
    return out;
}

// Draws in the 200-point design square at the current origin, so the caller sets position and size
// by the transform, as babyAt does.
void drawRichbabyBaby(cairo_t* cr, bool boyBaby) {
    (boyBaby ? boy : girl)(cr, richbabyArt());
}

void drawRichbabyVoteCoin(cairo_t* cr) {
    voteCoin(cr, richbabyArt());
}

} // namespace art
