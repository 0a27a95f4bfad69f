/*
 * Stretches a picture in two passes, along x and then along y. scale() first plans which two
 * source pixels, and what weight, go into each output column and row. It then walks down the
 * output, blending source rows along x into two buffers and the buffers into the finished row.
 * Plans, lane weights and buffers are members, so their memory is reused, but their contents are
 * worked out afresh by each call that draws. The vector loops and the scalar blend drop the same
 * low bits, so a pixel comes out alike whichever handles it.
 */
#include "engine/render/BilinearScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace eng {
namespace {

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Lanes8 = BilinearScaler::Lanes8;

// a and b blended, b's weight `w` of 128, two channels at a time: each lives in 16 bits, where
// 255 * 128 fits without reaching the next.
inline std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // The weights add up to 128, so two equal channels come back unchanged; a `w` above 128 would
    // wrap `v` around. Channels 100 and 200 with w = 32 give (100 * 96 + 200 * 32) >> 7 = 125.
    const std::uint32_t v = 128 - w;
    const std::uint32_t evens = (((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w) >> 7) & 0x00FF00FFu;
    const std::uint32_t odds =
        ((((a >> 8) & 0x00FF00FFu) * v + ((b >> 8) & 0x00FF00FFu) * w) >> 7) & 0x00FF00FFu;
    return evens | odds << 8;
}

std::uint32_t* rowOf(const PixelPlane& plane, int row) {
    // The pitch counts bytes, so the step is taken on a byte pointer, and in ptrdiff_t so that row
    // times pitch is not limited to int.
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(plane.pixels) +
                                            static_cast<std::ptrdiff_t>(row) * plane.pitch);
}

} // namespace

void BilinearScaler::blendRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out,
                               int count, std::uint32_t w) {
    const auto lowerWeight = static_cast<std::uint16_t>(w);
    const auto upperWeight = static_cast<std::uint16_t>(128 - w);
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Bytes16 a;
        Bytes16 b;
        std::memcpy(&a, upper + x, sizeof a);
        std::memcpy(&b, lower + x, sizeof b);
        const Lanes16 mixed = (__builtin_convertvector(a, Lanes16) * upperWeight +
                               __builtin_convertvector(b, Lanes16) * lowerWeight) >>
                              7;
        // Narrowing to bytes loses nothing: with weights adding up to 128 no lane exceeds 255
        // after the shift.
        const Bytes16 result = __builtin_convertvector(mixed, Bytes16);
        std::memcpy(out + x, &result, sizeof result);
    }
    for (; x < count; ++x) {
        std::uint32_t a;
        std::uint32_t b;
        std::memcpy(&a, upper + x, sizeof a); // the rows may be texels: bytes
        std::memcpy(&b, lower + x, sizeof b);
        out[x] = blend(a, b, w);
    }
}

// With scale 2 and origin 0, output pixels 0, 1 and 2 fall at -0.25, 0.25 and 0.75, which gives
// first 0 with weights 0, 32 and 96. `sourceSize` must be at least 1 and `scale` must not be zero.
void BilinearScaler::plan(std::vector<Tap>& taps, int count, int start, float origin, float scale,
                          int sourceSize) {
    taps.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The output pixel's centre in source pixels, whose centres are at k + 0.5.
        const float at = (static_cast<float>(start + i) + 0.5f - origin) / scale - 0.5f;
        const float clamped = std::clamp(at, 0.0f, static_cast<float>(sourceSize - 1));
        // The last source pixel is expressed as weight 128 on the one before it, so first + 1
        // stays inside the source: position 3 of 4 pixels becomes first 2, weight 128. A source of
        // one pixel gets first 0 and weight 0.
        const int first = std::min(static_cast<int>(clamped), std::max(sourceSize - 2, 0));
        const int weight = static_cast<int>(std::lround((clamped - static_cast<float>(first)) * 128));
        taps[static_cast<size_t>(i)] = {first, sourceSize > 1 ? weight : 0};
    }
}

// Relies on columns_ and weights_ being planned for this source width; `out` needs room for one
// pixel per column.
void BilinearScaler::blendRow(const PixelPlane& from, int row, std::uint32_t* out) const {
    const std::uint32_t* source = rowOf(from, row);
    const auto count = static_cast<int>(columns_.size());
    int x = 0;
    // The vector loops load two neighbouring source pixels at once, which a picture one pixel wide
    // does not have.
    if (from.width >= 2) {
#ifdef __SSE2__
        // Two output pixels at a time: each one's two source pixels side by side widened to 16-bit
        // lanes, times their weights, and the halves added.
        const __m128i zero = _mm_setzero_si128();
        for (; x + 2 <= count; x += 2) {
            const __m128i pairs = _mm_unpacklo_epi64(
                _mm_loadl_epi64(
                    reinterpret_cast<const __m128i*>(source + columns_[static_cast<size_t>(x)].first)),
                _mm_loadl_epi64(
                    reinterpret_cast<const __m128i*>(source + columns_[static_cast<size_t>(x) + 1].first)));
            const __m128i first =
                _mm_mullo_epi16(_mm_unpacklo_epi8(pairs, zero),
                                reinterpret_cast<const __m128i&>(weights_[static_cast<size_t>(x)]));
            const __m128i second =
                _mm_mullo_epi16(_mm_unpackhi_epi8(pairs, zero),
                                reinterpret_cast<const __m128i&>(weights_[static_cast<size_t>(x) + 1]));
            // Regrouping the halves puts both left products in one vector and both right products
            // in the other, so a single addition finishes two pixels. A sum is at most 255 * 128,
            // which fits a lane.
            const __m128i summed = _mm_srli_epi16(
                _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), 7);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(summed, summed));
        }
#else
        // The two source pixels of an output pixel side by side in one vector, times their weights,
        // and the halves added.
        for (; x < count; ++x) {
            Bytes8 pair;
            std::memcpy(&pair, source + columns_[static_cast<size_t>(x)].first, sizeof pair);
            const Lanes8 weighted = __builtin_convertvector(pair, Lanes8) * weights_[static_cast<size_t>(x)];
            const Lanes8 summed =
                (weighted + __builtin_shufflevector(weighted, weighted, 4, 5, 6, 7, 0, 1, 2, 3)) >> 7;
            const Bytes8 result = __builtin_convertvector(summed, Bytes8);
            std::memcpy(out + x, &result, 4);
        }
#endif
    }
    const int last = from.width - 1;
    // Takes the odd last column left by the SSE2 loop, and the whole row of a one-pixel-wide
    // source, where the min keeps the second read on pixel 0.
    for (; x < count; ++x) {
        const Tap tap = columns_[static_cast<size_t>(x)];
        out[x] = blend(source[tap.first], source[std::min(tap.first + 1, last)],
                       static_cast<std::uint32_t>(tap.weight));
    }
}

// Must follow the planning of columns_. A weight of 32 becomes four lanes of 96 and four of 32, in
// the order the two source pixels lie in memory.
void BilinearScaler::planWeights() {
    weights_.resize(columns_.size());
    for (size_t x = 0; x < weights_.size(); ++x) {
        const auto w = static_cast<std::uint16_t>(columns_[x].weight);
        const auto v = static_cast<std::uint16_t>(128 - w);
        weights_[x] = Lanes8{v, v, v, v, w, w, w, w};
    }
}

// The output rectangle is not clipped here, so it must already lie within `to`.
void BilinearScaler::scale(const PixelPlane& from, const PixelPlane& to, int left, int top, int width,
                           int height, float originX, float originY, float scale) {
    if (width <= 0 || height <= 0 || from.width <= 0 || from.height <= 0) {
        return;
    }
    plan(columns_, width, left, originX, scale, from.width);
    plan(rows_, height, top, originY, scale, from.height);
    planWeights();
    for (int i = 0; i < 2; ++i) {
        blended_[i].resize(static_cast<size_t>(width));
        // No source row is numbered -1, so rows blended for an earlier picture or column plan are
        // not taken for current ones.
        blendedRow_[i] = -1;
    }
    const int lastRow = from.height - 1;
    for (int y = 0; y < height; ++y) {
        const Tap tap = rows_[static_cast<size_t>(y)];
        const int wanted[2] = {tap.first, std::min(tap.first + 1, lastRow)};
        // Rows go down the picture: the lower row of one output row is often the upper of the next.
        if (blendedRow_[1] == wanted[0]) {
            // Going from source rows 0 and 1 to rows 1 and 2, the swap makes row 1 the upper
            // buffer without copying pixels, and only row 2 is blended anew.
            std::swap(blended_[0], blended_[1]);
            std::swap(blendedRow_[0], blendedRow_[1]);
        }
        for (int i = 0; i < 2; ++i) {
            if (blendedRow_[i] != wanted[i]) {
                blendRow(from, wanted[i], blended_[i].data());
                blendedRow_[i] = wanted[i];
            }
        }
        blendRows(blended_[0].data(), blended_[1].data(), rowOf(to, top + y) + left, width,
                  static_cast<std::uint32_t>(tap.weight));
    }
}

} // namespace eng
