// The two DejaVu faces the symbol lettering uses, loaded straight from their
// files through FreeType, so every machine draws the same outlines (no font
// matching, no fontconfig caches).
#pragma once

#include <cairo.h>

namespace art {

enum class Face { Sans, Serif };

// The bold face, owned by this module for the life of the process. If its
// file cannot be read, says so once on stderr and falls back to Cairo's own
// lookup of the family name.
cairo_font_face_t* boldFace(Face face);

} // namespace art
