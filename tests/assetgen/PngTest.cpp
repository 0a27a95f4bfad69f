/*
 * Draws an opaque and a translucent rectangle, encodes the canvas to PNG and lets cairo decode the
 * bytes again, then compares the two surfaces pixel by pixel. Cairo pulls the bytes through
 * readBytes, which moves a Reader along the encoded string, so nothing is written to disk.
 */
#include "tools/assetgen/core/Png.h"
#include "tools/assetgen/core/Canvas.h"

#include "tests/assetgen/AssetFiles.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct Reader {
    // A reference, not a copy: the string must outlive the Reader.
    const std::string& bytes;
    size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // A short read is an error, so a truncated file fails to decode instead of yielding garbage.
    if (r->at + length > r->bytes.size())
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

std::uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    // The stride is in bytes, so the row is found before the cast to 32-bit pixels.
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                  y * cairo_image_surface_get_stride(s))[x];
}

} // namespace

TEST(PngTest, DecodesToThePixelsThatWereDrawn) {
    ag::Canvas c(37, 21); // an odd width: rows are not a multiple of the stride
    cairo_t* cr = c.cr();
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.4, 1);
    cairo_rectangle(cr, 0, 0, 20, 21);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.1, 0.8, 0.3, 0.35); // premultiplied in the surface, straight in the file
    cairo_rectangle(cr, 15, 5, 22, 10);
    cairo_fill(cr);
    const std::string png = ag::encodePng(c.surface());
    EXPECT_EQ(ag::encodePng(c.surface()), png);
    ASSERT_EQ(assetgen_test::pngSize(png)->width, 37);

    Reader reader{png};
    cairo_surface_t* back = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 37; ++x) {
            // Going from premultiplied to straight colour and back rounds to 8 bits each way, so
            // every channel may differ by 1.
            const std::uint32_t a = pixelAt(c.surface(), x, y), b = pixelAt(back, x, y);
            for (int shift = 0; shift < 32; shift += 8)
                ASSERT_LE(
                    std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)),
                    1)
                    << "at " << x << "," << y;
        }
    }
    cairo_surface_destroy(back);
}
