// Marquee lights: the round bulbs along reel frames, poster cabinets and
// wheel rims that make a slot machine look switched on.
#pragma once

#include "tools/assetgen/art/Paint.h"

namespace art {

// One bulb of radius r in colour c; a lit bulb glows, an unlit one is a dim
// glass bead.
void bulb(cairo_t* cr, double cx, double cy, double r, Rgb c, Rgb ink, bool lit);

} // namespace art
