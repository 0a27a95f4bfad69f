#pragma once
// TriangleRasteriser: draws one texture-mapped triangle of one tint into a picture of 32-bit pixels
// (alpha, red, green, blue from the top byte down), as a sprite turned, skewed or mirrored needs it.
// Each pixel whose centre lies inside takes the nearest texel, tinted (each channel times the tint's,
// over 255), alpha-blended over what is there or added to it; the picture's alpha stays as it is.
//
// Two triangles that share an edge (the halves of a quad) share out the pixels on it: each pixel is
// drawn by exactly one of them, so a blended quad shows no seam. The rule is the same whichever way
// round a triangle's corners come.

#include "engine/render/BilinearScaler.h"

#include <cstdint>

namespace eng {

struct TexelPlane {
    const std::uint8_t* rgba; // red, green, blue, alpha bytes, rows top-down, no padding
    int width;
    int height;
};

struct RasterCorner {
    float x, y; // output pixels, origin top-left
    float u, v; // texture coordinates, 0 to 1 across the texture
};

struct RasterTint {
    std::uint8_t r, g, b, a;
};

struct PixelBounds {
    int left, top, right, bottom; // right and bottom excluded
    bool operator==(const PixelBounds&) const = default;
};

class TriangleRasteriser {
public:
    // Draws the triangle into the pixels of `into` inside `clip` (which must lie inside `into`).
    static void draw(const PixelPlane& into, const PixelBounds& clip, const TexelPlane& texture,
                     const RasterCorner (&corners)[3], RasterTint tint, bool additive);
};

} // namespace eng
