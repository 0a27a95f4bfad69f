/*
 * Blurs a rectangle of the canvas in place, one colour byte at a time. Each of the three passes
 * filters the rows and then the columns, going through scratch buffers because the box filter must
 * not overwrite samples it still has to read. The whole-canvas form calls the limited one with the
 * full canvas as its box.
 */
#include "tools/assetgen/core/Blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ag {

namespace {

// One box pass over n samples of a channel spaced step apart, clamping at the
// ends; src and dst must not overlap.
void boxPass(const std::uint8_t* src, std::uint8_t* dst, int n, int step, int r) {
    // Adding window / 2 before dividing rounds to nearest: with r = 2 the window is 5, and a sum
    // of 13 gives 15 / 5 = 3.
    const int window = 2 * r + 1;
    auto at = [&](int i) { return static_cast<int>(src[std::clamp(i, 0, n - 1) * step]); };
    int sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += at(i);
    for (int i = 0; i < n; ++i) {
        dst[i * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
        // Slides the window by one, adding the sample that enters and dropping the one that
        // leaves, so the cost does not grow with r.
        sum += at(i + r + 1) - at(i - r);
    }
}

} // namespace

void blur(Canvas& canvas, double radius) {
    blur(canvas, radius, 0, 0, canvas.width(), canvas.height());
}

void blur(Canvas& canvas, double radius, double bx, double by, double bw, double bh) {
    // A radius of 8 gives r = 4 and a reach of 12 pixels; the minimum of 1 means that even radius
    // 0 blurs slightly.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 2)));
    // Three passes spread an edge by up to 3r pixels.
    const int x0 = std::clamp(static_cast<int>(std::floor(bx)) - 3 * r, 0, canvas.width());
    const int y0 = std::clamp(static_cast<int>(std::floor(by)) - 3 * r, 0, canvas.height());
    const int x1 = std::clamp(static_cast<int>(std::ceil(bx + bw)) + 3 * r, 0, canvas.width());
    const int y1 = std::clamp(static_cast<int>(std::ceil(by + bh)) + 3 * r, 0, canvas.height());
    const int w = x1 - x0, h = y1 - y0, stride = canvas.stride();
    // The box, even with its margin, misses the canvas.
    if (w <= 0 || h <= 0)
        return;
    std::uint8_t* pixels = canvas.data() + static_cast<size_t>(y0) * stride + x0 * 4;
    std::vector<std::uint8_t> line(static_cast<size_t>(std::max(w, h)) * 4);
    std::vector<std::uint8_t> tmp(line.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            std::uint8_t* row = pixels + static_cast<size_t>(y) * stride;
            for (int c = 0; c < 4; ++c) {
                boxPass(row + c, tmp.data() + c, w, 4, r);
            }
            std::copy(tmp.begin(), tmp.begin() + w * 4, row);
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                std::copy_n(pixels + static_cast<size_t>(y) * stride + x * 4, 4, line.data() + y * 4);
            for (int c = 0; c < 4; ++c)
                boxPass(line.data() + c, tmp.data() + c, h, 4, r);
            for (int y = 0; y < h; ++y)
                std::copy_n(tmp.data() + y * 4, 4, pixels + static_cast<size_t>(y) * stride + x * 4);
        }
    }
    canvas.markDirty();
}

} // namespace ag
