// The checked-in figures table (data/machine-figures.json), which the machines' information pages are
// drawn from, against a fresh small run of the same measure: every estimate must agree within the two
// runs' intervals, so a change of rules that moves a figure fails here until the table is measured
// again (build/apps/machine-figures/machine-figures data/machine-figures.json).

#include "apps/machine-figures/MachineFigures.h"
#include "apps/machine-figures/PagedMachines.h"
#include "apps/slot-sim/GambleReport.h"
#include "tests/Rules/RowCountGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

nlohmann::json checkedInTable() {
    std::ifstream file(SLOT_SOURCE_DIR "/data/machine-figures.json");
    EXPECT_TRUE(file) << "data/machine-figures.json";
    return nlohmann::json::parse(file);
}

// Two estimates of one figure agree when they differ by no more than about four and a half standard
// errors of their difference: with the 95% half-widths h1 and h2, 2.25 x sqrt(h1^2 + h2^2).
void expectAgree(const nlohmann::json& table, const nlohmann::json& fresh, const std::string& what) {
    const double a = table.at("value").get<double>(), b = fresh.at("value").get<double>();
    const double ha = (table.at("ci95")[1].get<double>() - table.at("ci95")[0].get<double>()) / 2;
    const double hb = (fresh.at("ci95")[1].get<double>() - fresh.at("ci95")[0].get<double>()) / 2;
    EXPECT_LE(std::fabs(a - b), 2.25 * std::hypot(ha, hb)) << what << ": table " << a << ", fresh run " << b;
}

const nlohmann::json& entryOf(const nlohmann::json& table, const std::string& theme) {
    for (const nlohmann::json& machine : table.at("machines")) {
        if (machine.at("theme") == theme) {
            return machine;
        }
    }
    throw std::out_of_range(theme + " is not in the table");
}

TEST(MachineFigures, TableWasMeasuredWithAtLeastAHundredMillionSpinsAFigure) {
    const nlohmann::json table = checkedInTable();
    EXPECT_GE(table.at("spins_per_run").get<long long>(), 100000000LL);
    EXPECT_EQ(table.at("machines").size(), 8u) << "every theme has its page";
}

TEST(MachineFigures, TableAgreesWithAFreshSmallRunOfEveryMachine) {
    RowCountGuard rows(3);
    const nlohmann::json table = checkedInTable();
    FiguresSettings small;
    small.spins = 60000;
    small.seed = 7;
    small.threads = 2;
    for (const nlohmann::json& entry : table.at("machines")) {
        const std::string theme = entry.at("theme");
        const nlohmann::json fresh = MachineFigures::measure(pagedMachine(theme), small);
        for (const char* bet : {"lowest_bet", "highest_bet"}) {
            EXPECT_EQ(entry.at(bet).at("bet_value"), fresh.at(bet).at("bet_value")) << theme;
            for (const char* figure : {"rtp", "line_wins", "free_spins", "bonus_games"}) {
                expectAgree(entry.at(bet).at(figure), fresh.at(bet).at(figure),
                            theme + " " + bet + " " + figure);
            }
        }
        for (const char* figure : {"hit_frequency", "free_spin_frequency", "bonus_game_frequency"}) {
            expectAgree(entry.at(figure), fresh.at(figure), theme + " " + figure);
        }
        EXPECT_GE(entry.at("largest_win_bets").get<double>(), fresh.at("largest_win_bets").get<double>())
            << theme << ": a hundred million spins see a larger win than sixty thousand";
    }
}

TEST(MachineFigures, TheBaseMachinesLowestBetReturnsFarAboveItsStakeAndTheHighestBelow) {
    const nlohmann::json table = checkedInTable();
    const nlohmann::json& golden = entryOf(table, "GoldenDragon_v2");
    EXPECT_GT(golden.at("lowest_bet").at("rtp").at("ci95")[0].get<double>(), 1.5)
        << "the bonus wheel's fixed prizes are hundreds of bets at 30,000";
    EXPECT_LT(golden.at("highest_bet").at("rtp").at("value").get<double>(),
              golden.at("lowest_bet").at("rtp").at("value").get<double>());
}

TEST(MachineFigures, TableHoldsTheGamblesExactReturns) {
    const nlohmann::json table = checkedInTable();
    EXPECT_EQ(table.at("double_up"), GambleReport::json());
    ASSERT_EQ(table.at("double_up").size(), 12u);
    // The card's colour pays x2 one time in two, its suit x4 one time in four: the stake back.
    for (int guess = 0; guess < 6; ++guess) {
        EXPECT_EQ(table.at("double_up")[guess].at("collect_after_wins")[0].at("return_fraction"), "1/1");
    }
}

} // namespace
