#pragma once

// Line, scatter and bonus evaluation of a stopped grid. No state and no draws:
// turning the answers into coins, free spins and bonus games is the caller's work,
// with the pay table (Awards).

#include "Classes/Rules/Grid.h"
#include "Classes/Rules/Lines.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <span>

// One line that carries a run (a run of two pays nothing but is still reported):
// the record of seven fields, then the cells to highlight.
struct LineResult {
    int lineNumber;   // position of the line in its set, from 1
    int bonusCount;   // "Bonus" symbols among the line's five cells
    int scatterCount; // "Scatter" symbols among the line's five cells
    SymbolId symbol;  // the run's symbol, never "Wild"; an entry of the grid's list
    int runLength;    // 2 to 5 cells from reel 1
    int bonusFlag;    // always 0 in a returned result
    int scatterFlag;  // always 0 in a returned result
    Line winCells;    // the line's cells; the first runLength are the run

    std::span<const int> runCells() const {
        return std::span(winCells).first(static_cast<std::size_t>(runLength));
    }
};

// The line results of one grid, in line order. Fixed capacity, so scoring a
// spin allocates nothing.
class LineResults {
public:
    static constexpr int kCapacity = 50;

    void push(const LineResult& result) {
        assert(size_ < kCapacity);
        results_[static_cast<std::size_t>(size_++)] = result;
    }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const LineResult& operator[](int i) const { return results_[static_cast<std::size_t>(i)]; }
    const LineResult* begin() const { return results_.data(); }
    const LineResult* end() const { return results_.data() + size_; }

private:
    std::array<LineResult, kCapacity> results_;
    int size_ = 0;
};

// Scores one line from its five symbols (reel order), its cells and its number.
// The run is the longest prefix from reel 1 made of one symbol other than "Wild"
// plus any number of Wilds, at least two cells long; a Scatter or Bonus ends it.
// Nothing when there is no run, or when the line holds three or more Scatter or
// Bonus symbols.
std::optional<LineResult> check_if_won(const SymbolList& symbols, const std::array<SymbolId, 5>& lineSymbols,
                                       const Line& cells, int lineNumber);

class Result {
public:
    // Scores every line of Lines::returnLines(lineCount) on the grid: 30 with three
    // rows, 50 with four.
    static LineResults getResultFromArray(const Grid& grid, int lineCount);

    // Counts the "Bonus" (b) and "Scatter" (s) cells of entries 1 to g_nRowCount x 5
    // (no further than the grid's cells). bonusTrigger = b >= 3; scatterCount = 0
    // when s < 3, else min(s, 5). Returns bit 0 = bonus trigger, bit 1 = s >= 3.
    // Either out-parameter may be null.
    static int getBonusOrScatter(const Grid& grid, bool* bonusTrigger, int* scatterCount);
    // The same answers from the cells' SymbolList::featureTally already summed.
    static int featuresOf(int tally, bool* bonusTrigger, int* scatterCount) {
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
};
