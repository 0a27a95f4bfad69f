#include "Classes/Rules/WeightedDraw.h"

#include "Classes/Rules/Globals.h"

#include <numeric>

WeightedDraw::WeightedDraw(std::span<const int> weights, int fallback) {
    for (std::uint32_t r = 0; r < kValues; ++r) {
        table_[r] = static_cast<std::uint8_t>(walk(weights, r, fallback));
    }
}

int WeightedDraw::walk(std::span<const int> weights, std::uint32_t r, int fallback) {
    const float c = static_cast<float>(r) / 100.0f;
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

const WeightedDraw& WeightedDraw::symbols(int rows) {
    static const WeightedDraw threeRows{std::span<const int>(g_symbolRates), 11};
    static const WeightedDraw fourRows{std::span<const int>(g_symbolRates).first(11), 10};
    return rows == 4 ? fourRows : threeRows;
}

const WeightedDraw& WeightedDraw::specials() {
    static const WeightedDraw draw{std::span<const int>(g_specialRates), 0};
    return draw;
}
