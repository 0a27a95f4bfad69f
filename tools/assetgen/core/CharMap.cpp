/*
 * Fits the text size to the cell height once for all glyphs, then paints each one clipped to its
 * cell, squeezed sideways if it is too wide.
 */
#include "tools/assetgen/core/CharMap.h"

#include <algorithm>

namespace ag {

Canvas drawCharMap(const std::string& drawn, int cellWidth, int cellHeight, TextStyle style) {
    constexpr double kCapHeight = 0.73;
    const double rim = style.outline + style.outerOutline + 1;
    // Only ever shrinks the style: a 40 pixel cell with a rim of 3 allows 34 / 0.73, about 46.6.
    style.size = std::min(style.size, (cellHeight - 2 * rim) / kCapHeight);

    Canvas map(cellWidth * static_cast<int>(drawn.size()), cellHeight);
    cairo_t* cr = map.cr();
    const double baseline = cellHeight / 2.0 + style.size * kCapHeight / 2;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const std::string glyph(1, drawn[i]);
        const TextBox box = measureText(style, glyph);
        const double cx = cellWidth * (i + 0.5);
        const double squeeze = std::min(1.0, (cellWidth - 2 * rim) / std::max(box.width, 1.0));
        cairo_save(cr);
        cairo_rectangle(cr, cellWidth * static_cast<double>(i), 0, cellWidth, cellHeight);
        cairo_clip(cr);
        cairo_translate(cr, cx, 0);
        cairo_scale(cr, squeeze, 1);
        // Centres the measured box on x = 0, which the translation has moved to the cell's middle.
        paintText(cr, style, -box.x - box.width / 2, baseline, glyph);
        cairo_restore(cr);
    }
    return map;
}

} // namespace ag
