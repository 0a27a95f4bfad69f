#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace eng {

Viewport Viewport::fitting(Size points, Size pixels) {
    if (points.width <= 0 || points.height <= 0 || pixels.width <= 0 || pixels.height <= 0) {
        return atDesignSize(points);
    }
    const float byWidth = pixels.width / points.width;
    const float byHeight = pixels.height / points.height;
    // Shapes that differ by rounding alone (a scene laid out for this very window) get no bars.
    if (std::fabs(byWidth - byHeight) <= 1e-4f * byHeight) {
        return {points, byHeight, {0, 0}};
    }
    const float scale = std::min(byWidth, byHeight);
    return {points,
            scale,
            {(pixels.width - points.width * scale) / 2, (pixels.height - points.height * scale) / 2}};
}

} // namespace eng
