// Colours as the symbol art uses them: plain RGB in 0..1, mixed and shaded
// with a few helpers so every theme derives its highlights and shadows the
// same way.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace art {

struct Rgb {
    double r, g, b;
};

// 0xRRGGBB.
constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb lighten(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
constexpr Rgb darken(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

inline void setColor(cairo_t* cr, Rgb c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}
inline void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

} // namespace art
