#pragma once
// BilinearScaler: enlarges a picture of 32-bit pixels into a rectangle of another, each output pixel the
// blend of the four source pixels around its centre (weights in 1/128 steps, every channel alike, so the
// channel order does not matter). Each source row is blended along x once, and each output row is the
// blend of two such rows: about half the work of blending four pixels for every output pixel. The
// scaler keeps its row buffers from one call to the next.

#include <cstdint>
#include <vector>

namespace eng {

struct PixelPlane {
    std::uint32_t* pixels;
    int width;
    int height;
    int pitch; // bytes from one row to the next
};

class BilinearScaler {
public:
    // Fills the `width` x `height` output pixels from output pixel (left, top) of `to` with all of
    // `from`, whose pixel centres span the rectangle from output point (originX, originY) of
    // `scale` output pixels per source pixel. Nothing outside that rectangle of `to` is written.
    void scale(const PixelPlane& from, const PixelPlane& to, int left, int top, int width, int height,
               float originX, float originY, float scale);

    // out[i] = upper[i] and lower[i] blended, lower's weight `w` of 128 (every channel alike), four
    // pixels at a time.
    static void blendRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out,
                          int count, std::uint32_t w);

    // Two pixels' channels as 16-bit lanes, where a channel times a weight of up to 128 fits. The
    // compiler's vector types blend pixels a few at a time on any processor.
    using Lanes8 = std::uint16_t __attribute__((vector_size(16)));

private:
    struct Tap {
        int first;  // the source pixel before the output pixel's centre
        int weight; // of the one after it, 0 to 128
    };
    static void plan(std::vector<Tap>& taps, int count, int start, float origin, float scale, int sourceSize);
    void planWeights();
    void blendRow(const PixelPlane& from, int row, std::uint32_t* out) const;

    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    std::vector<Lanes8> weights_; // each column's two weights, four times each, as blendRow multiplies them
    std::vector<std::uint32_t> blended_[2]; // source rows blended along x
    int blendedRow_[2] = {-1, -1};          // which source row each holds
};

} // namespace eng
