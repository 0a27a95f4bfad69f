#include "Classes/Rules/GridDraw.h"

#include "Classes/Rules/Random.h"
#include "Classes/Rules/WeightedDraw.h"

#include <bit>

namespace {

// The cells and the trailing filler drawn by weight, with the row count a constant so that the
// loop unrolls. Returns the cells (bit = entry) holding a Scatter or Bonus; the filler is never limited.
template <int Rows> std::uint32_t drawWeighted(const WeightedDraw& weighted, Grid::Entries& drawn) {
    constexpr int kCells = Rows * Grid::kReels;
    std::array<std::uint32_t, kCells + 1> values;
    rnd::fill(values.data(), values.size());
    std::uint32_t marked = 0;
#pragma GCC unroll 21
    for (int entry = 1; entry <= kCells + 1; ++entry) {
        const std::uint32_t picked = weighted.pickMarked(values[entry - 1] % WeightedDraw::kValues);
        drawn[entry] = static_cast<SymbolId>(picked);
        marked |= (picked >> 8) << entry;
    }
    return marked & ((1u << (kCells + 1)) - 2);
}

} // namespace

GridDraw drawBaseGrid(const SymbolList& symbols, int rows) {
    // The symbols are drawn into a local array, not the grid: a store into the grid's bytes may alias
    // anything, which would make every later step reload what it reads.
    Grid::Entries drawn{};
    drawn[0] = static_cast<SymbolId>(rnd::arc4random_uniform(static_cast<std::uint32_t>(symbols.size())));
    const WeightedDraw& weighted = WeightedDraw::symbols(rows);
    std::uint32_t featureCells =
        rows == 3 ? drawWeighted<3>(weighted, drawn) : drawWeighted<4>(weighted, drawn);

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
        const unsigned reel = 1u << (rows == 3 ? (j - 1) / 3 : (j - 1) / 4); // constant divisions
        const bool bonus = symbols.kind(drawn[j]) == SymbolKind::Bonus;
        const bool limited = bonus ? scatters > 2 || bonuses > 2 || (reelsWithBonus & reel) != 0
                                   : bonuses > 2 || (reelsWithScatter & reel) != 0;
        if (limited) {
            drawn[j] = static_cast<SymbolId>(rnd::arc4random_uniform(SymbolList::kPlainCount));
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
    return GridDraw{Grid(symbols, rows, drawn), secondCell != 0 ? (secondCell - 1) / rows + 1 : 0};
}
