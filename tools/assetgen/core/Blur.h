// A soft blur for glows and shadows: three box passes each way, which is close
// to a Gaussian. Integer arithmetic, so the result is the same on every run.
#pragma once

#include "tools/assetgen/core/Canvas.h"

namespace ag {

// radius: roughly the distance in pixels over which an edge fades out.
void blur(Canvas& canvas, double radius);

// The same, limited to the pixels within reach of the box (x, y, w, h): where
// only a small shape on a large canvas needs blurring.
void blur(Canvas& canvas, double radius, double x, double y, double w, double h);

} // namespace ag
