#pragma once
// FourRowOdds: what the four-row machine returns, worked out exactly instead of played: from the
// published odds of the symbol draw (its counts over the 10,000 draw values), the limit of one Scatter
// per reel, the 50 lines by their rows, the four-row pay table and the run rule (the longest prefix of
// one symbol and Wilds from reel 1). Cells on different reels are independent, so a line's chance of
// each run is a product of per-cell odds; a Scatter beyond the first of its reel becomes one of the
// nine plain symbols, evenly. Its own tables are written out here, not taken from the game's, so it
// checks the game's as well as the simulator.

#include <array>

class FourRowOdds {
public:
    FourRowOdds();

    // Coins returned per coin bet by a paid spin's lines.
    double lineReturn() const { return lineReturn_; }
    // The same for one free spin, reel 5 all Wild.
    double freeSpinLineReturn() const { return freeSpinLineReturn_; }
    // Paid spins that set off free spins.
    double triggerShare() const { return triggerShare_; }
    // Free spins a series lasts on average, retriggers included.
    double seriesSpins() const { return seriesSpins_; }
    // Coins per coin bet of the free spins a paid spin sets off, before any doubling.
    double freeSpinReturn() const { return triggerShare_ * seriesSpins_ * freeSpinLineReturn_; }

private:
    static constexpr int kSymbols = 11; // "5" "4" "3" "2" "1" "9" "8" "7" "6" "Wild" "Scatter"
    using Cell = std::array<double, kSymbols>;
    // [reel][row]: the odds of each symbol in that cell after the limit pass.
    using Cells = std::array<std::array<Cell, 4>, 5>;

    static Cells paidCells();
    static double lineReturnOf(const Cells& cells);
    // Chance of 3, 4, 5 reels holding a Scatter when `reels` reels can hold one.
    static std::array<double, 6> scatterCounts(int reels);

    double lineReturn_ = 0;
    double freeSpinLineReturn_ = 0;
    double triggerShare_ = 0;
    double seriesSpins_ = 0;
};
