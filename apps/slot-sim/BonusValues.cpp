#include "apps/slot-sim/BonusValues.h"

#include <map>
#include <tuple>

namespace {
// The card values 5, 10, ... 40, each on two cards; the score is the sum of the
// pairs found. The play never depends on the values, so which pairs are found is
// a uniform subset: m pairs score 22.5 m on average, with the variance of a sample
// of m of the 8 values drawn without replacement.
constexpr int kPairs = 8;
constexpr int kLives = 5;
constexpr double kMeanValue = 22.5;
constexpr double kValueVariance = 131.25;

using Odds = std::array<double, kPairs + 1>;

// Odds of finding 0 to 8 more pairs with `unseen` cards never turned, `known` of
// them partners of cards already seen, and `lives` lives left.
const Odds& morePairs(int unseen, int known, int lives) {
    static std::map<std::tuple<int, int, int>, Odds> memo;
    const auto key = std::make_tuple(unseen, known, lives);
    if (auto it = memo.find(key); it != memo.end()) {
        return it->second;
    }
    Odds odds{};
    const auto add = [&odds](double p, int found, const Odds& after) {
        for (int m = 0; m + found <= kPairs; ++m) {
            odds[static_cast<std::size_t>(m + found)] += p * after[static_cast<std::size_t>(m)];
        }
    };
    const Odds gameOver = [] {
        Odds none{};
        none[0] = 1.0;
        return none;
    }();
    if (unseen == 0) {
        odds = gameOver;
    } else {
        const double u = unseen;
        // The first card turned is the partner of a seen card: turn that one and match.
        if (known > 0) {
            add(known / u, 1, morePairs(unseen - 1, known - 1, lives));
        }
        // Otherwise its partner is still face down: turn one more unseen card.
        if (unseen > known) {
            const double fresh = (unseen - known) / u;
            const double rest = unseen - 1;
            add(fresh / rest, 1, morePairs(unseen - 2, known, lives));
            // A miss costs a life; when the second card's partner was seen, that pair
            // is matched on the next try.
            const double missToKnown = fresh * known / rest;
            const double missToNew = fresh * (rest - 1 - known) / rest;
            if (lives == 1) {
                add(missToKnown + missToNew, 0, gameOver);
            } else {
                if (known > 0) {
                    add(missToKnown, 1, morePairs(unseen - 2, known, lives - 1));
                }
                if (missToNew > 0) {
                    add(missToNew, 0, morePairs(unseen - 2, known + 2, lives - 1));
                }
            }
        }
    }
    return memo.emplace(key, odds).first->second;
}

// The bonus wheel's segments with the entries that machine mode rewrites (5, 8
// and 11) already in place, in thousands of coins.
constexpr std::array<std::int64_t, 12> kWheelThousands{100000, 1000, 20000, 3000, 10000, 1000,
                                                       6000,   2000, 2000,  2000, 4000,  4000};
} // namespace

PrizeMoments BonusValues::chestPick() {
    return {(0 + 1 + 2 + 3) / 4.0, (0 + 1 + 4 + 9) / 4.0};
}

std::array<double, 9> BonusValues::cardPairsFound() {
    static const Odds odds = morePairs(2 * kPairs, 0, kLives);
    return odds;
}

PrizeMoments BonusValues::cardPick() {
    PrizeMoments moments{0.0, 0.0};
    const Odds odds = cardPairsFound();
    for (int m = 0; m <= kPairs; ++m) {
        const double p = odds[static_cast<std::size_t>(m)];
        const double mean = kMeanValue * m;
        const double variance = m * kValueVariance * (kPairs - m) / (kPairs - 1);
        moments.mean += p * mean;
        moments.meanSquare += p * (variance + mean * mean);
    }
    return moments;
}

const std::array<std::int64_t, 12>& BonusValues::wheelSegments() {
    static const std::array<std::int64_t, 12> coins = [] {
        std::array<std::int64_t, 12> c{};
        for (std::size_t i = 0; i < c.size(); ++i) {
            c[i] = kWheelThousands[i] * 1000;
        }
        return c;
    }();
    return coins;
}

PrizeMoments BonusValues::wheel(std::int64_t betValue) {
    PrizeMoments moments{0.0, 0.0};
    const double n = static_cast<double>(wheelSegments().size());
    for (const std::int64_t coins : wheelSegments()) {
        const double bets = static_cast<double>(coins) / static_cast<double>(betValue);
        moments.mean += bets / n;
        moments.meanSquare += bets * bets / n;
    }
    return moments;
}

PrizeMoments BonusValues::anyGame(std::int64_t betValue) {
    const PrizeMoments chest = chestPick(), card = cardPick(), spin = wheel(betValue);
    return {kChestShare * chest.mean + kCardShare * card.mean + kWheelShare * spin.mean,
            kChestShare * chest.meanSquare + kCardShare * card.meanSquare + kWheelShare * spin.meanSquare};
}
