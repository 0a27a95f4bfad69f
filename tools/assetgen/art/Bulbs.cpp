/*
 * Paints a bulb from back to front: the glow if lit, the glass, then a small highlight.
 */
#include "tools/assetgen/art/Bulbs.h"

namespace art {

void bulb(cairo_t* cr, double cx, double cy, double r, Rgb c, Rgb ink, bool lit) {
    if (lit)
        glow(cr, cx, cy, r * 2.6, lighten(c, 0.3), 0.75);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    // The gradient starts up and to the left of the centre, near the highlight, so both suggest
    // the same light.
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r);
    addStop(glass, 0, lit ? Rgb{1, 1, 1} : lighten(c, 0.1));
    addStop(glass, 0.45, lit ? lighten(c, 0.55) : darken(c, 0.35));
    addStop(glass, 1, lit ? c : darken(c, 0.65));
    fillWith(cr, glass, {ink, r * 0.22}, 0);
    cairo_pattern_destroy(glass);
    ellipse(cr, cx - r * 0.3, cy - r * 0.38, r * 0.34, r * 0.22);
    flat(cr, {1, 1, 1}, lit ? 0.9 : 0.45);
}

} // namespace art
