/*
 * Checks packShelves by the properties of its page instead of exact positions: margins, distances
 * between pairs, proportions, and the refusal of lists too big for a limit. positions[i] belongs
 * to the i-th size passed in, so results are read by index.
 */
#include "tools/assetgen/core/ShelfPacker.h"

#include <gtest/gtest.h>

#include <stdexcept>

using ag::packShelves;
using ag::RectSize;

namespace {

// True when the two come closer than gap on both axes. With gap 2, a at x = 2 and 10 wide, b at x
// = 14 is apart (14 < 14 fails), while b at 13 is too close if the rows meet too.
bool overlap(const ag::PixelPos& a, RectSize as, const ag::PixelPos& b, RectSize bs, int gap) {
    return a.x < b.x + bs.width + gap && b.x < a.x + as.width + gap && a.y < b.y + bs.height + gap &&
           b.y < a.y + as.height + gap;
}

} // namespace

TEST(ShelfPackerTest, PlacesEveryRectangleInsideThePageApartFromTheOthers) {
    const std::vector<std::vector<RectSize>> cases = {
        {{10, 10}},
        {{190, 190}, {190, 190}, {200, 600}, {30, 40}, {1, 1}},
        {{64, 20}, {20, 64}, {64, 20}, {20, 64}, {33, 33}, {5, 90}, {90, 5}},
        std::vector<RectSize>(95, {37, 51}),
    };
    const int padding = 2;
    for (const auto& sizes : cases) {
        const ag::PackedPage page = packShelves(sizes, padding);
        ASSERT_EQ(page.positions.size(), sizes.size());
        EXPECT_EQ(page.height % 4, 0);
        for (size_t i = 0; i < sizes.size(); ++i) {
            const auto& p = page.positions[i];
            EXPECT_GE(p.x, padding);
            EXPECT_GE(p.y, padding);
            EXPECT_LE(p.x + sizes[i].width + padding, page.width);
            EXPECT_LE(p.y + sizes[i].height + padding, page.height);
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(p, sizes[i], page.positions[j], sizes[j], padding))
                    << "rectangles " << j << " and " << i << " of " << sizes.size();
        }
    }
}

TEST(ShelfPackerTest, KeepsPagesSquarish) {
    const ag::PackedPage page = packShelves(std::vector<RectSize>(95, {37, 51}), 2);
    EXPECT_LE(page.height, 2 * page.width);
    EXPECT_LE(page.width, 2 * page.height);
}

TEST(ShelfPackerTest, RefusesWhatCannotFit) {
    EXPECT_THROW(packShelves({{300, 10}}, 2, 256), std::runtime_error);
    // Each square would fit alone, but together they cover 400,000 pixels against the 65,536 of a
    // 256 by 256 page.
    EXPECT_THROW(packShelves(std::vector<RectSize>(40, {100, 100}), 2, 256), std::runtime_error);
}
