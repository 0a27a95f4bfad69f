/*
 * Measures bold text and lays it out as an outline, straight or along an arch. Both textWidth and
 * archedText set their font through selectFace, with hinting off so that widths aren't rounded to
 * whole pixels, and measure through advance. archedText adds to the current path and leaves
 * filling and stroking to the caller.
 */
#include "tools/assetgen/art/Lettering.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {
namespace {

void selectFace(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, boldFace(face));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_size(cr, size);
}

double advance(cairo_t* cr, const std::string& s) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

} // namespace

double textWidth(std::string_view text, Face face, double size) {
    // A scratch context: measuring must not disturb the caller's.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    selectFace(cr, face, size);
    const double w = advance(cr, std::string(text));
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return w;
}

void archedText(cairo_t* cr, std::string_view text, Face face, double size, double cx, double baseline,
                double bend, double maxWidth) {
    cairo_save(cr);
    selectFace(cr, face, size);
    const std::string s(text);
    const double total = advance(cr, s);
    const double squeeze = total > maxWidth ? maxWidth / total : 1;
    const double span = total * squeeze;
    // The arc through both ends and the raised middle.
    const double radius = bend > 0 ? (span * span / 4 + bend * bend) / (2 * bend) : 0;
    double x = -total / 2;
    // Steps byte by byte, so the text must be plain ASCII: cairo expects UTF-8, and a longer
    // character would be split.
    for (size_t i = 0; i < s.size(); ++i) {
        const std::string glyph = s.substr(i, 1);
        const double a = advance(cr, glyph), u = (x + a / 2) * squeeze;
        cairo_save(cr);
        if (radius > 0) {
            // Distance along the arc over radius gives the angle. A span of 200 with bend 20 has
            // radius 260, so the ends turn by about 0.385 radians and drop about 19.
            const double turn = u / radius;
            cairo_translate(cr, cx + radius * std::sin(turn), baseline + radius * (1 - std::cos(turn)));
            cairo_rotate(cr, turn);
        } else {
            cairo_translate(cr, cx + u, baseline);
        }
        cairo_scale(cr, squeeze, 1);
        cairo_move_to(cr, -a / 2, 0);
        cairo_text_path(cr, glyph.c_str());
        // The path isn't part of the saved state, so the letter's outline survives while its
        // placement is undone.
        cairo_restore(cr);
        x += a;
    }
    cairo_restore(cr);
}

} // namespace art
