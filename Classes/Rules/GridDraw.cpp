#include "Classes/Rules/GridDraw.h"

#include "Classes/Rules/Random.h"
#include "Classes/Rules/WeightedDraw.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace {

// The reel (0-based) of cell `entry`; the two row counts divide by a constant.
int reelOf(int entry, int rows) {
    return rows == 3 ? (entry - 1) / 3 : (entry - 1) / 4;
}

// Entry 0 from the whole list, then the cells and the trailing filler by weight, with the row count
// a constant so that the loop unrolls. The symbols are put together in registers, eight to a word,
// and stored into the grid a word at a time (the entries past the filler stay 0): byte stores,
// read back as words when the grid is copied, would stall. Returns the cells (bit = entry) holding a Scatter
// or Bonus; the filler is never limited.
template <int Rows> std::uint32_t drawEntries(const WeightedDraw& weighted, Grid& grid) {
    constexpr int kCells = Rows * Grid::kReels;
    std::array<std::uint32_t, kCells + 2> values;
    rnd::fill(values.data(), values.size());
    const auto symbolCount = static_cast<std::uint32_t>(grid.symbols().size());
    // Where arc4random_uniform would draw entry 0 again (4 values in 2^32 for 12 symbols), every
    // later draw comes one value later.
    while (!rnd::keptByUniform(values[0], symbolCount)) {
        std::copy(values.begin() + 1, values.end(), values.begin());
        values.back() = rnd::arc4random();
    }

    static_assert(std::endian::native == std::endian::little, "entry k is byte k % 8 of word k / 8");
    SymbolId* entries = grid.entries().data();
    std::uint32_t marked = 0;
    // A word at a time, each stored once done: fewer values live at once, none spilled.
#pragma GCC unroll 3
    for (int first = 0; first < Grid::kMaxEntries; first += 8) {
        std::uint64_t word = first == 0 ? values[0] % symbolCount : 0;
#pragma GCC unroll 8
        for (int byte = 0; byte < 8; ++byte) {
            const int entry = first + byte;
            if (entry >= 1 && entry <= kCells + 1) {
                const std::uint32_t picked = weighted.pickMarked(values[entry] % WeightedDraw::kValues);
                word |= std::uint64_t{picked & (WeightedDraw::kMark - 1)} << byte * 8;
                marked |= (picked >> 7) << entry;
            }
        }
        std::memcpy(entries + first, &word, std::min(8, Grid::kMaxEntries - first));
    }
    return marked & ((1u << (kCells + 1)) - 2);
}

} // namespace

GridDraw drawBaseGrid(const SymbolList& symbols, int rows) {
    assert(symbols.size() >= 2);
    GridDraw draw{Grid(symbols, rows), 0};
    Grid& grid = draw.grid;
    static const WeightedDraw& threeRows = WeightedDraw::symbols(3); // looked up once, not per spin
    static const WeightedDraw& fourRows = WeightedDraw::symbols(4);
    std::uint32_t featureCells = rows == 3 ? drawEntries<3>(threeRows, grid) : drawEntries<4>(fourRows, grid);

    // A single Scatter or Bonus meets every limit and sets off no anticipation (most grids hold at most one).
    if ((featureCells & (featureCells - 1)) == 0) {
        return draw;
    }
    // The limit pass visits the feature cells in grid order, as a walk over every
    // cell would; the rest cannot change.
    int scatters = 0;
    int bonuses = 0;
    unsigned reelsWithScatter = 0;
    unsigned reelsWithBonus = 0;
    int secondScatterCell = 0;
    int secondBonusCell = 0;
    for (; featureCells != 0; featureCells &= featureCells - 1) {
        const int j = std::countr_zero(featureCells);
        const unsigned reel = 1u << reelOf(j, rows);
        const bool bonus = grid.kind(j) == SymbolKind::Bonus;
        const bool limited = bonus ? scatters > 2 || bonuses > 2 || (reelsWithBonus & reel) != 0
                                   : bonuses > 2 || (reelsWithScatter & reel) != 0;
        if (limited) {
            grid[j] = static_cast<SymbolId>(rnd::arc4random_uniform(SymbolList::kPlainCount));
        } else if (bonus) {
            reelsWithBonus |= reel;
            if (++bonuses == 2) {
                secondBonusCell = j;
            }
        } else {
            reelsWithScatter |= reel;
            if (++scatters == 2) {
                secondScatterCell = j;
            }
        }
    }

    const int secondCell = secondScatterCell != 0 ? secondScatterCell : secondBonusCell;
    draw.anticipationReel = secondCell != 0 ? reelOf(secondCell, rows) + 1 : 0;
    return draw;
}
