#pragma once
// PixelBlend: how the engine's own drawing puts tinted texels on a picture of 32-bit pixels (alpha, red,
// green, blue from the top byte down): replacing what is there, alpha-blended over it or added to it,
// rounded as SDL's software renderer does within a step. The picture's alpha stays as it is.

#include "engine/render/TriangleRasteriser.h"

#include <algorithm>
#include <cstdint>

namespace eng {

enum class BlitMode : std::uint8_t {
    Replace, // an opaque sprite at full opacity: its texels are the picture's pixels
    Blend,   // alpha-blended
    Add,     // added (glows, particles)
};

namespace pixel {

// x / 255 rounded, for x up to 255 * 255.
inline std::uint32_t over255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// A texel's channels after the tint, straight (not multiplied by alpha).
struct Tinted {
    std::uint32_t r, g, b, alpha;
};

inline void blend(std::uint32_t& pixel, const Tinted& s) {
    const std::uint32_t dr = (pixel >> 16) & 0xFF, dg = (pixel >> 8) & 0xFF, db = pixel & 0xFF;
    const std::uint32_t keep = 255 - s.alpha;
    const std::uint32_t r = over255(s.r * s.alpha + dr * keep);
    const std::uint32_t g = over255(s.g * s.alpha + dg * keep);
    const std::uint32_t b = over255(s.b * s.alpha + db * keep);
    pixel = (pixel & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

inline void add(std::uint32_t& pixel, const Tinted& s) {
    const std::uint32_t r = std::min<std::uint32_t>(255, ((pixel >> 16) & 0xFF) + over255(s.r * s.alpha));
    const std::uint32_t g = std::min<std::uint32_t>(255, ((pixel >> 8) & 0xFF) + over255(s.g * s.alpha));
    const std::uint32_t b = std::min<std::uint32_t>(255, (pixel & 0xFF) + over255(s.b * s.alpha));
    pixel = (pixel & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// Puts `count` samples (red, green, blue, alpha bytes, straight), each tinted (every channel times the
// tint's, over 255), on `count` pixels, a few at a time.
void putRow(std::uint32_t* pixels, const std::uint8_t* samples, int count, RasterTint tint, BlitMode mode);

} // namespace pixel
} // namespace eng
