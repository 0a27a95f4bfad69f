/*
 * Draws a three-row grid by weight, then reshapes it in a fixed order. Each cell that draws the
 * special slot gets one of seven specials by a second weighted pick and is noted in a bit mask. In
 * Base mode the mask drives the search for a connected group of three, and if there is none, one
 * may be forced. In StageBeforeGrowth mode extra specials may be dropped in instead. The Scatter
 * limit runs last, on what those steps left.
 */
#include "Classes/Rules/LightCherryDraw.h"

#include "Classes/Rules/Random.h"
#include "Classes/Rules/WeightedDraw.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kRows = 3;
constexpr int kCells = kRows * Grid::kReels;
constexpr SymbolId kDrawnSpecial = 11; // the weighted draw's "Bonus" slot
constexpr SymbolId kFirstSpecial = 11; // "Special_1"; the seven specials follow it
constexpr std::uint32_t kForceOdds = 75;
constexpr std::uint32_t kOrdinaryReplacements = 7; // a dropped special becomes index 1 to 7

// Cells are 0 to 14 here: reel cell / 3, row cell % 3 (0 the top); grid entry cell + 1.
struct Spot {
    int reel;
    int row;
    // Reel and row are tested separately, so cell 2, the bottom of reel 0, is no neighbour of cell
    // 3, the top of reel 1.
    bool onGrid() const { return reel >= 0 && reel < Grid::kReels && row >= 0 && row < kRows; }
    int cell() const { return reel * kRows + row; }
};

Spot spotOf(int cell) {
    return {cell / kRows, cell % kRows};
}

// The cycle the forced group walks: left, down, right, up.
constexpr std::array<Spot, 4> kDirections{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

Spot step(Spot from, int direction) {
    return {from.reel + kDirections[direction].reel, from.row + kDirections[direction].row};
}

// Marks in `visited` the cells of the group of identical specials through `cell`; answers its size.
int groupSize(const Grid& grid, int cell, std::uint32_t& visited) {
    // Marked before the recursion, so a neighbour does not count this cell again.
    visited |= 1u << cell;
    int size = 1;
    const Spot at = spotOf(cell);
    for (int d = 0; d < 4; ++d) {
        const Spot next = step(at, d);
        if (next.onGrid() && (visited & (1u << next.cell())) == 0 &&
            grid[next.cell() + 1] == grid[cell + 1]) {
            size += groupSize(grid, next.cell(), visited);
        }
    }
    return size;
}

// True when a group of three was kept; every special the scan had not reached by then turns plain.
bool keepFirstGroup(Grid& grid, std::uint32_t specialCells) {
    std::uint32_t visited = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if ((specialCells & (1u << cell)) == 0 || (visited & (1u << cell)) != 0) {
            continue;
        }
        if (groupSize(grid, cell, visited) >= 3) {
            for (int other = 0; other < kCells; ++other) {
                // A pair scanned before the group is marked in `visited` too and stays; specials
                // not yet reached are replaced, even if they form a group of their own.
                if ((specialCells & ~visited & (1u << other)) != 0) {
                    grid[other + 1] = static_cast<SymbolId>(rnd::arc4random() % kOrdinaryReplacements + 1);
                }
            }
            return true;
        }
    }
    return false;
}

void forceGroup(Grid& grid) {
    const auto symbol = static_cast<SymbolId>(
        kFirstSpecial + WeightedDraw::specials().pick(rnd::arc4random() % WeightedDraw::kValues));
    // The row is drawn before the reel; swapping them would change the grid that a given random
    // sequence yields.
    const int startRow = static_cast<int>(rnd::arc4random() % kRows);
    const Spot start{static_cast<int>(rnd::arc4random() % Grid::kReels), startRow};
    Spot second = start;
    int direction = static_cast<int>(rnd::arc4random() % 4);
    // All four attempts run and the last neighbour on the grid wins. From reel 2, row 1 with
    // direction 0 they go left, right, left, right, so the second cell lies on reel 3. At most two
    // directions in succession leave the grid, so a neighbour is found from any start.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Spot next = step(start, direction);
        if (next.onGrid()) {
            second = next;
            direction = (direction + 2) % 4;
        } else {
            direction = (direction + 1) % 4;
        }
    }
    Spot third = second;
    const int first = static_cast<int>(rnd::arc4random() % 4);
    // Even in a corner the second cell has a neighbour other than the start, so the three cells
    // are distinct.
    for (int k = 0; k < 4; ++k) {
        const Spot next = step(second, (first + k) % 4);
        if (next.onGrid() && next.cell() != start.cell()) {
            third = next;
        }
    }
    for (const Spot spot : {start, second, third}) {
        grid[spot.cell() + 1] = symbol;
    }
}

void addStageSpecials(Grid& grid) {
    if (rnd::arc4random() % 2 != 0) {
        return;
    }
    const std::uint32_t placements = rnd::arc4random() % 3 + 1;
    for (std::uint32_t i = 0; i < placements; ++i) {
        // Placements can hit the same cell, so three may fill fewer cells, and they overwrite
        // whatever was drawn there.
        grid[static_cast<int>(rnd::arc4random() % kCells) + 1] = kFirstSpecial;
    }
}

// One Scatter per reel; answers the reel (1-based) of the second Scatter kept, or 0.
int limitScatters(Grid& grid) {
    unsigned reelsWithScatter = 0;
    int kept = 0;
    int secondReel = 0;
    for (int entry = 1; entry <= kCells; ++entry) {
        if (grid.kind(entry) != SymbolKind::Scatter) {
            continue;
        }
        const int reel = (entry - 1) / kRows;
        if ((reelsWithScatter & (1u << reel)) != 0) {
            grid[entry] = static_cast<SymbolId>(rnd::arc4random_uniform(SymbolList::kPlainCount));
        } else {
            reelsWithScatter |= 1u << reel;
            // A third Scatter kept leaves the answer at the second.
            if (++kept == 2) {
                secondReel = reel + 1;
            }
        }
    }
    return secondReel;
}

} // namespace

GridDraw drawLightCherryGrid(const SymbolList& symbols, CherryDraw mode) {
    GridDraw draw{Grid(symbols, kRows), 0};
    Grid& grid = draw.grid;
    grid[0] = static_cast<SymbolId>(rnd::arc4random_uniform(static_cast<std::uint32_t>(symbols.size())));
    std::array<std::uint32_t, kCells + 1> values;
    rnd::fill(values.data(), values.size());
    std::array<std::uint32_t, kCells> specialValues;
    // Filled for all fifteen cells, special or not, so the number of values requested here does
    // not depend on the grid.
    rnd::fill(specialValues.data(), specialValues.size());

    const WeightedDraw& weighted = WeightedDraw::symbols(kRows);
    std::uint32_t specialCells = 0; // bit c: cell c drew a special
    for (int entry = 1; entry <= kCells + 1; ++entry) {
        const auto drawn = static_cast<SymbolId>(weighted.pick(values[entry - 1] % WeightedDraw::kValues));
        if (drawn != kDrawnSpecial) {
            grid[entry] = drawn;
        } else if (entry <= kCells) {
            grid[entry] =
                static_cast<SymbolId>(kFirstSpecial + WeightedDraw::specials().pick(specialValues[entry - 1] %
                                                                                    WeightedDraw::kValues));
            specialCells |= 1u << (entry - 1);
        } else {
            grid[entry] = kFirstSpecial; // the trailing filler is never shown or read
        }
    }

    // The value for the 1 in 75 chance is drawn only in Base mode when no group was kept.
    if (mode == CherryDraw::StageBeforeGrowth) {
        addStageSpecials(grid);
    } else if (mode == CherryDraw::Base && !keepFirstGroup(grid, specialCells) &&
               rnd::arc4random() % kForceOdds == 1) {
        forceGroup(grid);
    }
    // Runs last because the steps above can overwrite a Scatter that would already have been
    // counted.
    draw.anticipationReel = limitScatters(grid);
    return draw;
}
