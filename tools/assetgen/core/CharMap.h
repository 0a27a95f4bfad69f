// A character-map image: glyphs in fixed cells side by side, for labels that
// index the image by character code from a first character. All glyphs share
// one size and baseline, with the caps filling the cell's height; a glyph too
// wide for its cell is narrowed to fit. Shadows may reach into the cell edge.
#pragma once

#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/TextStyle.h"

#include <string>

namespace ag {

// drawn[i] is painted into cell i: the picture for character first + i.
Canvas drawCharMap(const std::string& drawn, int cellWidth, int cellHeight, TextStyle style);

} // namespace ag
