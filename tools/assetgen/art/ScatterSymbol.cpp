// The Scatter: a bright gold star with the theme's emblem at its heart on a
// turning sunburst, over a FREE SPINS banner. The rays turn a quarter of a
// ray step per frame, so four frames loop seamlessly.
#include "tools/assetgen/art/Theme.h"

namespace art {
namespace {

constexpr int kRays = 12;
constexpr double kCx = 100, kCy = 84;

} // namespace

void drawScatter(cairo_t* cr, const ThemeArt& theme, int frame) {
    const Palette& p = theme.palette;
    glow(cr, kCx, kCy, 92, p.light, 0.9);
    rays(cr, kCx, kCy, 94, kRays, kTau / kRays * frame / kScatterFrames, lighten(p.light, 0.4), 0.75);

    star(cr, kCx, kCy, 76, 36, 5, 0);
    metal(cr, p.metal, {p.ink, 5}, 0.3);
    // A raised inner star in the banner colour gives the emblem a bed.
    star(cr, kCx, kCy + 2, 52, 26, 5, 0);
    solid(cr, p.banner, {darken(p.banner, 0.5), 2}, 0.35);
    cairo_arc(cr, kCx, kCy + 2, 27, 0, kTau);
    solid(cr, lighten(p.light, 0.6), {p.ink, 3}, 0.2);

    cairo_save(cr);
    cairo_translate(cr, kCx - 24, kCy + 2 - 24);
    cairo_scale(cr, 48 / kDesign, 48 / kDesign);
    theme.emblem(cr, theme);
    cairo_restore(cr);

    ribbon(cr, 24, 140, 152, 40, p.banner, {p.ink, 4}, "FREE SPINS");
    sparkle(cr, 150, 34, 14);
    sparkle(cr, 44, 60, 9, 0.8);
}

} // namespace art
