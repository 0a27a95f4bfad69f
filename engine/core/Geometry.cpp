#include "engine/core/Geometry.h"

#include <algorithm>

namespace eng {

Rect Rect::intersection(const Rect& r) const {
    const float x0 = std::max(minX(), r.minX());
    const float y0 = std::max(minY(), r.minY());
    const float x1 = std::min(maxX(), r.maxX());
    const float y1 = std::min(maxY(), r.maxY());
    if (x1 <= x0 || y1 <= y0) {
        return Rect(x0, y0, 0, 0);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) {
        // A node scaled to zero maps everything to one point; no inverse exists, and nothing can be
        // inside it, so send every point far away.
        return {0, 0, 0, 0, -1e30f, -1e30f};
    }
    const float id = 1 / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                       apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace eng
