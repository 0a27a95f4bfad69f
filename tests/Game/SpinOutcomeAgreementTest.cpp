// The machine screen and the simulator play one spin outcome: fed the same draws, a spin pays the same
// coins and sets off the same features on the screen as in the rules the simulator sums (MachineSpin).
// The amounts are the pay table's, written out: three "7" award 20, four 40, at 30,000 over 30 lines;
// three, four and five Scatters give 5, 8 and 10 free spins.

#include "Classes/Rules/MachineSpin.h"
#include "Classes/Rules/ScriptedSource.h"
#include "tests/Game/MachineTest.h"
#include "tests/Rules/GridScript.h"

#include <gtest/gtest.h>

namespace slot::test {
namespace {

using SpinOutcomeAgreementTest = MachineTest;

TEST_F(SpinOutcomeAgreementTest, ScreenAndRulesAgreeSpinBySpin) {
    struct Case {
        const char* what;
        Cells grid;
        std::int64_t win;
        int freeSpins;
        bool bonus;
    };
    const Case cases[] = {
        {"three 7 on line 1", grids::kThreeSevens, 20000, 0, false},
        {"a Wild on reel 4 makes the run four long",
         {"1", "7", "2", "3", "7", "4", "5", "7", "6", "8", "Wild", "9", "1", "2", "3"},
         40000,
         0,
         false},
        {"three Scatters", grids::kThreeScatters, 0, 5, false},
        {"four Scatters",
         {"Scatter", "1", "2", "Scatter", "3", "4", "Scatter", "5", "6", "Scatter", "7", "8", "9", "1", "2"},
         0,
         8,
         false},
        {"five Scatters",
         {"Scatter", "1", "2", "Scatter", "3", "4", "Scatter", "5", "6", "Scatter", "7", "8", "Scatter", "1",
          "2"},
         0,
         10,
         false},
        {"three Bonus symbols",
         {"Bonus", "1", "2", "Bonus", "3", "4", "Bonus", "5", "6", "7", "8", "9", "1", "2", "3"},
         0,
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rnd::ScriptedSource draws;
        gridscript::push(draws, SymbolList::base(), 3, c.grid);
        SpinOutcome rules{Grid(SymbolList::base(), 3)};
        {
            rnd::ScopedSource scope(draws);
            rules = MachineSpin(Machines::base("GoldenDragon_v2"), 30000).drawPaidSpin();
        }
        EXPECT_EQ(rules.lineWin, c.win);
        EXPECT_EQ(rules.freeSpinsWon, c.freeSpins);
        EXPECT_EQ(rules.bonusTrigger, c.bonus);

        openMachine(c.grid);
        const std::int64_t start = record().getCoins();
        spinAndStop();
        EXPECT_EQ(machine().getSpinWin(), c.win);
        EXPECT_EQ(machine().getFreeSpinsLeft(), c.freeSpins);
        EXPECT_EQ(machine().isBonusPending(), c.bonus);
        EXPECT_EQ(record().getCoins(), start - 30000 + c.win);
        EXPECT_EQ(record().wallet().recent(1, true).at(0).win, c.win);
        harness.runScene();
        record().play = {}; // the next case starts on a machine with nothing under way
        record().saveValues();
        killAndRelaunch(); // and with the play state of a fresh start
    }
}

} // namespace
} // namespace slot::test
