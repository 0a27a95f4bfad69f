// Spins per second per core for a base machine with the fast generator, the parts
// of a spin on their own, and how the simulator scales from one thread to two.

#include "Classes/Rules/FastSource.h"
#include "Classes/Rules/GridDraw.h"
#include "Classes/Rules/Result.h"

#include "apps/slot-sim/MachineSim.h"
#include "apps/slot-sim/Simulation.h"

#include <benchmark/benchmark.h>

namespace {
const MachineRules& baseMachine() {
    static const MachineRules rules = *Machines::forTheme("GoldenDragon_v2", nullptr);
    return rules;
}

// One paid spin and its features, as the simulator plays it.
void BM_PaidSpin(benchmark::State& state) {
    rnd::FastSource source(1);
    rnd::ScopedSource scope(source);
    const MachineSim sim(baseMachine(), 30000);
    std::int64_t won = 0;
    for (auto _ : state) {
        won += sim.playPaidSpin().lineWin;
    }
    benchmark::DoNotOptimize(won);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidSpin);

void BM_GridDraw(benchmark::State& state) {
    rnd::FastSource source(2);
    rnd::ScopedSource scope(source);
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawBaseGrid(SymbolList::base(), 3));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GridDraw);

void BM_ScoreThirtyLines(benchmark::State& state) {
    rnd::FastSource source(3);
    rnd::ScopedSource scope(source);
    std::vector<Grid> grids;
    for (int i = 0; i < 1024; ++i) {
        grids.push_back(drawBaseGrid(SymbolList::base(), 3).grid);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Result::getResultFromArray(grids[i++ % grids.size()], 30).size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreThirtyLines);

// The whole simulator on 1 and 2 threads; items per second are spins per second.
void BM_SimulateThreads(benchmark::State& state) {
    RunSettings settings;
    settings.spins = 4000000;
    settings.threads = static_cast<int>(state.range(0));
    settings.seed = 4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Simulation::run(baseMachine(), settings).tally.paidSpins);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(settings.spins));
}
BENCHMARK(BM_SimulateThreads)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
