#pragma once

// The level table: E(L), the experience at which level L (0-based) begins, for
// L = 0 to 278, and the three lookups the level bar and the player record use.

#include <cstdint>

class Exp {
public:
    static constexpr int kLevels = 279;

    // E(L) for 0 <= L <= 277 (0 below); E(278) x (L - 277) from 278 on, so the
    // table goes on linearly past its end.
    static std::int64_t getPassExperence(int level);

    // The largest L (0 to 277) with E(L) <= exp; 279 once exp reaches E(278);
    // 0 for a negative exp.
    static int returnLevelByEXP(std::int64_t exp);

    // Percent of the way from E(L) to E(L + 1), L = returnLevelByEXP(exp); 0 at
    // E(L) and 0 once exp reaches E(278).
    static float returnExpPercentage(std::int64_t exp);
};
