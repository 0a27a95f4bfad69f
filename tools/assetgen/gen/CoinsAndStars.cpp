// The gold coin that bursts out on wins ("coinds.plist": "coind1.png" face-on
// to "coind5.png" edge-on; the game plays them there and back) and the stars
// of the experience rise.
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>
#include <numbers>

namespace ag {

namespace {

constexpr int kCoinSize = 80;

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 0.01), ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

// turn: 0 face-on to 1 turned by 70 degrees. The coins of a burst are made
// together and turn in step, so the turn stops well short of edge-on: at its
// narrowest a burst still shows gold faces, not a shower of thin sticks.
Canvas drawCoin(double turn) {
    Canvas c(kCoinSize, kCoinSize);
    cairo_t* cr = c.cr();
    const double cx = kCoinSize / 2.0, cy = kCoinSize / 2.0, r = kCoinSize / 2.0 - 3;
    const double squeeze = std::cos(turn * std::numbers::pi * 70 / 180);
    const double rx = r * squeeze, thick = 7 * std::sin(turn * std::numbers::pi / 2);

    // The milled edge shows on the side the coin turns away from.
    if (thick > 0.5) {
        cairo_rectangle(cr, cx - thick / 2, cy - r, thick, 2 * r);
        ellipse(cr, cx - thick / 2, cy, rx, r);
        ellipse(cr, cx + thick / 2, cy, rx, r);
        auto edge =
            linearGradient(0, cy - r, 0, cy + r,
                           {{0, Rgba::hex(0xd88a00)}, {0.5, Rgba::hex(0x8a4a00)}, {1, Rgba::hex(0x5a2c00)}});
        cairo_set_source(cr, edge.get());
        cairo_fill(cr);
    }
    const double fx = cx - thick / 2;
    ellipse(cr, fx, cy, rx, r);
    auto face = radialGradient(fx - rx * 0.3, cy - r * 0.35, r * 0.1, r * 1.3,
                               {{0, Rgba::hex(0xfffbd0)}, {0.35, palette::kGold}, {1, Rgba::hex(0xc06a00)}});
    fillPreserve(cr, face);
    cairo_set_line_width(cr, 2.5);
    setSource(cr, Rgba::hex(0x7a3c00));
    cairo_stroke(cr);
    // Raised inner rim and a star in relief.
    ellipse(cr, fx, cy, rx * 0.78, r * 0.78);
    cairo_set_line_width(cr, 3);
    setSource(cr, Rgba::hex(0xb86400, 0.8));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, fx, cy);
    cairo_scale(cr, std::max(squeeze, 0.01), 1);
    star(cr, 0, 2, r * 0.52, r * 0.22, 5);
    auto relief =
        linearGradient(0, -r * 0.5, 0, r * 0.5, {{0, Rgba::hex(0xfff2a0)}, {1, Rgba::hex(0xe09000)}});
    fillPreserve(cr, relief);
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x8a4800));
    cairo_stroke(cr);
    cairo_restore(cr);
    // A glint on the upper left.
    ellipse(cr, fx - rx * 0.35, cy - r * 0.5, rx * 0.22, r * 0.12);
    setSource(cr, Rgba{1, 1, 1, 0.7});
    cairo_fill(cr);
    return c;
}

void goldStar(cairo_t* cr, double cx, double cy, double outer) {
    auto path = [&](cairo_t* c) { star(c, cx, cy, outer, outer * 0.45, 5); };
    softShadow(cr, path, Rgba::hex(0x5a2000, 0.6), 4, 0, 3);
    path(cr);
    auto fill = radialGradient(cx - outer * 0.2, cy - outer * 0.3, outer * 0.05, outer * 1.1,
                               {{0, Rgba::hex(0xfffbe0)}, {0.4, palette::kGold}, {1, Rgba::hex(0xe06a00)}});
    fillPreserve(cr, fill);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outer * 0.08);
    setSource(cr, Rgba::hex(0x8a3a00));
    cairo_stroke(cr);
    // The lit half of each arm.
    cairo_save(cr);
    star(cr, cx, cy, outer, outer * 0.45, 5);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - outer, cy - outer, outer, outer * 2);
    setSource(cr, Rgba{1, 1, 1, 0.18});
    cairo_fill(cr);
    cairo_restore(cr);
}

Canvas drawFlyingStar() {
    Canvas c(96, 96);
    softShadow(
        c.cr(), [](cairo_t* cr) { circle(cr, 48, 48, 30); }, Rgba::hex(0xffd040, 0.55), 12);
    goldStar(c.cr(), 48, 49, 38);
    return c;
}

// The star's last flash: a white-hot star in a ring of light.
Canvas drawFlashStar() {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    auto halo = radialGradient(
        64, 64, 0, 62,
        {{0, Rgba{1, 1, 0.85, 1}}, {0.3, Rgba::hex(0xffd84a, 0.8)}, {1, Rgba::hex(0xff9a00, 0)}});
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 64, 64);
        cairo_rotate(cr, i * std::numbers::pi / 4);
        cairo_move_to(cr, -62, 0);
        cairo_line_to(cr, 0, -4);
        cairo_line_to(cr, 62, 0);
        cairo_line_to(cr, 0, 4);
        cairo_close_path(cr);
        setSource(cr, Rgba{1, 1, 0.9, i % 2 ? 0.5 : 0.9});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    star(cr, 64, 65, 34, 15, 5);
    auto core = radialGradient(64, 64, 2, 34, {{0, Rgba{1, 1, 1}}, {1, Rgba::hex(0xffe070)}});
    cairo_set_source(cr, core.get());
    cairo_fill(cr);
    return c;
}

} // namespace

void generateCoinsAndStars(AssetWriter& out) {
    SpriteAtlas coins;
    for (int k = 1; k <= 5; ++k)
        coins.add("coind" + std::to_string(k) + ".png", drawCoin((k - 1) / 4.0));
    coins.write(out, kBaseFolder, "coinds");
    out.writePng(std::string(kBaseFolder) + "/star_CrockGold.png", drawFlyingStar().surface());
    out.writePng(std::string(kBaseFolder) + "/level_star.png", drawFlashStar().surface());
}

} // namespace ag
