#pragma once

// The awards of one symbol list's entries, resolved once from Awards, for the
// per-spin paths (the simulator) that cannot afford a name lookup per line.

#include "Classes/Rules/SymbolList.h"

#include <array>
#include <vector>

class PayTable {
public:
    // Throws std::out_of_range, as Awards does, when the table of `rows` lacks one of the names.
    PayTable(const SymbolList& symbols, int rows);

    int award(SymbolId symbol, int runLength) const {
        return runLength >= 3 && runLength <= 5 ? awards_[symbol][runLength - 3] : 0;
    }

private:
    std::vector<std::array<int, 3>> awards_;
};
