#pragma once

// One paid spin of a machine and everything it sets off, played with the game's
// own rules: the grid draw, the line and feature evaluation and, on the base
// machine, the free-spin series (each free spin gets one whole reel Wild and can
// retrigger). Draws come from the calling thread's random source; nothing allocates.

#include "Classes/Rules/Grid.h"
#include "Classes/Rules/PayTable.h"

#include "apps/slot-sim/Machines.h"

#include <array>
#include <cstdint>

struct SpinOutcome {
    std::int64_t lineWin = 0;     // coins the paid spin's lines pay
    std::int64_t freeSpinWin = 0; // coins of the free-spin series it triggered
    bool freeSpinTrigger = false; // three or more Scatters on the paid spin
    int freeSpins = 0;            // free spins played in that series, retriggers included
    int retriggers = 0;
    int bonusGames = 0;            // bonus games opened by the paid spin and its series
    int bonusGamesInFreeSpins = 0; // of which during the series
};

class MachineSim {
public:
    MachineSim(const MachineRules& rules, std::int64_t betValue);

    SpinOutcome playPaidSpin() const;

private:
    std::int64_t lineWin(const Grid& grid) const;
    void playFreeSpins(int spins, SpinOutcome& outcome) const;

    MachineRules rules_;
    PayTable payTable_;
    SymbolId scatter_;
    // Coins one line pays, bet value x award / line count, by symbol and run length:
    // the same truncating division as the machine's, done once instead of per line.
    std::array<std::array<std::int64_t, 6>, SymbolList::kMaxSymbols> linePay_{};
};
