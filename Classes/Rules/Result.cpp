#include "Classes/Rules/Result.h"

#include "Classes/Rules/Globals.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {
// Scores a line whose first two cells can begin a run (SymbolList::startsRun) into
// `out`; false when it yields no result. The run is the longest prefix of Wilds and
// one other symbol X that holds X: a line of Wilds has no symbol, and a Scatter or
// Bonus after leading Wilds cannot be X. Branch-light, as it runs for every
// candidate line of every simulated spin.
bool scoreCandidate(const SymbolList& symbols, const std::array<SymbolId, 5>& s, const Line& cells,
                    int lineNumber, LineResult& out) {
    const SymbolId w = symbols.wild();
    const SymbolId x = s[0] != w ? s[0] : s[1] != w ? s[1] : s[2] != w ? s[2] : s[3] != w ? s[3] : s[4];
    if (x == w || symbols.featureTally(x) != 0) {
        return false;
    }
    const bool third = s[2] == x || s[2] == w;
    const bool fourth = third && (s[3] == x || s[3] == w);
    const bool fifth = fourth && (s[4] == x || s[4] == w);
    const int run = 2 + int{third} + int{fourth} + int{fifth};
    // The first two cells hold no Scatter or Bonus.
    const int tally = symbols.featureTally(s[2]) + symbols.featureTally(s[3]) + symbols.featureTally(s[4]);
    const int scatters = tally & 0xff;
    const int bonuses = tally >> 8;
    if (scatters >= 3 || bonuses >= 3) {
        return false;
    }
    out = LineResult{lineNumber, bonuses, scatters, x, run, 0, 0, cells};
    return true;
}

// For each pair of rows (reel 1, reel 2), the lines of a set that start on it, one
// bit per line: a grid dismisses most lines by testing its few pairs of start cells.
struct StartMasks {
    int rows;
    std::array<std::array<std::uint64_t, Grid::kMaxRows + 1>, Grid::kMaxRows + 1> lines{};
};

StartMasks startMasksOf(LineSet lines, int rows) {
    StartMasks masks{rows};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        masks.lines[static_cast<std::size_t>(lines[i][0])][static_cast<std::size_t>(lines[i][1] - rows)] |=
            std::uint64_t{1} << i;
    }
    return masks;
}

// The masks of the set Lines::returnLines(lineCount) belongs to: three rows for 30
// lines, else the four-row set (of which the caller keeps the first lines).
const StartMasks& startMasksFor(int lineCount) {
    static_assert(LineResults::kCapacity <= 64, "one bit per line");
    static const StartMasks threeRows = startMasksOf(Lines::returnLines(30), 3);
    static const StartMasks fourRows = startMasksOf(Lines::returnLines(50), 4);
    return lineCount == 30 ? threeRows : fourRows;
}
} // namespace

std::optional<LineResult> check_if_won(const SymbolList& symbols, const std::array<SymbolId, 5>& lineSymbols,
                                       const Line& cells, int lineNumber) {
    // A line whose first two cells cannot begin a run has none further on: any later
    // run end would share its prefix.
    LineResult result;
    if (!symbols.startsRun(lineSymbols[0], lineSymbols[1]) ||
        !scoreCandidate(symbols, lineSymbols, cells, lineNumber, result)) {
        return std::nullopt;
    }
    return result;
}

LineResults Result::getResultFromArray(const Grid& grid, int lineCount) {
    const LineSet lines = Lines::returnLines(lineCount);
    const SymbolList& symbols = grid.symbols();
    const StartMasks& masks = startMasksFor(lineCount);
    // Without branching: the lines whose first two cells can begin a run (about
    // one in six). Only those are scored in full.
    std::uint64_t candidates = 0;
    for (int first = 1; first <= masks.rows; ++first) {
        for (int second = 1; second <= masks.rows; ++second) {
            const std::uint64_t starts = symbols.startsRun(grid[first], grid[masks.rows + second]);
            candidates |=
                masks.lines[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)] & -starts;
        }
    }
    candidates &= lines.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << lines.size()) - 1;

    LineResults results;
    for (; candidates != 0; candidates &= candidates - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(candidates));
        const Line& line = lines[i];
        const std::array<SymbolId, 5> lineSymbols{grid[line[0]], grid[line[1]], grid[line[2]], grid[line[3]],
                                                  grid[line[4]]};
        results.commitIf(scoreCandidate(symbols, lineSymbols, line, static_cast<int>(i) + 1, results.slot()));
    }
    return results;
}
int Result::getBonusOrScatter(const Grid& grid, bool* bonusTrigger, int* scatterCount) {
    const int last = std::min(g_nRowCount * Grid::kReels, grid.cellCount());
    int tally = 0;
    for (int entry = 1; entry <= last; ++entry) {
        tally += grid.symbols().featureTally(grid[entry]);
    }
    const int scatters = tally & 0xff;
    const int bonuses = tally >> 8;
    if (bonusTrigger) {
        *bonusTrigger = bonuses >= 3;
    }
    if (scatterCount) {
        *scatterCount = scatters < 3 ? 0 : std::min(scatters, 5);
    }
    return (bonuses >= 3 ? 1 : 0) + (scatters >= 3 ? 2 : 0);
}
