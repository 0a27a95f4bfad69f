#include "Classes/Rules/ColumnTable.h"

#include <cassert>

ColumnTable::ColumnTable(const SymbolList& symbols, int rows)
    : rows_(rows), symbolCount_(static_cast<std::size_t>(symbols.size())) {
    assert((rows == 3 || rows == 4) && symbols.size() * rows <= 64 && symbols.size() <= 32);
    std::size_t columns = 1;
    for (int row = 0; row < rows; ++row) {
        columns *= symbolCount_;
    }
    facts_.resize(columns);
    const SymbolId wild = symbols.wild();
    for (std::size_t index = 0; index < columns; ++index) {
        ColumnFacts facts{0, 0, 0};
        std::size_t rest = index;
        for (int row = rows - 1; row >= 0; --row, rest /= symbolCount_) {
            const auto id = static_cast<SymbolId>(rest % symbolCount_);
            facts.featureTally += symbols.featureTally(id);
            for (int s = 0; s < symbols.size(); ++s) {
                const auto symbol = static_cast<SymbolId>(s);
                const bool plain = symbols.kind(symbol) == SymbolKind::Plain;
                if ((plain && (id == symbol || id == wild)) || (symbol == wild && id == wild)) {
                    facts.rowsBySymbol |= std::uint64_t{1} << (s * rows + row);
                    facts.plainOrWild |= plain ? 1u << s : 0u;
                }
            }
        }
        facts_[index] = facts;
    }
}
