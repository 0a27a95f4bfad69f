#pragma once
// SpriteBlitter: draws an upright sprite (a rectangle of a texture, enlarged or shrunk to a rectangle of
// whole output pixels, neither turned nor mirrored) of one tint into a picture of 32-bit pixels (alpha,
// red, green, blue from the top byte down), as SDL's software renderer copies such a sprite, without
// its scratch copy of the stretched sprite.
//
// Sampling follows that renderer's linear stretch: output pixel centres mapped onto the texture rectangle
// in 16.16 fixed point, the four texels around each blended with weights in 1/128 steps on straight
// (not premultiplied) channels, the rectangle's own edge texels repeated beyond it (a frame of an atlas
// never takes its neighbour's texels). At the same size the texels are copied as they are. The tinted
// texel then replaces the pixel (an opaque sprite: nothing to read), is alpha-blended over it or added
// to it (pixel::blend, pixel::add); the picture's alpha stays as it is. Clipping never moves the
// sampling: a clipped sprite shows the same pixels as the whole one inside the clip.
//
// The blitter keeps its sampling tables from one call to the next.

#include "engine/render/BilinearScaler.h"
#include "engine/render/TriangleRasteriser.h"

#include <cstdint>
#include <vector>

namespace eng {

enum class BlitMode : std::uint8_t {
    Replace, // an opaque sprite at full opacity: its texels are the picture's pixels
    Blend,   // alpha-blended
    Add,     // added (glows, particles)
};

class SpriteBlitter {
public:
    // Draws the texels of `from` (texel bounds inside `texture`, not empty) stretched over `to` (output
    // pixels) into the pixels of `into` inside `clip` (which must lie inside `into`).
    void draw(const PixelPlane& into, const PixelBounds& clip, const TexelPlane& texture,
              const PixelBounds& from, const PixelBounds& to, RasterTint tint, BlitMode mode);

    // Where one output pixel's sample lies: between texels `first` and first + 1 (absolute), `weight` of
    // 128 the second's. A sample at one texel alone is written so too (weight 0 or 128), so two
    // neighbouring texels are always read together.
    struct Tap {
        int first;
        std::uint32_t weight;
    };

private:
    const std::uint8_t* sampledRow(const TexelPlane& texture, int row);
    void sampleAcross(const TexelPlane& texture, int row, std::uint32_t* out) const;

    PixelBounds from_{};
    int skip_ = 0;           // output columns clipped off the sprite's left
    bool sameWidth_ = false; // texels copied across as they are
    std::vector<Tap> columns_;
    std::vector<BilinearScaler::Lanes8> weights_; // columns_' weights, as pairs of texels take them
    std::vector<Tap> rows_;
    std::vector<std::uint32_t> across_[2]; // texel rows sampled across, red lowest
    int acrossRow_[2] = {-1, -1};          // which texel rows those are
    int lastUsed_ = 0;                     // the one of them asked for last
    std::vector<std::uint32_t> sampled_;   // the output row's samples, red lowest
};

} // namespace eng
