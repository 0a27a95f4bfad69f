// The card pick game's pictures: the felt table, the board the sixteen cards
// lie on, and the two faces of a card.
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Paint.h"
#include "tools/assetgen/art/ScreenArt.h"

namespace art {
namespace {

constexpr Size kTable{1370, 768};
constexpr Size kBoard{620, 620};
constexpr Size kCard{134, 104}; // low enough to leave a line for the rule under the captions
constexpr Rgb kInk = hex(0x1a0630);
constexpr Rgb kFelt = hex(0x138a48);
// The captions "YOU WON" and "LIVES LEFT" sit at 0.43 of the board's height
// above its middle, that is 44 points below its top edge.
constexpr double kCaptionBand = 82;

// Lobe centres as fractions of half the suit's size, with y pointing down. At size 16 the half is
// 8, so the top lobe sits 4 above the middle.
constexpr double kClubLobes[3][2] = {{0, -0.5}, {-0.48, 0.05}, {0.48, 0.05}};

// One of the four card suits, `size` high, centred on (cx, cy).
void suit(cairo_t* cr, int which, double cx, double cy, double size) {
    // Only adds to the current path and leaves painting to the caller, so several suits can be
    // gathered into one fill.
    const double s = size / 2;
    switch (which) {
    case 0: // heart
        // From the bottom tip up the left side to the notch, then down the mirrored right side.
        cairo_move_to(cr, cx, cy + s);
        cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.2, cx - s * 0.6, cy - s * 1.3, cx, cy - s * 0.45);
        cairo_curve_to(cr, cx + s * 0.6, cy - s * 1.3, cx + s * 1.6, cy - s * 0.2, cx, cy + s);
        break;
    case 1: // diamond
        cairo_move_to(cr, cx, cy - s);
        cairo_line_to(cr, cx + s * 0.7, cy);
        cairo_line_to(cr, cx, cy + s);
        cairo_line_to(cr, cx - s * 0.7, cy);
        break;
    case 2: // club
        for (const auto& p : kClubLobes) {
            // Without a new subpath, cairo_arc would draw a line from the current point to the
            // start of the circle.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + p[0] * s, cy + p[1] * s, s * 0.42, 0, kTau);
        }
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - s * 0.1, cy);
        cairo_line_to(cr, cx - s * 0.35, cy + s);
        cairo_line_to(cr, cx + s * 0.35, cy + s);
        cairo_line_to(cr, cx + s * 0.1, cy);
        break;
    // Takes 3 and any other value not handled above.
    default: // spade
        cairo_move_to(cr, cx, cy - s);
        cairo_curve_to(cr, cx + s * 1.6, cy + s * 0.2, cx + s * 0.6, cy + s * 1.0, cx, cy + s * 0.35);
        cairo_curve_to(cr, cx - s * 0.6, cy + s * 1.0, cx - s * 1.6, cy + s * 0.2, cx, cy - s);
        cairo_move_to(cr, cx - s * 0.1, cy + s * 0.2);
        cairo_line_to(cr, cx - s * 0.35, cy + s);
        cairo_line_to(cr, cx + s * 0.35, cy + s);
        cairo_line_to(cr, cx + s * 0.1, cy + s * 0.2);
        break;
    }
    // Closes just the last piece, the diamond or a stem; the curved shapes and circles already end
    // where they began.
    cairo_close_path(cr);
}

void paintBoard(cairo_t* cr) {
    const double w = kBoard.width, h = kBoard.height;
    // Leaves 10 free at the bottom against 6 on the other sides, as the shadow falls downwards.
    roundedRect(cr, 6, 6, w - 12, h - 16, 30);
    metal(cr, Metal::Gold, {kInk, 3}, 0.3);
    // Set in by 12 from the frame on each side, which is the width of gold left showing: across,
    // the frame runs from 6 to 614 and the felt from 18 to 602.
    roundedRect(cr, 18, 18, w - 36, h - 40, 20);
    // Kept to serve as the clip below, which trims the caption band's square corners to the felt's
    // rounded ones.
    cairo_path_t* inside = cairo_copy_path(cr);
    cairo_pattern_t* felt = cairo_pattern_create_radial(w / 2, h * 0.55, 20, w / 2, h * 0.55, w * 0.6);
    addStop(felt, 0, lighten(kFelt, 0.15));
    addStop(felt, 0.6, kFelt);
    addStop(felt, 1, darken(kFelt, 0.45));
    fillWith(cr, felt, {kInk, 2}, 0);
    cairo_pattern_destroy(felt);
    cairo_save(cr);
    cairo_append_path(cr, inside);
    cairo_clip(cr);
    // The caption band, darker so white and gold captions read.
    cairo_rectangle(cr, 0, 0, w, kCaptionBand);
    cairo_pattern_t* band = verticalRamp(hex(0x0a2a18), hex(0x06381e), 0, kCaptionBand);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
    cairo_path_destroy(inside);
    cairo_move_to(cr, 24, kCaptionBand);
    cairo_line_to(cr, w - 24, kCaptionBand);
    // The ramp spans just 79 to 85, so a cord 4 thick shows nearly the whole run of gold tones.
    cairo_pattern_t* gold = metalRamp(Metal::Gold, kCaptionBand - 3, kCaptionBand + 3);
    cord(cr, gold, 4, {kInk, 1.5});
    cairo_pattern_destroy(gold);
}

void cardShape(cairo_t* cr) {
    // Shared by both faces so their outlines match. It leaves 4 free above and 6 below, for the
    // shadow.
    roundedRect(cr, 5, 4, kCard.width - 10, kCard.height - 10, 14);
}

void paintBack(cairo_t* cr) {
    const double w = kCard.width, h = kCard.height;
    cardShape(cr);
    metal(cr, Metal::Gold, {kInk, 2.5}, 0.3);
    roundedRect(cr, 12, 11, w - 24, h - 24, 9);
    cairo_path_t* inside = cairo_copy_path(cr);
    cairo_pattern_t* face = cairo_pattern_create_radial(w / 2, h * 0.4, 4, w / 2, h * 0.45, w * 0.6);
    addStop(face, 0, hex(0xd048e8));
    addStop(face, 0.6, hex(0x7a1ab8));
    addStop(face, 1, hex(0x3a0a6a));
    fillWith(cr, face, {kInk, 1.5}, 0.35);
    cairo_pattern_destroy(face);
    cairo_save(cr);
    cairo_append_path(cr, inside);
    cairo_clip(cr);
    // Each line moves h sideways over the card's height, so the loop has to start left of the
    // card: the one from -88 at the top reaches 16 at the bottom.
    for (double d = -h; d < w + h; d += 16) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    // One stroke for the whole lattice, so the crossings are no brighter than the lines.
    line(cr, hex(0xffd84a), 1.5, 0.3);
    cairo_restore(cr);
    cairo_path_destroy(inside);
    // Raised by 2 because the card itself sits a little high in its box.
    cairo_arc(cr, w / 2, h / 2 - 2, 26, 0, kTau);
    metal(cr, Metal::Gold, {kInk, 2.5}, 0.4);
    star(cr, w / 2, h / 2 - 2, 18, 8, 5, 0);
    solid(cr, hex(0xff3a8a), {kInk, 2}, 0.5);
}

void paintFront(cairo_t* cr) {
    const double w = kCard.width, h = kCard.height;
    cardShape(cr);
    metal(cr, Metal::Gold, {kInk, 2.5}, 0.3);
    roundedRect(cr, 11, 10, w - 22, h - 22, 9);
    cairo_pattern_t* face = cairo_pattern_create_radial(w / 2, h * 0.45, 4, w / 2, h * 0.45, w * 0.6);
    addStop(face, 0, hex(0xffffff));
    addStop(face, 0.7, hex(0xfff4dc));
    addStop(face, 1, hex(0xf0d8b0));
    fillWith(cr, face, {hex(0xc89a40), 1.5}, 0.25);
    cairo_pattern_destroy(face);
    // A small suit in each corner; the middle is the value's.
    const double inset = 24;
    // The extra 2 at the bottom evens out the margins: the pale face runs from 10 to 92, and the
    // suits at 24 and 78 are both 14 from its edge.
    const double corners[4][2] = {
        {inset, inset}, {w - inset, inset}, {inset, h - inset - 2}, {w - inset, h - inset - 2}};
    // The index picks both corner and suit: heart and diamond in red along the top, club and spade
    // in dark violet along the bottom.
    for (int i = 0; i < 4; ++i) {
        suit(cr, i, corners[i][0], corners[i][1], 16);
        solid(cr, i < 2 ? hex(0xe0203a) : hex(0x2a1a4a), {kInk, 0}, 0.3);
    }
}

} // namespace

Size cardTableSize() {
    return kTable;
}

void drawCardTable(cairo_t* cr) {
    const double w = kTable.width, h = kTable.height;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    // cairo_paint covers the whole clip region, so this holds the cloth to the table's own box.
    cairo_clip(cr);
    // The outer radius, about 849, lies beyond the corners, about 785 from the middle, so the
    // cloth keeps darkening right into them.
    cairo_pattern_t* felt = cairo_pattern_create_radial(w / 2, h / 2, 40, w / 2, h / 2, w * 0.62);
    addStop(felt, 0, lighten(kFelt, 0.2));
    addStop(felt, 0.55, kFelt);
    addStop(felt, 1, darken(kFelt, 0.7));
    cairo_set_source(cr, felt);
    cairo_paint(cr);
    cairo_pattern_destroy(felt);
    // Faint suits scattered over the cloth, and a gold inlay round the edge.
    for (int i = 0; i < 40; ++i) {
        // The remainders scatter the suits yet give the same picture on each run. For i = 5, x is
        // 60 + 405 = 465 and y is 50 + 315 = 365, with a diamond 68 high.
        const double x = 60 + (i * 331) % 1250, y = 50 + (i * 197) % 670;
        suit(cr, i % 4, x, y, 40 + (i % 3) * 14);
    }
    // A single fill for all forty, so overlapping suits do not add up to darker patches.
    flat(cr, darken(kFelt, 0.4), 0.35);
    roundedRect(cr, 40, 36, w - 80, h - 72, 60);
    cairo_pattern_t* gold = metalRamp(Metal::Gold, 36, h - 36);
    cord(cr, gold, 6, {kInk, 2});
    cairo_pattern_destroy(gold);
    cairo_restore(cr);
}

Size cardBoardSize() {
    return kBoard;
}

void drawCardBoard(cairo_t* cr) {
    drawWithHalos(cr, kBoard.width, kBoard.height, {{{0, 0, 0}, 0.7, 6, 0, 5}}, paintBoard);
}

Size cardSize() {
    return kCard;
}

void drawCardBack(cairo_t* cr) {
    // The same halo as the front's, so changing the face leaves the shadow as it was.
    drawWithHalos(cr, kCard.width, kCard.height, {{{0, 0, 0}, 0.6, 3, 0, 3}}, paintBack);
}

void drawCardFront(cairo_t* cr) {
    drawWithHalos(cr, kCard.width, kCard.height, {{{0, 0, 0}, 0.6, 3, 0, 3}}, paintFront);
}

} // namespace art
