// Pixels of a drawn picture and the measures the art tests judge it by:
// how much of it is covered, whether anything spilled out of its box, how
// much two pictures differ and how bright a patch of it is.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace arttest {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // premultiplied ARGB

    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline Image fromSurface(cairo_surface_t* s) {
    cairo_surface_flush(s);
    Image img;
    img.width = cairo_image_surface_get_width(s);
    img.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    img.pixels.resize(static_cast<size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        std::copy(row, row + img.width, img.pixels.begin() + static_cast<size_t>(y) * img.width);
    }
    return img;
}

// Draws a w x h picture at `scale` with a clear margin of `margin` pixels
// round its box, so anything drawn outside the box shows up there.
inline Image render(double w, double h, const std::function<void(cairo_t*)>& draw, double scale = 1,
                    int margin = 0) {
    const int pw = static_cast<int>(std::ceil(w * scale)) + 2 * margin;
    const int ph = static_cast<int>(std::ceil(h * scale)) + 2 * margin;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(pw, 1), std::max(ph, 1));
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, margin, margin);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_destroy(cr);
    Image img = fromSurface(s);
    cairo_surface_destroy(s);
    return img;
}

inline int channel(std::uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xff);
}

// Share of pixels that differ visibly between two images of one size.
inline double differingShare(const Image& a, const Image& b) {
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(channel(a.pixels[i], shift) - channel(b.pixels[i], shift)) > 24) {
                ++differing;
                break;
            }
    return differing / double(a.pixels.size());
}

// Share of the pixels covered in either image that differ visibly: for
// pictures that are mostly clear, like a frame round a window.
inline double differingShareWhereCovered(const Image& a, const Image& b) {
    int differing = 0, covered = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        if (channel(a.pixels[i], 24) < 16 && channel(b.pixels[i], 24) < 16)
            continue;
        ++covered;
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(channel(a.pixels[i], shift) - channel(b.pixels[i], shift)) > 24) {
                ++differing;
                break;
            }
    }
    return covered ? differing / double(covered) : 0;
}

// Share of the pixels inside the margin whose alpha is above `alpha`.
inline double coveredShare(const Image& img, int margin, int alpha = 128) {
    int covered = 0, total = 0;
    for (int y = margin; y < img.height - margin; ++y)
        for (int x = margin; x < img.width - margin; ++x, ++total)
            covered += channel(img.at(x, y), 24) > alpha;
    return total ? covered / double(total) : 0;
}

inline bool clearOutsideBox(const Image& img, int margin) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const bool inside =
                x >= margin && x < img.width - margin && y >= margin && y < img.height - margin;
            if (!inside && img.at(x, y) != 0)
                return false;
        }
    return true;
}

// Mean luminance (0..1) of a patch as it shows over black, and its mean alpha.
struct Patch {
    double luminance, alpha;
};

inline Patch patch(const Image& img, int x0, int y0, int w, int h) {
    double lum = 0, alpha = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint32_t p = img.at(x, y);
            lum += (0.2126 * channel(p, 16) + 0.7152 * channel(p, 8) + 0.0722 * channel(p, 0)) / 255;
            alpha += channel(p, 24) / 255.0;
        }
    const double n = double(w) * h;
    return {lum / n, alpha / n};
}

} // namespace arttest
