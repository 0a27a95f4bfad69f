// slot-sim on LightCherry: a small run whose stage figures add up and keep the stage's own rules.

#include "apps/slot-sim/Report.h"
#include "apps/slot-sim/Simulation.h"

#include <gtest/gtest.h>

namespace {

TEST(StageSimulationTest, TheStageAddsUpAndKeepsItsRules) {
    const MachineRules machine = *Machines::forTheme("LightCherry", nullptr);
    RunSettings settings;
    settings.spins = 60000;
    settings.seed = 5;
    settings.threads = 2;
    settings.jackpotSeconds = 3600;
    const RunResult run = Simulation::run(machine, settings);
    const Figures f = Report::figures(run);
    EXPECT_NEAR(f.rtp.value, f.lineRtp.value + f.freeSpinRtp.value + f.stageRtp.value, 1e-9);
    // A stage comes about once in 71 paid spins (the forced group alone brings one in 75).
    EXPECT_GT(f.stagesPerSpin, 1.0 / 90);
    EXPECT_LT(f.stagesPerSpin, 1.0 / 55);
    EXPECT_GE(f.rewardSpinsPerStage, 3.0) << "every stage spins three times at least";
    EXPECT_GE(f.linkedCellsPerStage, 3.0);
    // Mini and Minor pay 10 and 20 bets; an hour of meter time adds 3600 x 1.1 x 10 coins to the Major.
    EXPECT_DOUBLE_EQ(f.jackpotMeanBets[0], 10.0);
    EXPECT_DOUBLE_EQ(f.jackpotMeanBets[1], 20.0);
    EXPECT_NEAR(f.jackpotMeanBets[2], 45.0 + 39600.0 / 30000, 1e-9);
}

} // namespace
