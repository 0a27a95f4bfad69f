#include "tools/assetgen/art/Halo.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace art {
namespace {

// How many device pixels one user unit of cr covers.
double pixelScale(cairo_t* cr) {
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::max(1e-3, std::hypot(dx, dy));
}

// One box-blur pass of `radius` pixels along rows (step 1) or columns (step
// stride) of an alpha plane; pixels beyond the edge count as clear.
void boxPass(std::vector<std::uint8_t>& a, int count, int length, int step, int lineStep, int radius) {
    std::vector<int> line(length);
    const int window = 2 * radius + 1;
    for (int l = 0; l < count; ++l) {
        std::uint8_t* base = a.data() + l * lineStep;
        for (int i = 0; i < length; ++i)
            line[i] = base[i * step];
        int sum = 0;
        for (int i = 0; i < std::min(radius, length); ++i)
            sum += line[i];
        for (int i = 0; i < length; ++i) {
            if (i + radius < length)
                sum += line[i + radius];
            if (i - radius - 1 >= 0)
                sum -= line[i - radius - 1];
            base[i * step] = static_cast<std::uint8_t>(sum / window);
        }
    }
}

// The layer's alpha, blurred (three box passes each way approximate a
// Gaussian), as an A8 surface at the same density.
cairo_surface_t* blurredAlpha(cairo_surface_t* layer, double scale, double radius) {
    cairo_surface_flush(layer);
    const int w = cairo_image_surface_get_width(layer), h = cairo_image_surface_get_height(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    const unsigned char* src = cairo_image_surface_get_data(layer);
    std::vector<std::uint8_t> a(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        for (int x = 0; x < w; ++x)
            a[y * w + x] = row[x] >> 24;
    }
    const int r = std::max(1, static_cast<int>(std::lround(radius * scale / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a, h, w, 1, w, r);
        boxPass(a, w, h, w, 1, r);
    }
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    const int maskStride = cairo_image_surface_get_stride(mask);
    unsigned char* dst = cairo_image_surface_get_data(mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dst[y * maskStride + x] = a[y * w + x];
    cairo_surface_mark_dirty(mask);
    cairo_surface_set_device_scale(mask, scale, scale);
    return mask;
}

} // namespace

void drawWithHalos(cairo_t* cr, double w, double h, std::initializer_list<Halo> halos,
                   const std::function<void(cairo_t*)>& paint) {
    const double scale = pixelScale(cr);
    const int pw = static_cast<int>(std::ceil(w * scale)), ph = static_cast<int>(std::ceil(h * scale));
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_surface_set_device_scale(layer, scale, scale);
    cairo_t* lc = cairo_create(layer);
    paint(lc);
    cairo_destroy(lc);

    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    for (const Halo& halo : halos) {
        cairo_surface_t* mask = blurredAlpha(layer, scale, halo.radius);
        setColor(cr, halo.color, halo.alpha);
        cairo_mask_surface(cr, mask, halo.dx, halo.dy);
        cairo_surface_destroy(mask);
    }
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
}

} // namespace art
