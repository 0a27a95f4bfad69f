// The bars along the top and bottom of the machine screen and the lobby,
// and the recessed boxes their amounts sit in. Shared by every theme: deep
// violet glass with a gold edge towards the middle of the screen, dark
// enough that white and gold figures read on it anywhere.
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Paint.h"
#include "tools/assetgen/art/ScreenArt.h"

#include <algorithm>

namespace art {
namespace {

constexpr Size kTop{1370, 72};
constexpr Size kBottom{1370, 100};
constexpr double kShadow = 12; // room for the shadow beyond the band
constexpr Rgb kInk = hex(0x14062e);
constexpr Rgb kGlassTop = hex(0x5a34b8);
constexpr Rgb kGlassBottom = hex(0x1c0a4a);
constexpr double kEdge = 8; // the gold edge's thickness

// The band from y0 to y1 with its gold edge along `edgeY`; faint diagonal
// ribs and a row of studs keep it from looking flat.
void band(cairo_t* cr, double w, double y0, double y1, double edgeY) {
    cairo_rectangle(cr, -2, y0, w + 4, y1 - y0);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, y0, 0, y1);
    const bool top = edgeY > y0 + (y1 - y0) / 2; // the edge faces down: a top bar
    addStop(glass, 0, top ? lighten(kGlassTop, 0.15) : kGlassTop);
    addStop(glass, 0.5, mix(kGlassTop, kGlassBottom, 0.55));
    addStop(glass, 1, top ? kGlassBottom : darken(kGlassBottom, 0.3));
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    cairo_save(cr);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_clip(cr);
    for (double x = -200; x < w + 200; x += 26) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x + (y1 - y0) * 0.6, y1);
    }
    line(cr, {1, 1, 1}, 7, 0.035);
    // Gloss over the upper half.
    cairo_rectangle(cr, 0, y0, w, (y1 - y0) * 0.45);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, y0, 0, y0 + (y1 - y0) * 0.45);
    addStop(shine, 0, {1, 1, 1}, 0.22);
    addStop(shine, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
    // The gold edge with an ink line each side.
    cairo_rectangle(cr, -2, edgeY - kEdge / 2, w + 4, kEdge);
    metal(cr, Metal::Gold, {kInk, 1.5}, 0.3);
    for (double x = 60; x < w; x += 125) {
        cairo_arc(cr, x, edgeY, 5.5, 0, kTau);
        solid(cr, hex(0xff3a8a), {kInk, 1.5}, 0.6);
    }
}

void drawBar(cairo_t* cr, Size size, bool top) {
    const double w = size.width, h = size.height;
    // The shadow falls towards the middle of the screen, never outside the box.
    const double shadow = top ? 6 : -6;
    drawWithHalos(cr, w, h, {{{0, 0, 0}, 0.7, 7, 0, shadow}}, [&](cairo_t* lc) {
        if (top)
            band(lc, w, 0, h - kShadow, h - kShadow - kEdge / 2);
        else
            band(lc, w, kShadow, h, kShadow + kEdge / 2);
    });
}

} // namespace

Size topBarSize() {
    return kTop;
}

void drawTopBar(cairo_t* cr) {
    drawBar(cr, kTop, true);
}

Size bottomBarSize() {
    return kBottom;
}

void drawBottomBar(cairo_t* cr) {
    drawBar(cr, kBottom, false);
}

void drawValueBox(cairo_t* cr, double width, double height) {
    const double w = std::max(width, 40.0), h = std::max(height, 30.0), r = h * 0.42;
    cairo_save(cr);
    roundedRect(cr, 2, 2, w - 4, h - 4, r);
    cairo_pattern_t* well = verticalRamp(hex(0x04010c), hex(0x1a0a3a), 2, h - 2);
    fillWith(cr, well, {kInk, 0}, 0);
    cairo_pattern_destroy(well);
    // Inner shadow along the top: the box is sunk into the bar.
    cairo_save(cr);
    roundedRect(cr, 2, 2, w - 4, h - 4, r);
    cairo_clip(cr);
    cairo_pattern_t* inner = cairo_pattern_create_linear(0, 2, 0, h * 0.4);
    addStop(inner, 0, {0, 0, 0}, 0.7);
    addStop(inner, 1, {0, 0, 0}, 0);
    cairo_set_source(cr, inner);
    cairo_paint(cr);
    cairo_pattern_destroy(inner);
    cairo_restore(cr);
    roundedRect(cr, 2, 2, w - 4, h - 4, r);
    cairo_pattern_t* rim = metalRamp(Metal::Gold, 0, h);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_restore(cr);
}

} // namespace art
