/*
 * Checks the theme names, the weighted symbol and special draws, and the integer helpers. Scripted
 * random values replace chance, so a whole distribution can be counted exactly instead of sampled.
 * The same draws are then compared value by value with a plain walk over the published weights.
 */
#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/Globals.h"
#include "Classes/Rules/ScriptedSource.h"
#include "Classes/Rules/WeightedDraw.h"

#include "tests/Rules/RowCountGuard.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
// How the 10,000 values of arc4random() mod 10000 fall on the indices of `draw`.
std::vector<int> distribution(int (*draw)(), int indices) {
    rnd::ScriptedSource script;
    for (std::uint32_t r = 0; r < WeightedDraw::kValues; ++r) {
        // The multiple of 10,000 varies from 0 to 6, so a draw that used more of the value than
        // its remainder would change the counts.
        script.push(r + 10000u * (r % 7)); // only the value mod 10000 counts
    }
    rnd::ScopedSource scope(script);
    std::vector<int> counts(static_cast<std::size_t>(indices), 0);
    for (std::uint32_t r = 0; r < WeightedDraw::kValues; ++r) {
        // at() throws on an index outside the expected symbols, where operator[] would write out
        // of bounds.
        counts.at(static_cast<std::size_t>(draw()))++;
    }
    return counts;
}
} // namespace

TEST(CfgTest, ThemeTable) {
    EXPECT_EQ(cfg::getThemeCount(), 8);
    const std::vector<std::string> names{
        "GoldenDragon_v2", "LightCherry", "Richbaby",        "Circus", "Meow",
        "Pharaoh",         "Tarzan",      "LittleRidingHood"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(cfg::getThemeName(i), names[static_cast<std::size_t>(i)]);
    }
    // A negative index reads as the first theme, while one past the end gives an empty name.
    EXPECT_EQ(cfg::getThemeName(-3), "GoldenDragon_v2");
    EXPECT_EQ(cfg::getThemeName(8), "");
}

TEST(CfgTest, SymbolDrawWithThreeRowsMatchesThePublishedTable) {
    RowCountGuard rows(3);
    // The weights add up to 1100, so a symbol of weight 60 has an exact share of 545.45 values and
    // gets 545 or 546. The twelve counts add up to 10,000.
    EXPECT_EQ(distribution(&cfg::getRandomSymbol, 12),
              (std::vector<int>{546, 545, 546, 1000, 1091, 1091, 1182, 1454, 1455, 363, 364, 363}));
}

TEST(CfgTest, SymbolDrawWithFourRowsMatchesThePublishedTable) {
    RowCountGuard rows(4);
    EXPECT_EQ(distribution(&cfg::getRandomSymbol, 11),
              (std::vector<int>{567, 566, 566, 1037, 1132, 1133, 1226, 1509, 1510, 377, 377}));
}

TEST(CfgTest, SpecialDrawMatchesThePublishedTable) {
    // The weights add up to 125, so the first special's exact share is 2640 and the last one's is
    // 80. A value right on a boundary goes to the earlier special, which makes the counts 2641 and
    // 79.
    EXPECT_EQ(distribution(&cfg::getRandomSpecial, 7),
              (std::vector<int>{2641, 2560, 2400, 1120, 800, 400, 79}));
}

TEST(CfgTest, SymbolDrawEnds) {
    // r = 0 is "5" in both; r = 9999 is the last symbol: "Bonus" with three rows, "Scatter" with four.
    for (const auto& [rows, last] : std::map<int, int>{{3, 11}, {4, 10}}) {
        RowCountGuard guard(rows);
        // 10000 has remainder 0, so the third draw lands on the first symbol again.
        rnd::ScriptedSource script{0, 9999, 10000};
        rnd::ScopedSource scope(script);
        EXPECT_EQ(cfg::getRandomSymbol(), 0) << rows;
        EXPECT_EQ(cfg::getRandomSymbol(), last) << rows;
        EXPECT_EQ(cfg::getRandomSymbol(), 0) << rows;
    }
}

TEST(CfgTest, TableReadsWhatTheWalkComputes) {
    // The weights and fallbacks as published: 12 symbols with three rows, the first
    // 11 with four, LightCherry's seven specials.
    const std::vector<int> threeRows{60, 60, 60, 110, 120, 120, 130, 160, 160, 40, 40, 40};
    const std::vector<int> fourRows{60, 60, 60, 110, 120, 120, 130, 160, 160, 40, 40};
    const std::vector<int> specials{33, 32, 30, 14, 10, 5, 1};
    const struct {
        const char* name;
        const WeightedDraw& draw;
        const std::vector<int>& weights;
        int fallback;
        bool marksFeatures; // "Scatter" (10) and "Bonus" (11) come marked for the grid draw's limits
    } cases[] = {{"three rows", WeightedDraw::symbols(3), threeRows, 11, true},
                 {"four rows", WeightedDraw::symbols(4), fourRows, 10, true},
                 {"specials", WeightedDraw::specials(), specials, 0, false}};
    for (const auto& c : cases) {
        for (std::uint32_t r = 0; r < 10000; ++r) {
            // walk() works from the weights written out above, so an error in the table behind
            // pick() can't hide in the expected value.
            const int walked = WeightedDraw::walk(c.weights, r, c.fallback);
            ASSERT_EQ(c.draw.pick(r), walked) << c.name << ", r = " << r;
            const bool marked = (c.draw.pickMarked(r) & WeightedDraw::kMark) != 0;
            // The mark must appear on symbols 10 and 11 of the grid draws and nowhere else; the
            // specials carry none.
            ASSERT_EQ(marked, c.marksFeatures && (walked == 10 || walked == 11)) << c.name << ", r = " << r;
        }
    }
}

TEST(CfgTest, RandomIntegerBetweenCoversBothEnds) {
    // The first three values are taken modulo 4, the size of the range 0 to 3, so 4 wraps to 0.
    // For 5 to 25 there are 21 values, and 7 gives 5 + 7 = 12.
    rnd::ScriptedSource script{0, 3, 4, 7, 0xffffffffu, 123};
    rnd::ScopedSource scope(script);
    EXPECT_EQ(cfg::MyRandomIntegerBetween(0, 3), 0);
    EXPECT_EQ(cfg::MyRandomIntegerBetween(0, 3), 3);
    EXPECT_EQ(cfg::MyRandomIntegerBetween(0, 3), 0);
    EXPECT_EQ(cfg::MyRandomIntegerBetween(5, 25), 12);
    // The remainder is taken unsigned: 0xffffffff % 5 is 0 and the result is -2. Read as a signed
    // -1, the value would land below the range.
    EXPECT_EQ(cfg::MyRandomIntegerBetween(-2, 2), -2 + static_cast<int>(0xffffffffu % 5));
    // A one-value range still takes its draw, so scripted sequences stay aligned.
    EXPECT_EQ(cfg::MyRandomIntegerBetween(5, 5), 5);
    EXPECT_EQ(script.remaining(), 0u);
    // A reversed range gives its first argument, here with the script already used up.
    EXPECT_EQ(cfg::MyRandomIntegerBetween(5, 4), 5);
}

TEST(CfgTest, IsNumberIsANonZeroMultiple) {
    const struct {
        // Zero doesn't count as a multiple, and a divisor of 0 gives false instead of dividing.
        int a, b;
        bool expected;
    } cases[] = {{0, 5, false}, {10, 5, true}, {7, 5, false}, {5, 5, true}, {-10, 5, true}, {3, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(cfg::isNumber(c.a, c.b), c.expected) << c.a << " / " << c.b;
    }
}
