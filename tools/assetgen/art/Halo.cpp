/*
 * Paints a picture over soft coloured halos cut from its own silhouette. drawWithHalos renders the
 * picture once into an offscreen layer; for each halo, blurredAlpha copies that layer's alpha,
 * softens it with boxBlur and returns a mask through which the halo's colour is painted. The
 * picture itself goes on last. Layer and masks share the density found by pixelScale, which lets
 * radii and offsets stay in user units.
 */
#include "tools/assetgen/art/Halo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {
namespace {

// How many device pixels one user unit of cr covers.
double pixelScale(cairo_t* cr) {
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    // Taken along the x axis alone; hypot keeps it right under rotation. The floor stops a
    // collapsed matrix from giving a scale of zero.
    return std::max(1e-3, std::hypot(dx, dy));
}

// One box blur of `radius` pixels each way over a w x h alpha plane; pixels
// beyond the edge count as clear. Both passes walk memory in order: the
// vertical one keeps a running sum per column.
void boxBlur(std::vector<std::uint8_t>& a, int w, int h, int radius) {
    const int window = 2 * radius + 1;
    // Rounds down, so a result can't pass 255: radius 2 gives window 5 and scale 13107, and a full
    // sum of 1275 comes out as 254. The product stays below 2^24, well inside 32 bits.
    const std::uint32_t scale = (1u << 16) / window; // sum * scale >> 16 == sum / window, near enough
    std::vector<std::uint8_t> rows(a.size());
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* in = a.data() + static_cast<size_t>(y) * w;
        std::uint8_t* out = rows.data() + static_cast<size_t>(y) * w;
        std::uint32_t sum = 0;
        // Loads pixels 0 to radius - 1; the loop's first step then adds the one at radius,
        // completing the window for x = 0.
        for (int x = 0; x < std::min(radius, w); ++x)
            sum += in[x];
        for (int x = 0; x < w; ++x) {
            if (x + radius < w)
                sum += in[x + radius];
            if (x - radius - 1 >= 0)
                sum -= in[x - radius - 1];
            out[x] = static_cast<std::uint8_t>((sum * scale) >> 16);
        }
    }
    std::vector<std::uint32_t> columns(w, 0);
    for (int y = 0; y < std::min(radius, h); ++y)
        for (int x = 0; x < w; ++x)
            columns[x] += rows[static_cast<size_t>(y) * w + x];
    for (int y = 0; y < h; ++y) {
        if (y + radius < h)
            for (int x = 0; x < w; ++x)
                columns[x] += rows[static_cast<size_t>(y + radius) * w + x];
        if (y - radius - 1 >= 0)
            for (int x = 0; x < w; ++x)
                columns[x] -= rows[static_cast<size_t>(y - radius - 1) * w + x];
        std::uint8_t* out = a.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            out[x] = static_cast<std::uint8_t>((columns[x] * scale) >> 16);
    }
}

// The layer's alpha, blurred (three box passes each way approximate a
// Gaussian), as an A8 surface at the same density.
cairo_surface_t* blurredAlpha(cairo_surface_t* layer, double scale, double radius) {
    // Cairo may still hold pending drawing, which has to reach memory before the pixels are read
    // directly.
    cairo_surface_flush(layer);
    const int w = cairo_image_surface_get_width(layer), h = cairo_image_surface_get_height(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    const unsigned char* src = cairo_image_surface_get_data(layer);
    std::vector<std::uint8_t> a(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // ARGB32 pixels are native-endian words with alpha in the top byte, so the shift works on
        // either byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        for (int x = 0; x < w; ++x)
            a[y * w + x] = row[x] >> 24;
    }
    // The box gets half the halo's radius, in pixels and at least 1. Radius 6 at scale 2 gives r =
    // 6, and three passes spread the edge by up to 18 pixels.
    const int r = std::max(1, static_cast<int>(std::lround(radius * scale / 2)));
    for (int pass = 0; pass < 3; ++pass)
        boxBlur(a, w, h, r);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    // Cairo pads rows to its own stride, which can be more than w, so the copy can't be one block.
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
    // The picture is painted on a fresh context, so the caller's source, clip and font don't carry
    // over.
    paint(lc);
    cairo_destroy(lc);

    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    for (const Halo& halo : halos) {
        // Blurs from the untouched layer again, so one halo's radius doesn't affect the next.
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
