/*
 * Serves fixed theme names and reel measurements, and turns raw random numbers into symbols or
 * ranged integers. Symbol draws choose their weights by g_nRowCount, so the row count has to be
 * set before drawing.
 */
#include "Classes/Rules/Cfg.h"

#include "Classes/Rules/Globals.h"
#include "Classes/Rules/Random.h"
#include "Classes/Rules/WeightedDraw.h"

#include <array>
#include <cstdint>

namespace {
constexpr std::array<const char*, 8> kThemeNames{
    "GoldenDragon_v2", "LightCherry", "Richbaby", "Circus", "Meow", "Pharaoh", "Tarzan", "LittleRidingHood"};
}

int cfg::getThemeCount() {
    return static_cast<int>(kThemeNames.size());
}

std::string cfg::getThemeName(int index) {
    if (index < 0) {
        index = 0;
    }
    return index < getThemeCount() ? kThemeNames[index] : "";
}

int cfg::getReelColumnNum() {
    return 5;
}
float cfg::getReelWidth() {
    return 1000.0f;
}
float cfg::getReelHeight() {
    return 600.0f;
}

int cfg::getRandomSymbol() {
    return WeightedDraw::symbols(g_nRowCount).pick(rnd::arc4random() % WeightedDraw::kValues);
}

int cfg::getRandomSpecial() {
    return WeightedDraw::specials().pick(rnd::arc4random() % WeightedDraw::kValues);
}

int cfg::MyRandomIntegerBetween(int a, int b) {
    if (b < a) {
        return a;
    }
    // The span fits 32 bits even for the widest int range; the sum wraps back into it.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a + 1);
    // From 3 to 7 the span is 5 and the offset 0 to 4. The full int range has 2^32 values, which
    // casts to a span of 0; the raw draw then serves as the offset, since a modulo by 0 is
    // undefined.
    const std::uint32_t offset = span == 0 ? rnd::arc4random() : rnd::arc4random() % span;
    return static_cast<int>(static_cast<std::uint32_t>(a) + offset);
}

bool cfg::isNumber(int a, int b) {
    if (a == 0 || b == 0) {
        return false;
    }
    // 10 and 4 compare 2.5 with 2, so false; 12 and 4 compare 3 with 3, so true.
    return static_cast<float>(a) / static_cast<float>(b) == static_cast<float>(a / b);
}
