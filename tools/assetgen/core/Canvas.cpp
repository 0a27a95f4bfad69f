/*
 * Wraps a cairo image surface for drawing, direct pixel access and trimming. Filters take data(),
 * step through rows by stride() and finish with markDirty(), so that cairo notices the changed
 * memory. A box from opaqueBounds() fits cropped() unless it is empty, which cropped() rejects.
 */
#include "tools/assetgen/core/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace ag {

// Sizes below 1 are raised to 1, so width() and height() can differ from what was asked for.
Canvas::Canvas(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // checked.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(width_) + "x" + std::to_string(height_) +
                                 " image surface");
    cr_.reset(cairo_create(surface_.get()));
}

unsigned char* Canvas::data() {
    cairo_surface_flush(surface_.get());
    return cairo_image_surface_get_data(surface_.get());
}

int Canvas::stride() const {
    return cairo_image_surface_get_stride(surface_.get());
}

void Canvas::markDirty() {
    cairo_surface_mark_dirty(surface_.get());
}

PixelBox Canvas::opaqueBounds() {
    const unsigned char* pixels = data();
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<size_t>(y) * stride());
        for (int x = 0; x < width_; ++x) {
            // The top byte of an ARGB32 pixel is its alpha.
            if (row[x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {0, 0, 0, 0};
    // right and bottom are inclusive: left 3 and right 7 make a width of 5.
    return {left, top, right - left + 1, bottom - top + 1};
}

Canvas Canvas::cropped(PixelBox box) const {
    if (box.x < 0 || box.y < 0 || box.width < 1 || box.height < 1 || box.x + box.width > width_ ||
        box.y + box.height > height_)
        throw std::logic_error("crop box outside the canvas");
    Canvas out(box.width, box.height);
    cairo_set_source_surface(out.cr(), surface_.get(), -box.x, -box.y);
    // SOURCE copies the pixels, alpha included, instead of blending them.
    cairo_set_operator(out.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(out.cr());
    return out;
}

} // namespace ag
