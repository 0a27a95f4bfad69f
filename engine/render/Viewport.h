#pragma once
// Viewport: where a frame's design points land on an output of pixels. The area shown, `points` wide
// and high from the design origin, is scaled by `scale` output pixels per point and its top-left corner
// (the point (0, points.height)) sits at output pixel `origin` (origin top-left, y down). Everything
// outside that area is cut away; the output around it stays black (bars where its shape differs).

#include "engine/core/Geometry.h"

namespace eng {

struct Viewport {
    Size points;
    float scale = 1;
    Vec2 origin;

    // The area of `points` as large as fits inside an output of `pixels`, centred: bars on two sides
    // when the shapes differ.
    static Viewport fitting(Size points, Size pixels);
    // The area at one output pixel per point, filling an output of its own size.
    static Viewport atDesignSize(Size points) { return {points, 1, {0, 0}}; }

    // The output pixel of a design point, and back.
    Vec2 toPixel(Vec2 point) const {
        return {origin.x + point.x * scale, origin.y + (points.height - point.y) * scale};
    }
    Vec2 toPoint(Vec2 pixel) const {
        return {(pixel.x - origin.x) / scale, points.height - (pixel.y - origin.y) / scale};
    }
    // The output rectangle the area covers, in pixels (origin top-left).
    Rect pixelRect() const { return {origin, {points.width * scale, points.height * scale}}; }

    constexpr bool operator==(const Viewport&) const = default;
};

} // namespace eng
