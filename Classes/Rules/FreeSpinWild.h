#pragma once

// The whole-reel Wild of every base-machine free spin: one reel, chosen with the
// middle reel most likely, has all its cells turned "Wild" before the grid is scored.

#include "Classes/Rules/Grid.h"

class FreeSpinWild {
public:
    // The reel (1-based) by h = arc4random() mod 15: h 0-4 reel 3, 5-7 reel 2,
    // 8-10 reel 1, 11-12 reel 4, 13-14 reel 5.
    static int drawReel();
    // Turns every cell of reel `reel` (1-based) into the grid list's "Wild".
    static void apply(Grid& grid, int reel) { grid.fillReel(reel - 1, grid.symbols().wild()); }
};
