// The pictures of the pay-table pop-up: each theme's panel, and the chart of
// a payline set (every line on a small grid of its machine's rows, numbered).
#pragma once

#include "Classes/Rules/Lines.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Themes.h"

namespace ag {

// The panel behind the pages, width x height, in the theme's colours, with a
// band at the top for the page's title.
Canvas drawPayTablePanel(const ThemeInfo& theme, int width, int height);

// Every line of `lines` on a small grid of `rows` rows by five reels, the
// line's cells lit and joined, its number beside it; `columns` grids a row.
Canvas drawPaylineChart(LineSet lines, int rows, int columns, int width, int height, const Rgba& accent);

} // namespace ag
