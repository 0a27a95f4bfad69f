/*
 * Loads a fixed set of fonts once per process and serves them by enum value. Each file is opened
 * twice, one FreeType face going to Cairo for drawing and the other kept for kerning queries under
 * a mutex. init() fills these globals without a lock, so it has to finish before other threads
 * draw or measure. Family names and weights come from the constant table and need no init().
 */
#include "tools/assetgen/core/Typeface.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <mutex>
#include <stdexcept>

namespace ag {

namespace {

struct FaceInfo {
    const char* file;
    std::string_view family;
    bool bold;
};

// Indexed by the numeric value of Face, as are both face arrays, so the order here must follow the
// enum.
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
// Cairo sets the size of the FreeType faces it draws with from any thread;
// metric queries use faces of their own, one caller at a time.
std::array<FT_Face, kFaces.size()> g_metricFaces{};
std::mutex g_metricMutex;

FT_Face load(const std::string& path) {
    FT_Face ft = nullptr;
    if (FT_New_Face(g_library, path.c_str(), 0, &ft) != 0)
        throw std::runtime_error("cannot load the font " + path);
    return ft;
}

const FaceInfo& info(Face face) {
    return kFaces.at(static_cast<size_t>(face));
}

} // namespace

void Typeface::init(const std::filesystem::path& fontDir) {
    // Later calls return at once, whatever directory they pass.
    if (g_library)
        return;
    if (FT_Init_FreeType(&g_library) != 0)
        throw std::runtime_error("FreeType cannot start");
    for (size_t i = 0; i < kFaces.size(); ++i) {
        const std::string path = (fontDir / kFaces[i].file).string();
        // The FreeType faces live as long as the process.
        g_faces[i] = cairo_ft_font_face_create_for_ft_face(load(path), 0);
        g_metricFaces[i] = load(path);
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

double Typeface::kerning(Face face, char left, char right, double size) {
    // Held until return, since the FreeType face is shared by the callers.
    std::lock_guard lock(g_metricMutex);
    FT_Face ft = g_metricFaces.at(static_cast<size_t>(face));
    if (!ft)
        throw std::logic_error("Typeface::init has not run");
    if (!FT_HAS_KERNING(ft))
        return 0;
    FT_Vector delta{0, 0};
    // Unscaled kerning is in font units, so no size has to be set on the face: -128 units at 2048
    // per em and size 32 give -2 pixels. The unsigned casts keep bytes above 127 from turning into
    // huge character codes.
    if (FT_Get_Kerning(ft, FT_Get_Char_Index(ft, static_cast<unsigned char>(left)),
                       FT_Get_Char_Index(ft, static_cast<unsigned char>(right)), FT_KERNING_UNSCALED,
                       &delta) != 0)
        return 0;
    return static_cast<double>(delta.x) * size / ft->units_per_EM;
}

bool Typeface::isBold(Face face) {
    return info(face).bold;
}

void Typeface::select(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, cairoFace(face));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting off, outlines and advances are not snapped to the pixel grid, so measurements
    // scale smoothly with size, which shrinking a text to a width relies on.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    // Cairo has copied the options into the context, so they can be freed here.
    cairo_font_options_destroy(options);
}

} // namespace ag
