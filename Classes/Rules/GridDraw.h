#pragma once

// The base machine's grid draw: one call per spin, shared by the machine layer's
// arrival grid and every spin MachineSpin draws, for the screen and the simulator alike.

#include "Classes/Rules/Grid.h"

struct GridDraw {
    Grid grid;
    // The reel (1-based) holding the second kept Scatter, else the second kept
    // Bonus, else 0: the reels after it stop slower for the suspense.
    int anticipationReel;
};

// Draws entry 0 uniformly from the whole list and every other entry by the weighted
// symbol draw for `rows`, then walks the cells in order, turning into a plain symbol
// any Scatter or Bonus beyond the limits: one Scatter and one Bonus per reel, at
// most three Bonus symbols, no Bonus once three Scatters stand and no Scatter once
// three Bonus symbols stand. The draws come from rnd::arc4random in exactly that order.
// `rows` is 3 or 4.
GridDraw drawBaseGrid(const SymbolList& symbols, int rows);
