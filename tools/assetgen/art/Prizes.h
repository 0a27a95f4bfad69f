// The Bonus prizes themes choose from: a treasure chest and a wrapped gift,
// drawn in the design square above the BONUS banner.
#pragma once

#include "tools/assetgen/art/Paint.h"

namespace art {

void paintChest(cairo_t* cr, Rgb body, Metal trim, Rgb ink);
void paintGift(cairo_t* cr, Rgb paper, Rgb band, Rgb ink);

} // namespace art
