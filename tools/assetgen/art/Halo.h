// Soft shadows and glows. Cairo has no blur, so a picture is drawn once into
// an offscreen layer at the target's pixel density; its alpha, blurred,
// becomes the halo painted under it.
#pragma once

#include "tools/assetgen/art/Color.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>

namespace art {

struct Halo {
    Rgb color;
    double alpha;
    double radius; // blur radius, user units
    double dx, dy; // offset, user units
};

// Draws `paint` clipped to the w x h box at the origin, over the given halos
// (in order, bottom first). Nothing lands outside the box.
void drawWithHalos(cairo_t* cr, double w, double h, std::initializer_list<Halo> halos,
                   const std::function<void(cairo_t*)>& paint);

} // namespace art
