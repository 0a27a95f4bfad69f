/*
 * Checks that a simulated run depends on its seed and not on its thread count, that the figures
 * drawn from a run agree with each other, and that command-line options are parsed or refused. The
 * simulation tests take a theme's rules and a RunSettings through Simulation::run, then read the
 * tally directly or let Report::figures turn it into estimates with a low and a high end. The
 * parser tests run no spins: they look at the parsed options or at the error text.
 */
#include "apps/slot-sim/Simulation.h"
#include "apps/slot-sim/Options.h"
#include "apps/slot-sim/Report.h"

#include <gtest/gtest.h>

TEST(SimulationTest, SameSeedGivesTheSameFiguresAtAnyThreadCount) {
    const MachineRules machine = *Machines::forTheme("Tarzan", nullptr);
    RunSettings settings;
    // Two whole blocks and 1234 spins more, so the total is no multiple of the block size and
    // paidSpins shows whether the odd remainder was played exactly once.
    settings.spins = 2 * Simulation::kBlockSpins + 1234;
    settings.seed = 99;
    settings.threads = 1;
    const Tally one = Simulation::run(machine, settings).tally;
    settings.threads = 3;
    const Tally three = Simulation::run(machine, settings).tally;
    EXPECT_EQ(one.paidSpins, settings.spins);
    EXPECT_EQ(three.paidSpins, settings.spins);
    EXPECT_EQ(one.hits, three.hits);
    EXPECT_EQ(one.freeSpinTriggers, three.freeSpinTriggers);
    // The sums are compared for exact equality, so the way the work is shared among threads must
    // not change them at all.
    EXPECT_EQ(one.total.sum, three.total.sum);
    EXPECT_EQ(one.total.sumSquares, three.total.sumSquares);
    EXPECT_EQ(one.largestWin, three.largestWin);

    settings.seed = 100;
    EXPECT_NE(Simulation::run(machine, settings).tally.total.sum, one.total.sum);
}

TEST(SimulationTest, FiguresAddUp) {
    const MachineRules machine = *Machines::forTheme("Meow", nullptr);
    RunSettings settings;
    settings.spins = 100000;
    settings.seed = 7;
    settings.threads = 2;
    const RunResult run = Simulation::run(machine, settings);
    const Figures f = Report::figures(run);
    EXPECT_NEAR(f.rtp.value, f.lineRtp.value + f.freeSpinRtp.value + f.bonusRtp.value, 1e-9);
    EXPECT_LT(f.rtp.low, f.rtp.value);
    EXPECT_GT(f.rtp.high, f.rtp.value);
    // The bonus games' own spread widens the interval beyond what trigger counts show.
    const double countsOnly = (f.bonusGames.high - f.bonusGames.value) * f.bonusGameValue;
    // countsOnly is the half-width the interval would have if each bonus game paid exactly its
    // mean: the half-width of the count times that mean.
    EXPECT_GT(f.bonusRtp.high - f.bonusRtp.value, countsOnly);
    EXPECT_EQ(Report::json(run)["paid_spins"], 100000);
    EXPECT_GT(f.series, 0u);
}

TEST(OptionParserTest, AcceptsTheDocumentedOptions) {
    std::string error;
    const auto options = OptionParser::parse({"--theme", "Circus", "--spins", "500", "--bet-step", "10",
                                              "--threads", "3", "--seed", "42", "--json"},
                                             &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->theme, "Circus");
    EXPECT_EQ(options->run.spins, 500u);
    EXPECT_EQ(options->run.betStep, 10);
    EXPECT_EQ(options->run.threads, 3);
    EXPECT_EQ(options->run.seed, 42u);
    EXPECT_TRUE(options->seedGiven);
    EXPECT_TRUE(options->json);
}

TEST(OptionParserTest, RejectsBadInput) {
    const std::vector<std::vector<std::string>> bad{
        {"--spins", "0"},   {"--spins", "12x"}, {"--spins", "-5"}, {"--bet-step", "11"}, {"--bet-step", "-1"},
        {"--threads", "0"}, {"--seed", "abc"},  {"--spins"},       {"--colour", "red"},  {"spins"},
    };
    // A refusal has two parts, no options and a non-empty error. The step 11 is refused here while
    // 10 is accepted above.
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(OptionParser::parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}
