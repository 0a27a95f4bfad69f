// LightCherry: a neon fruit machine in magenta, cherry red and electric
// blue. Lemon, bell, BAR, lucky 7; the Wild is a pair of cherries. Its
// specials are glowing coins: three coin specials with a slot for the value
// plate ("Special_Rase") and four jackpot coins, bronze Mini, silver Minor,
// gold Major and ruby Grand.
#include "tools/assetgen/art/Prizes.h"
#include "tools/assetgen/art/Theme.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x1b0630);
constexpr Rgb kMagenta = hex(0xff2fd0);
constexpr Rgb kCherry = hex(0xe8142e);
constexpr Rgb kElectric = hex(0x1f7bff);
constexpr Rgb kLeaf = hex(0x2ecf4a);
constexpr Ink kOutline{kInk, 4.5};
constexpr SymbolBox kCell{190, 190};
// The value plate sits in the coin specials' slot, (24, 136, 152, 48) in the
// design square.
constexpr SymbolBox kPlate{144, 46};
// Must stay above 1, because the pulse formulas divide by kSpecialFrames - 1.
constexpr int kSpecialFrames = 3;

void lemon(cairo_t* cr, const ThemeArt&) {
    cairo_save(cr);
    cairo_translate(cr, 100, 104);
    cairo_rotate(cr, -0.35);
    cairo_move_to(cr, -84, 0);
    cairo_curve_to(cr, -70, -4, -66, -60, 0, -62);
    cairo_curve_to(cr, 66, -60, 70, -4, 84, 0);
    cairo_curve_to(cr, 70, 4, 66, 60, 0, 62);
    cairo_curve_to(cr, -66, 60, -70, 4, -84, 0);
    cairo_close_path(cr);
    solid(cr, hex(0xffe126), kOutline, 0.5);
    for (int i = 0; i < 14; ++i) {
        // Successive pores turn by about 137.5 degrees, and the square root spreads them evenly by
        // area. r runs from about 17.6 for the first to 49.3 for the last, inside the lemon's
        // outline.
        const double a = i * 2.39996, r = 10 + 40 * std::sqrt((i + 0.5) / 14);
        cairo_arc(cr, r * std::cos(a) * 1.2, r * std::sin(a) * 0.9, 2, 0, kTau);
        flat(cr, hex(0xd9a800), 0.6);
    }
    cairo_restore(cr);
    // Drawn after the restore, so the leaf is placed in the design square and doesn't take the
    // lemon's tilt.
    leaf(cr, 128, 46, 50, 16, -0.5, kLeaf, {kInk, 3.5});
}

void bell(cairo_t* cr, const ThemeArt&) {
    // Clapper.
    cairo_arc(cr, 100, 166, 16, 0, kTau);
    // The clapper comes first so that the body hides its top: it spans 150 to 182, and the bell's
    // lip reaches down to about 160 in the middle.
    metal(cr, Metal::Gold, kOutline, 0.4);
    // The bell itself, flaring to its lip.
    cairo_move_to(cr, 100, 28);
    cairo_curve_to(cr, 140, 28, 146, 70, 148, 104);
    cairo_curve_to(cr, 150, 132, 170, 140, 176, 150);
    cairo_curve_to(cr, 140, 164, 60, 164, 24, 150);
    cairo_curve_to(cr, 30, 140, 50, 132, 52, 104);
    cairo_curve_to(cr, 54, 70, 60, 28, 100, 28);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, kOutline, 0.45);
    cairo_move_to(cr, 28, 148);
    cairo_curve_to(cr, 60, 158, 140, 158, 172, 148);
    line(cr, hex(0x9c5a00), 3);
    cairo_move_to(cr, 70, 60);
    cairo_curve_to(cr, 64, 84, 64, 110, 60, 132);
    line(cr, {1, 1, 1}, 6, 0.6);
    // A red bow on top.
    for (int side = -1; side <= 1; side += 2) {
        // side mirrors the loop about x = 100. Both loops begin and end at (100, 26), where the
        // knot drawn afterwards covers the join.
        cairo_move_to(cr, 100, 26);
        cairo_curve_to(cr, 100 + side * 16, 4, 100 + side * 44, 8, 100 + side * 36, 28);
        cairo_curve_to(cr, 100 + side * 30, 40, 100 + side * 14, 38, 100, 26);
        cairo_close_path(cr);
        solid(cr, kCherry, kOutline, 0.4);
    }
    cairo_arc(cr, 100, 26, 8, 0, kTau);
    solid(cr, kCherry, kOutline, 0.4);
}

void bar(cairo_t* cr, const ThemeArt&) {
    // The plate's middle, y0 + h / 2, is 100, the centre of the design square. The glass, stripes
    // and word all hang on these two values.
    const double y0 = 52, h = 96;
    roundedRect(cr, 14, y0, 172, h, 20);
    metal(cr, Metal::Silver, kOutline, 0.2);
    roundedRect(cr, 24, y0 + 10, 152, h - 20, 12);
    cairo_pattern_t* glass = verticalRamp(hex(0x2a1050), hex(0x07020f), y0, y0 + h);
    fillWith(cr, glass, {kInk, 1}, 0.25);
    cairo_pattern_destroy(glass);
    // The stripes cover 70 to 76 and 124 to 130, equally far from the middle at 100.
    for (double y : {y0 + 18, y0 + h - 24}) {
        cairo_rectangle(cr, 34, y, 132, 6);
        flat(cr, kCherry);
    }
    textPath(cr, "BAR", Face::Sans, 64, 100, y0 + h / 2, 130);
    cairo_pattern_t* white = verticalRamp({1, 1, 1}, hex(0xbfe0ff), y0 + 20, y0 + h - 20);
    letters(cr, white, {kElectric, 4});
    cairo_pattern_destroy(white);
}

void luckySeven(cairo_t* cr, const ThemeArt&) {
    star(cr, 100, 100, 92, 60, 8, 0.2);
    solid(cr, kElectric, kOutline, 0.3);
    cairo_save(cr);
    cairo_matrix_t slant;
    // Shifts x by 18 - 0.18 * y, so the 7 leans about its middle: nothing moves at y = 100, while
    // y = 30 goes 12.6 right and y = 170 goes 12.6 left.
    cairo_matrix_init(&slant, 1, 0, -0.18, 1, 18, 0);
    cairo_transform(cr, &slant);
    textPath(cr, "7", Face::Sans, 170, 100, 100, 150);
    cairo_restore(cr);
    // Copied after the slant is undone, so the points are stored in plain coordinates with the
    // lean already in them. Appending them later under the same matrix puts the 7 back in the same
    // place.
    cairo_path_t* seven = cairo_copy_path(cr);
    cairo_save(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 20);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the gold stroke. That one is 11 wide over 20 of ink, which leaves 4.5 of
    // ink showing outside the gold.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* rim = metalRamp(Metal::Gold, 30, 170);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_restore(cr);
    // The gold stroke used up the path, so the saved copy is needed for the fill, which then
    // covers the inner half of the rim.
    cairo_append_path(cr, seven);
    cairo_pattern_t* red = verticalRamp(hex(0xff7a8a), hex(0xb00a20), 30, 170);
    letters(cr, red, {kInk, 1.5});
    cairo_pattern_destroy(red);
    cairo_path_destroy(seven);
}

// Draws around a local origin so that it serves both the Wild at 1.05 and the first coin special
// at 0.5. The stems go down first.
void cherryPair(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 4, -78);
    cairo_curve_to(cr, -10, -50, -30, -20, -38, 18);
    cairo_move_to(cr, 4, -78);
    cairo_curve_to(cr, 12, -40, 30, -10, 36, 28);
    cord(cr, hex(0x5aa02a), 6, {kInk, 3});
    leaf(cr, 4, -78, 56, 20, -0.3, kLeaf, {kInk, 3.5});
    // Centres of the two cherries. With radius 32 their tops are at 8 and 18, which is 10 above
    // the stem ends at 18 and 28, so the fruit hides those ends.
    for (const auto& c : {std::pair{-40.0, 40.0}, std::pair{36.0, 50.0}}) {
        cairo_arc(cr, c.first, c.second, 32, 0, kTau);
        // The inner circle sits up and to the left for an off-centre highlight. The outer radius
        // of 36 goes past the fruit's 32, so the darkest colour isn't quite reached at the edge.
        cairo_pattern_t* p =
            cairo_pattern_create_radial(c.first - 12, c.second - 12, 2, c.first, c.second, 36);
        addStop(p, 0, hex(0xff8a9a));
        addStop(p, 0.4, kCherry);
        addStop(p, 1, hex(0x6a0010));
        fillWith(cr, p, kOutline, 0.5);
        cairo_pattern_destroy(p);
        ellipse(cr, c.first - 12, c.second - 14, 7, 4.5);
        flat(cr, {1, 1, 1}, 0.9);
    }
    cairo_restore(cr);
}

void cherries(cairo_t* cr, const ThemeArt&) {
    cherryPair(cr, 100, 96, 1.05);
}

// Takes no theme, so that coinSpecial can reuse it as a small emblem as well as the diamond
// symbol. At the coin's 0.34 scale an outline of 10 shrinks to about 3.4.
void paintDiamond(cairo_t* cr) {
    cairo_move_to(cr, 40, 60);
    cairo_line_to(cr, 160, 60);
    cairo_line_to(cr, 190, 90);
    cairo_line_to(cr, 100, 190);
    cairo_line_to(cr, 10, 90);
    cairo_close_path(cr);
    solid(cr, hex(0x4ad2ff), {kInk, 10}, 0.4);
    cairo_move_to(cr, 10, 90);
    cairo_line_to(cr, 190, 90);
    cairo_move_to(cr, 70, 60);
    cairo_line_to(cr, 60, 90);
    cairo_line_to(cr, 100, 190);
    cairo_line_to(cr, 140, 90);
    cairo_line_to(cr, 130, 60);
    line(cr, hex(0x1060a0), 6);
}

void gift(cairo_t* cr, const ThemeArt&) {
    paintGift(cr, kElectric, kMagenta, kInk);
}

void diamond(cairo_t* cr, const ThemeArt&) {
    paintDiamond(cr);
}

// The ring of a glowing coin: `metal` rim, face of colour `face`.
void coin(cairo_t* cr, double cx, double cy, double r, Metal m, Rgb face, double pulse) {
    // The glow has to come before the coin; beyond the rim it shows as a band 0.35 of r wide. Its
    // strength follows pulse, which is what changes in the coin between frames.
    glow(cr, cx, cy, r * 1.35, lighten(face, 0.3), 0.55 * pulse);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    metal(cr, m, kOutline, 0.3);
    for (int i = 0; i < 24; ++i) {
        const double a = kTau * i / 24;
        cairo_arc(cr, cx + (r - 6) * std::cos(a), cy + (r - 6) * std::sin(a), 2, 0, kTau);
    }
    flat(cr, {1, 1, 1}, 0.7);
    cairo_arc(cr, cx, cy, r * 0.8, 0, kTau);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 2, cx, cy, r * 0.85);
    addStop(p, 0, lighten(face, 0.6));
    addStop(p, 0.45, face);
    addStop(p, 1, darken(face, 0.5));
    fillWith(cr, p, {kInk, 3}, 0.35);
    cairo_pattern_destroy(p);
}

// The dark slot the value plate is laid into.
void plateSlot(cairo_t* cr) {
    // The slot leaves the 144 x 46 value plate a margin of 4 at each side and 1 above and below.
    roundedRect(cr, 24, 136, 152, 48, 16);
    cairo_pattern_t* p = verticalRamp(hex(0x12041f), hex(0x3a1060), 136, 184);
    fillWith(cr, p, kOutline, 0);
    cairo_pattern_destroy(p);
}

// kind picks both the face colour and the emblem and must be 0 to 2, since it indexes faces
// unchecked; frame must be below kSpecialFrames.
void coinSpecial(cairo_t* cr, int kind, int frame) {
    const Rgb faces[3] = {kMagenta, kElectric, hex(0x22c45a)};
    // Gives 0.7, 0.85 and 1 for frames 0 to 2. The product with 0.3 is a double before the
    // division, so nothing is cut to a whole number.
    const double pulse = 0.7 + 0.3 * frame / (kSpecialFrames - 1);
    coin(cr, 100, 74, 64, Metal::Gold, faces[kind], pulse);
    if (kind == 0) {
        cherryPair(cr, 100, 78, 0.5);
    } else if (kind == 1) {
        star(cr, 100, 76, 34, 15, 5, 0);
        metal(cr, Metal::Gold, kOutline, 0.4);
    } else {
        cairo_save(cr);
        // Brings the diamond's middle, x = 100, to 66 + 34 = 100 on the coin; its height runs from
        // 62.4 to 106.6.
        cairo_translate(cr, 66, 42);
        cairo_scale(cr, 0.34, 0.34);
        paintDiamond(cr);
        cairo_restore(cr);
    }
    // Laid over the coin, whose rim reaches down to 138 while the slot starts at 136.
    plateSlot(cr);
    // One position per frame. If kSpecialFrames grows, add rows too, as missing ones would be zero
    // and put the sparkle in the corner.
    const double spots[kSpecialFrames][2] = {{148, 24}, {52, 40}, {140, 112}};
    sparkle(cr, spots[frame][0], spots[frame][1], 13);
}

// The width is fixed at 200 units, counting a margin of 4 on both sides, and the height follows
// designHeight. For 64, h is 56 and the glass is 44 high, leaving a silver rim of 6 above and
// below.
void valuePlate(cairo_t* cr, double designHeight) {
    const double h = designHeight - 8;
    roundedRect(cr, 4, 4, 192, h, h / 2.6);
    metal(cr, Metal::Silver, {kInk, 3}, 0);
    roundedRect(cr, 11, 10, 178, h - 12, (h - 12) / 2.6);
    cairo_pattern_t* glass = verticalRamp(hex(0x4a1a7a), hex(0x10041c), 10, h - 2);
    fillWith(cr, glass, {kMagenta, 1.5}, 0.35);
    cairo_pattern_destroy(glass);
}

// tier runs from 0 to 3 and indexes the words, rims and faces together, so the tables must keep
// the same order. It must also match kJackpots in lightCherrySymbols, or a symbol's name and its
// ribbon would disagree.
void jackpot(cairo_t* cr, int tier, int frame) {
    static const char* const kWords[4] = {"MINI", "MINOR", "MAJOR", "GRAND"};
    const Metal rims[4] = {Metal::Bronze, Metal::Silver, Metal::Gold, Metal::Gold};
    const Rgb faces[4] = {hex(0xe8874a), hex(0xc4d0e0), hex(0xffc62a), hex(0xe0102e)};
    const double pulse = 0.7 + 0.3 * frame / (kSpecialFrames - 1);
    rays(cr, 100, 86, 98, 12, 0.3 + frame * 0.08, lighten(faces[tier], 0.4), 0.6 * pulse);
    coin(cr, 100, 86, 76, rims[tier], faces[tier], pulse);
    // Stars count the tier; the Grand wears a crown.
    if (tier < 3) {
        for (int i = 0; i <= tier; ++i) {
            // Centres the row on 100: tier 1 gives 80 and 120, tier 2 gives 60, 100 and 140.
            // Dividing by 2.0 matters, as whole-number division would push the pair to 100 and
            // 140.
            const double x = 100 + (i - tier / 2.0) * 40;
            star(cr, x, 76, 20, 9, 5, 0);
            solid(cr, lighten(faces[tier], 0.5), kOutline, 0.5);
        }
    } else {
        cairo_move_to(cr, 62, 100);
        cairo_line_to(cr, 56, 50);
        cairo_line_to(cr, 80, 70);
        cairo_line_to(cr, 100, 40);
        cairo_line_to(cr, 120, 70);
        cairo_line_to(cr, 144, 50);
        cairo_line_to(cr, 138, 100);
        cairo_close_path(cr);
        metal(cr, Metal::Gold, kOutline, 0.4);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 78 + i * 22, 88, 5, 0, kTau);
            solid(cr, i == 1 ? kElectric : kMagenta, {kInk, 2}, 0.5);
        }
    }
    // Comes after the coin and the emblem so that the word stays on top; the coin reaches down to
    // 162, well below the ribbon's start at 134.
    ribbon(cr, 30, 134, 140, 44, tier == 3 ? kElectric : kCherry, kOutline, kWords[tier]);
    // Moves the sparkle across the top: (52, 26), (100, 38), then (148, 26).
    sparkle(cr, 52 + 48 * frame, 26 + (frame % 2) * 12, 14);
}

} // namespace

const ThemeArt& lightCherryArt() {
    // Filled by position, not by name, so the values must follow the field order of ThemeArt and
    // of its nested colours.
    static const ThemeArt t{
        {kInk,
         {hex(0x1fa2ff), hex(0x2ee06a), kMagenta, hex(0xff2a4a), hex(0xffd21a)},
         hex(0xd0d8e4),
         Metal::Silver,
         hex(0x3a0c6e),
         hex(0xff5ae0),
         kElectric,
         kMagenta,
         0.55},
        {lemon, bell, bar, luckySeven},
        cherries,
        gift,
        diamond,
    };
    return t;
}

std::vector<Symbol> lightCherrySymbols() {
    const ThemeArt& t = lightCherryArt();
    std::vector<Symbol> out;
    addReelSymbols(out, t, kCell);
    // Names count from 1 while kinds count from 0, so Special_1 is the cherry coin. The lambda
    // copies k, which keeps its kind right even if it runs after the loop has moved on.
    for (int k = 0; k < 3; ++k)
        out.push_back(designSymbol(t, "Special_" + std::to_string(k + 1), kCell, kSpecialFrames,
                                   [k](cairo_t* cr, int frame) { coinSpecial(cr, k, frame); }));
    static const char* const kJackpots[4] = {"Mini", "Minor", "Major", "Grand"};
    for (int k = 0; k < 4; ++k)
        out.push_back(designSymbol(t, std::string("Special_Jackpot_") + kJackpots[k], kCell, kSpecialFrames,
                                   [k](cairo_t* cr, int frame) { jackpot(cr, k, frame); }));
    // A single still frame, so the frame number is ignored. The plate's 144 x 46 shape is turned
    // into design units: the height is 46 / 144, about 0.32, of kDesign.
    out.push_back(designSymbol(t, "Special_Rase", kPlate, 1, [](cairo_t* cr, int) {
        valuePlate(cr, kDesign * kPlate.height / kPlate.width);
    }));
    // Until the machine's own hold-and-respin layer is built, the theme plays the base machine,
    // which draws these two as well.
    out.push_back(bonusSymbol(t));
    out.push_back(bigWildSymbol(t));
    return out;
}

} // namespace art
