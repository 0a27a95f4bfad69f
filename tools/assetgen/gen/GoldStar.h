// The gold five-pointed star of the interface: the level badge on the top bar
// and the level-up and five-of-a-kind pop-ups.
#pragma once

#include "tools/assetgen/core/Canvas.h"

namespace ag {

// A star filling a size x size picture, with a drop shadow and a warm halo.
Canvas drawGoldStar(int size);

} // namespace ag
