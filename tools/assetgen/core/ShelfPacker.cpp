/*
 * Sorts rectangle indices by size, then tries that order at power-of-two page widths from 64 up to
 * the limit and keeps the best page. The trials share one positions buffer, which is copied out
 * when a page wins. Sorting indices instead of the rectangles keeps the positions in input order.
 */
#include "tools/assetgen/core/ShelfPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace ag {

namespace {

// Packs in the given order into a page of the given width; returns the height used.
int fillShelves(const std::vector<RectSize>& sizes, const std::vector<size_t>& order, int width, int padding,
                std::vector<PixelPos>& positions) {
    int x = padding, y = padding, shelfHeight = 0;
    for (size_t i : order) {
        const RectSize s = sizes[i];
        // With width 64 and padding 2, a 30-wide rectangle at x = 34 would need 66 and so opens a
        // new shelf. The x > padding test stops a shelf from being closed before it holds
        // anything.
        if (x + s.width + padding > width && x > padding) {
            y += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        positions[i] = {x, y};
        x += s.width + padding;
        shelfHeight = std::max(shelfHeight, s.height);
    }
    return y + shelfHeight + padding;
}

} // namespace

PackedPage packShelves(const std::vector<RectSize>& sizes, int padding, int maxSide) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // A stable sort keeps equal sizes in input order, so ties cannot vary between standard
    // libraries.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height)
            return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    int widest = 0;
    for (const RectSize& s : sizes)
        widest = std::max(widest, s.width);

    PackedPage best;
    long bestArea = 0;
    std::vector<PixelPos> positions(sizes.size());
    for (int width = 64; width <= maxSide; width *= 2) {
        // fillShelves places the first rectangle of a shelf without a width check and relies on
        // this test.
        if (widest + 2 * padding > width)
            continue;
        // Rounded up to a multiple of 4 before the limit is checked: 97 becomes 100.
        const int height = (fillShelves(sizes, order, width, padding, positions) + 3) / 4 * 4;
        if (height > maxSide)
            continue;
        const long area = static_cast<long>(width) * height;
        // Prefer the page with the shorter longest side (square pages suit
        // textures best), then the smaller one.
        const int side = std::max(width, height), bestSide = std::max(best.width, best.height);
        if (best.width == 0 || side < bestSide || (side == bestSide && area < bestArea)) {
            best = {width, height, positions};
            bestArea = area;
        }
    }
    if (best.width == 0)
        throw std::runtime_error(std::to_string(sizes.size()) + " images do not fit a " +
                                 std::to_string(maxSide) + " pixel page");
    return best;
}

} // namespace ag
