// The two light bursts that turn behind every celebration pop-up (members
// "spriteBurst1" and "spriteBurst2", turning opposite ways): wide soft rays
// and a finer ray crown. White-gold and additive-looking on dark screens.
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"

#include <cmath>
#include <numbers>

namespace ag {

namespace {

constexpr int kSize = 800;

Canvas drawBurst(int rays, double rayWidth, Rgba inner, Rgba outer, double coreAlpha) {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    const double cx = kSize / 2.0, r = kSize / 2.0;
    cairo_push_group(cr);
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * std::numbers::pi / rays, half = rayWidth * std::numbers::pi / rays;
        cairo_move_to(cr, cx, cx);
        cairo_arc(cr, cx, cx, r, a - half, a + half);
        cairo_close_path(cr);
    }
    auto rayFill = radialGradient(cx, cx, 0, r, {{0, inner}, {0.5, outer}, {1, outer.withAlpha(0)}});
    cairo_set_source(cr, rayFill.get());
    cairo_fill(cr);
    auto core =
        radialGradient(cx, cx, 0, r * 0.45, {{0, Rgba{1, 1, 0.9, coreAlpha}}, {1, Rgba{1, 0.9, 0.5, 0}}});
    cairo_set_source(cr, core.get());
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    return c;
}

} // namespace

void generateLightBursts(AssetWriter& out) {
    const std::string dir = std::string(kEffectFolder) + "/";
    out.writePng(dir + "light_burst1.png",
                 drawBurst(16, 0.55, Rgba::hex(0xfffbe0, 0.95), Rgba::hex(0xffc030, 0.55), 0.9).surface());
    out.writePng(dir + "light_burst2.png",
                 drawBurst(28, 0.3, Rgba::hex(0xffffff, 0.8), Rgba::hex(0xffe070, 0.35), 0.5).surface());
}

} // namespace ag
