#include "Classes/Rules/GridDraw.h"

#include "Classes/Rules/Random.h"
#include "Classes/Rules/WeightedDraw.h"

#include <array>
#include <bit>

namespace {

// The reel (0-based) of cell `entry`; the common row counts divide by a constant.
int reelOf(int entry, int rows) {
    return rows == 3 ? (entry - 1) / 3 : rows == 4 ? (entry - 1) / 4 : (entry - 1) / rows;
}

} // namespace

GridDraw drawBaseGrid(const SymbolList& symbols, int rows) {
    GridDraw draw{Grid(symbols, rows), 0};
    Grid& grid = draw.grid;
    const WeightedDraw& weighted = WeightedDraw::symbols(rows);
    const int cells = grid.cellCount();

    grid[0] = static_cast<SymbolId>(rnd::arc4random_uniform(static_cast<std::uint32_t>(symbols.size())));
    std::array<std::uint32_t, Grid::kMaxEntries> values;
    rnd::fill(values.data(), static_cast<std::size_t>(cells + 1));
    // The symbols go into a local array first: a store into the grid's bytes may alias anything, which
    // would make every later step reload what it reads.
    std::array<SymbolId, Grid::kMaxEntries> drawn;
    std::uint32_t featureCells = 0; // bit j: cell j holds a Scatter or Bonus
    for (int entry = 1; entry <= cells; ++entry) {
        const auto id = static_cast<SymbolId>(weighted.pick(values[entry - 1] % WeightedDraw::kValues));
        drawn[entry] = id;
        featureCells |= std::uint32_t{symbols.featureTally(id) != 0} << entry;
    }
    // The trailing filler is never limited.
    drawn[cells + 1] = static_cast<SymbolId>(weighted.pick(values[cells] % WeightedDraw::kValues));
    for (int entry = 1; entry <= cells + 1; ++entry) {
        grid[entry] = drawn[entry];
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
    draw.anticipationReel = secondCell != 0 ? (secondCell - 1) / rows + 1 : 0;
    return draw;
}
