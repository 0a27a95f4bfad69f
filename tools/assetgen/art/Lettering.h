// Big display lettering for titles and logos: words laid along a gentle
// arch, measured and squeezed to a width, filled and outlined like the
// symbols' letters.
#pragma once

#include "tools/assetgen/art/Paint.h"

#include <string_view>

namespace art {

// The advance width of `text` at `size` in the bold face.
double textWidth(std::string_view text, Face face, double size);

// Appends the outline of `text` with its baseline's middle at (cx, baseline),
// each letter turned along an arch whose ends droop `bend` points below the
// middle (0: straight), squeezed across to at most maxWidth wide.
void archedText(cairo_t* cr, std::string_view text, Face face, double size, double cx, double baseline,
                double bend, double maxWidth);

} // namespace art
