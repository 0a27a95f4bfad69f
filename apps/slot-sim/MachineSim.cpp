#include "apps/slot-sim/MachineSim.h"

PaidSpinResult MachineSim::playPaidSpin() const {
    PaidSpinResult result;
    const SpinPay paid = spin_.payPaidSpin();
    result.lineWin = paid.lineWin;
    result.bonusGames = paid.bonusTrigger ? 1 : 0;
    if (paid.scatterCount > 0) {
        result.freeSpinTrigger = true;
        if (spin_.rules().baseFreeSpins) {
            playFreeSpins(paid.freeSpinsWon, result);
        }
    }
    return result;
}

// The series as the machine plays it: a feature symbol under the Wild reel is
// lost. A bonus game opened in the series is played and paid on its own.
void MachineSim::playFreeSpins(int spins, PaidSpinResult& result) const {
    for (int left = spins; left > 0; --left) {
        ++result.freeSpins;
        const SpinPay free = spin_.payFreeSpin();
        result.freeSpinWin += free.lineWin;
        if (free.bonusTrigger) {
            ++result.bonusGames;
            ++result.bonusGamesInFreeSpins;
        }
        if (free.scatterCount > 0) {
            ++result.retriggers;
            left += free.freeSpinsWon;
        }
    }
}
