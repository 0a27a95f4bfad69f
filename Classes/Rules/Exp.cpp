/*
 * Builds the experience table at compile time and answers three lookups from it. The percentage
 * lookup goes through the other two, from experience to level and from level to its bounds. The
 * search and the division both rely on the table rising strictly, so each increment must stay
 * positive.
 */
#include "Classes/Rules/Exp.h"

#include <array>

namespace {
// Built by the rule of the level curve: squares up to level 8, then decades of
// nine levels that grow by a step each, separated by a jump (level 10k + 9), and
// from level 79 on decades whose base doubles every ten levels.
constexpr std::array<std::int64_t, Exp::kLevels> buildTable() {
    std::array<std::int64_t, Exp::kLevels> e{};
    e[0] = 0;
    for (int level = 1; level <= 8; ++level) {
        // Level 1 begins at 4 x 100000 = 400000 and level 8 at 81 x 100000 = 8100000.
        e[level] = std::int64_t{level + 1} * (level + 1) * 100000;
    }
    e[9] = e[8] + 7500000;

    struct Decade {
        std::int64_t base, step, jump;
    };
    constexpr std::array<Decade, 7> decades{{{1600000, 200000, 20000000},
                                             {4000000, 500000, 45000000},
                                             {9000000, 1000000, 100000000},
                                             {18500000, 2000000, 210000000},
                                             {37500000, 4000000, 430000000},
                                             {75500000, 8000000, 870000000},
                                             {152000000, 16000000, 0}}};
    for (int k = 1; k <= 7; ++k) {
        const Decade& d = decades[k - 1];
        for (int j = 0; j <= 8; ++j) {
            e[10 * k + j] = e[10 * k + j - 1] + d.base + d.step * j;
        }
        // The seventh decade takes no jump here: the next loop sets level 79 from e[78].
        if (k <= 6) {
            e[10 * k + 9] = e[10 * k + 8] + d.jump;
        }
    }

    for (int m = 0; m <= 19; ++m) {
        const std::int64_t p = std::int64_t{1} << m;
        // For m = 0 this adds 17500 x 100000 to e[78]; for m = 19 the inner loop ends at index
        // 278, the last entry.
        e[79 + 10 * m] = e[78 + 10 * m] + (17600 * p - 100) * 100000;
        for (int j = 0; j <= 8; ++j) {
            e[80 + 10 * m + j] = e[79 + 10 * m + j] + ((3150 * p - 100) + 320 * (m + 1) * j) * 100000;
        }
    }
    return e;
}

constexpr std::array<std::int64_t, Exp::kLevels> kTable = buildTable();
constexpr int kLast = Exp::kLevels - 1; // 278
} // namespace

std::int64_t Exp::getPassExperence(int level) {
    if (level < 0) {
        return 0;
    }
    if (level >= kLast) {
        return kTable[kLast] * (level - (kLast - 1));
    }
    return kTable[static_cast<std::size_t>(level)];
}

int Exp::returnLevelByEXP(std::int64_t exp) {
    if (exp >= kTable[kLast]) {
        // The answer skips 278, since the scan below gives at most 277.
        return kLast + 1;
    }
    for (int level = kLast - 1; level > 0; --level) {
        if (kTable[static_cast<std::size_t>(level)] <= exp) {
            return level;
        }
    }
    return 0;
}

float Exp::returnExpPercentage(std::int64_t exp) {
    const int level = returnLevelByEXP(exp);
    if (level > kLast) {
        return 0.0f;
    }
    const std::int64_t start = getPassExperence(level);
    if (exp == start) {
        return 0.0f;
    }
    // The level is at most 277 here, so both bounds come from the table. For exp = 650000, level 1
    // runs from 400000 to 900000, which gives 250000 x 100 / 500000 = 50.
    const std::int64_t end = getPassExperence(level + 1);
    return static_cast<float>(static_cast<float>(exp - start) * 100.0 / static_cast<float>(end - start));
}
