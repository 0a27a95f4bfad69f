#pragma once

// Plays many paid spins of one machine over worker threads. The spins are cut
// into fixed blocks, each with its own random stream from (seed, theme, block),
// and the blocks' tallies merge in block order, so a seed gives the same figures
// whatever the thread count.

#include "Classes/Rules/MachineRules.h"
#include "apps/slot-sim/BonusValues.h"
#include "apps/slot-sim/Tally.h"

#include <cstdint>
#include <functional>

struct RunSettings {
    std::uint64_t spins = 1000000;
    int betStep = 0;
    int threads = 1;
    std::uint64_t seed = 0;
    // LightCherry: how long the jackpot meters have grown (seconds) when each stage is decided.
    std::int64_t jackpotSeconds = 0;
};

struct RunResult {
    MachineRules machine;
    RunSettings settings;
    std::int64_t betValue;
    PrizeMoments bonusGame; // one bonus game, in bets at this bet value
    Tally tally;
};

class Simulation {
public:
    static constexpr std::uint64_t kBlockSpins = 1 << 14;

    // Sets g_nRowCount to the machine's rows. `progress`, when given, is called on
    // the calling thread with the share of spins done, a few times a second.
    static RunResult run(const MachineRules& machine, const RunSettings& settings,
                         const std::function<void(double)>& progress = {});
};
