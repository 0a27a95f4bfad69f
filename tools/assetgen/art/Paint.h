// The drawing vocabulary every symbol is made of: lit solids with thick ink
// outlines and gloss, metals, stars, sun rays, sparkles, ribbons and
// outlined lettering. Each painter consumes the current path (or builds its
// own) and leaves cr's state as it found it.
#pragma once

#include "tools/assetgen/art/Color.h"
#include "tools/assetgen/art/Fonts.h"

#include <cairo.h>

#include <string_view>

namespace art {

constexpr double kTau = 6.283185307179586; // a full turn, radians

// The outline drawn around a shape: `width` lies wholly outside the shape.
struct Ink {
    Rgb color;
    double width;
};

enum class Metal { Gold, Silver, Bronze };

// Shapes (append to the current path).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn);

// A ring of `bumps` circles of radius `bump` around a disc of radius r: a
// mane, a cloud, fur. Filled with solid() only its outer edge is outlined.
void fluff(cairo_t* cr, double cx, double cy, double r, int bumps, double bump, double turn = 0);

// Fills the current path with `fill`, an ink outline outside it and, when
// gloss > 0, a soft white highlight over its upper part. Clears the path.
void fillWith(cairo_t* cr, cairo_pattern_t* fill, Ink ink, double gloss);
// A lit solid: lighter toward the upper left, darker toward the lower right.
void solid(cairo_t* cr, Rgb base, Ink ink, double gloss = 0.45);
// Polished metal bands running across the path.
void metal(cairo_t* cr, Metal m, Ink ink, double gloss = 0.35);
// A vertical metal ramp from y0 to y1; the caller destroys it.
cairo_pattern_t* metalRamp(Metal m, double y0, double y1);
// A vertical ramp polished like metal, in colour c; the caller destroys it.
cairo_pattern_t* sheenRamp(Rgb c, double y0, double y1);
// A vertical ramp from `top` to `bottom`; the caller destroys it.
cairo_pattern_t* verticalRamp(Rgb top, Rgb bottom, double y0, double y1);
// Fills the current path flat (no outline, no gloss). Clears the path.
void flat(cairo_t* cr, Rgb c, double alpha = 1);
// Strokes the current path with round caps and joins. Clears the path.
void line(cairo_t* cr, Rgb c, double width, double alpha = 1);
// Strokes the current path as a cord of colour c and width `width` with an
// ink outline. Clears the path.
void cord(cairo_t* cr, Rgb c, double width, Ink ink);
// The same cord painted with a pattern (a metal ramp, say).
void cord(cairo_t* cr, cairo_pattern_t* fill, double width, Ink ink);
// A cartoon eye: white, an iris of colour `iris`, pupil and catch-light.
void eye(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb iris, Ink ink);

// A sunburst of `count` alternating wedges fading out toward `radius`.
void rays(cairo_t* cr, double cx, double cy, double radius, int count, double turn, Rgb c, double alpha);
// A radial glow of colour c fading to nothing at `radius`.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
// A four-pointed twinkle with a bright core.
void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha = 1);

// A leaf from its stalk at (x, y) toward `angle` (radians, 0 = right), with
// a vein.
void leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb c, Ink ink);

// Appends the outline of `text` with its ink box centred on (cx, cy), shrunk
// to at most maxWidth wide.
void textPath(cairo_t* cr, std::string_view text, Face face, double size, double cx, double cy,
              double maxWidth);
// Paints the current path as lettering: a thick ink outline, the fill, a
// thin light rim and a highlight over the upper half. Clears the path.
void letters(cairo_t* cr, cairo_pattern_t* fill, Ink ink);

// A banner across (x, y, w, h) with folded tails, carrying `text` in gold.
void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgb cloth, Ink ink, std::string_view text);

} // namespace art
