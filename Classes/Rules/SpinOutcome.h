#pragma once

// Everything one spin pays and sets off, decided the moment it is drawn. The
// machine screen records it before the reels move and then only shows it; the
// simulator sums it. Both get it from MachineSpin, so what a designer measures is
// what a player gets.

#include "Classes/Rules/Grid.h"
#include "Classes/Rules/Result.h"

#include <cstdint>

struct SpinOutcome {
    explicit SpinOutcome(const Grid& drawn) : grid(drawn) {}

    // As drawn: what the reels show when they stop.
    Grid grid;
    // The reel (1-based) after which the reels stop slower for the suspense, or 0.
    int anticipationReel = 0;
    // A free spin's whole-reel Wild (reel 1 to 5), or 0 on a paid spin. The lines,
    // Scatters and Bonus symbols are read with it in place.
    int wildReel = 0;
    LineResults lines;
    std::int64_t lineWin = 0;  // coins: bet x award / line count over every line
    int freeSpinsWon = 0;      // 8 for 4 Scatters and so on; 0 below 3 Scatters
    int scatterCount = 0;      // 3 to 5, or 0 below 3
    bool bonusTrigger = false; // three Bonus symbols: a bonus game opens
    bool fiveOfKind = false;   // a run of five along a line

    // The grid the lines were read on: the drawn one with the Wild reel in place.
    Grid scoredGrid() const;
};
