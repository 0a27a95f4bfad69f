#pragma once

// What scoring needs to know of one reel's column of symbols, worked out once for
// every column a machine can show and looked up by the column's symbols: a spin's
// pay then costs five lookups and a few masks instead of a walk over its lines.

#include "Classes/Rules/Grid.h"

#include <cstdint>
#include <vector>

struct ColumnFacts {
    // Bits s x rows to s x rows + rows - 1: the rows (bit 0 = top) holding plain symbol s or Wild,
    // and for Wild the rows holding Wild alone; 0 for a Scatter or Bonus.
    std::uint64_t rowsBySymbol;
    // Bit s: plain symbol s or Wild stands somewhere in the column (never set for Wild itself).
    std::uint32_t plainOrWild;
    // The column's cells' SymbolList::featureTally summed: low byte Scatters, the rest Bonus symbols.
    std::int32_t featureTally;

    unsigned rowsOf(SymbolId symbol, int rows) const {
        return static_cast<unsigned>(rowsBySymbol >> (symbol * rows)) & ((1u << rows) - 1);
    }
};

class ColumnTable {
public:
    // Three or four rows; symbols x rows must fit the 64 bits of rowsBySymbol (18 x 3 and 11 x 4 do).
    ColumnTable(const SymbolList& symbols, int rows);

    const ColumnFacts& of(const Grid& grid, int reel) const {
        const int first = reel * rows_ + 1;
        const std::size_t top = grid[first];
        const std::size_t middle = grid[first + 1];
        const std::size_t low = grid[first + 2];
        std::size_t index = (top * symbolCount_ + middle) * symbolCount_ + low;
        if (rows_ == 4) {
            index = index * symbolCount_ + grid[first + 3];
        }
        return facts_[index];
    }

private:
    int rows_;
    std::size_t symbolCount_;
    std::vector<ColumnFacts> facts_; // by the column's symbols, top row most significant
};
