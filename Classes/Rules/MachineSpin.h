#pragma once

// One machine at one bet: draws spins and decides what each pays. Every draw
// comes from the calling thread's random source (rnd::arc4random), in the order
// the machine screen has always made them: the grid, then a free spin's Wild reel
// (none where the machine's Wild reel is fixed), then (LightCherry) the reward spins
// of a special stage the spin starts. Nothing allocates but such a stage's reward grids.

#include "Classes/Rules/ColumnTable.h"
#include "Classes/Rules/JackpotMeters.h"
#include "Classes/Rules/MachineRules.h"
#include "Classes/Rules/PayTable.h"
#include "Classes/Rules/RunReader.h"
#include "Classes/Rules/SpinOutcome.h"

#include <array>
#include <cstdint>

class MachineSpin {
public:
    // `growth` is the jackpot meters' time-grown part when the spin is drawn: what a
    // special stage it starts pays for its Major and Grand (LightCherry only).
    MachineSpin(const MachineRules& rules, std::int64_t betValue, JackpotGrowth growth = {});

    // A paid spin: a fresh grid, scored as it stands.
    SpinOutcome drawPaidSpin() const;
    // A free spin: a fresh grid, then the reel that turns Wild before it is scored
    // (the machine's fixed Wild reel, or a drawn one), and its baby votes where it has them.
    SpinOutcome drawFreeSpin() const;

    // The same two spins, drawn alike, with only their pay: what the simulator
    // plays millions of, without the lines to show.
    SpinPay payPaidSpin() const;
    SpinPay payFreeSpin() const;
    // What a grid pays and sets off as it is scored (a free spin's with its Wild reel in place).
    SpinPay payOf(const Grid& scored) const;

    const MachineRules& rules() const { return rules_; }
    std::int64_t betValue() const { return betValue_; }

private:
    template <int Rows> SpinPay payOfRows(const Grid& scored) const;
    int freeSpinWildReel() const;
    SpinPay freeSpinPayOf(const Grid& scored) const;
    SpinOutcome outcomeOf(const Grid& drawn, int anticipationReel, int wildReel) const;
    // LightCherry: a spin that starts the special stage pays only the stage (a free
    // spin's Wild reel is then not laid); any other is scored as usual.
    SpinOutcome drawLinkedSpecialsSpin(bool free) const;

    MachineRules rules_;
    std::int64_t betValue_;
    JackpotMeters jackpots_;
    PayTable payTable_;
    SymbolId scatter_;
    ColumnTable columns_;
    const RunReader* lineReader_;
    RunReader::LineMask lines_; // the lines the machine plays
    // Coins one line pays, bet value x award / line count, by symbol and run length:
    // the truncating division of every line, done once instead of per line.
    std::array<std::array<std::int64_t, 6>, SymbolList::kMaxSymbols> linePay_{};
};
