#include "apps/machine-figures/MachineFigures.h"

#include "apps/machine-figures/PagedMachines.h"
#include "apps/slot-sim/GambleReport.h"
#include "apps/slot-sim/Report.h"
#include "apps/slot-sim/Simulation.h"

#include "Classes/Rules/Cfg.h"

#include <algorithm>

namespace {

nlohmann::json jsonOf(const Estimate& e) {
    return {{"value", e.value}, {"ci95", {e.low, e.high}}};
}

RunResult runAt(const MachineRules& machine, const FiguresSettings& settings, int betStep) {
    RunSettings run;
    run.spins = settings.spins;
    run.betStep = betStep;
    run.threads = settings.threads;
    run.seed = settings.seed;
    return Simulation::run(machine, run);
}

nlohmann::json betEntry(const RunResult& run, const Figures& f) {
    return {{"bet_step", run.settings.betStep},
            {"bet_value", run.betValue},
            {"rtp", jsonOf(f.rtp)},
            {"line_wins", jsonOf(f.lineRtp)},
            {"free_spins", jsonOf(f.freeSpinRtp)},
            {"bonus_games", jsonOf(f.bonusRtp)}};
}

// A machine whose free-spin series the simulator only counts, not plays, starts series that pay nothing.
bool seriesMeasured(const Figures& f) {
    return f.freeSpinTriggers.value == 0 || f.freeSpinRtp.value > 0;
}

} // namespace

nlohmann::json MachineFigures::measure(const MachineRules& machine, const FiguresSettings& settings) {
    const RunResult lowest = runAt(machine, settings, kLowestBetStep);
    const RunResult highest = runAt(machine, settings, kHighestBetStep);
    const Figures low = Report::figures(lowest);
    const Figures high = Report::figures(highest);
    // How often things come does not depend on the bet; the lowest bet's run says it.
    return {{"theme", machine.theme},
            {"rows", machine.rows},
            {"lines", machine.lineCount},
            {"feature_measured", seriesMeasured(low)},
            {"lowest_bet", betEntry(lowest, low)},
            {"highest_bet", betEntry(highest, high)},
            {"hit_frequency", jsonOf(low.hitFrequency)},
            {"free_spin_frequency", jsonOf(low.freeSpinTriggers)},
            {"bonus_game_frequency", jsonOf(low.bonusGames)},
            {"largest_win_bets", std::max(low.largestWin, high.largestWin)}};
}

nlohmann::json MachineFigures::measureAll(const FiguresSettings& settings) {
    nlohmann::json machines = nlohmann::json::array();
    for (int i = 0; i < cfg::getThemeCount(); ++i) {
        machines.push_back(measure(pagedMachine(cfg::getThemeName(i)), settings));
    }
    return {{"spins_per_run", settings.spins},
            {"seed", settings.seed},
            {"machines", machines},
            {"double_up", GambleReport::json()}};
}
