#include "Classes/Rules/GridDraw.h"

#include "Classes/Rules/Random.h"
#include "Classes/Rules/WeightedDraw.h"

GridDraw drawBaseGrid(const SymbolList& symbols, int rows) {
    GridDraw draw{Grid(symbols, rows), 0};
    Grid& grid = draw.grid;
    const WeightedDraw& weighted = WeightedDraw::symbols(rows);
    const int cells = grid.cellCount();

    grid[0] = static_cast<SymbolId>(rnd::arc4random_uniform(static_cast<std::uint32_t>(symbols.size())));
    for (int entry = 1; entry <= cells + 1; ++entry) {
        grid[entry] = static_cast<SymbolId>(weighted.pick(rnd::arc4random() % WeightedDraw::kValues));
    }

    int scatters = 0;
    int bonuses = 0;
    bool reelHasScatter = false;
    bool reelHasBonus = false;
    int secondScatterCell = 0;
    int secondBonusCell = 0;
    const auto plainSymbol = [] {
        return static_cast<SymbolId>(rnd::arc4random_uniform(SymbolList::kPlainCount));
    };
    for (int j = 1; j <= cells; ++j) {
        if ((j - 1) % rows == 0) { // the first cell of a reel
            reelHasScatter = false;
            reelHasBonus = false;
        }
        switch (grid.kind(j)) {
        case SymbolKind::Bonus:
            if (scatters > 2 || bonuses > 2 || reelHasBonus) {
                grid[j] = plainSymbol();
                break;
            }
            reelHasBonus = true;
            if (++bonuses == 2) {
                secondBonusCell = j;
            }
            break;
        case SymbolKind::Scatter:
            if (bonuses > 2 || reelHasScatter) {
                grid[j] = plainSymbol();
                break;
            }
            reelHasScatter = true;
            if (++scatters == 2) {
                secondScatterCell = j;
            }
            break;
        default:
            break;
        }
    }

    const int secondCell = secondScatterCell != 0 ? secondScatterCell : secondBonusCell;
    draw.anticipationReel = secondCell != 0 ? (secondCell - 1) / rows + 1 : 0;
    return draw;
}
