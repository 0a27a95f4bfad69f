// PNG encoding of a Cairo ARGB32 surface: straight RGBA, each row with the
// filter that suits it best, deflated with zlib. No time stamp or other metadata, so the same pixels
// always give the same bytes. The compression level trades speed for size:
// the pipeline writes several megabytes of PNG on every build.
#pragma once

#include <cairo.h>

#include <string>

namespace ag {

inline constexpr int kCompression = 4;

std::string encodePng(cairo_surface_t* surface);

} // namespace ag
