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
            if (theme == "Richbaby") {
                for (const char* pick : {"girl", "boy", "random"}) {
                    expectAgree(entry.at(bet).at("rtp_by_pick").at(pick),
                                fresh.at(bet).at("rtp_by_pick").at(pick),
                                theme + " " + bet + " picking " + pick);
                }
            }
            if (theme == "LightCherry") {
                expectAgree(entry.at(bet).at("special_stage"), fresh.at(bet).at("special_stage"),
                            theme + " " + bet + " special stage");
            }
        }
        if (theme == "LightCherry") {
            const nlohmann::json& stage = entry.at("special_stage");
            expectAgree(stage.at("frequency"), fresh.at("special_stage").at("frequency"), "stage frequency");
            EXPECT_EQ(stage.at("jackpot_seconds"), 0) << "the page says the meters had not grown";
            for (const char* jackpot : {"mini", "minor", "major", "grand"}) {
                expectAgree(stage.at("jackpots").at(jackpot).at("frequency"),
                            fresh.at("special_stage").at("jackpots").at(jackpot).at("frequency"),
                            std::string(jackpot) + " jackpot frequency");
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

TEST(MachineFigures, TheFeatureMachinesReturnMoreThanTheirStakeAndSayWhatTheirFeaturesAdd) {
    const nlohmann::json table = checkedInTable();
    // Richbaby returns about 116% before its series double; doubling for the boy, who leads more
    // series (his "8" lands more often than her "9"), returns more than doubling for the girl.
    const nlohmann::json& baby = entryOf(table, "Richbaby").at("lowest_bet");
    EXPECT_NEAR(baby.at("rtp").at("value").get<double>(), 1.16, 0.02);
    const double girl = baby.at("rtp_by_pick").at("girl").at("value").get<double>();
    const double boy = baby.at("rtp_by_pick").at("boy").at("value").get<double>();
    EXPECT_GT(girl, baby.at("rtp").at("value").get<double>());
    EXPECT_GT(boy, girl);
    EXPECT_NEAR(baby.at("rtp_by_pick").at("random").at("value").get<double>(), (girl + boy) / 2, 1e-9);
    // LightCherry returns about 134%, almost half of it from its special stages; Mini pays 10 bets, Minor 20.
    const nlohmann::json& cherry = entryOf(table, "LightCherry");
    EXPECT_NEAR(cherry.at("lowest_bet").at("rtp").at("value").get<double>(), 1.34, 0.03);
    EXPECT_GT(cherry.at("lowest_bet").at("special_stage").at("value").get<double>(), 0.4);
    EXPECT_EQ(cherry.at("special_stage").at("jackpots").at("mini").at("pay_bets"), 10.0);
    EXPECT_EQ(cherry.at("special_stage").at("jackpots").at("minor").at("pay_bets"), 20.0);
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
