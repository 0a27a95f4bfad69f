// PNG encoding of a Cairo image surface. Cairo writes no time stamp, so the
// same pixels always give the same bytes.
#pragma once

#include <cairo.h>

#include <string>

namespace ag {

std::string encodePng(cairo_surface_t* surface);

} // namespace ag
