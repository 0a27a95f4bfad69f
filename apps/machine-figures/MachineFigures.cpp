/*
 * Simulates each machine at the lowest and the highest bet step and turns the results into the
 * JSON table. measureAll() finds the rules of each theme and hands them to measure(), which runs
 * both simulations, has Report work out the figures and lets the helpers above it shape the
 * entries. Returns are given for both bets, while frequencies come from the lowest bet's run
 * alone. No state is kept between machines.
 */
#include "apps/machine-figures/MachineFigures.h"

#include "apps/machine-figures/PagedMachines.h"
#include "apps/slot-sim/GambleReport.h"
#include "apps/slot-sim/Report.h"
#include "apps/slot-sim/Simulation.h"

#include "Classes/Rules/Cfg.h"

#include <algorithm>
#include <cmath>

namespace {

nlohmann::json jsonOf(const Estimate& e) {
    return {{"value", e.value}, {"ci95", {e.low, e.high}}};
}

// How often a thing that came `perSpin` times a paid spin comes, with its 95% interval over `spins`
// paid spins (each spin counted as one try; a stage or a jackpot rarely comes twice in one spin).
nlohmann::json frequencyOf(double perSpin, std::uint64_t spins) {
    // The normal approximation: 1.96 standard errors to each side. For 0.01 a spin over 1,000,000
    // spins the error is about 0.0000995, so half is about 0.000195 and the interval runs from
    // 0.009805 to 0.010195. It needs perSpin between 0 and 1, or the root is taken of a negative
    // number, and spins above 0. A thing never seen gets an interval of no width.
    const double half = 1.959963984540054 * std::sqrt(perSpin * (1 - perSpin) / static_cast<double>(spins));
    return {{"value", perSpin}, {"ci95", {perSpin - half, perSpin + half}}};
}

// Only the bet step differs between a machine's two runs; spins, seed, threads and jackpot time
// are the same for both.
RunResult runAt(const MachineRules& machine, const FiguresSettings& settings, int betStep) {
    RunSettings run;
    run.spins = settings.spins;
    run.betStep = betStep;
    run.threads = settings.threads;
    run.seed = settings.seed;
    run.jackpotSeconds = settings.jackpotSeconds;
    return Simulation::run(machine, run);
}

// f must be the figures of this same run: the bet comes from run and the estimates from f. The
// keys for picks and stages are added only for machines that have them, so a reader must not
// expect them everywhere.
nlohmann::json betEntry(const RunResult& run, const Figures& f) {
    nlohmann::json entry{{"bet_step", run.settings.betStep},
                         {"bet_value", run.betValue},
                         {"rtp", jsonOf(f.rtp)},
                         {"line_wins", jsonOf(f.lineRtp)},
                         {"free_spins", jsonOf(f.freeSpinRtp)},
                         {"bonus_games", jsonOf(f.bonusRtp)}};
    if (run.machine.babyVotes) {
        entry["rtp_by_pick"] = {{"girl", jsonOf(f.rtpGirlPick)},
                                {"boy", jsonOf(f.rtpBoyPick)},
                                {"random", jsonOf(f.rtpRandomPick)}};
    }
    if (run.machine.linkedSpecials) {
        entry["special_stage"] = jsonOf(f.stageRtp);
    }
    return entry;
}

nlohmann::json stageEntry(const RunResult& run, const Figures& f) {
    const std::uint64_t spins = run.tally.paidSpins;
    nlohmann::json jackpots = nlohmann::json::object();
    // The order must match that of the figures' jackpot arrays, since one index k picks the name,
    // the frequency and the mean pay. A fifth jackpot would need a fifth name here.
    const char* names[] = {"mini", "minor", "major", "grand"};
    for (std::size_t k = 0; k < f.jackpotsPerSpin.size(); ++k) {
        jackpots[names[k]] = {{"frequency", frequencyOf(f.jackpotsPerSpin[k], spins)},
                              {"pay_bets", f.jackpotMeanBets[k]}};
    }
    return {{"frequency", frequencyOf(f.stagesPerSpin, spins)},
            {"jackpot_seconds", run.settings.jackpotSeconds},
            {"jackpots", jackpots}};
}

} // namespace

nlohmann::json MachineFigures::measure(const MachineRules& machine, const FiguresSettings& settings) {
    // Each call plays settings.spins twice, so the default of 100,000,000 means 200,000,000 paid
    // spins a machine. The largest win is the greater of the two runs', counted in bets so that
    // they compare.
    const RunResult lowest = runAt(machine, settings, kLowestBetStep);
    const RunResult highest = runAt(machine, settings, kHighestBetStep);
    const Figures low = Report::figures(lowest);
    const Figures high = Report::figures(highest);
    // How often things come does not depend on the bet; the lowest bet's run says it.
    nlohmann::json entry{{"theme", machine.theme},
                         {"rows", machine.rows},
                         {"lines", machine.lineCount},
                         {"lowest_bet", betEntry(lowest, low)},
                         {"highest_bet", betEntry(highest, high)},
                         {"hit_frequency", jsonOf(low.hitFrequency)},
                         {"free_spin_frequency", jsonOf(low.freeSpinTriggers)},
                         {"bonus_game_frequency", jsonOf(low.bonusGames)},
                         {"largest_win_bets", std::max(low.largestWin, high.largestWin)}};
    if (machine.babyVotes) {
        entry["series_led_by"] = {
            {"girl", low.girlLedShare}, {"boy", low.boyLedShare}, {"tie", low.tiedShare}};
    }
    if (machine.linkedSpecials) {
        // The whole stage entry, the jackpots' mean pays included, is taken from the lowest bet's
        // run.
        entry["special_stage"] = stageEntry(lowest, low);
    }
    return entry;
}

nlohmann::json MachineFigures::measureAll(const FiguresSettings& settings) {
    nlohmann::json machines = nlohmann::json::array();
    for (int i = 0; i < cfg::getThemeCount(); ++i) {
        // pagedMachine() throws when a theme has no rules, which ends the whole measure, so a
        // table never comes back with a machine left out.
        machines.push_back(measure(pagedMachine(cfg::getThemeName(i)), settings));
    }
    return {{"spins_per_run", settings.spins},
            {"seed", settings.seed},
            {"machines", machines},
            {"double_up", GambleReport::json()}};
}
