#include "tools/assetgen/core/Typeface.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <stdexcept>

namespace ag {

namespace {

struct FaceInfo {
    const char* file;
    std::string_view family;
    bool bold;
};

constexpr std::array<FaceInfo, 6> kFaces = {{
    {"DejaVuSans.ttf", "DejaVu Sans", false},
    {"DejaVuSans-Bold.ttf", "DejaVu Sans", true},
    {"DejaVuSansCondensed-Bold.ttf", "DejaVu Sans Condensed", true},
    {"DejaVuSerif-Bold.ttf", "DejaVu Serif", true},
    {"DejaVuSerifCondensed-Bold.ttf", "DejaVu Serif Condensed", true},
    {"DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono", true},
}};

FT_Library g_library = nullptr;
std::array<cairo_font_face_t*, kFaces.size()> g_faces{};

const FaceInfo& info(Face face) {
    return kFaces.at(static_cast<size_t>(face));
}

} // namespace

void Typeface::init(const std::filesystem::path& fontDir) {
    if (g_library)
        return;
    if (FT_Init_FreeType(&g_library) != 0)
        throw std::runtime_error("FreeType cannot start");
    for (size_t i = 0; i < kFaces.size(); ++i) {
        const std::string path = (fontDir / kFaces[i].file).string();
        FT_Face ft = nullptr;
        if (FT_New_Face(g_library, path.c_str(), 0, &ft) != 0)
            throw std::runtime_error("cannot load the font " + path);
        // The FreeType face lives as long as the Cairo face: the process.
        g_faces[i] = cairo_ft_font_face_create_for_ft_face(ft, 0);
    }
}

cairo_font_face_t* Typeface::cairoFace(Face face) {
    cairo_font_face_t* f = g_faces.at(static_cast<size_t>(face));
    if (!f)
        throw std::logic_error("Typeface::init has not run");
    return f;
}

std::string_view Typeface::familyName(Face face) {
    return info(face).family;
}

bool Typeface::isBold(Face face) {
    return info(face).bold;
}

void Typeface::select(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, cairoFace(face));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace ag
