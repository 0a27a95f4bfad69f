/*
 * Draws a clipped, possibly stretched region of a texture into a picture one row at a time,
 * leaving the tint and blending to pixel::putRow. Rows come from planSampling followed by
 * sampleRow, or from samples kept from an earlier frame. Large stretches drawn alike in two
 * successive frames are kept, and dropped after a frame that does not draw them. That depends on
 * endFrame being called once after each frame's draws. The plan and row buffers are shared
 * members, so one draw must finish its rows before another is planned.
 */
#include "engine/render/SpriteBlitter.h"

#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace eng {
namespace {

static_assert(std::endian::native == std::endian::little, "texels are read as 32-bit words, red lowest");

using Tap = SpriteBlitter::Tap;
using Lanes8 = BilinearScaler::Lanes8;
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));

// The taps of output pixels `skip` to `skip + count` of `toCount` showing texels `start` to
// `start + fromCount` of a texture `limit` texels across: the sample positions step through the texels
// in 16.16 fixed point from the first output pixel's centre; those beyond the first or last texel
// centre take that texel alone.
void plan(std::vector<Tap>& taps, int start, int fromCount, int toCount, int skip, int count, int limit) {
    // Stretching 2 texels over 4 pixels gives a step of 32768 and a first position of -16384, or
    // -0.25 texel. The pixels take texel 0 alone, weights 32 and 96 between the two, then texel 1
    // alone. `toCount` must not be zero.
    const std::int64_t step = (std::int64_t{fromCount} << 16) / toCount;
    const std::int64_t first = (std::int64_t{0x8000} * fromCount) / toCount - 0x8000;
    const auto alone = [limit](int texel) {
        // The texture's last texel becomes weight 128 on its neighbour, so that first + 1 can
        // still be read: texel 63 of 64 gives first 62. A texture one texel across gets first 0,
        // weight 0.
        return texel + 1 < limit || texel == 0 ? Tap{texel, 0} : Tap{texel - 1, 128};
    };
    taps.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t at = first + (skip + i) * step;
        const std::int64_t index = at >> 16;
        if (at < 0) {
            taps[i] = alone(start);
        } else if (index > fromCount - 2) {
            taps[i] = alone(start + fromCount - 1);
        } else {
            // The top 7 of the 16 fraction bits form the weight, so it runs from 0 to 127 here.
            taps[i] = {start + static_cast<int>(index), static_cast<std::uint32_t>((at >> 9) & 127)};
        }
    }
}

const std::uint8_t* texelRow(const TexelPlane& texture, int row) {
    // Texel rows follow one another without padding, unlike picture rows, which are a pitch apart.
    return texture.rgba + static_cast<size_t>(row) * texture.width * 4;
}

std::uint32_t* pixelRow(const PixelPlane& plane, int row) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(plane.pixels) +
                                            static_cast<size_t>(row) * plane.pitch);
}

} // namespace

void SpriteBlitter::sampleAcross(const TexelPlane& texture, int row, std::uint32_t* out) const {
    const std::uint8_t* texels = texelRow(texture, row);
    const auto count = static_cast<int>(columns_.size());
    // A pair load would run past the end of a one-texel row, so its only texel fills the output.
    if (texture.width < 2) {
        std::fill(out, out + count, [&] {
            std::uint32_t texel;
            std::memcpy(&texel, texels, sizeof texel);
            return texel;
        }());
        return;
    }
    // The two texels of an output pixel side by side in one vector, times their weights, the halves added.
    for (int x = 0; x < count; ++x) {
        Bytes8 pair;
        std::memcpy(&pair, texels + static_cast<size_t>(columns_[x].first) * 4, sizeof pair);
        const Lanes8 weighted = __builtin_convertvector(pair, Lanes8) * weights_[x];
        const Lanes8 summed =
            (weighted + __builtin_shufflevector(weighted, weighted, 4, 5, 6, 7, 0, 1, 2, 3)) >> 7;
        const Bytes8 result = __builtin_convertvector(summed, Bytes8);
        std::memcpy(out + x, &result, 4);
    }
}

// The result points either into the texture or into one of two buffers, and a buffer's contents
// last only until its slot is taken for another row.
const std::uint8_t* SpriteBlitter::sampledRow(const TexelPlane& texture, int row) {
    // At an unchanged width the texels can be used in place, starting at the first visible column.
    if (sameWidth_) {
        return texelRow(texture, row) + static_cast<size_t>(from_.left + skip_) * 4;
    }
    // Rows go down the picture: the lower row of one output row is often the upper of the next. A new
    // row takes the buffer not used last, so the two rows of one output row never share one.
    int slot = acrossRow_[0] == row ? 0 : acrossRow_[1] == row ? 1 : -1;
    if (slot < 0) {
        // After rows 4 and 5, asking for 5 and 6 finds row 5 and marks it used, so row 6
        // overwrites row 4.
        slot = 1 - lastUsed_;
        sampleAcross(texture, row, across_[slot].data());
        acrossRow_[slot] = row;
    }
    lastUsed_ = slot;
    return reinterpret_cast<const std::uint8_t*>(across_[slot].data());
}

void SpriteBlitter::draw(const PixelPlane& into, const PixelBounds& clip, const TexelPlane& texture,
                         std::uint64_t textureId, const PixelBounds& from, const PixelBounds& to,
                         RasterTint tint, BlitMode mode) {
    const int left = std::max(clip.left, to.left), right = std::min(clip.right, to.right);
    const int top = std::max(clip.top, to.top), bottom = std::min(clip.bottom, to.bottom);
    // Replace ignores alpha, so a tint with alpha 0 ends the draw only in the other modes. Past
    // this check `to` is not empty, as the divisions in planning need.
    if (left >= right || top >= bottom || from.right <= from.left || from.bottom <= from.top ||
        (tint.a == 0 && mode != BlitMode::Replace)) {
        return;
    }
    const PixelBounds shown{left, top, right, bottom};
    const int width = right - left, height = bottom - top;
    // Samples of a stretch are the same wherever the sprite stands: only its size and the part shown
    // count. Small sprites and those at their own size are quick to sample again.
    const bool sameSize =
        from.right - from.left == to.right - to.left && from.bottom - from.top == to.bottom - to.top;
    const std::vector<std::uint32_t>* kept = nullptr;
    if (!sameSize && std::int64_t{width} * height >= kKeptAtLeast) {
        // The key holds the visible part relative to the sprite's corner, so a moving sprite still
        // matches. Tint and mode are left out because samples are stored before both. Texels are
        // not compared, so an id must stand for the same pixels as long as samples are kept.
        const Stretch stretch{textureId,
                              from,
                              to.right - to.left,
                              to.bottom - to.top,
                              {left - to.left, top - to.top, right - to.left, bottom - to.top}};
        kept = keptSamples(texture, stretch, from, to, shown);
    }
    if (kept) {
        const auto* samples = reinterpret_cast<const std::uint8_t*>(kept->data());
        for (int y = 0; y < height; ++y) {
            pixel::putRow(pixelRow(into, top + y) + left, samples + static_cast<size_t>(y) * width * 4, width,
                          tint, mode);
        }
        return;
    }
    planSampling(texture, from, to, shown);
    for (int y = 0; y < height; ++y) {
        pixel::putRow(pixelRow(into, top + y) + left, sampleRow(texture, y), width, tint, mode);
    }
}

// Returns null when the stretch is not kept, and draw then samples it directly. Otherwise the
// pointer leads into kept_, and draw uses it before kept_ can change.
const std::vector<std::uint32_t>* SpriteBlitter::keptSamples(const TexelPlane& texture,
                                                             const Stretch& stretch, const PixelBounds& from,
                                                             const PixelBounds& to,
                                                             const PixelBounds& shown) {
    for (Kept& kept : kept_) {
        if (kept.stretch == stretch) {
            kept.lastFrame = frame_;
            return &kept.samples;
        }
    }
    const auto fresh = [&](const std::vector<Stretch>& list) {
        return std::find(list.begin(), list.end(), stretch) == list.end();
    };
    const std::int64_t pixels = std::int64_t{shown.right - shown.left} * (shown.bottom - shown.top);
    // A stretch missing from last frame's list, or one that would exceed the pixel limit, is only
    // noted, once per frame. Noting it again when there is no room lets it qualify in the next
    // frame.
    if (fresh(seenLastFrame_) || keptPixels_ + pixels > kKeptAtMost) {
        if (fresh(seenThisFrame_)) {
            seenThisFrame_.push_back(stretch);
        }
        return nullptr;
    }
    // Drawn the same two frames running: likely to stay so. Its samples are kept from now on.
    planSampling(texture, from, to, shown);
    const int width = shown.right - shown.left;
    Kept& kept = kept_.emplace_back(Kept{stretch, {}, frame_});
    kept.samples.resize(static_cast<size_t>(pixels));
    for (int y = 0; y < shown.bottom - shown.top; ++y) {
        // Copied row by row because sampleRow may reuse its buffers at the next call.
        std::memcpy(kept.samples.data() + static_cast<size_t>(y) * width, sampleRow(texture, y),
                    static_cast<size_t>(width) * 4);
    }
    keptPixels_ += pixels;
    return &kept.samples;
}

void SpriteBlitter::endFrame() {
    // Has to run before frame_ advances, since entries used in this frame carry its current
    // number. An entry's pixels are given back to the budget as it goes.
    std::erase_if(kept_, [this](const Kept& kept) {
        if (kept.lastFrame == frame_) {
            return false;
        }
        keptPixels_ -= static_cast<std::int64_t>(kept.samples.size());
        return true;
    });
    // This frame's list becomes the last frame's, and the older one is emptied for reuse.
    std::swap(seenLastFrame_, seenThisFrame_);
    seenThisFrame_.clear();
    ++frame_;
}

// Sets up everything sampleRow reads, so it must run first for each stretch.
void SpriteBlitter::planSampling(const TexelPlane& texture, const PixelBounds& from, const PixelBounds& to,
                                 const PixelBounds& shown) {
    const int width = shown.right - shown.left;
    from_ = from;
    // A sprite at x = -10 shown from x = 0 skips its first 10 output columns.
    skip_ = shown.left - to.left;
    sameWidth_ = from.right - from.left == to.right - to.left;
    plan(columns_, from.left, from.right - from.left, to.right - to.left, skip_, width, texture.width);
    plan(rows_, from.top, from.bottom - from.top, to.bottom - to.top, shown.top - to.top,
         shown.bottom - shown.top, texture.height);
    weights_.resize(columns_.size());
    for (size_t x = 0; x < weights_.size(); ++x) {
        const auto w = static_cast<std::uint16_t>(columns_[x].weight);
        const auto v = static_cast<std::uint16_t>(128 - w);
        weights_[x] = Lanes8{v, v, v, v, w, w, w, w};
    }
    for (int i = 0; i < 2; ++i) {
        across_[i].resize(static_cast<size_t>(width));
        // Buffered rows belong to the previous texture and columns, so both slots are marked
        // empty.
        acrossRow_[i] = -1;
    }
    sampled_.resize(static_cast<size_t>(width));
}

// `row` counts from the first visible row. The returned row is good only until the next call.
const std::uint8_t* SpriteBlitter::sampleRow(const TexelPlane& texture, int row) {
    const Tap& tap = rows_[static_cast<size_t>(row)];
    // A row of weight 0 or 128 needs no blending, and the other row is left unread; for a texture
    // one row high there is none.
    if (tap.weight == 0 || tap.weight == 128) {
        return sampledRow(texture, tap.first + (tap.weight == 128 ? 1 : 0));
    }
    // Both pointers stay valid together because sampledRow gives the second row a different buffer
    // from the first.
    const auto* upper = reinterpret_cast<const std::uint32_t*>(sampledRow(texture, tap.first));
    const auto* lower = reinterpret_cast<const std::uint32_t*>(sampledRow(texture, tap.first + 1));
    BilinearScaler::blendRows(upper, lower, sampled_.data(), static_cast<int>(sampled_.size()), tap.weight);
    return reinterpret_cast<const std::uint8_t*>(sampled_.data());
}

} // namespace eng
