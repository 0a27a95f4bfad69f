#pragma once
// PixelBlend: how the engine's own drawing puts tinted texels on a picture of 32-bit pixels (alpha, red,
// green, blue from the top byte down): replacing what is there, alpha-blended over it or added to it,
// rounded as SDL's software renderer does within a step. The picture's alpha stays as it is.

#include "engine/render/TriangleRasteriser.h"

#include <cstdint>

namespace eng {

enum class BlitMode : std::uint8_t {
    Replace, // an opaque sprite at full opacity: its texels are the picture's pixels
    Blend,   // alpha-blended
    Add,     // added (glows, particles)
};

namespace pixel {

// Puts `count` samples (red, green, blue, alpha bytes, straight), each tinted (every channel times the
// tint's, over 255), on `count` pixels, a few at a time.
void putRow(std::uint32_t* pixels, const std::uint8_t* samples, int count, RasterTint tint, BlitMode mode);

} // namespace pixel
} // namespace eng
