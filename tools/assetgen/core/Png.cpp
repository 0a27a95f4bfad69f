#include "tools/assetgen/core/Png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace ag {

namespace {

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xff);
}

void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const size_t start = out.size();
    out += type;
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    put32(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

unsigned char paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The predictor of PNG filter `type` (0 None, 1 Sub, 2 Up, 3 Average, 4 Paeth) from the bytes left
// (a), above (b) and above-left (c).
unsigned char predict(int type, int a, int b, int c) {
    switch (type) {
    case 1:
        return static_cast<unsigned char>(a);
    case 2:
        return static_cast<unsigned char>(b);
    case 3:
        return static_cast<unsigned char>((a + b) / 2);
    case 4:
        return paeth(a, b, c);
    default:
        return 0;
    }
}

int magnitude(int residual) {
    return std::abs(static_cast<signed char>(residual));
}

// Writes the row's filter byte and filtered bytes to `dst`; `up` is the row above, null on the first
// row. The filter is the one whose bytes, read as signed, have the least sum of magnitudes (the lower
// type on a tie): the usual heuristic, which packs smaller than Paeth alone and lets the reader undo
// cheaper filters where the art is flat.
void filterRow(const unsigned char* row, const unsigned char* up, size_t rowBytes, unsigned char* dst) {
    auto neighbours = [&](size_t i) {
        return std::array<int, 3>{i >= 4 ? row[i - 4] : 0, up ? up[i] : 0, up && i >= 4 ? up[i - 4] : 0};
    };
    std::array<long, 5> costs{};
    for (size_t i = 0; i < rowBytes; ++i) {
        const auto [a, b, c] = neighbours(i);
        const int x = row[i];
        costs[0] += magnitude(x);
        costs[1] += magnitude(x - a);
        costs[2] += magnitude(x - b);
        costs[3] += magnitude(x - (a + b) / 2);
        costs[4] += magnitude(x - paeth(a, b, c));
    }
    const int type = static_cast<int>(std::min_element(costs.begin(), costs.end()) - costs.begin());
    dst[0] = static_cast<unsigned char>(type);
    for (size_t i = 0; i < rowBytes; ++i) {
        const auto [a, b, c] = neighbours(i);
        dst[i + 1] = static_cast<unsigned char>(row[i] - predict(type, a, b, c));
    }
}

// Straight (not premultiplied) RGBA rows, each led by its filter byte.
std::vector<unsigned char> filteredRows(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    std::vector<unsigned char> rgba(rowBytes * h);
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        unsigned char* dst = rgba.data() + rowBytes * y;
        for (int x = 0; x < w; ++x, dst += 4) {
            const std::uint32_t p = src[x];
            const unsigned a = p >> 24;
            auto straight = [a](unsigned c) {
                return static_cast<unsigned char>(a ? (c * 255 + a / 2) / a : 0);
            };
            dst[0] = straight((p >> 16) & 0xff);
            dst[1] = straight((p >> 8) & 0xff);
            dst[2] = straight(p & 0xff);
            dst[3] = static_cast<unsigned char>(a);
        }
    }
    std::vector<unsigned char> out((rowBytes + 1) * h);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = rgba.data() + rowBytes * y;
        filterRow(row, y ? row - rowBytes : nullptr, rowBytes, out.data() + (rowBytes + 1) * y);
    }
    return out;
}

} // namespace

std::string encodePng(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        throw std::logic_error("PNG encoding takes ARGB32 surfaces");
    const std::vector<unsigned char> raw = filteredRows(surface);
    std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                  static_cast<uLong>(raw.size()), kCompression) != Z_OK)
        throw std::runtime_error("PNG compression failed");
    packed.resize(packedSize);

    std::string header;
    put32(header, static_cast<std::uint32_t>(cairo_image_surface_get_width(surface)));
    put32(header, static_cast<std::uint32_t>(cairo_image_surface_get_height(surface)));
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, filtered, not interlaced
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

} // namespace ag
