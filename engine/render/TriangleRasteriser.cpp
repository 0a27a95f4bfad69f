#include "engine/render/TriangleRasteriser.h"

#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace eng {
namespace {

// E(x, y) = a x + b y + c is positive inside the triangle. An edge that owns its pixels also draws those
// whose centre lies exactly on it; of an edge and the same edge walked the other way (the neighbouring
// triangle's), exactly one owns them. The reversed edge's a, b and c are these negated exactly (float
// negation and subtraction are exact in this order), so both triangles find the same boundary.
struct Edge {
    float a, b, c;
    bool owns;
};

Edge edgeFrom(const RasterCorner& p, const RasterCorner& q) {
    Edge edge{p.y - q.y, q.x - p.x, p.x * q.y - q.x * p.y, false};
    edge.owns = edge.a > 0 || (edge.a == 0 && edge.b < 0);
    return edge;
}

constexpr float kFar = 1e6f; // pixels: beyond any picture, small enough to convert to int

// Narrows [left, right) of row centre `yc` to the pixels inside `edge`; false when none are.
bool narrow(const Edge& edge, float yc, int& left, int& right) {
    const float n = edge.b * yc + edge.c;
    if (edge.a == 0) {
        return n > 0 || (n == 0 && edge.owns);
    }
    // Pixel x is inside when its centre x + 0.5 lies beyond t = -n / a on the inner side; both
    // triangles of an edge compare with the same s.
    const float s = std::clamp(-n / edge.a - 0.5f, -kFar, kFar);
    if (edge.a > 0) {
        left = std::max(left, static_cast<int>(edge.owns ? std::ceil(s) : std::floor(s) + 1));
    } else {
        right = std::min(right, static_cast<int>(edge.owns ? std::floor(s) + 1 : std::ceil(s)));
    }
    return left < right;
}

// Texel coordinates, 16.16 fixed point, at the centres along one row, and their step to the right.
struct Walk {
    std::int64_t u, v, du, dv;
};

std::int64_t toFixed(double texels) {
    constexpr double kFixed = 65536, kLimit = 1e12; // far beyond any texture; no overflow along a row
    return static_cast<std::int64_t>(std::floor(std::clamp(texels, -kLimit, kLimit) * kFixed));
}

// Each pixel of [left, right) of a row takes the nearest texel, gathered a run at a time and put as the
// blitter puts its samples.
void drawRow(std::uint32_t* row, int left, int right, Walk walk, const TexelPlane& texture, RasterTint tint,
             BlitMode mode) {
    constexpr int kRun = 256;
    std::uint32_t samples[kRun];
    const std::int64_t lastU = texture.width - 1, lastV = texture.height - 1;
    for (int x = left; x < right; x += kRun) {
        const int count = std::min(kRun, right - x);
        for (int i = 0; i < count; ++i, walk.u += walk.du, walk.v += walk.dv) {
            const std::int64_t tu = std::clamp<std::int64_t>(walk.u >> 16, 0, lastU);
            const std::int64_t tv = std::clamp<std::int64_t>(walk.v >> 16, 0, lastV);
            std::memcpy(samples + i, texture.rgba + (static_cast<size_t>(tv) * texture.width + tu) * 4, 4);
        }
        pixel::putRow(row + x, reinterpret_cast<const std::uint8_t*>(samples), count, tint, mode);
    }
}

} // namespace

void TriangleRasteriser::draw(const PixelPlane& into, const PixelBounds& clip, const TexelPlane& texture,
                              const RasterCorner (&corners)[3], RasterTint tint, bool additive) {
    RasterCorner p = corners[0], q = corners[1], r = corners[2];
    float area = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
    if (area == 0 || tint.a == 0 || texture.width <= 0 || texture.height <= 0) {
        return;
    }
    if (area < 0) {
        std::swap(q, r); // the inside on every edge's positive side
        area = -area;
    }
    const Edge edges[3] = {edgeFrom(p, q), edgeFrom(q, r), edgeFrom(r, p)};

    // Texel coordinates as planes over the output: u(x, y) = p.u + dudx (x - p.x) + dudy (y - p.y).
    const double w = texture.width, h = texture.height;
    const double e1x = q.x - p.x, e1y = q.y - p.y, e2x = r.x - p.x, e2y = r.y - p.y;
    const double f1u = (q.u - p.u) * w, f2u = (r.u - p.u) * w, f1v = (q.v - p.v) * h, f2v = (r.v - p.v) * h;
    const double dudx = (f1u * e2y - f2u * e1y) / area, dudy = (f2u * e1x - f1u * e2x) / area;
    const double dvdx = (f1v * e2y - f2v * e1y) / area, dvdy = (f2v * e1x - f1v * e2x) / area;

    const float top = std::min({p.y, q.y, r.y}), bottom = std::max({p.y, q.y, r.y});
    const int firstRow = std::max(clip.top, static_cast<int>(std::floor(std::max(top, -kFar))));
    const int endRow = std::min(clip.bottom, static_cast<int>(std::ceil(std::min(bottom, kFar))));
    for (int y = firstRow; y < endRow; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        int left = clip.left;
        int right = clip.right;
        if (!narrow(edges[0], yc, left, right) || !narrow(edges[1], yc, left, right) ||
            !narrow(edges[2], yc, left, right)) {
            continue;
        }
        const double xc = left + 0.5 - p.x, yr = yc - p.y;
        const Walk walk{toFixed(p.u * w + dudx * xc + dudy * yr), toFixed(p.v * h + dvdx * xc + dvdy * yr),
                        toFixed(dudx), toFixed(dvdx)};
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(into.pixels) +
                                                     static_cast<size_t>(y) * into.pitch);
        drawRow(row, left, right, walk, texture, tint, additive ? BlitMode::Add : BlitMode::Blend);
    }
}

} // namespace eng
