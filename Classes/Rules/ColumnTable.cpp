/*
 * Enumerates every possible column by its index and precomputes the row masks, symbol masks and
 * feature sums that the lookups return. All the work happens in the constructor.
 */
#include "Classes/Rules/ColumnTable.h"

#include <cassert>

ColumnTable::ColumnTable(const SymbolList& symbols, int rows)
    : rows_(rows), symbolCount_(static_cast<std::size_t>(symbols.size())) {
    // The limit of 32 symbols comes from plainOrWild_, which keeps one bit per symbol.
    assert((rows == 3 || rows == 4) && symbols.size() * rows <= 64 && symbols.size() <= 32);
    std::size_t columns = 1;
    for (int row = 0; row < rows; ++row) {
        columns *= symbolCount_;
    }
    rowsBySymbol_.assign(columns, 0);
    plainOrWild_.assign(columns, 0);
    featureTally_.assign(columns, 0);
    const SymbolId wild = symbols.wild();
    for (std::size_t column = 0; column < columns; ++column) {
        std::size_t rest = column;
        // Digits come off from the least significant, so rows run bottom to top, matching the
        // index columnOf builds. With 12 symbols and three rows, column 149 = 1 x 144 + 0 x 12 + 5
        // is symbols 1, 0, 5 from the top.
        for (int row = rows - 1; row >= 0; --row, rest /= symbolCount_) {
            const auto id = static_cast<SymbolId>(rest % symbolCount_);
            featureTally_[column] =
                static_cast<std::uint16_t>(featureTally_[column] + symbols.featureTally(id));
            for (int s = 0; s < symbols.size(); ++s) {
                const auto symbol = static_cast<SymbolId>(s);
                const bool plain = symbols.kind(symbol) == SymbolKind::Plain;
                if ((plain && (id == symbol || id == wild)) || (symbol == wild && id == wild)) {
                    // With three rows, symbol 2 in the middle (row 1) sets bit 2 x 3 + 1 = 7. A
                    // Wild there sets the matching bit of each plain symbol as well as its own.
                    rowsBySymbol_[column] |= std::uint64_t{1} << (s * rows + row);
                    plainOrWild_[column] |= plain ? 1u << s : 0u;
                }
            }
        }
    }
}
