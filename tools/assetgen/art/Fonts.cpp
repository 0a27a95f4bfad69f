/*
 * Hands out two bold font faces, each read from a fixed directory through FreeType, or looked up
 * by family name if that fails. The first call to boldFace builds both, whichever was asked for,
 * and later calls only choose between them. A failed library start is remembered as null, which
 * sends both faces to the fallback.
 */
#include "tools/assetgen/art/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>

namespace art {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

struct Faces {
    FT_Library library = nullptr;
    cairo_font_face_t* sans = nullptr;
    cairo_font_face_t* serif = nullptr;

    Faces() {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
        sans = load("DejaVuSans-Bold.ttf", "DejaVu Sans");
        serif = load("DejaVuSerif-Bold.ttf", "DejaVu Serif");
    }

    // Cairo does not take ownership of the FreeType face, which must outlive the font face made
    // from it, so it is deliberately never released here.
    cairo_font_face_t* load(const char* file, const char* family) {
        const std::string path = std::string(kFontDir) + file;
        FT_Face ft = nullptr;
        if (library && FT_New_Face(library, path.c_str(), 0, &ft) == 0)
            return cairo_ft_font_face_create_for_ft_face(ft, 0);
        std::fprintf(stderr,
                     "symbol_art: cannot read %s (package fonts-dejavu-core); using '%s' from the system\n",
                     path.c_str(), family);
        return cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }
};

} // namespace

cairo_font_face_t* boldFace(Face face) {
    // Loaded once and kept: the faces live as long as the process.
    static const Faces faces;
    return face == Face::Serif ? faces.serif : faces.sans;
}

} // namespace art
