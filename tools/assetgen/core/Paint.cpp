/*
 * Builds cairo paths and gradients and paints two finished effects with them, a sheen and a
 * blurred shadow. The path functions only append a closed subpath to the caller's context, so
 * several can be combined before one fill or stroke. The gradients come back as owning pointers.
 * The sheen and the shadow restore the caller's source, clip and transformation, but the sheen
 * discards the current path, since cairo does not save paths.
 */
#include "tools/assetgen/core/Paint.h"

#include "tools/assetgen/core/Blur.h"
#include "tools/assetgen/core/Canvas.h"

#include <cmath>
#include <numbers>

namespace ag {

namespace {

// Takes ownership of p; the returned pointer destroys it.
PatternPtr withStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        addStop(p, s.at, s.color);
    return PatternPtr(p);
}

} // namespace

PatternPtr linearGradient(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    return withStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

PatternPtr radialGradient(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
    return withStops(cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is held to half the shorter side so that the corners never overlap: 100 by 40
    // with radius 30 gets 20, which makes both ends half circles.
    const double r = std::min(radius, std::min(w, h) / 2);
    const double pi = std::numbers::pi;
    // Without a new subpath the first arc would be joined by a line to wherever the path last
    // stood.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    // Cairo's y axis points down, so -90 degrees is straight up. Five points give ten corners 36
    // degrees apart, alternating between the outer and inner radius.
    const double start = (rotation - 90) * std::numbers::pi / 180;
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = start + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void fillPreserve(cairo_t* cr, const PatternPtr& pattern) {
    cairo_set_source(cr, pattern.get());
    cairo_fill_preserve(cr);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double strength) {
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    cairo_new_path(cr);
    // An ellipse whose lower edge curves across the upper half of the shape.
    cairo_save(cr);
    // The centre lies 0.1 h above the shape and the half height is 0.6 h, so the lower edge
    // reaches y + 0.5 h in the middle, where the gradient ends. Neither w nor h may be zero, as
    // cairo rejects a zero scale.
    cairo_translate(cr, x + w / 2, y - h * 0.1);
    cairo_scale(cr, w * 0.72, h * 0.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    auto sheen = linearGradient(0, y, 0, y + h * 0.5,
                                {{0, Rgba{1, 1, 1, strength}}, {1, Rgba{1, 1, 1, strength * 0.15}}});
    cairo_set_source(cr, sheen.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

void softShadow(cairo_t* cr, const PathFn& path, const Rgba& color, double blurRadius, double dx, double dy) {
    // This must be an image surface, because the layer copies its pixel size.
    cairo_surface_t* target = cairo_get_target(cr);
    Canvas layer(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_t* lc = layer.cr();
    // The offset is set before cr's matrix, so it is applied last and counts in layer pixels:
    // under a scale of 2 with dx 3, x = 10 lands at 23.
    cairo_translate(lc, dx, dy);
    cairo_transform(lc, &m);
    path(lc);
    setSource(lc, color);
    cairo_fill(lc);
    const PixelBox drawn = layer.opaqueBounds();
    if (drawn.width == 0)
        return;
    blur(layer, blurRadius, drawn.x, drawn.y, drawn.width, drawn.height);
    cairo_save(cr);
    // The layer already holds transformed pixels, so it is painted one to one.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace ag
