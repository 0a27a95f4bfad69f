// The prize wheels' pictures: the turning disc with its segments and rim of
// lights, the fixed pointer, the hub cap and the segments' prize pictures.
#include "tools/assetgen/art/Bulbs.h"
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/ScreenArt.h"

#include <cmath>

namespace art {
namespace {

constexpr Size kDisc{640, 640};
constexpr Size kPointer{110, 140};
constexpr Size kHub{180, 180};
constexpr Size kPrize{96, 96};
// The rim takes the outer 34 units, which leaves the coloured face a radius of 282. The radius of
// 316 stays 4 short of the picture's edge at 320.
constexpr double kRadius = 316, kRimWidth = 34, kFace = kRadius - kRimWidth;
constexpr Rgb kInk = hex(0x1a0630);

// Deep, saturated segment colours: white and gold figures read on all.
constexpr Rgb kSegments[] = {hex(0xd8142a), hex(0x7a1ac8), hex(0x1a5ae0), hex(0x0e9a4a), hex(0xe8700a)};

bool validSegments(int segments) {
    // The public wheel functions that take a count test it here first, so the code below can
    // divide by segments and rely on 2 to 36.
    return segments >= 2 && segments <= 36;
}

// How many colours to cycle through so that no two neighbours, the last and
// the first included, share one.
int colourCycle(int segments) {
    // The last segment has colour (segments - 1) % k, which equals the first one's exactly when
    // segments % k is 1. For 21 segments, 4 and 5 both leave 1, so 3 is chosen. The min keeps the
    // cycle within the number of segments.
    for (int k : {4, 5, 3, 2})
        if (segments % k != 1)
            return std::min(k, segments);
    return 2;
}

// Cairo's angle (clockwise from +x) of segment i's centre line: i steps
// counter-clockwise from twelve o'clock.
double centreAngle(int segments, int i) {
    // With 4 segments, segment 1 is at minus half a turn, nine o'clock, so turning the disc
    // clockwise brings the segments to the top in order.
    return -kTau / 4 - kTau * i / segments;
}

void paintDisc(cairo_t* cr, int segments) {
    const double c = kDisc.width / 2, step = kTau / segments;
    const int cycle = colourCycle(segments);
    for (int i = 0; i < segments; ++i) {
        const double a = centreAngle(segments, i);
        // Starting at the centre makes the arc a wedge. The crowded tips there disappear under the
        // ring of radius 98 painted at the end.
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, kFace, a - step / 2, a + step / 2);
        cairo_close_path(cr);
        const Rgb base = kSegments[i % cycle];
        cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 60, c, c, kFace);
        addStop(p, 0, darken(base, 0.35));
        addStop(p, 0.7, base);
        addStop(p, 1, lighten(base, 0.25));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Gold spokes between the segments.
    cairo_pattern_t* gold = metalRamp(Metal::Gold, c - kRadius, c + kRadius);
    for (int i = 0; i < segments; ++i) {
        // Half a step past the centre line is the seam between two wedges. The spokes start at
        // radius 96, so the ring also hides their inner ends.
        const double a = centreAngle(segments, i) + step / 2;
        cairo_move_to(cr, c + 96 * std::cos(a), c + 96 * std::sin(a));
        cairo_line_to(cr, c + kFace * std::cos(a), c + kFace * std::sin(a));
        cord(cr, gold, 5, {kInk, 1.5});
    }
    // A soft sheen over the upper face, then the rim with its lights.
    cairo_arc(cr, c, c, kFace, 0, kTau);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, c - kFace, 0, c + kFace);
    addStop(sheen, 0, {1, 1, 1}, 0.22);
    addStop(sheen, 0.5, {1, 1, 1}, 0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    // Both circles run the same way, so the default winding rule would fill the whole disc;
    // even-odd leaves the face open. The rule stays set in the context and is put back for the
    // shapes that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, c, c, kRadius - 2, 0, kTau);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, kFace, 0, kTau);
    fillWith(cr, gold, {kInk, 2}, 0.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_destroy(gold);
    // Two bulbs per segment up to 16 segments, then one, which keeps the rim from crowding: 16
    // segments give 32 bulbs, 17 give 17. The first sits at the end of a spoke.
    const int bulbs = segments * (segments > 16 ? 1 : 2);
    for (int i = 0; i < bulbs; ++i) {
        const double a = centreAngle(segments, 0) + kTau * i / bulbs + step / 2;
        bulb(cr, c + (kFace + kRimWidth / 2) * std::cos(a), c + (kFace + kRimWidth / 2) * std::sin(a), 8,
             hex(0xfff0a0), kInk, i % 2 == 0);
    }
    // The ring the hub cap sits in.
    cairo_arc(cr, c, c, 98, 0, kTau);
    metal(cr, Metal::Gold, {kInk, 3}, 0.3);
}

void paintPointer(cairo_t* cr) {
    const double cx = kPointer.width / 2;
    cairo_move_to(cr, cx, kPointer.height - 4);
    cairo_line_to(cr, cx - 34, 64);
    // The arc goes clockwise from the lower left over the top to the lower right, 0.7 of a turn,
    // and closing the path runs down to the tip.
    cairo_arc(cr, cx, 50, 40, kTau * 0.4, kTau * 1.1);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, {kInk, 4}, 0.45);
    cairo_arc(cr, cx, 50, 20, 0, kTau);
    solid(cr, hex(0xff2a5a), {kInk, 3}, 0.6);
}

void paintHub(cairo_t* cr, std::string_view caption, bool pressed) {
    // A pressed cap moves down by 3 and loses most of its gloss. drawWheelHub lowers the halo's
    // last value by the same 3, from 5 to 2, so change them together.
    const double c = kHub.width / 2, sink = pressed ? 3 : 0;
    cairo_arc(cr, c, c + sink, 82, 0, kTau);
    metal(cr, Metal::Gold, {kInk, 4}, pressed ? 0.1 : 0.4);
    cairo_arc(cr, c, c + sink, 64, 0, kTau);
    const Rgb red = pressed ? hex(0xa8102a) : hex(0xe8203a);
    solid(cr, red, {kInk, 3}, pressed ? 0.1 : 0.5);
    // With no caption the cap shows a star instead of lettering.
    if (caption.empty()) {
        star(cr, c, c + sink, 34, 15, 5, 0);
        metal(cr, Metal::Gold, {kInk, 3}, 0.4);
        return;
    }
    archedText(cr, caption, Face::Sans, 44, c, c + sink + 15, 6, 104);
    cairo_pattern_t* gold = metalRamp(Metal::Gold, c - 20, c + 20);
    letters(cr, gold, {kInk, 4});
    cairo_pattern_destroy(gold);
}

void paintCoin(cairo_t* cr) {
    // Three coins stacked, the top one face-on.
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 48, 78 - i * 8, 36, 12);
        metal(cr, Metal::Gold, {kInk, 3}, 0.3);
    }
    cairo_arc(cr, 48, 40, 34, 0, kTau);
    metal(cr, Metal::Gold, {kInk, 3.5}, 0.4);
    cairo_arc(cr, 48, 40, 24, 0, kTau);
    line(cr, hex(0xb56f06), 2.5);
    star(cr, 48, 40, 16, 7, 5, 0);
    flat(cr, hex(0xfff0a0));
}

void paintGem(cairo_t* cr) {
    const double cx = 48;
    cairo_move_to(cr, cx - 40, 34);
    cairo_line_to(cr, cx - 24, 14);
    cairo_line_to(cr, cx + 24, 14);
    cairo_line_to(cr, cx + 40, 34);
    cairo_line_to(cr, cx, 86);
    cairo_close_path(cr);
    cairo_pattern_t* ice = verticalRamp(hex(0xb8f4ff), hex(0x1a7ae8), 14, 86);
    fillWith(cr, ice, {kInk, 3.5}, 0.3);
    cairo_pattern_destroy(ice);
    // Facets: the table's edge and the lines down to the point.
    cairo_move_to(cr, cx - 40, 34);
    cairo_line_to(cr, cx + 40, 34);
    for (double x : {-24.0, -8.0, 8.0, 24.0}) {
        // The outer two lines start at the table's corners, x 24 to either side at y 14; the inner
        // two, at 8 to either side, start on the wide edge at y 34.
        cairo_move_to(cr, cx + x, x < 0 ? (x < -20 ? 14 : 34) : (x > 20 ? 14 : 34));
        cairo_line_to(cr, cx, 86);
    }
    line(cr, hex(0xe8fcff), 2, 0.7);
    sparkle(cr, cx - 14, 24, 12);
}

} // namespace

Size wheelDiscSize(int segments) {
    return validSegments(segments) ? kDisc : Size{0, 0};
}

WheelGeometry wheelGeometry(int segments) {
    if (!validSegments(segments))
        return {0, 0, 0, 0};
    // Narrow segments keep their labels nearer the rim, where they are wider.
    if (segments > 16)
        return {kRadius, 173, 146, 262};
    return {kRadius, 160, 120, 246};
}

void drawWheelDisc(cairo_t* cr, int segments) {
    if (!validSegments(segments))
        return;
    // The clip keeps the drawing inside the disc's square, and the restore hands the caller's
    // context back without it.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kDisc.width, kDisc.height);
    cairo_clip(cr);
    paintDisc(cr, segments);
    cairo_restore(cr);
}

Size wheelPointerSize() {
    return kPointer;
}

void drawWheelPointer(cairo_t* cr) {
    drawWithHalos(cr, kPointer.width, kPointer.height, {{{0, 0, 0}, 0.6, 5, 0, 4}}, paintPointer);
}

Size wheelHubSize() {
    return kHub;
}

void drawWheelHub(cairo_t* cr, std::string_view caption, bool pressed) {
    // The lambda holds caption and pressed by reference, so it has to run before this call
    // returns.
    drawWithHalos(cr, kHub.width, kHub.height, {{{0, 0, 0}, 0.6, 5, 0, pressed ? 2.0 : 5.0}},
                  [&](cairo_t* lc) { paintHub(lc, caption, pressed); });
}

Size prizeIconSize() {
    return kPrize;
}

void drawPrizeCoin(cairo_t* cr) {
    drawWithHalos(cr, kPrize.width, kPrize.height, {{{0, 0, 0}, 0.5, 3, 0, 3}}, paintCoin);
}

void drawPrizeGem(cairo_t* cr) {
    drawWithHalos(cr, kPrize.width, kPrize.height, {{{0, 0, 0}, 0.5, 3, 0, 3}}, paintGem);
}

} // namespace art
