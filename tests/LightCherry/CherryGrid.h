#pragma once
// Grids of the LightCherry machine for tests, written reel by reel, top row first, and the random
// values that make its draw produce them.

#include "Classes/Rules/Grid.h"
#include "Classes/Rules/WeightedDraw.h"
#include "tests/Rules/GridScript.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cherry {

using Cells = std::vector<std::string>;

inline const SymbolList& symbols() {
    return SymbolList::lightCherry();
}

// 15 names, reel by reel, each reel's top row first; the fillers are "5".
inline Grid grid(const Cells& cells) {
    Grid g(symbols(), 3);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        g[static_cast<int>(i) + 1] = gridscript::id(symbols(), cells[i]);
    }
    return g;
}

// Plain cells that link nothing: no special, no Scatter, the first two reels sharing no symbol.
inline Cells plain() {
    return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3", "4", "5", "6"};
}

// `base` with `name` on the listed cells (0 to 14: reel cell / 3, row cell % 3).
inline Cells with(Cells base, const std::vector<int>& cells, const std::string& name) {
    for (int c : cells) {
        base[static_cast<std::size_t>(c)] = name;
    }
    return base;
}

inline bool isSpecial(const std::string& name) {
    return name.starts_with("Special_");
}

// The symbol value of a cell: a special is the draw's "Bonus" slot (index 11).
inline std::uint32_t symbolValue(const std::string& name) {
    return gridscript::weightedValue(3, isSpecial(name) ? SymbolId{11} : gridscript::id(symbols(), name));
}

// The special value that draws `name` (or 0 for any other symbol).
inline std::uint32_t specialValue(const std::string& name) {
    if (!isSpecial(name)) {
        return 0;
    }
    const int k = gridscript::id(symbols(), name) - 11;
    for (std::uint32_t r = 0; r < WeightedDraw::kValues; ++r) {
        if (WeightedDraw::specials().pick(r) == k) {
            return r;
        }
    }
    return 0;
}

} // namespace cherry
