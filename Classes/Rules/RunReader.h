#pragma once

// Reads which lines of a payline set carry a run on a grid, all lines at once: a
// set of lines is a bit mask, and the lines whose cell on a reel holds a symbol
// (or Wild) come from a table by the rows that hold it. A line result and a spin's
// pay are both read from here, so the screen and the simulator score alike.
//
// The rule: a run is the longest prefix from reel 1 made of one symbol X other
// than "Wild" plus any number of Wilds, at least two cells long. X is the line's
// first symbol that is not Wild; a line whose first such symbol is a Scatter or
// Bonus, or that is all Wild, has no run. A line holding three Scatters or three
// Bonus symbols has no result, which only a run of two leaves room for.

#include "Classes/Rules/Grid.h"
#include "Classes/Rules/Lines.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <utility>

class RunReader {
public:
    using LineMask = std::uint64_t; // bit i: line i + 1 of the set

    // `lines` run over a grid of `rows` rows; at most 64 of them.
    RunReader(LineSet lines, int rows);

    // The reader of Lines::returnLines(lineCount)'s set: the three-row one for 30,
    // else the four-row one (reading the first lineCount lines is the caller's mask).
    static const RunReader& forLineCount(int lineCount);

    LineMask allLines() const { return allLines_; }
    // Lines 1 to `count`, for reading part of a set.
    static LineMask firstLines(std::size_t count) {
        assert(count < 64);
        return (LineMask{1} << count) - 1;
    }

    // The lines whose cell on `reel` (0-based) lies in one of `rows` (bit row, 0 = top).
    LineMask linesThrough(int reel, unsigned rows) const { return linesOnRows_[reel][rows]; }

    // Calls onRuns(symbol, length, lines) with the lines among `lines` that carry a
    // result whose run is `symbol` (never Wild) for `length` cells, Shortest to 5.
    // Every line comes at most once; the calls come in no particular order. Runs of
    // two pay nothing: a caller after the pay asks for Shortest = 3 and saves the
    // work of the rest.
    template <int Shortest, class OnRuns> void read(const Grid& grid, LineMask lines, OnRuns&& onRuns) const {
        static_assert(Shortest >= 2 && Shortest <= Grid::kReels);
        // The row count as a constant lets every reel's rows be read without a loop.
        switch (rows_) {
        case 1:
            return splitAfterWilds<Shortest, 0>(Cells<1>{grid}, lines, onRuns);
        case 2:
            return splitAfterWilds<Shortest, 0>(Cells<2>{grid}, lines, onRuns);
        case 3:
            return splitAfterWilds<Shortest, 0>(Cells<3>{grid}, lines, onRuns);
        default:
            return splitAfterWilds<Shortest, 0>(Cells<4>{grid}, lines, onRuns);
        }
    }

private:
    // The grid's cells by reel and row (0 = top), and which rows of a reel hold a symbol.
    template <int Rows> struct Cells {
        const Grid& grid;

        SymbolId at(int reel, int row) const { return grid[reel * Rows + row + 1]; }
        // Bit `row` for each row of `reel` holding `symbol` or `other`.
        unsigned rowsOf(int reel, SymbolId symbol, SymbolId other) const {
            return rowsWhere(
                reel, [&](SymbolId s) { return s == symbol || s == other; },
                std::make_integer_sequence<int, Rows>{});
        }
        unsigned rowsOf(int reel, SymbolKind kind) const {
            return rowsWhere(
                reel, [&](SymbolId s) { return grid.symbols().kind(s) == kind; },
                std::make_integer_sequence<int, Rows>{});
        }
        // Spelled out row by row: this runs a dozen times per spin.
        template <class Holds, int... Row>
        unsigned rowsWhere(int reel, const Holds& holds, std::integer_sequence<int, Row...>) const {
            return ((unsigned{holds(at(reel, Row))} << Row) | ...);
        }
    };

    // `lines` hold Wild on every reel before `reel`: each goes on with the symbol
    // its cell on `reel` holds.
    template <int Shortest, int Reel, int Rows, class OnRuns>
    void splitAfterWilds(const Cells<Rows>& cells, LineMask lines, OnRuns& onRuns) const;
    // `lines` hold `symbol` or Wild on every reel before `Reel`, `symbol` at least once.
    // Without a branch on the lines, which would go either way on every spin; the
    // reels are template arguments so that the masks stay in registers.
    template <int Shortest, int Reel, int Rows, class OnRuns>
    void extendRun(const Cells<Rows>& cells, SymbolId symbol, LineMask lines, OnRuns& onRuns) const;
    // runOf[n], the lines whose run of `symbol` is at least n cells long, for n above `Reel`.
    template <int Reel, int Rows>
    void extendFrom(const Cells<Rows>& cells, SymbolId symbol,
                    std::array<LineMask, Grid::kReels + 2>& runOf) const {
        if constexpr (Reel < Grid::kReels) {
            runOf[Reel + 1] =
                runOf[Reel] & linesOnRows_[Reel][cells.rowsOf(Reel, symbol, cells.grid.symbols().wild())];
            extendFrom<Reel + 1>(cells, symbol, runOf);
        }
    }
    // Reports the runs exactly `Length` to 5 cells long.
    template <int Length, int Rows, class OnRuns>
    void reportFrom(const Cells<Rows>& cells, SymbolId symbol,
                    const std::array<LineMask, Grid::kReels + 2>& runOf, OnRuns& onRuns) const {
        if constexpr (Length <= Grid::kReels) {
            LineMask exactly = runOf[Length] & ~runOf[Length + 1];
            if (Length == 2 && exactly != 0) {
                exactly &= ~voidedByFeatures(cells, exactly);
            }
            if (exactly != 0) {
                onRuns(symbol, Length, exactly);
            }
            reportFrom<Length + 1>(cells, symbol, runOf, onRuns);
        }
    }

    // Of `lines`, those that hold three Scatters or three Bonus symbols on reels 3 to 5.
    template <int Rows> LineMask voidedByFeatures(const Cells<Rows>& cells, LineMask lines) const {
        LineMask voided = 0;
        for (const SymbolKind kind : {SymbolKind::Scatter, SymbolKind::Bonus}) {
            LineMask allThree = lines;
            for (int reel = 2; reel < Grid::kReels && allThree != 0; ++reel) {
                allThree &= linesOnRows_[reel][cells.rowsOf(reel, kind)];
            }
            voided |= allThree;
        }
        return voided;
    }

    int rows_;
    LineMask allLines_ = 0;
    // By reel and set of rows (bit row, 0 = top): the lines whose cell on that reel lies in one of the rows.
    std::array<std::array<LineMask, 1u << Grid::kMaxRows>, Grid::kReels> linesOnRows_{};
};

template <int Shortest, int Reel, int Rows, class OnRuns>
void RunReader::splitAfterWilds(const Cells<Rows>& cells, LineMask lines, OnRuns& onRuns) const {
    if constexpr (Reel < Grid::kReels) { // past reel 5, five Wilds: no symbol to run
        for (int row = 0; row < Rows; ++row) {
            const LineMask through = lines & linesOnRows_[Reel][1u << row];
            const SymbolId symbol = cells.at(Reel, row);
            const SymbolKind kind = cells.grid.symbols().kind(symbol);
            if (kind == SymbolKind::Wild) {
                splitAfterWilds<Shortest, Reel + 1>(cells, through, onRuns);
            } else {
                // A Scatter or Bonus cannot be the run's symbol: none of its lines runs.
                extendRun<Shortest, Reel + 1>(cells, symbol, kind == SymbolKind::Plain ? through : 0, onRuns);
            }
        }
    }
}

template <int Shortest, int Reel, int Rows, class OnRuns>
void RunReader::extendRun(const Cells<Rows>& cells, SymbolId symbol, LineMask lines, OnRuns& onRuns) const {
    std::array<LineMask, Grid::kReels + 2> runOf{};
    runOf[Reel] = lines;
    extendFrom<Reel>(cells, symbol, runOf);
    reportFrom<std::max(Reel, Shortest)>(cells, symbol, runOf, onRuns);
}
