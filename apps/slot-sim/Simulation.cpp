/*
 * Plays a run as a pool of worker threads that draw block numbers from a shared counter, tally
 * each block locally and store it in that block's own slot. The calling thread meanwhile reports
 * progress, then joins the workers and folds the slots into the result. Bet value and bonus game
 * moments are settled before any worker starts, since all of them read these by reference.
 */
#include "apps/slot-sim/Simulation.h"

#include "Classes/Rules/Bet.h"
#include "Classes/Rules/FastSource.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <thread>
#include <vector>

RunResult Simulation::run(const MachineRules& machine, const RunSettings& settings,
                          const std::function<void(double)>& progress) {
    assert(settings.threads >= 1 && settings.spins >= 1);
    Bet::setRow(machine.rows);
    RunResult result{machine, settings, Bet::getBetValue(settings.betStep), {}, {}};
    result.bonusGame = BonusValues::anyGame(result.betValue);
    const double grown = static_cast<double>(settings.jackpotSeconds);
    const MachineSim sim(machine, result.betValue, JackpotGrowth{grown * 11.1, grown * 1.1});
    const double perBet = 1.0 / static_cast<double>(result.betValue);

    // Rounded up so a remainder gets a short last block: 1,000,000 spins make 62 blocks, the last
    // of 576 spins.
    const std::uint64_t blocks = (settings.spins + kBlockSpins - 1) / kBlockSpins;
    std::vector<Tally> blockTallies(blocks);
    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<std::uint64_t> spinsDone{0};
    std::atomic<int> running{settings.threads};

    const auto work = [&] {
        for (std::uint64_t block = nextBlock++; block < blocks; block = nextBlock++) {
            // The theme index sits above bit 40 and the block number below it, so no two pairs
            // share a stream while blocks stay under 2^40.
            rnd::FastSource source(settings.seed, (std::uint64_t(machine.themeIndex) << 40) | block);
            rnd::ScopedSource scope(source);
            const std::uint64_t spins = std::min(kBlockSpins, settings.spins - block * kBlockSpins);
            Tally tally;
            PaidSpinResult outcome;
            for (std::uint64_t i = 0; i < spins; ++i) {
                if (sim.playPaidSpin(outcome)) {
                    tally.add(outcome, perBet, result.bonusGame.mean,
                              machine.baseFreeSpins || machine.babyVotes);
                } else {
                    tally.addNothing();
                }
            }
            // No lock is needed: a block number is handed out once, and the vector is never
            // resized while workers run.
            blockTallies[block] = tally;
            spinsDone += spins;
        }
        --running;
    };

    std::vector<std::jthread> workers;
    for (int i = 0; i < settings.threads; ++i) {
        workers.emplace_back(work);
    }
    if (progress) {
        while (running > 0) {
            progress(static_cast<double>(spinsDone) / static_cast<double>(settings.spins));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        progress(1.0);
    }
    workers.clear(); // joins

    // Floating-point sums depend on the order of addition, so this loop must follow block index,
    // not completion order.
    for (const Tally& tally : blockTallies) {
        result.tally.merge(tally);
    }
    return result;
}
