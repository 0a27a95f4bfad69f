/*
 * Turns a grid into the list of its winning lines and the count of its features. RunReader finds
 * the runs and reports each as a symbol, a length and a mask of lines; the code here gathers those
 * reports and builds one LineResult per line. Single lines go through the same reader, so both
 * entry points follow the same run rules.
 */
#include "Classes/Rules/Result.h"

#include "Classes/Rules/Globals.h"
#include "Classes/Rules/RunReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {
// The result of a line that carries `symbol` for `length` cells, counting the
// features among all five of its cells.
LineResult resultOf(const SymbolList& symbols, const std::array<SymbolId, 5>& lineSymbols, const Line& cells,
                    int lineNumber, SymbolId symbol, int length) {
    // Two counts share the sum, one in the low eight bits and one above: 0x0201 splits into 2 and
    // 1.
    int tally = 0;
    for (const SymbolId id : lineSymbols) {
        tally += symbols.featureTally(id);
    }
    return LineResult{lineNumber, tally >> 8, tally & 0xff, symbol, length, 0, 0, cells};
}

// A set of one line over a one-row grid: how a single line is read on its own.
constexpr std::array<Line, 1> kOneLine{{{1, 2, 3, 4, 5}}};
} // namespace

std::optional<LineResult> check_if_won(const SymbolList& symbols, const std::array<SymbolId, 5>& lineSymbols,
                                       const Line& cells, int lineNumber) {
    // Built on the first call and reused afterwards.
    static const RunReader oneLine(kOneLine, 1);
    Grid row(symbols, 1);
    for (int reel = 0; reel < Grid::kReels; ++reel) {
        // Grid entries count from 1, reels here from 0.
        row[reel + 1] = lineSymbols[static_cast<std::size_t>(reel)];
    }
    // Stays empty when the reader reports no run.
    std::optional<LineResult> result;
    oneLine.read<2>(row, oneLine.allLines(), [&](SymbolId symbol, int length, RunReader::LineMask) {
        result = resultOf(symbols, lineSymbols, cells, lineNumber, symbol, length);
    });
    return result;
}

LineResults Result::getResultFromArray(const Grid& grid, int lineCount) {
    const LineSet lines = Lines::returnLines(lineCount);
    const RunReader& reader = RunReader::forLineCount(lineCount);
    struct Run {
        SymbolId symbol;
        int length;
    };
    // Left uninitialised: an element may be read only where `found` has its bit, which the
    // callback sets together with it.
    std::array<Run, 64> runs; // by line index, where `found` has its bit
    RunReader::LineMask found = 0;
    reader.read<2>(grid, RunReader::firstLines(lines.size()),
                   [&](SymbolId symbol, int length, RunReader::LineMask carrying) {
                       found |= carrying;
                       for (; carrying != 0; carrying &= carrying - 1) {
                           runs[static_cast<std::size_t>(std::countr_zero(carrying))] = {symbol, length};
                       }
                   });

    LineResults results;
    // Takes the lowest bit first, so results come out by rising line number, whatever order the
    // reader reported them in.
    for (; found != 0; found &= found - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(found));
        const Line& line = lines[i];
        const std::array<SymbolId, 5> lineSymbols{grid[line[0]], grid[line[1]], grid[line[2]], grid[line[3]],
                                                  grid[line[4]]};
        results.push(resultOf(grid.symbols(), lineSymbols, line, static_cast<int>(i) + 1, runs[i].symbol,
                              runs[i].length));
    }
    return results;
}

int Result::getBonusOrScatter(const Grid& grid, bool* bonusTrigger, int* scatterCount) {
    // The smaller count keeps the loop inside the grid and inside the rows in play: a 20-cell grid
    // with three rows set stops at entry 15.
    const int last = std::min(g_nRowCount * Grid::kReels, grid.cellCount());
    int tally = 0;
    for (int entry = 1; entry <= last; ++entry) {
        tally += grid.symbols().featureTally(grid[entry]);
    }
    return featuresOf(tally, bonusTrigger, scatterCount);
}
