// Spins per second per core for a base machine with the fast generator, the parts
// of a spin on their own, and how the simulator scales over threads. Each part is
// measured twice, now and as it was (OldSpinPath.h), so one run gives the ratio.

#include "Classes/Rules/FastSource.h"
#include "Classes/Rules/GridDraw.h"
#include "Classes/Rules/MachineSpin.h"
#include "Classes/Rules/Result.h"

#include "apps/slot-sim/MachineSim.h"
#include "apps/slot-sim/Simulation.h"
#include "bench/Rules/OldSpinPath.h"

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

namespace {
constexpr std::int64_t kBet = 30000;

const MachineRules& baseMachine() {
    static const MachineRules rules = *Machines::forTheme("GoldenDragon_v2", nullptr);
    return rules;
}

// Grids as the machine draws them, so that scoring sees real odds.
const std::vector<Grid>& drawnGrids() {
    static const std::vector<Grid> grids = [] {
        rnd::FastSource source(3);
        rnd::ScopedSource scope(source);
        std::vector<Grid> drawn;
        for (int i = 0; i < 4096; ++i) {
            drawn.push_back(drawBaseGrid(SymbolList::base(), 3).grid);
        }
        return drawn;
    }();
    return grids;
}

// One paid spin and its features, as the simulator plays it.
void BM_PaidSpin(benchmark::State& state) {
    rnd::FastSource source(1);
    rnd::ScopedSource scope(source);
    const MachineSim sim(baseMachine(), kBet);
    std::int64_t won = 0;
    PaidSpinResult outcome;
    for (auto _ : state) {
        won += sim.playPaidSpin(outcome) ? outcome.lineWin : 0;
    }
    benchmark::DoNotOptimize(won);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidSpin);

void BM_PaidSpinOld(benchmark::State& state) {
    rnd::FastSource source(1);
    rnd::ScopedSource scope(source);
    const old_spin_path::Machine machine(baseMachine(), kBet);
    std::int64_t won = 0;
    for (auto _ : state) {
        won += machine.playPaidSpin().lineWin;
    }
    benchmark::DoNotOptimize(won);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidSpinOld);

void BM_GridDraw(benchmark::State& state) {
    rnd::FastSource source(2);
    rnd::ScopedSource scope(source);
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawBaseGrid(SymbolList::base(), 3));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GridDraw);

void BM_GridDrawOld(benchmark::State& state) {
    rnd::FastSource source(2);
    rnd::ScopedSource scope(source);
    for (auto _ : state) {
        benchmark::DoNotOptimize(old_spin_path::drawBaseGrid(SymbolList::base(), 3));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GridDrawOld);

// The 30 lines of a drawn grid into coins, with its Scatters and Bonus symbols:
// the simulator's scoring of one spin.
void BM_ScoreThirtyLines(benchmark::State& state) {
    const MachineSpin spin(baseMachine(), kBet);
    const std::vector<Grid>& grids = drawnGrids();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spin.payOf(grids[i++ % grids.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreThirtyLines);

// The same as it was: the lines listed, then summed.
void BM_ScoreThirtyLinesOld(benchmark::State& state) {
    const PayTable payTable(SymbolList::base(), 3);
    const std::vector<Grid>& grids = drawnGrids();
    std::size_t i = 0;
    for (auto _ : state) {
        const Grid& grid = grids[i++ % grids.size()];
        std::int64_t won = 0;
        for (const LineResult& line : old_spin_path::getResultFromArray(grid)) {
            won += kBet * payTable.award(line.symbol, line.runLength) / 30;
        }
        bool bonus = false;
        int scatters = 0;
        Result::getBonusOrScatter(grid, &bonus, &scatters);
        benchmark::DoNotOptimize(won + bonus + scatters);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreThirtyLinesOld);

// The list of winning lines the machine screen shows.
void BM_LineResults(benchmark::State& state) {
    const std::vector<Grid>& grids = drawnGrids();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Result::getResultFromArray(grids[i++ % grids.size()], 30).size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineResults);

void BM_LineResultsOld(benchmark::State& state) {
    const std::vector<Grid>& grids = drawnGrids();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(old_spin_path::getResultFromArray(grids[i++ % grids.size()]).size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineResultsOld);

// The whole simulator on 1, 2 and every core; items per second are spins per second.
void BM_SimulateThreads(benchmark::State& state) {
    RunSettings settings;
    settings.spins = 16000000;
    settings.threads = static_cast<int>(state.range(0));
    settings.seed = 4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Simulation::run(baseMachine(), settings).tally.paidSpins);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(settings.spins));
}
BENCHMARK(BM_SimulateThreads)
    ->Arg(1)
    ->Arg(2)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
