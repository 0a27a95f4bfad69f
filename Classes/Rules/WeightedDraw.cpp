/*
 * Fills a table with the outcome of the percent walk for each of the 10000 possible draws, so that
 * a draw at play time is a single lookup. The shared symbol and special tables are built on first
 * use.
 */
#include "Classes/Rules/WeightedDraw.h"

#include "Classes/Rules/Globals.h"
#include "Classes/Rules/SymbolList.h"

#include <cassert>
#include <numeric>

WeightedDraw::WeightedDraw(std::span<const int> weights, int fallback, std::uint32_t marked) {
    for (std::uint32_t r = 0; r < kValues; ++r) {
        const auto index = static_cast<std::uint32_t>(walk(weights, r, fallback));
        assert(index < kMark);
        // The mark shares the byte with the index: a marked index 10 is stored as 10 + 128 = 138,
        // and pick() masks it back to 10.
        table_[r] = static_cast<std::uint8_t>(index | ((marked >> index & 1u) != 0 ? kMark : 0u));
    }
}

int WeightedDraw::walk(std::span<const int> weights, std::uint32_t r, int fallback) {
    const float c = static_cast<float>(r) / 100.0f;
    // Scales the weights to add up to 100. Weights 1 and 3 give k = 25 and bounds 25 and 100, so r
    // = 2500 still yields index 0 and r = 2501 yields index 1.
    const double k = 100.0 / std::accumulate(weights.begin(), weights.end(), 0);
    float lower = 0.0f;
    float upper = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        upper += static_cast<float>(k * weights[i]);
        if (lower <= c && c <= upper) {
            return static_cast<int>(i);
        }
        lower = upper;
    }
    return fallback;
}

namespace {
// The base list's entries a grid draw limits.
std::uint32_t featureSymbols() {
    std::uint32_t marked = 0;
    for (int id = 0; id < SymbolList::base().size(); ++id) {
        marked |= SymbolList::base().featureTally(static_cast<SymbolId>(id)) != 0 ? 1u << id : 0u;
    }
    return marked;
}
} // namespace

const WeightedDraw& WeightedDraw::symbols(int rows) {
    static const WeightedDraw threeRows{std::span<const int>(g_symbolRates), 11, featureSymbols()};
    // Four rows leave out the twelfth weight, "Bonus"; the walk then scales the other eleven to
    // fill the 100 percent.
    static const WeightedDraw fourRows{std::span<const int>(g_symbolRates).first(11), 10, featureSymbols()};
    return rows == 4 ? fourRows : threeRows;
}

const WeightedDraw& WeightedDraw::specials() {
    static const WeightedDraw draw{std::span<const int>(g_specialRates), 0};
    return draw;
}
