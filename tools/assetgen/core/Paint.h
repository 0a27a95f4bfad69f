// Drawing helpers shared by the generators: paths, gradients, gloss and soft
// shadows, in the style ART.md asks for (saturated fills, thick outlines,
// glossy highlights, soft shadows).
#pragma once

#include "tools/assetgen/core/Color.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace ag {

struct PatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

struct Stop {
    double at;
    Rgba color;
};

PatternPtr linearGradient(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
PatternPtr radialGradient(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);

// Path helpers: they add to the current path and leave it open for fill/stroke.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A star of `points` points; rotation in degrees, 0 puts a point straight up.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void circle(cairo_t* cr, double cx, double cy, double r);

// Fills the current path with the pattern and keeps the path.
void fillPreserve(cairo_t* cr, const PatternPtr& pattern);

// The glossy highlight of a rounded shape: a white sheen over its upper part,
// clipped to the rounded rectangle (x, y, w, h, radius).
void gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double strength = 0.55);

using PathFn = std::function<void(cairo_t*)>;

// Paints a blurred silhouette of the path (filled with colour, moved by dx, dy)
// onto cr: a drop shadow when drawn under the shape, a glow when spread wide.
// The silhouette uses cr's current transformation.
void softShadow(cairo_t* cr, const PathFn& path, const Rgba& color, double blurRadius, double dx = 0,
                double dy = 0);

} // namespace ag
