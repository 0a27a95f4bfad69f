// Panels the pop-ups are built on, for the 1370 x 768 pop-up space:
//   panel_popup.png  900 x 600 glowing panel: gold frame, violet body, soft halo
//   panel_title.png  640 x 130 ribbon banner for a title word
//   panel_dark.png   560 x 200 translucent box for amounts and notes
//   panel_glow.png   256 x 256 white radial glow, tinted and scaled by layouts
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

namespace ag {

namespace {

void goldFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width) {
    roundedRect(cr, x, y, w, h, r);
    auto gold = linearGradient(
        0, y, 0, y + h,
        {{0, palette::kGoldLight}, {0.25, palette::kGold}, {0.6, Rgba::hex(0xc87000)}, {1, palette::kGold}});
    fillPreserve(cr, gold);
    cairo_set_line_width(cr, 3);
    setSource(cr, Rgba::hex(0x3a1800));
    cairo_stroke(cr);
    roundedRect(cr, x + width, y + width, w - 2 * width, h - 2 * width, r - width);
    setSource(cr, Rgba::hex(0x3a1800));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

Canvas drawPopupPanel() {
    constexpr int w = 900, h = 600, halo = 36;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double x = halo, y = halo, pw = w - 2 * halo, ph = h - 2 * halo, r = 40, frame = 16;
    softShadow(
        cr, [&](cairo_t* k) { roundedRect(k, x, y, pw, ph, r); }, Rgba::hex(0xffc030, 0.75), 28);
    goldFrame(cr, x, y, pw, ph, r, frame);
    const double ix = x + frame, iy = y + frame, iw = pw - 2 * frame, ih = ph - 2 * frame;
    roundedRect(cr, ix, iy, iw, ih, r - frame);
    auto body =
        radialGradient(ix + iw / 2, iy + ih * 0.35, 20, iw * 0.7,
                       {{0, Rgba::hex(0x8a3ad8)}, {0.55, Rgba::hex(0x4a1490)}, {1, Rgba::hex(0x1e0848)}});
    fillPreserve(cr, body);
    // Inner light along the top edge, darker lower rim: the panel reads as glass.
    cairo_save(cr);
    cairo_clip(cr);
    auto sheen = linearGradient(0, iy, 0, iy + ih * 0.3, {{0, Rgba{1, 1, 1, 0.22}}, {1, Rgba{1, 1, 1, 0}}});
    cairo_set_source(cr, sheen.get());
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Gems at the corners.
    const double gx[] = {x + frame / 2, x + pw - frame / 2};
    const double gy[] = {y + frame / 2, y + ph - frame / 2};
    for (double px : gx) {
        for (double py : gy) {
            circle(cr, px, py, 15);
            auto gem = radialGradient(
                px - 4, py - 5, 1, 16,
                {{0, Rgba::hex(0xffd0f0)}, {0.4, Rgba::hex(0xff2a8a)}, {1, Rgba::hex(0x70002a)}});
            fillPreserve(cr, gem);
            cairo_set_line_width(cr, 2.5);
            setSource(cr, Rgba::hex(0x3a1800));
            cairo_stroke(cr);
        }
    }
    return c;
}

Canvas drawTitleRibbon() {
    constexpr int w = 640, h = 130;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // Folded tails behind, then the band.
    for (int side = 0; side < 2; ++side) {
        const double s = side ? -1 : 1, ex = side ? w - 6 : 6, bx = side ? w - 110 : 110;
        cairo_move_to(cr, ex, 34);
        cairo_line_to(cr, bx, 34);
        cairo_line_to(cr, bx, 112);
        cairo_line_to(cr, ex, 112);
        cairo_line_to(cr, ex + s * 34, 73);
        cairo_close_path(cr);
        setSource(cr, Rgba::hex(0x8a0a1a));
        cairo_fill_preserve(cr);
        setSource(cr, Rgba::hex(0x3a0008));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    auto band = [&](cairo_t* k) {
        cairo_move_to(k, 70, 20);
        cairo_curve_to(k, 250, 6, 390, 6, 570, 20);
        cairo_line_to(k, 570, 100);
        cairo_curve_to(k, 390, 86, 250, 86, 70, 100);
        cairo_close_path(k);
    };
    softShadow(cr, band, Rgba{0, 0, 0, 0.5}, 6, 0, 5);
    band(cr);
    auto red = linearGradient(
        0, 10, 0, 100, {{0, Rgba::hex(0xff7a6a)}, {0.45, Rgba::hex(0xe01a2a)}, {1, Rgba::hex(0x8a0010)}});
    fillPreserve(cr, red);
    cairo_set_line_width(cr, 5);
    setSource(cr, palette::kGold);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x3a0008));
    cairo_stroke(cr);
    return c;
}

Canvas drawDarkBox() {
    constexpr int w = 560, h = 200;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 4, w - 8, h - 8, 28);
    setSource(cr, Rgba::hex(0x0a0420, 0.7));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setSource(cr, Rgba::hex(0xffd060, 0.8));
    cairo_stroke(cr);
    return c;
}

Canvas drawGlow() {
    Canvas c(256, 256);
    auto glow = radialGradient(128, 128, 0, 128,
                               {{0, Rgba{1, 1, 1, 1}},
                                {0.25, Rgba{1, 1, 1, 0.7}},
                                {0.6, Rgba{1, 1, 1, 0.2}},
                                {1, Rgba{1, 1, 1, 0}}});
    cairo_set_source(c.cr(), glow.get());
    cairo_paint(c.cr());
    return c;
}

} // namespace

void generatePanels(AssetWriter& out) {
    const std::string dir = std::string(kBaseFolder) + "/";
    out.writePng(dir + "panel_popup.png", drawPopupPanel().surface());
    out.writePng(dir + "panel_title.png", drawTitleRibbon().surface());
    out.writePng(dir + "panel_dark.png", drawDarkBox().surface());
    out.writePng(dir + "panel_glow.png", drawGlow().surface());
}

} // namespace ag
