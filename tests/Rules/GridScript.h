#pragma once

// Scripts the random values that make drawBaseGrid produce a chosen grid, so a test
// can state the grid it wants by symbol names instead of raw numbers.

#include "Classes/Rules/ScriptedSource.h"
#include "Classes/Rules/SymbolList.h"
#include "Classes/Rules/WeightedDraw.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridscript {

// A value that arc4random_uniform(bound) turns into `result` on the first try.
inline std::uint32_t uniformValue(std::uint32_t bound, std::uint32_t result) {
    const std::uint32_t rejectBelow = -bound % bound;
    return (rejectBelow + bound - 1) / bound * bound + result;
}

// A value that the weighted symbol draw for `rows` turns into `id`.
inline std::uint32_t weightedValue(int rows, SymbolId id) {
    for (std::uint32_t r = 0; r < WeightedDraw::kValues; ++r) {
        if (WeightedDraw::symbols(rows).pick(r) == id) {
            return r;
        }
    }
    throw std::invalid_argument("symbol not drawn with these rows");
}

inline SymbolId id(const SymbolList& symbols, const std::string& name) {
    if (auto found = symbols.find(name)) {
        return *found;
    }
    throw std::invalid_argument("no symbol " + name);
}

// Scripts one grid: the filler entry 0 as symbol 0, then `cells` (rows x 5 names,
// reel by reel, top row first), then a trailing "5", then one plain symbol per
// name in `replacements` for the cells the limit pass will replace.
inline void push(rnd::ScriptedSource& source, const SymbolList& symbols, int rows,
                 const std::vector<std::string>& cells, const std::vector<std::string>& replacements = {}) {
    source.push(uniformValue(static_cast<std::uint32_t>(symbols.size()), 0));
    for (const std::string& name : cells) {
        source.push(weightedValue(rows, id(symbols, name)));
    }
    source.push(weightedValue(rows, 0));
    for (const std::string& name : replacements) {
        source.push(uniformValue(SymbolList::kPlainCount, id(symbols, name)));
    }
}

} // namespace gridscript
