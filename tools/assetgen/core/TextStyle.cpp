/*
 * Measures and paints styled text through Cairo glyph paths. Painting stacks layers from back to
 * front: glow, shadow, outer rim, outline, gradient fill, gloss. The later layers reuse one path,
 * kept alive by the preserving stroke and fill calls. Centring measures first, shrinks the style
 * if needed, then hands a baseline origin to the same painter.
 */
#include "tools/assetgen/core/TextStyle.h"

#include "tools/assetgen/core/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ag {

namespace {

// DejaVu's cap height is 0.73 em.
constexpr double kCapHeight = 0.73;

void textPath(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& text) {
    Typeface::select(cr, style.face, style.size);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
}

} // namespace

double TextStyle::reach() const {
    const double rim = outline + outerOutline;
    const double shadow = shadowColor.a > 0 && (shadowBlur > 0 || shadowDx != 0 || shadowDy != 0)
                              ? shadowBlur + std::max(std::fabs(shadowDx), std::fabs(shadowDy))
                              : 0;
    // Shadow and glow overlap, so the larger one counts. Outlines of 3 and 2 with blur 4 and a
    // shadow 3 down give 5 + 7 + 1 = 13.
    return std::ceil(rim + std::max(shadow, glow) + 1);
}

TextBox measureText(const TextStyle& style, std::string_view text) {
    Canvas scratch(1, 1);
    Typeface::select(scratch.cr(), style.face, style.size);
    cairo_text_extents_t e;
    // Cairo needs a terminated string, which a string_view does not promise.
    cairo_text_extents(scratch.cr(), std::string(text).c_str(), &e);
    return {e.x_bearing, e.y_bearing, e.width, e.height, e.x_advance};
}

void paintText(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text) {
    const std::string s(text);
    const double rim = style.outline + style.outerOutline;
    auto silhouette = [&](double spread) {
        // The spread is captured by value because it is a parameter of the outer lambda and is
        // gone by the time the returned one runs.
        return [&, spread](cairo_t* c) {
            textPath(c, style, x, y, s);
            if (spread > 0) {
                // A stroke is centred on the path, so half its width falls inside the letter;
                // doubling gives the full spread outside.
                cairo_set_line_width(c, 2 * spread);
                cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
                cairo_set_source_rgba(c, 0, 0, 0, 1);
                cairo_stroke_preserve(c);
            }
        };
    };
    if (style.glow > 0)
        softShadow(cr, silhouette(rim + style.glow * 0.3), style.glowColor, style.glow);
    if (style.shadowColor.a > 0 && (style.shadowBlur > 0 || style.shadowDx != 0 || style.shadowDy != 0))
        softShadow(cr, silhouette(rim), style.shadowColor, std::max(style.shadowBlur, 1.0), style.shadowDx,
                   style.shadowDy);

    cairo_save(cr);
    // The path is not part of what cairo_save keeps, so one left by the caller would be painted
    // along with the text.
    cairo_new_path(cr);
    textPath(cr, style, x, y, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The widest stroke goes first and is partly covered by the next. With outline 3 and outer
    // outline 2, strokes of 10 and 6 leave 2 pixels of outer rim showing.
    if (style.outerOutline > 0) {
        cairo_set_line_width(cr, 2 * rim);
        setSource(cr, style.outerOutlineColor);
        cairo_stroke_preserve(cr);
    }
    if (style.outline > 0) {
        cairo_set_line_width(cr, 2 * style.outline);
        setSource(cr, style.outlineColor);
        cairo_stroke_preserve(cr);
    }
    const double top = y - style.size * kCapHeight;
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, y);
    for (const Stop& stop : style.fill)
        addStop(fill, stop.at, stop.color);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    if (style.gloss > 0) {
        // Confines the sheen to the letters; the restore below lifts the clip again.
        cairo_clip(cr);
        auto sheen = linearGradient(0, top, 0, top + style.size * kCapHeight * 0.55,
                                    {{0, Rgba{1, 1, 1, style.gloss}}, {1, Rgba{1, 1, 1, 0}}});
        cairo_set_source(cr, sheen.get());
        cairo_paint(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

void paintTextCentered(cairo_t* cr, TextStyle style, double cx, double cy, std::string_view text,
                       double maxWidth) {
    TextBox box = measureText(style, text);
    if (maxWidth > 0 && box.width > maxWidth) {
        // Scales by ink width, outlines not counted: 400 wide with a limit of 300 turns size 32
        // into 24. The box is then measured again because its bearings changed too.
        style.size *= maxWidth / box.width;
        box = measureText(style, text);
    }
    paintText(cr, style, cx - box.x - box.width / 2, cy - box.y - box.height / 2, text);
}

} // namespace ag
