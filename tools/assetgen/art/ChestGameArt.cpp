// The chest pick game's pictures: the treasure vault behind the chests and
// the chest itself, closed, open and full, or open and empty.
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/ScreenArt.h"

#include <cmath>

namespace art {
namespace {

constexpr Size kBackdrop{1136, 640};
constexpr Size kChest{320, 300};
constexpr Rgb kInk = hex(0x2a0e04);
constexpr Rgb kWood = hex(0xa4481c);
constexpr Ink kOutline{kInk, 5};

// Rows go from the bottom up, 24 apart, and each has one coin fewer than the row below: rows = 4
// gives 6, 5, 4 and 3. The base is the centre line of the lowest row, not its lower edge. Zero or
// fewer rows draw nothing.
void coinPile(cairo_t* cr, double cx, double base, double width, int rows) {
    for (int row = 0; row < rows; ++row) {
        const int count = rows - row + 2;
        const double step = width / (rows + 2), y = base - row * 24;
        for (int i = 0; i < count; ++i) {
            // The 2.0 keeps the half, so six coins sit at -2.5 to 2.5 steps about cx. Integer
            // division would push rows with an even count half a step sideways.
            const double x = cx + (i - (count - 1) / 2.0) * step;
            ellipse(cr, x, y, step * 0.62, step * 0.4);
            metal(cr, Metal::Gold, {kInk, 3}, 0.35);
        }
    }
}

// The box's front, the same in every state: planks, gold straps and the
// lock plate.
void body(cairo_t* cr, bool open) {
    roundedRect(cr, 38, 150, 244, 126, 12);
    solid(cr, kWood, kOutline, 0.2);
    for (double y : {192.0, 234.0}) {
        cairo_move_to(cr, 44, y);
        cairo_line_to(cr, 276, y);
        line(cr, darken(kWood, 0.35), 3);
    }
    for (double x : {76.0, 222.0}) {
        cairo_rectangle(cr, x, 150, 22, 126);
        metal(cr, Metal::Gold, {kInk, 3}, 0.25);
    }
    roundedRect(cr, 30, 142, 260, 20, 6);
    metal(cr, Metal::Gold, kOutline, 0.4);
    // On an open chest the plate sits 16 lower, and the keyhole moves by the same 16 (156 to 172)
    // to stay 20 below the plate's top. Change both choices together.
    roundedRect(cr, 136, open ? 152 : 136, 48, 56, 10);
    metal(cr, Metal::Gold, kOutline, 0.45);
    const double ky = open ? 172 : 156;
    cairo_arc(cr, 160, ky, 7, 0, kTau);
    cairo_move_to(cr, 156, ky + 3);
    cairo_line_to(cr, 164, ky + 3);
    cairo_line_to(cr, 167, ky + 22);
    cairo_line_to(cr, 153, ky + 22);
    cairo_close_path(cr);
    flat(cr, kInk);
}

void closedLid(cairo_t* cr) {
    cairo_move_to(cr, 34, 150);
    cairo_line_to(cr, 36, 110);
    cairo_curve_to(cr, 44, 52, 276, 52, 284, 110);
    cairo_line_to(cr, 286, 150);
    cairo_close_path(cr);
    // The outline serves again as a clip and as the last stroke, and cairo drops the current path
    // when it clips, so a copy is kept and freed after its final use.
    cairo_path_t* lid = cairo_copy_path(cr);
    solid(cr, lighten(kWood, 0.1), kOutline, 0.4);
    cairo_save(cr);
    cairo_append_path(cr, lid);
    cairo_clip(cr);
    for (double x : {76.0, 222.0}) {
        // The x positions and the width of 22 match the straps in body, so the bands run on across
        // the closed lid. They start above the lid and the clip cuts them to its curve.
        cairo_rectangle(cr, x, 40, 22, 110);
        metal(cr, Metal::Gold, {kInk, 3}, 0.3);
    }
    cairo_restore(cr);
    // The straps have covered the inner half of the lid's outline, so it is stroked again once the
    // restore has lifted the clip.
    cairo_append_path(cr, lid);
    line(cr, kInk, 5);
    cairo_path_destroy(lid);
    star(cr, 160, 98, 20, 10, 4, 0);
    solid(cr, hex(0x2ad0ff), {kInk, 3}, 0.6);
}

// The lid thrown back, its dark inside towards us, and the box's mouth.
void openLid(cairo_t* cr) {
    cairo_move_to(cr, 44, 144);
    cairo_line_to(cr, 24, 52);
    cairo_curve_to(cr, 60, 30, 260, 30, 296, 52);
    cairo_line_to(cr, 276, 144);
    cairo_close_path(cr);
    cairo_pattern_t* inside = verticalRamp(darken(kWood, 0.55), darken(kWood, 0.25), 36, 144);
    fillWith(cr, inside, kOutline, 0);
    cairo_pattern_destroy(inside);
    // The lid's sides lean by 20 over a height of 92, and the factor 0.2 nearly follows them: at y
    // 78 the groove runs from 35.2 to 284.8, about 6 inside the edge.
    for (double y : {78.0, 110.0}) {
        cairo_move_to(cr, 30 + (y - 52) * 0.2, y);
        cairo_line_to(cr, 290 - (y - 52) * 0.2, y);
        line(cr, darken(kWood, 0.7), 3);
    }
    cairo_move_to(cr, 26, 50);
    cairo_curve_to(cr, 60, 28, 260, 28, 294, 50);
    cairo_pattern_t* gold = metalRamp(Metal::Gold, 30, 50);
    cord(cr, gold, 10, {kInk, 3});
    cairo_pattern_destroy(gold);
    ellipse(cr, 160, 146, 122, 20);
    flat(cr, hex(0x1a0802));
}

// Painting order gives the depth. The closed chest is body, then lid; the open ones are lid,
// contents, then body, so that the front wall hides the lower coins. With body earlier, the pile
// would lie in front of the box.
void paintChest(cairo_t* cr, Chest chest) {
    switch (chest) {
    case Chest::Closed:
        body(cr, false);
        closedLid(cr);
        break;
    case Chest::Full:
        rays(cr, 160, 120, 170, 14, 0.1, hex(0xffe080), 0.55);
        glow(cr, 160, 130, 140, hex(0xfff0a0), 0.8);
        openLid(cr);
        coinPile(cr, 160, 150, 230, 4);
        for (const auto& g : {std::pair{104.0, 112.0}, std::pair{212.0, 104.0}}) {
            star(cr, g.first, g.second, 16, 9, 4, 0);
            solid(cr, g.first < 160 ? hex(0xff2a6a) : hex(0x2ad07a), {kInk, 3}, 0.6);
        }
        body(cr, true);
        sparkle(cr, 96, 70, 22);
        sparkle(cr, 236, 86, 18);
        break;
    case Chest::Empty:
        openLid(cr);
        // Cobweb threads across the empty corner of the lid.
        cairo_move_to(cr, 40, 60);
        cairo_curve_to(cr, 70, 70, 80, 90, 86, 130);
        cairo_move_to(cr, 40, 90);
        cairo_curve_to(cr, 58, 94, 64, 104, 66, 130);
        cairo_move_to(cr, 34, 50);
        cairo_line_to(cr, 90, 136);
        line(cr, hex(0xe8e0d8), 1.5, 0.6);
        body(cr, true);
        break;
    }
}

} // namespace

Size chestBackdropSize() {
    return kBackdrop;
}

void drawChestBackdrop(cairo_t* cr) {
    const double w = kBackdrop.width, h = kBackdrop.height, cx = w / 2;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // The outer radius is 0.62 of the width, about 704, while a corner is only about 652 from the
    // centre, so the darkest stop is never quite reached.
    cairo_pattern_t* vault = cairo_pattern_create_radial(cx, h * 0.5, 30, cx, h * 0.5, w * 0.62);
    addStop(vault, 0, hex(0x5a2a8a));
    addStop(vault, 0.5, hex(0x2a0e54));
    addStop(vault, 1, hex(0x0a0418));
    cairo_set_source(cr, vault);
    cairo_paint(cr);
    cairo_pattern_destroy(vault);
    // Stone courses of the vault's walls.
    for (double y = 40; y < h; y += 64)
        for (double x = std::fmod(y, 128) < 64 ? -40 : 20; x < w; x += 120) {
            // Row tops fall at 40, 104, 168 and so on, and their remainders by 128 alternate
            // between 40 and 104. Rows therefore start at -40 and 20 in turn, half of the 120
            // pitch apart, as in brickwork.
            roundedRect(cr, x, y, 112, 56, 8);
        }
    line(cr, hex(0x000000), 3, 0.25);
    rays(cr, cx, -40, h * 1.2, 18, 0.12, hex(0xffe8a0), 0.22);
    glow(cr, cx, h * 0.55, 330, hex(0xffc860), 0.35);
    // The game stretches the backdrop to cover the screen: the piles and the title keep inside the
    // middle 854 x 526 that a 4:3 tablet and a 19.5:9 phone both show, and leave the middle of the
    // foot to the game's line of rules.
    for (int side = 0; side < 2; ++side) {
        // The second pass maps x to w - x, so the pile centred on 232 appears again at 904. A pile
        // spans about 144 to 320, just inside the left limit of 141 that the middle 854 allows;
        // widening or moving it outwards breaks that.
        cairo_save(cr);
        if (side == 1) {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        coinPile(cr, 232, h - 72, 170, 4);
        sparkle(cr, 262, h - 182, 24);
        sparkle(cr, 200, 200, 18);
        cairo_restore(cr);
    }
    archedText(cr, "PICK A CHEST!", Face::Sans, 64, cx, 120, 10, 700);
    cairo_pattern_t* gold = metalRamp(Metal::Gold, 62, 126);
    letters(cr, gold, {kInk, 6});
    cairo_pattern_destroy(gold);
    cairo_restore(cr);
}

Size chestSize() {
    return kChest;
}

void drawChest(cairo_t* cr, Chest chest) {
    // The chest is painted through a callback, on the context lc that it is handed and not on cr,
    // so paintChest must draw on its own argument alone.
    drawWithHalos(cr, kChest.width, kChest.height, {{{0, 0, 0}, 0.65, 8, 0, 8}},
                  [chest](cairo_t* lc) { paintChest(lc, chest); });
}

} // namespace art
