/*
 * Checks the computed prize averages of the bonus games against independent figures. The card pick
 * is played 50,000 times from a fixed seed, and its sampled mean and mean square are compared with
 * the computed ones. The wheel is checked from its twelve segments, and the game chosen among the
 * three from the weighted means of its parts.
 */
#include "Classes/Rules/FastSource.h"

#include "apps/slot-sim/BonusValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {
// The card pick played card by card (eight pairs of 5 to 40, shuffled, five lives),
// by a player who remembers every card seen.
int playCardGame() {
    std::array<int, 16> pool{5, 10, 15, 20, 25, 30, 35, 40, 5, 10, 15, 20, 25, 30, 35, 40};
    std::array<int, 16> deck{};
    for (int left = 16; left > 0; --left) {
        const auto i = rnd::arc4random() % static_cast<unsigned>(left);
        deck[static_cast<std::size_t>(16 - left)] = pool[i];
        // The last undrawn card fills the gap, so the first left - 1 places hold just the cards
        // still to be dealt.
        pool[i] = pool[static_cast<std::size_t>(left - 1)]; // draw without replacement
    }
    std::array<bool, 16> seen{}, matched{};
    const auto seenPartner = [&](int card) {
        for (int other = 0; other < 16; ++other) {
            if (other != card && seen[other] && !matched[other] && deck[other] == deck[card]) {
                return other;
            }
        }
        return -1;
    };
    // A card turned at random among those never seen.
    const auto turnUnseen = [&] {
        int unseen = 0;
        for (const bool s : seen) {
            unseen += !s;
        }
        int k = static_cast<int>(rnd::arc4random() % static_cast<unsigned>(unseen));
        for (int c = 0; c < 16; ++c) {
            // k counts down on unseen cards alone, because the && skips the decrement for seen
            // ones. With k = 2 the third unseen card is turned.
            if (!seen[c] && k-- == 0) {
                seen[c] = true;
                return c;
            }
        }
        return -1;
    };
    int score = 0, lives = 5;
    // The eight pair values 5 to 40 add up to 180, so this score means the board is cleared.
    while (score < 180 && lives > 0) {
        // A pair already known: take it.
        int first = -1, second = -1;
        // A miss can reveal the partner of a card seen earlier. The life is lost all the same, and
        // the pair is collected here on the next pass.
        for (int c = 0; c < 16 && first < 0; ++c) {
            if (seen[c] && !matched[c] && seenPartner(c) >= 0) {
                first = c;
                second = seenPartner(c);
            }
        }
        if (first < 0) {
            // With no known pair open, the partner of each seen, unmatched card is still unseen.
            // That leaves a card to turn here, and another below when the first has no seen
            // partner, so the modulo in turnUnseen never divides by zero.
            first = turnUnseen();
            second = seenPartner(first);
            if (second < 0) {
                second = turnUnseen();
            }
        }
        if (deck[first] == deck[second]) {
            matched[first] = matched[second] = true;
            score += deck[first];
        } else {
            --lives;
        }
    }
    return score;
}
} // namespace

TEST(BonusValuesTest, CardPickValueMatchesPlayedGames) {
    rnd::FastSource source(77);
    rnd::ScopedSource scope(source);
    constexpr int kGames = 50000;
    double sum = 0, sumSquares = 0;
    for (int i = 0; i < kGames; ++i) {
        const double score = playCardGame();
        sum += score;
        sumSquares += score * score;
    }
    const double mean = sum / kGames;
    const double sd = std::sqrt(sumSquares / kGames - mean * mean);
    const PrizeMoments exact = BonusValues::cardPick();
    // The tolerance is four standard errors of the sampled mean, so it narrows with the square
    // root of the number of games.
    EXPECT_NEAR(exact.mean, mean, 4 * sd / std::sqrt(kGames));
    EXPECT_NEAR(exact.meanSquare, sumSquares / kGames, 0.01 * exact.meanSquare);

    const auto odds = BonusValues::cardPairsFound();
    EXPECT_NEAR(std::accumulate(odds.begin(), odds.end(), 0.0), 1.0, 1e-12);
}

TEST(BonusValuesTest, ChestAndWheel) {
    EXPECT_DOUBLE_EQ(BonusValues::chestPick().mean, 1.5);
    // Machine mode pays coins in thousands from all twelve segments; the mean is
    // 12,916,666.67 coins whatever the bet.
    const auto& segments = BonusValues::wheelSegments();
    EXPECT_EQ(std::accumulate(segments.begin(), segments.end(), std::int64_t{0}), 155000000);
    EXPECT_EQ(*std::min_element(segments.begin(), segments.end()), 1000000);
    // The mean is per coin bet: 12,916,666.67 coins at a bet of 30,000 come to about 430.56.
    EXPECT_NEAR(BonusValues::wheel(30000).mean, 155000000.0 / 12 / 30000, 1e-9);
    EXPECT_NEAR(BonusValues::wheel(60000000).mean, 155000000.0 / 12 / 60000000, 1e-12);
}

TEST(BonusValuesTest, AnyGameWeighsTheThreeGamesFiveThreeTwo) {
    const std::int64_t bet = 300000;
    EXPECT_NEAR(BonusValues::anyGame(bet).mean,
                0.5 * 1.5 + 0.3 * BonusValues::cardPick().mean + 0.2 * BonusValues::wheel(bet).mean, 1e-12);
}
