// An ARGB32 Cairo image surface with its drawing context: the one thing every
// picture of the pipeline is drawn on. Owns both; movable, not copyable.
#pragma once

#include <cairo.h>

#include <memory>

namespace ag {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

struct PixelBox {
    int x, y, width, height;
};

class Canvas {
public:
    // A fully transparent canvas of width x height pixels (both at least 1).
    Canvas(int width, int height);

    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixel access for filters: premultiplied ARGB, one uint32 per pixel.
    // Flushes pending drawing first; call markDirty() after writing.
    unsigned char* data();
    int stride() const;
    void markDirty();

    // The smallest box holding every pixel that is not fully transparent;
    // width 0 when there is none.
    PixelBox opaqueBounds();

    // A copy of the box's pixels (the box must lie within the canvas).
    Canvas cropped(PixelBox box) const;

private:
    SurfacePtr surface_;
    ContextPtr cr_;
    int width_, height_;
};

} // namespace ag
