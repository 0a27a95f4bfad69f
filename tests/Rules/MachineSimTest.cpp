/*
 * Plays whole paid spins, with the free spins and bonus games they set off, on scripted random
 * values and checks the totals reported. Each test queues its grids in the order the machine will
 * draw them, then installs the script with a ScopedSource and calls playPaidSpin once. A missing
 * or extra value would shift every later draw, so the values left over are checked along with the
 * wins. Expected line pay comes from linePay, which scores the named grids without going through
 * MachineSim.
 */
#include "Classes/Rules/Awards.h"
#include "Classes/Rules/FreeSpinWild.h"
#include "Classes/Rules/Result.h"

#include "apps/slot-sim/MachineSim.h"
#include "tests/Rules/GridScript.h"
#include "tests/Rules/RowCountGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Names = std::vector<std::string>;

// Divides evenly by the 30 lines, so one unit of award on one line is worth 1,000.
constexpr std::int64_t kBet = 30000;

// What the machine pays for a grid's lines, by names and the pay table.
std::int64_t linePay(const Names& cells, int wildReel = 0) {
    // Three rows and the base symbols are fixed here, so this helper fits only the 30-line machine
    // and cannot price the four-row grids further down.
    Grid grid(SymbolList::base(), 3);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Names count from 0 but grid cells from 1, since entry 0 is a filler: the first name
        // lands in cell 1, the top of reel 1.
        grid[static_cast<int>(i) + 1] = gridscript::id(SymbolList::base(), cells[i]);
    }
    // Zero means no Wild reel. Otherwise the reel is covered before scoring, because the Wilds
    // change which lines win.
    if (wildReel) {
        FreeSpinWild::apply(grid, wildReel);
    }
    std::int64_t pay = 0;
    for (const LineResult& line : Result::getResultFromArray(grid, 30)) {
        // Multiplies before dividing, line by line, so an award of 25 gives 30,000 x 25 / 30 =
        // 25,000.
        pay += kBet * Awards::getAward(grid.symbols().name(line.symbol), line.runLength) / 30;
    }
    return pay;
}

const MachineRules& goldenDragon() {
    // Built once on first use and kept for the whole run, so the returned reference stays valid.
    static const MachineRules rules = *Machines::forTheme("GoldenDragon_v2", nullptr);
    return rules;
}

// A plain free-spin grid: reel 3, which the scripted Wild covers, is all "1".
const Names kPlain{"5", "7",      "2", /**/ "6", "7",      "3", /**/ "1", "1",
                   "1", /**/ "8", "9", "4",      /**/ "9", "8", "6"};
} // namespace

// The trigger gives five free spins and the retrigger five more, so ten grids must follow the paid
// one: three special and seven plain.
TEST(MachineSimTest, FreeSpinSeriesPlaysWildReelsRetriggersAndBonusGames) {
    RowCountGuard rows(3);
    const Names paid{"Scatter", "7", "1", /**/ "2",       "7", "Scatter",
                     /**/ "3",  "7", "4", /**/ "Scatter", "5", "6",
                     /**/ "8",  "9", "1"};
    // Three Scatters off the Wild reel: five more spins.
    const Names retrigger{"Scatter",      "7", "2", /**/ "6", "Scatter", "3",
                          /**/ "1",       "1", "1", /**/ "8", "9",       "4",
                          /**/ "Scatter", "8", "6"};
    // One of the three Scatters stands on reel 3, under the Wild: no retrigger.
    const Names covered{"Scatter", "7",       "2", /**/ "6", "Scatter", "3",
                        /**/ "1",  "Scatter", "1", /**/ "8", "9",       "4",
                        /**/ "6",  "8",       "6"};
    const Names bonus{"Bonus",  "7", "2", /**/ "6", "Bonus", "3", /**/ "1", "1", "1", /**/ "8", "9", "Bonus",
                      /**/ "9", "8", "6"};

    rnd::ScriptedSource script;
    const auto spin = [&](const Names& cells) { gridscript::push(script, SymbolList::base(), 3, cells); };
    const auto freeSpin = [&](const Names& cells) {
        spin(cells);
        // Queued after the grid because the reel is drawn after the cells; the other order would
        // feed this value to a symbol draw.
        script.push(0); // the Wild reel: h = 0 is reel 3
    };
    spin(paid);
    freeSpin(retrigger);
    freeSpin(covered);
    freeSpin(bonus);
    for (int i = 0; i < 7; ++i) {
        freeSpin(kPlain);
    }
    // Declared after the script, so it is destroyed first and never leaves a dead source
    // installed.
    rnd::ScopedSource scope(script);

    PaidSpinResult outcome;
    ASSERT_TRUE(MachineSim(goldenDragon(), kBet).playPaidSpin(outcome));
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_TRUE(outcome.freeSpinTrigger);
    EXPECT_EQ(outcome.freeSpins, 10);
    EXPECT_EQ(outcome.retriggers, 1);
    EXPECT_EQ(outcome.bonusGames, 1);
    // A game opened during the series counts in both totals, so this one is also the 1 in
    // bonusGames.
    EXPECT_EQ(outcome.bonusGamesInFreeSpins, 1);
    EXPECT_EQ(outcome.lineWin, linePay(paid));
    EXPECT_GT(outcome.lineWin, 0);
    // All ten free grids are priced with reel 3 Wild, and the paid grid is left out because its
    // win is reported separately.
    const std::int64_t series =
        linePay(retrigger, 3) + linePay(covered, 3) + linePay(bonus, 3) + 7 * linePay(kPlain, 3);
    EXPECT_EQ(outcome.freeSpinWin, series);
    // Without this, a Wild reel that changed nothing would still satisfy the sum above.
    EXPECT_GT(linePay(kPlain, 3), linePay(kPlain)); // the Wild reel does pay
}

TEST(MachineSimTest, PaidBonusTriggerOpensOneGame) {
    RowCountGuard rows(3);
    rnd::ScriptedSource script;
    gridscript::push(script, SymbolList::base(), 3,
                     {"Bonus", "7", "2", /**/ "6", "Bonus", "3", /**/ "1", "1", "1", /**/ "8", "9", "Bonus",
                      /**/ "9", "8", "6"});
    rnd::ScopedSource scope(script);
    PaidSpinResult outcome;
    ASSERT_TRUE(MachineSim(goldenDragon(), kBet).playPaidSpin(outcome));
    EXPECT_EQ(outcome.bonusGames, 1);
    EXPECT_EQ(outcome.bonusGamesInFreeSpins, 0);
    EXPECT_FALSE(outcome.freeSpinTrigger);
    EXPECT_EQ(outcome.freeSpins, 0);
}

TEST(MachineSimTest, RichbabyPlaysItsSeriesCountsItsVotesAndDoublesForTheLeader) {
    RowCountGuard rows(4);
    rnd::ScriptedSource script;
    // The trigger: three Scatters and no line.
    gridscript::push(script, SymbolList::richbaby(), 4,
                     {"Scatter", "7", "2", "3", /**/ "6", "Scatter", "3", "4", /**/ "9", "1", "Scatter", "1",
                      /**/ "8",  "9", "4", "5", /**/ "9", "8",       "6", "7"});
    // Five free spins: the first three "7" on the top row (award 25: 25,000 at 50,000) and two "8" on
    // reel 4; the second one "9"; the rest nothing. Reel 5's "9" and "8" are under its Wild.
    const std::vector<std::string> sevens{"7",      "1", "2", "3", /**/ "7", "5", "6", "5",
                                          /**/ "7", "1", "2", "3",
                                          /**/ "8", "8", "4", "4", /**/ "9", "8", "9", "8"};
    // Reels 1 and 2 share no symbol, so no line gets past its first reel and the grid adds a vote
    // but no pay.
    const std::vector<std::string> oneNine{"1",      "2", "3", "4", /**/ "5", "6", "7", "5",
                                           /**/ "1", "2", "3", "4",
                                           /**/ "9", "6", "7", "1", /**/ "2", "3", "4", "5"};
    const std::vector<std::string> nothing{"1",      "2", "3", "4", /**/ "5", "6", "7", "5",
                                           /**/ "1", "2", "3", "4",
                                           /**/ "5", "6", "7", "1", /**/ "2", "3", "4", "5"};
    for (const auto* grid : {&sevens, &oneNine, &nothing, &nothing, &nothing}) {
        gridscript::push(script, SymbolList::richbaby(), 4, *grid);
    }
    rnd::ScopedSource scope(script);
    PaidSpinResult outcome;
    ASSERT_TRUE(MachineSim(Machines::richbaby(), 50000).playPaidSpin(outcome));
    EXPECT_TRUE(outcome.freeSpinTrigger);
    EXPECT_EQ(outcome.freeSpins, 5);
    EXPECT_EQ(outcome.freeSpinWin, 25000);
    // The paid trigger grid also shows "9" and "8" on reel 4, yet the totals match the free spins
    // alone: one "9" from the second grid, two "8" from the first.
    EXPECT_EQ(outcome.girlVotes, 1);
    EXPECT_EQ(outcome.boyVotes, 2);
    EXPECT_EQ(outcome.doublingIfBoy, 25000) << "the boy led: his pick pays the series twice";
    EXPECT_EQ(outcome.doublingIfGirl, 0);
    EXPECT_EQ(script.remaining(), 0u) << "free spins draw no Wild reel";
}
