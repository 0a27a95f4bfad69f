#include "Classes/Rules/Result.h"

#include "Classes/Rules/Globals.h"

#include <algorithm>

std::optional<LineResult> check_if_won(const SymbolList& symbols, const std::array<SymbolId, 5>& lineSymbols,
                                       const Line& cells, int lineNumber) {
    // The run grows while the prefix holds Wilds and at most one other symbol. A
    // Scatter or Bonus can never be part of a run, and once it is in the prefix no
    // later cell can end one, so it stops the walk.
    int runLength = 0;
    std::optional<SymbolId> runSymbol;
    for (int i = 0; i < 5; ++i) {
        const SymbolId id = lineSymbols[static_cast<std::size_t>(i)];
        const SymbolKind kind = symbols.kind(id);
        if (kind == SymbolKind::Scatter || kind == SymbolKind::Bonus) {
            break;
        }
        if (kind != SymbolKind::Wild) {
            if (runSymbol && *runSymbol != id) {
                break;
            }
            runSymbol = id;
        }
        if (runSymbol && i >= 1) {
            runLength = i + 1;
        }
    }
    if (runLength == 0) {
        return std::nullopt;
    }

    int scatters = 0;
    int bonuses = 0;
    for (const SymbolId id : lineSymbols) {
        scatters += symbols.kind(id) == SymbolKind::Scatter;
        bonuses += symbols.kind(id) == SymbolKind::Bonus;
    }
    if (scatters >= 3 || bonuses >= 3) {
        return std::nullopt;
    }
    return LineResult{lineNumber, bonuses, scatters, *runSymbol, runLength, 0, 0, cells};
}

LineResults Result::getResultFromArray(const Grid& grid, int lineCount) {
    LineResults results;
    int lineNumber = 0;
    for (const Line& line : Lines::returnLines(lineCount)) {
        ++lineNumber;
        const std::array<SymbolId, 5> lineSymbols{grid[line[0]], grid[line[1]], grid[line[2]], grid[line[3]],
                                                  grid[line[4]]};
        if (auto result = check_if_won(grid.symbols(), lineSymbols, line, lineNumber)) {
            results.push_back(*result);
        }
    }
    return results;
}

int Result::getBonusOrScatter(const Grid& grid, bool* bonusTrigger, int* scatterCount) {
    const int last = std::min(g_nRowCount * Grid::kReels, grid.cellCount());
    int bonuses = 0;
    int scatters = 0;
    for (int entry = 1; entry <= last; ++entry) {
        bonuses += grid.kind(entry) == SymbolKind::Bonus;
        scatters += grid.kind(entry) == SymbolKind::Scatter;
    }
    if (bonusTrigger) {
        *bonusTrigger = bonuses >= 3;
    }
    if (scatterCount) {
        *scatterCount = scatters < 3 ? 0 : std::min(scatters, 5);
    }
    return (bonuses >= 3 ? 1 : 0) + (scatters >= 3 ? 2 : 0);
}
