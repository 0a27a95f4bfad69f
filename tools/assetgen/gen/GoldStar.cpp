#include "tools/assetgen/gen/GoldStar.h"

#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/gen/Palette.h"

namespace ag {

Canvas drawGoldStar(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double s = size / 84.0; // drawn for 84 pixels, scaled
    cairo_scale(cr, s, s);
    auto shape = [](cairo_t* k) { star(k, 42, 44, 40, 22, 5); };
    // Blurs and offsets are in pixels, not in the scaled drawing's units.
    softShadow(cr, shape, Rgba{0, 0, 0, 0.55}, 4 * s, 0, 3 * s);
    softShadow(cr, shape, Rgba::hex(0xffd040, 0.6), 6 * s);
    shape(cr);
    auto gold = radialGradient(36, 30, 2, 46,
                               {{0, palette::kGoldLight}, {0.45, palette::kGold}, {1, Rgba::hex(0xc86400)}});
    fillPreserve(cr, gold);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    return c;
}

} // namespace ag
