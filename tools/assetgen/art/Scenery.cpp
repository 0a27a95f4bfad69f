/*
 * Finds a theme's scenery by name and draws single motifs with a shadow for the backdrops. The
 * lookup needs an exact match and calls just the matching getter, so other themes are not built by
 * it. A scenery's painters can in turn call the motif helper with their theme's art.
 */
#include "tools/assetgen/art/Scenery.h"

#include "tools/assetgen/art/Halo.h"

namespace art {

const Scenery* findScenery(std::string_view theme) {
    struct Entry {
        std::string_view theme;
        const Scenery& (*scenery)();
    };
    static constexpr Entry kThemes[] = {
        {"GoldenDragon_v2", goldenDragonScenery},
        {"LightCherry", lightCherryScenery},
        {"Richbaby", richbabyScenery},
        {"Circus", circusScenery},
        {"Meow", meowScenery},
        {"Pharaoh", pharaohScenery},
        {"Tarzan", tarzanScenery},
        {"LittleRidingHood", littleRidingHoodScenery},
    };
    for (const Entry& e : kThemes)
        if (e.theme == theme)
            return &e.scenery();
    return nullptr;
}

void motif(cairo_t* cr, const ThemeArt& art, Painter painter, double cx, double cy, double size,
           double turn) {
    // The shadow layer is the motif's box grown by a margin, so a turned
    // motif and its shadow both fit.
    const double box = size * 1.5, scale = size / kDesign;
    cairo_save(cr);
    cairo_translate(cr, cx - box / 2, cy - box / 2);
    drawWithHalos(cr, box, box, {{art.palette.halo, 0.5, 5 * scale, 0, 5 * scale}}, [&](cairo_t* lc) {
        // Applied to the motif in reverse: its centre goes to the origin, then it is scaled,
        // turned and moved to the layer's middle.
        cairo_translate(lc, box / 2, box / 2);
        cairo_rotate(lc, turn);
        cairo_scale(lc, scale, scale);
        cairo_translate(lc, -kDesign / 2, -kDesign / 2);
        painter(lc, art);
    });
    cairo_restore(cr);
}

} // namespace art
