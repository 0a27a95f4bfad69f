#pragma once

// Everything one spin pays and sets off, decided the moment it is drawn. The
// machine screen records it before the reels move and then only shows it; the
// simulator sums the same pay (SpinPay). Both get it from MachineSpin, so what a
// designer measures is what a player gets.

#include "Classes/Rules/Grid.h"
#include "Classes/Rules/Result.h"
#include "Classes/Rules/SpinPay.h"
#include "Classes/Rules/StageOutcome.h"

#include <optional>

struct SpinOutcome : SpinPay {
    explicit SpinOutcome(const Grid& drawn) : grid(drawn) {}

    // As drawn: what the reels show when they stop.
    Grid grid;
    // The reel (1-based) after which the reels stop slower for the suspense, or 0.
    int anticipationReel = 0;
    // A free spin's whole-reel Wild (reel 1 to 5), or 0 on a paid spin. The lines,
    // Scatters and Bonus symbols are read with it in place.
    int wildReel = 0;
    // The lines that carry a run, to show; the pay already counts them.
    LineResults lines;
    // The special stage this spin starts, decided with it (LightCherry), else nothing.
    std::optional<StageOutcome> stage;

    // The grid the lines were read on: the drawn one with the Wild reel in place.
    Grid scoredGrid() const;
};
