// Deterministic shelf packing of rectangles into one page, shared by the sprite
// atlases and the bitmap-font pages. Rectangles go tallest first onto rows
// ("shelves"); the page width is the power of two that gives the squarest page.
#pragma once

#include <vector>

namespace ag {

struct RectSize {
    int width, height;
};

struct PixelPos {
    int x, y;
};

struct PackedPage {
    int width = 0, height = 0;       // page size in pixels; height is a multiple of 4
    std::vector<PixelPos> positions; // top-left corner of each input rectangle, in input order
};

// padding: empty pixels between rectangles and around the page edge.
// Throws when the rectangles do not fit a maxSide x maxSide page.
PackedPage packShelves(const std::vector<RectSize>& sizes, int padding, int maxSide = 4096);

} // namespace ag
