#pragma once

// One machine at one bet: draws spins and decides what each pays. Every draw
// comes from the calling thread's random source (rnd::arc4random), in the order
// the machine screen has always made them: the grid, then a free spin's Wild reel.
// Nothing allocates.

#include "Classes/Rules/MachineRules.h"
#include "Classes/Rules/PayTable.h"
#include "Classes/Rules/SpinOutcome.h"

#include <array>
#include <cstdint>

class MachineSpin {
public:
    MachineSpin(const MachineRules& rules, std::int64_t betValue);

    // A paid spin: a fresh grid, scored as it stands.
    SpinOutcome drawPaidSpin() const;
    // A free spin: a fresh grid, then the reel that turns Wild before it is scored.
    SpinOutcome drawFreeSpin() const;

    const MachineRules& rules() const { return rules_; }
    std::int64_t betValue() const { return betValue_; }

private:
    SpinOutcome score(const Grid& drawn, int anticipationReel, int wildReel) const;

    MachineRules rules_;
    std::int64_t betValue_;
    PayTable payTable_;
    SymbolId scatter_;
    // Coins one line pays, bet value x award / line count, by symbol and run length:
    // the truncating division of every line, done once instead of per line.
    std::array<std::array<std::int64_t, 6>, SymbolList::kMaxSymbols> linePay_{};
};
