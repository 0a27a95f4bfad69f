#pragma once

// What scoring needs to know of one reel's column of symbols, worked out once for
// every column a machine can show and looked up by the column's symbols: a spin's
// pay then costs five lookups and a few masks instead of a walk over its lines.
// Kept as three arrays, 24 KB for the base machine, so that they stay in the
// first-level cache beside the symbol draw's table.

#include "Classes/Rules/Grid.h"

#include <cassert>
#include <cstdint>
#include <vector>

class ColumnTable {
public:
    // Three or four rows; symbols x rows must fit the 64 bits of rowsBySymbol (18 x 3 and 11 x 4 do).
    ColumnTable(const SymbolList& symbols, int rows);

    // The column of `reel` (0-based) on `grid`, for the lookups below; `Rows` is the table's row count
    // (a constant, so that the index costs a few multiplications).
    template <int Rows> std::size_t columnOf(const Grid& grid, int reel) const {
        static_assert(Rows == 3 || Rows == 4);
        assert(Rows == rows_);
        const int first = reel * Rows + 1;
        std::size_t index = 0;
        for (int row = 0; row < Rows; ++row) {
            index = index * symbolCount_ + grid[first + row];
        }
        return index;
    }

    // The rows (bit 0 = top) of the column holding plain symbol `symbol` or Wild; for Wild, those
    // holding Wild alone; none for a Scatter or Bonus.
    template <int Rows> unsigned rowsOf(std::size_t column, SymbolId symbol) const {
        return static_cast<unsigned>(rowsBySymbol_[column] >> (symbol * Rows)) & ((1u << Rows) - 1);
    }
    // Bit s: plain symbol s or Wild stands somewhere in the column (never set for Wild itself).
    std::uint32_t plainOrWild(std::size_t column) const { return plainOrWild_[column]; }
    // The column's cells' SymbolList::featureTally summed: low byte Scatters, high byte Bonus symbols.
    int featureTally(std::size_t column) const { return featureTally_[column]; }

private:
    int rows_;
    std::size_t symbolCount_;
    // By column, its symbols' indices read as digits, top row most significant.
    std::vector<std::uint64_t> rowsBySymbol_; // bits s x rows to s x rows + rows - 1: rowsOf(s)
    std::vector<std::uint32_t> plainOrWild_;
    std::vector<std::uint16_t> featureTally_;
};
