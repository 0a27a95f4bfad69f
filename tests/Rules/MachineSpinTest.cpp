/*
 * Runs two paths of MachineSpin side by side, one producing a full outcome with grid and lines,
 * the other only the pay. Each path has its own generator with the same seed, so spin i of one
 * must match spin i of the other. Paid and free spins alternate on the same pair of generators, so
 * one draw too many would upset the spins after it.
 */
#include "Classes/Rules/MachineSpin.h"
#include "Classes/Rules/Awards.h"
#include "Classes/Rules/FastSource.h"

#include "tests/Rules/RowCountGuard.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {
// Accepts the full outcome as well as the bare pay, so both reduce to the same comparable tuple.
auto payFields(const SpinPay& pay) {
    return std::tuple(pay.lineWin, pay.freeSpinsWon, pay.scatterCount, pay.bonusTrigger, pay.fiveOfKind);
}
} // namespace

// The simulator's pay-only spins draw what the screen's spins draw and pay the
// same, and the screen's pay is its listed lines at bet x award / line count.
TEST(MachineSpinTest, PayOnlySpinsMatchTheScreensSpins) {
    const struct {
        const char* theme;
        int rows, lineCount;
        std::int64_t bet;
    } cases[] = {
        {"GoldenDragon_v2", 3, 30, 30000}, {"Richbaby", 4, 50, 50000}, {"LightCherry", 3, 30, 30000}};
    for (const auto& c : cases) {
        RowCountGuard rows(c.rows);
        const MachineSpin spin(*Machines::forTheme(c.theme, nullptr), c.bet);
        rnd::FastSource screenSource(5), simSource(5);
        int paying = 0;
        for (int i = 0; i < 20000; ++i) {
            const bool free = i % 2 == 1;
            // The grid is only a placeholder to construct the outcome; the draw replaces it.
            SpinOutcome outcome{Grid(SymbolList::base(), 3)};
            {
                // The block ends this scope before the other generator is installed.
                rnd::ScopedSource scope(screenSource);
                outcome = free ? spin.drawFreeSpin() : spin.drawPaidSpin();
            }
            SpinPay pay;
            {
                rnd::ScopedSource scope(simSource);
                pay = free ? spin.payFreeSpin() : spin.payPaidSpin();
            }
            ASSERT_EQ(payFields(pay), payFields(outcome)) << c.theme << " spin " << i;

            std::int64_t listed = 0;
            for (const LineResult& line : outcome.lines) {
                listed += c.bet *
                          Awards::getAward(outcome.grid.symbols().name(line.symbol), line.runLength, c.rows) /
                          c.lineCount;
            }
            ASSERT_EQ(outcome.lineWin, listed) << c.theme << " spin " << i;
            paying += listed > 0;
        }
        // Equal next values show that neither generator ran ahead.
        EXPECT_EQ(screenSource.next(), simSource.next()) << c.theme << ": both took as many values";
        // Guards against a hollow match in which hardly any spin pays: over one in ten must.
        EXPECT_GT(paying, 2000) << c.theme;
    }
}
