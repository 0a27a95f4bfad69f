#pragma once

// The symbols of one spin: rows x 5 + 2 entries, each an index into the machine's
// symbol list. Entry 0 and the last entry are fillers that are never shown or
// scored; entries 1 to rows x 5 are the cells, column by column, each reel top
// row first: reel r (0-based) holds entries r x rows + 1 to r x rows + rows.
// A plain value (no allocation), so the simulator can make millions of them.

#include "Classes/Rules/SymbolList.h"

#include <array>
#include <cassert>

class Grid {
public:
    static constexpr int kReels = 5;
    static constexpr int kMaxRows = 4;
    static constexpr int kMaxEntries = kMaxRows * kReels + 2;

    using Entries = std::array<SymbolId, kMaxEntries>;

    // Every entry starts as symbol 0.
    Grid(const SymbolList& symbols, int rows) : symbols_(&symbols), rows_(rows) {
        assert(rows >= 1 && rows <= kMaxRows);
        entries_.fill(0);
    }

    const SymbolList& symbols() const { return *symbols_; }
    int rows() const { return rows_; }
    int cellCount() const { return rows_ * kReels; }
    int size() const { return cellCount() + 2; }

    // Every entry at once (those past size() are 0), for a draw that writes them a word at a time.
    Entries& entries() { return entries_; }

    SymbolId operator[](int entry) const {
        assert(entry >= 0 && entry < kMaxEntries);
        return entries_[static_cast<std::size_t>(entry)];
    }
    SymbolId& operator[](int entry) {
        assert(entry >= 0 && entry < kMaxEntries);
        return entries_[static_cast<std::size_t>(entry)];
    }
    const std::string& name(int entry) const { return symbols_->name(entries_[entry]); }
    SymbolKind kind(int entry) const { return symbols_->kind(entries_[entry]); }

    // The entry of reel `reel` (0-based) and row `row` (1 = top).
    int cell(int reel, int row) const { return reel * rows_ + row; }

    // Every cell of reel `reel` (0-based) becomes `symbol`.
    void fillReel(int reel, SymbolId symbol) {
        for (int row = 1; row <= rows_; ++row) {
            entries_[cell(reel, row)] = symbol;
        }
    }

private:
    const SymbolList* symbols_;
    int rows_;
    Entries entries_;
};
