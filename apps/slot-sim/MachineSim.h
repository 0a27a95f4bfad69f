#pragma once

// One paid spin of a machine and everything it sets off, played with the game's
// own spin outcome (MachineSpin): the paid spin and the free-spin series it
// triggers (each free spin can retrigger). On Richbaby the series also counts its
// votes, and what its doubling adds is worked out for either pick, since the pick
// changes nothing else. Draws come from the calling thread's random source;
// nothing allocates.

#include "Classes/Rules/MachineSpin.h"

#include <array>
#include <cstdint>

struct PaidSpinResult {
    std::int64_t lineWin = 0;     // coins the paid spin's lines pay
    std::int64_t freeSpinWin = 0; // coins of the free-spin series it triggered
    bool freeSpinTrigger = false; // three or more Scatters on the paid spin
    int freeSpins = 0;            // free spins played in that series, retriggers included
    int retriggers = 0;
    int bonusGames = 0;            // bonus games opened by the paid spin and its series
    int bonusGamesInFreeSpins = 0; // of which during the series
    // LightCherry's special stages, set off by the paid spin or in its series.
    std::int64_t stageWin = 0;
    std::int64_t stageWinInFreeSpins = 0; // of which in the series (also in freeSpinWin)
    int stages = 0;
    int rewardSpins = 0;
    int linkedCells = 0; // cells paid at the stages' ends
    int fullBoards = 0;
    std::array<int, 4> jackpots{}; // Mini, Minor, Major, Grand specials collected
    std::array<std::int64_t, 4> jackpotPay{};
    // Richbaby: the series' votes, and the coins its doubling adds when the player picked the girl
    // or the boy (the series' total, the trigger's line win included, once more, or 0).
    int girlVotes = 0;
    int boyVotes = 0;
    std::int64_t doublingIfGirl = 0;
    std::int64_t doublingIfBoy = 0;
};

class MachineSim {
public:
    // `growth`: the jackpot meters' grown part when a LightCherry stage is decided.
    MachineSim(const MachineRules& rules, std::int64_t betValue, JackpotGrowth growth = {})
        : spin_(rules, betValue, growth) {}

    // Plays one paid spin and what it sets off. A spin that returns nothing and sets nothing off (most
    // do) leaves `result` as it was and returns false; any other overwrites `result` whole.
    bool playPaidSpin(PaidSpinResult& result) const;

private:
    // The paid spin's pay into `result`, and the series or bonus game it sets off.
    void playFeatures(const SpinPay& paid, PaidSpinResult& result) const;
    void playFreeSpins(int spins, PaidSpinResult& result) const;
    // A spin of the machine with linked specials, its stage counted in `result`.
    SpinPay playLinked(bool free, PaidSpinResult& result) const;
    void decideVote(PaidSpinResult& result) const;

    MachineSpin spin_;
};
