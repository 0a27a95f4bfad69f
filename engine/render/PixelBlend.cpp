/*
 * Puts a row of texels on a row of picture pixels, two at a time in 16-bit lanes, with a scalar
 * path for an odd last one. The public putRow picks the mode, the next layer decides whether the
 * tint matters, and the innermost loop runs code compiled for that pair of choices, so neither is
 * tested per pixel. Samples arrive with red in the lowest byte while the picture has blue there,
 * so both paths reorder the channels. The picture's top byte is carried through unchanged.
 */
#include "engine/render/PixelBlend.h"

#include "engine/render/BilinearScaler.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace eng::pixel {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are read as 32-bit words, red lowest");

using Lanes8 = BilinearScaler::Lanes8;
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));

// x / 255 rounded, for x up to 255 * 255.
inline std::uint32_t over255(std::uint32_t x) {
    // Divides without a division: 65025 gives (65025 + 1 + 254) >> 8 = 255, while 254 gives 0 and
    // 255 gives 1.
    return (x + 1 + (x >> 8)) >> 8;
}

// A texel's channels after the tint, straight (not multiplied by alpha).
struct Tinted {
    std::uint32_t r, g, b, alpha;
};

inline void blend(std::uint32_t& pixel, const Tinted& s) {
    const std::uint32_t dr = (pixel >> 16) & 0xFF, dg = (pixel >> 8) & 0xFF, db = pixel & 0xFF;
    // The two weights add up to 255, which keeps the sum within over255's range. Red 200 at alpha
    // 128 over 100 gives 200 * 128 + 100 * 127 = 38300, and so 150.
    const std::uint32_t keep = 255 - s.alpha;
    const std::uint32_t r = over255(s.r * s.alpha + dr * keep);
    const std::uint32_t g = over255(s.g * s.alpha + dg * keep);
    const std::uint32_t b = over255(s.b * s.alpha + db * keep);
    pixel = (pixel & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

inline void add(std::uint32_t& pixel, const Tinted& s) {
    // Capped before packing, because a sum such as 200 + 100 would otherwise carry into the
    // channel above.
    const std::uint32_t r = std::min<std::uint32_t>(255, ((pixel >> 16) & 0xFF) + over255(s.r * s.alpha));
    const std::uint32_t g = std::min<std::uint32_t>(255, ((pixel >> 8) & 0xFF) + over255(s.g * s.alpha));
    const std::uint32_t b = std::min<std::uint32_t>(255, (pixel & 0xFF) + over255(s.b * s.alpha));
    pixel = (pixel & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// One sample (red lowest) put on one pixel, the slow way: the last pixel of an odd row.
template <BlitMode kMode> inline void put(std::uint32_t& pixel, const std::uint8_t* sample, RasterTint tint) {
    const Tinted s{over255(sample[0] * std::uint32_t{tint.r}), over255(sample[1] * std::uint32_t{tint.g}),
                   over255(sample[2] * std::uint32_t{tint.b}), over255(sample[3] * std::uint32_t{tint.a})};
    // Replace takes the tinted colour as it is and leaves the sample's alpha out of account.
    if constexpr (kMode == BlitMode::Replace) {
        pixel = (pixel & 0xFF000000u) | (s.r << 16) | (s.g << 8) | s.b;
    } else if constexpr (kMode == BlitMode::Add) {
        add(pixel, s);
    } else {
        blend(pixel, s);
    }
}

// x / 255 rounded in every lane, for x up to 255 * 255 (as over255 for one).
inline Lanes8 over255(Lanes8 x) {
    // The largest input makes 65280 before the last shift, so an unsigned 16-bit lane does not
    // overflow.
    return (x + 1 + (x >> 8)) >> 8;
}

// Two samples (red lowest) put on two pixels: tinted, then replacing, blended over or added to them;
// the pixels' alpha kept. Every shuffle moves 16-bit lanes within 64 bits, which any x86-64 does in
// one step.
template <BlitMode kMode, bool kTinted>
inline void put2(std::uint32_t* pixels, const std::uint8_t* samples, Lanes8 tint) {
    std::uint64_t pair;
    std::memcpy(&pair, samples, sizeof pair);
    constexpr std::uint64_t kAlphas = 0xFF000000FF000000u;
    // With alpha 0 both blending and adding leave a pixel as it was, so the work can be skipped.
    // Replace must go on, since it writes the colour whatever the alpha.
    if (kMode != BlitMode::Replace && (pair & kAlphas) == 0) {
        return; // both transparent
    }
    Bytes8 texels;
    std::memcpy(&texels, &pair, sizeof texels);
    Lanes8 s = __builtin_convertvector(texels, Lanes8);
    s = __builtin_shufflevector(s, s, 2, 1, 0, 3, 6, 5, 4, 7); // the picture holds blue lowest
    if constexpr (kTinted) {
        // The shuffle has to come first: the tint lanes are in blue, green, red, alpha order.
        s = over255(s * tint);
    }
    std::uint64_t below;
    std::memcpy(&below, pixels, sizeof below);
    Lanes8 mixed;
    if constexpr (kMode == BlitMode::Replace) {
        mixed = s;
    } else {
        Bytes8 belowBytes;
        std::memcpy(&belowBytes, &below, sizeof belowBytes);
        const Lanes8 d = __builtin_convertvector(belowBytes, Lanes8);
        // Taken after the tint, so the tint's own alpha fades the sprite as well.
        const Lanes8 alpha = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
        if constexpr (kMode == BlitMode::Add) {
            const Lanes8 sum = d + over255(s * alpha);
            // A sum can reach 510, which a lane holds but a byte does not, so each lane is capped
            // before narrowing.
            mixed = sum > 255 ? 255 : sum;
        } else {
            mixed = over255(s * alpha + d * (255 - alpha));
        }
    }
    const Bytes8 result = __builtin_convertvector(mixed, Bytes8);
    std::uint64_t out;
    std::memcpy(&out, &result, sizeof out);
    // The alpha lanes went through the same arithmetic as the colours; their results are dropped
    // here for the picture's own alpha bytes.
    out = (out & ~kAlphas) | (below & kAlphas);
    std::memcpy(pixels, &out, sizeof out);
}

template <BlitMode kMode, bool kTinted>
void putRow(std::uint32_t* pixels, const std::uint8_t* samples, int count, RasterTint tint) {
    const auto r = std::uint16_t{tint.r}, g = std::uint16_t{tint.g}, b = std::uint16_t{tint.b},
               a = std::uint16_t{tint.a};
    const Lanes8 lanes{b, g, r, a, b, g, r, a};
    int x = 0;
    // A count of 5 is done as two pairs and one single sample. Stopping at x + 2 keeps the 8-byte
    // loads and stores inside the row.
    for (; x + 2 <= count; x += 2) {
        put2<kMode, kTinted>(pixels + x, samples + static_cast<size_t>(x) * 4, lanes);
    }
    if (x < count) {
        put<kMode>(pixels[x], samples + static_cast<size_t>(x) * 4, tint);
    }
}

template <BlitMode kMode>
void putRow(std::uint32_t* pixels, const std::uint8_t* samples, int count, RasterTint tint) {
    // Multiplying by 255 and dividing by 255 gives back the same value, so a full white tint can
    // skip the step with the same result.
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
        putRow<kMode, false>(pixels, samples, count, tint);
    } else {
        putRow<kMode, true>(pixels, samples, count, tint);
    }
}

} // namespace

void putRow(std::uint32_t* pixels, const std::uint8_t* samples, int count, RasterTint tint, BlitMode mode) {
    switch (mode) {
    case BlitMode::Replace:
        putRow<BlitMode::Replace>(pixels, samples, count, tint);
        break;
    case BlitMode::Blend:
        putRow<BlitMode::Blend>(pixels, samples, count, tint);
        break;
    case BlitMode::Add:
        putRow<BlitMode::Add>(pixels, samples, count, tint);
        break;
    }
}

} // namespace eng::pixel
