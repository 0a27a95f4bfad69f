// slot-sim's Richbaby figures against the exact odds of the four-row game (FourRowOdds), and what its
// vote and doubling add.

#include "apps/slot-sim/Report.h"
#include "apps/slot-sim/Simulation.h"
#include "tests/Rules/FourRowOdds.h"

#include <gtest/gtest.h>

namespace {

RunResult playRichbaby(std::uint64_t spins) {
    RunSettings settings;
    settings.spins = spins;
    settings.seed = 20261225;
    settings.threads = 2;
    return Simulation::run(*Machines::forTheme("Richbaby", nullptr), settings);
}

void expectWithin(const Estimate& e, double exact, const char* what) {
    EXPECT_LE(e.low, exact) << what << ": " << e.value << " against " << exact;
    EXPECT_GE(e.high, exact) << what << ": " << e.value << " against " << exact;
}

TEST(RichbabyFiguresTest, LinesAndTheSeriesBeforeDoublingAgreeWithTheExactOdds) {
    const FourRowOdds exact;
    const RunResult run = playRichbaby(600000);
    const Figures f = Report::figures(run);
    expectWithin(f.lineRtp, exact.lineReturn(), "line wins");
    expectWithin(f.freeSpinTriggers, exact.triggerShare(), "free-spin triggers");
    expectWithin(f.seriesSpins, exact.seriesSpins(), "spins a series");
    expectWithin(f.freeSpinRtp, exact.freeSpinReturn(), "free spins before doubling");
}

TEST(RichbabyFiguresTest, TheDoublingAddsWhatThePickWinsAndARandomPickIsTheMean) {
    const Figures f = Report::figures(playRichbaby(200000));
    EXPECT_GT(f.series, 1000u);
    EXPECT_NEAR(f.girlLedShare + f.boyLedShare + f.tiedShare, 1.0, 1e-12);
    // "8" is drawn more often than "9": the boy leads more series.
    EXPECT_GT(f.boyLedShare, f.girlLedShare);
    EXPECT_GT(f.rtpBoyPick.value, f.rtpGirlPick.value);
    EXPECT_NEAR(f.rtpRandomPick.value, (f.rtpGirlPick.value + f.rtpBoyPick.value) / 2, 1e-12);
    // Never less than the series before doubling, never more than twice it (and the trigger's lines).
    EXPECT_GT(f.rtpGirlPick.value, f.rtp.value);
    EXPECT_LT(f.rtpBoyPick.value - f.rtp.value, f.freeSpinRtp.value + f.lineRtp.value);
}

} // namespace
