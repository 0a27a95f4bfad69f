#pragma once

// One paid spin of a machine and everything it sets off, played with the game's
// own spin outcome (MachineSpin): the paid spin and, on the base machine, the
// free-spin series it triggers (each free spin can retrigger). Draws come from the
// calling thread's random source; nothing allocates.

#include "Classes/Rules/MachineSpin.h"

#include <cstdint>

struct PaidSpinResult {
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
    MachineSim(const MachineRules& rules, std::int64_t betValue) : spin_(rules, betValue) {}

    PaidSpinResult playPaidSpin() const;

private:
    void playFreeSpins(int spins, PaidSpinResult& result) const;

    MachineSpin spin_;
};
