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
// to it (pixel::putRow); the picture's alpha stays as it is. Clipping never moves the
// sampling: a clipped sprite shows the same pixels as the whole one inside the clip.
//
// The blitter keeps its sampling tables from one call to the next, and the samples of large stretched
// sprites drawn the same way frame after frame (a light burst over the screen, a panel's glow).

#include "engine/render/BilinearScaler.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/TriangleRasteriser.h"

#include <cstdint>
#include <vector>

namespace eng {

class SpriteBlitter {
public:
    // Sprites stretched the same way two frames running keep their samples (before the tint) while they
    // stay so: the next frames only blend. Small ones are sampled again each time, cheaply; the kept
    // ones together hold at most kKeptAtMost samples (four bytes each).
    static constexpr std::int64_t kKeptAtLeast = 64 * 64;
    static constexpr std::int64_t kKeptAtMost = 8 * 1024 * 1024;

    // Draws the texels of `from` (texel bounds inside `texture`, not empty) stretched over `to` (output
    // pixels) into the pixels of `into` inside `clip` (which must lie inside `into`). `textureId` names
    // the texture's pixels (Texture2D::getId: never the same for other pixels).
    void draw(const PixelPlane& into, const PixelBounds& clip, const TexelPlane& texture,
              std::uint64_t textureId, const PixelBounds& from, const PixelBounds& to, RasterTint tint,
              BlitMode mode);
    // Ends a frame: forgets the samples of the stretches this frame did not draw.
    void endFrame();

    // Where one output pixel's sample lies: between texels `first` and first + 1 (absolute), `weight` of
    // 128 the second's. A sample at one texel alone is written so too (weight 0 or 128), so two
    // neighbouring texels are always read together.
    struct Tap {
        int first;
        std::uint32_t weight;
    };

private:
    // One way of stretching a texture: what it shows and at what size; `shown` is the part drawn,
    // relative to the sprite's top-left corner.
    struct Stretch {
        std::uint64_t texture;
        PixelBounds from;
        int width;
        int height;
        PixelBounds shown;
        bool operator==(const Stretch&) const = default;
    };
    struct Kept {
        Stretch stretch;
        std::vector<std::uint32_t> samples; // the shown part's, rows top-down, red lowest
        std::uint64_t lastFrame;
    };

    // The samples kept for `stretch`, made now if it was drawn the frame before; null when not kept.
    const std::vector<std::uint32_t>* keptSamples(const TexelPlane& texture, const Stretch& stretch,
                                                  const PixelBounds& from, const PixelBounds& to,
                                                  const PixelBounds& shown);
    void planSampling(const TexelPlane& texture, const PixelBounds& from, const PixelBounds& to,
                      const PixelBounds& shown);
    // The samples of row `row` of the part shown.
    const std::uint8_t* sampleRow(const TexelPlane& texture, int row);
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

    std::vector<Kept> kept_;
    std::int64_t keptPixels_ = 0;
    std::vector<Stretch> seenThisFrame_; // stretches drawn without kept samples
    std::vector<Stretch> seenLastFrame_;
    std::uint64_t frame_ = 0;
};

} // namespace eng
