// Circus's screens: under the big top, red and white canvas running up to
// the peak, a velvet curtain drawn back at each side and a spotlit ball.
#include "tools/assetgen/art/Scenery.h"

#include <cmath>

namespace art {
namespace {

constexpr Rgb kInk = hex(0x2a0b14);
constexpr Rgb kRed = hex(0xe3202a);
constexpr Rgb kWhite = hex(0xfff8ef);
constexpr Rgb kVelvet = hex(0xa8101c);

// The circle about the peak is cut into 36 wedges of 10 degrees, and every second one is filled: 0
// to 10, 20 to 30 and so on. The peak lies 0.4 h above the picture, so wedges pointing upwards
// stay out of sight and the others widen on their way down.
void bigTop(cairo_t* cr, const Scenery&, double w, double h) {
    const double cx = w / 2, cy = -h * 0.4;
    for (int i = 0; i < 36; i += 2) {
        const double a0 = kTau * i / 36, a1 = kTau * (i + 1) / 36;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 2000 * std::cos(a0), cy + 2000 * std::sin(a0));
        cairo_line_to(cr, cx + 2000 * std::cos(a1), cy + 2000 * std::sin(a1));
        cairo_close_path(cr);
    }
    flat(cr, kWhite, 0.16);
}

// Candy stripes on the yellow frame, in the big top's red.
void candy(cairo_t* cr, const Scenery&, double w, double h) {
    // A stripe climbs to the right by h over the full height, so the first must start at -h to
    // reach the top left corner; starting at 0 would leave a bare triangle. Stripes are 14 wide on
    // a pitch of 32 and overrun the sides, as no clip is set here.
    for (double x = -h; x < w; x += 32) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
        cairo_line_to(cr, x + h + 14, 0);
        cairo_line_to(cr, x + 14, h);
        cairo_close_path(cr);
    }
    flat(cr, kRed, 0.9);
}

void curtain(cairo_t* cr, double h) {
    cairo_move_to(cr, -10, -10);
    cairo_line_to(cr, 150, -10);
    cairo_curve_to(cr, 140, 160, 60, 250, 70, 330);
    cairo_curve_to(cr, 80, 420, 120, 520, 130, h + 10);
    cairo_line_to(cr, -10, h + 10);
    cairo_close_path(cr);
    cairo_path_t* drape = cairo_copy_path(cr);
    // Seven stops alternate dark and light, with dark at x 0, 50, 100 and 150 and light halfway
    // between, which gives three rounded folds.
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, 150, 0);
    for (int i = 0; i <= 6; ++i)
        addStop(folds, i / 6.0, i % 2 ? lighten(kVelvet, 0.25) : darken(kVelvet, 0.45));
    fillWith(cr, folds, {kInk, 4}, 0);
    cairo_pattern_destroy(folds);
    // Gold fringe down the inner edge.
    cairo_append_path(cr, drape);
    cairo_pattern_t* gold = metalRamp(Metal::Gold, 0, h);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    cairo_path_destroy(drape);
    // The tie-back and its tassel.
    roundedRect(cr, 24, 318, 66, 20, 10);
    metal(cr, Metal::Gold, {kInk, 3}, 0.4);
    cairo_move_to(cr, 56, 338);
    cairo_line_to(cr, 44, 400);
    cairo_line_to(cr, 68, 400);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, {kInk, 3}, 0.3);
}

// The bunting is painted before the curtain, which then covers its left end. The width is ignored
// and positions are fixed; only the curtain uses the height.
void ring(cairo_t* cr, const Scenery& s, double, double h) {
    // Bunting across the top.
    for (int i = 0; i < 6; ++i) {
        const double x = 20 + i * 44;
        cairo_move_to(cr, x, 92);
        cairo_line_to(cr, x + 40, 96);
        cairo_line_to(cr, x + 20, 136);
        cairo_close_path(cr);
        solid(cr, i % 3 == 0 ? kRed : i % 3 == 1 ? hex(0xffd21f) : hex(0x1f5fd6), {kInk, 3}, 0.3);
    }
    cairo_move_to(cr, 0, 90);
    cairo_curve_to(cr, 100, 100, 200, 100, 300, 92);
    line(cr, kInk, 3);
    curtain(cr, h);
    // The glow must come before the motif to lie behind it as the spotlight.
    glow(cr, 190, 440, 130, hex(0xfff0a0), 0.5);
    motif(cr, s.art, s.art.icons[0], 190, 420, 150);
}

} // namespace

const Scenery& circusScenery() {
    static const Scenery s{
        .art = circusArt(),
        .title = "CIRCUS",
        .skyTop = hex(0x9a0c1a),
        .skyBottom = hex(0x2a0410),
        .light = hex(0xffe080),
        .frame = hex(0xf8c020),
        .bulb = hex(0xffe24a),
        .reelEdge = hex(0x0a1e4a),
        .reelMiddle = hex(0x1f56b8),
        .wallpaper = bigTop,
        .trim = candy,
        .side = ring,
    };
    return s;
}

} // namespace art
