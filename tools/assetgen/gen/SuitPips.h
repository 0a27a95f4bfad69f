// The four card suits, for the double-up card gamble's cards and buttons,
// each filling a box `size` high centred on (cx, cy).
#pragma once

#include "tools/assetgen/core/Color.h"

#include <cairo.h>

namespace ag::suits {

enum class Suit { Spade, Club, Heart, Diamond };

// Fills the suit with `color`, part by part, so that overlapping parts never
// cancel out whatever way their paths run.
void fill(cairo_t* cr, Suit suit, double cx, double cy, double size, const Rgba& color);
bool isRed(Suit suit);

} // namespace ag::suits
