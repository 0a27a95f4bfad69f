#pragma once

// A weighted draw by percent bounds, the way the game has always drawn symbols:
// r = arc4random() mod 10000 is read as the percent c = r / 100 (single precision)
// and the first index whose running bound interval holds c wins, a value on a
// bound going to the lower index. The float rounding of the bounds is part of the
// game's published odds, so the walk is kept exactly; pick() reads the same
// result from a table filled by the walk once.

#include <array>
#include <cstdint>
#include <span>

class WeightedDraw {
public:
    // `fallback` is the index returned when rounding leaves c above every bound. Bit i of `marked`
    // marks index i (a symbol a grid draw must look at again): see pickMarked.
    WeightedDraw(std::span<const int> weights, int fallback, std::uint32_t marked = 0);

    // The index for r in 0 to 9999.
    int pick(std::uint32_t r) const { return table_[r] & (kMark - 1); }
    // The index for r in 0 to 9999, plus kMark when that index is marked: one lookup for both.
    std::uint32_t pickMarked(std::uint32_t r) const { return table_[r]; }
    static constexpr std::uint32_t kMark = 1u << 7; // indices stay below it

    // The walk itself, for r in 0 to 9999.
    static int walk(std::span<const int> weights, std::uint32_t r, int fallback);

    static constexpr std::uint32_t kValues = 10000;

    // The symbol draw of a machine with `rows` rows (11 symbols with four rows, else 12), in the base
    // list's order; "Scatter" and "Bonus" are marked.
    static const WeightedDraw& symbols(int rows);
    // LightCherry's special draw over its seven weights.
    static const WeightedDraw& specials();

private:
    std::array<std::uint8_t, kValues> table_; // a byte each: the table stays in the first-level cache
};
