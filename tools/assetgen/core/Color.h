// Colours of the pipeline: straight (not premultiplied) RGBA, 0 to 1.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace ag {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    // 0xRRGGBB, opaque unless alpha says otherwise.
    static constexpr Rgba hex(std::uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    constexpr Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // t = 0 keeps this colour, t = 1 gives other.
    constexpr Rgba mix(const Rgba& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    constexpr Rgba lighter(double t) const { return mix({1, 1, 1, a}, t); }
    constexpr Rgba darker(double t) const { return mix({0, 0, 0, a}, t); }
};

inline void setSource(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

inline void addStop(cairo_pattern_t* p, double offset, const Rgba& c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

} // namespace ag
