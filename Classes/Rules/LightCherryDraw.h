#pragma once

// LightCherry's grid draw, shared by the machine screen and every spin MachineSpin
// draws. Cells are drawn by the three-row symbol weights, a drawn "Bonus" slot
// becoming one of the seven specials by their own weights. Outside the special
// stage a draw keeps the first group of three or more touching identical specials
// it finds (later specials turn plain), and when it finds none it forces one with
// probability 1/75. During the stage, until the held group has grown, half the
// draws add one to three "Special_1". Every draw keeps one Scatter per reel.
//
// The draws come from rnd::arc4random in this order: entry 0, the 16 symbol values
// in one batch, the 15 cells' special values in one batch, then the single draws
// of whichever step applies (the plain replacements or the forced group, or the
// stage's extra specials), then the Scatter replacements.

#include "Classes/Rules/GridDraw.h"

enum class CherryDraw {
    Base,              // normal play and free spins
    StageBeforeGrowth, // a reward spin while the held group has not grown yet
    StageAfterGrowth,  // a reward spin after it has
};

// `symbols` is LightCherry's list (SymbolList::lightCherry()).
GridDraw drawLightCherryGrid(const SymbolList& symbols, CherryDraw mode);
