// The DejaVu faces the game's text is drawn in, loaded from their TTF files
// through FreeType (not through fontconfig, so the result does not depend on
// the machine's font set-up). Typeface::init runs once, before any drawing.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string_view>

namespace ag {

enum class Face { Sans, SansBold, SansCondensedBold, SerifBold, SerifCondensedBold, MonoBold };

class Typeface {
public:
    // Loads every face from the folder of the DejaVu TTFs; throws when one is missing.
    static void init(const std::filesystem::path& fontDir);

    // The Cairo face; valid for the life of the process.
    static cairo_font_face_t* cairoFace(Face face);
    // The family and style for the .fnt info line ("DejaVu Sans", bold).
    static std::string_view familyName(Face face);
    static bool isBold(Face face);

    // The kerning between two characters at size pixels (negative tucks them
    // together). Safe to call from any thread.
    static double kerning(Face face, char left, char right, double size);

    // Selects the face at size pixels on cr, unhinted so that metrics scale
    // smoothly and every run rasterises the same way.
    static void select(cairo_t* cr, Face face, double size);
};

} // namespace ag
