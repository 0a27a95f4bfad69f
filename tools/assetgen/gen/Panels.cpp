// Panels the pop-ups are built on, for the 1370 x 768 pop-up space:
//   panel_popup.png  824 x 484 glowing panel (a 760 x 420 body and its glow)
//   panel_title.png  640 x 130 ribbon banner for a title word
//   panel_dark.png   560 x 200 translucent box for amounts and notes
//   panel_glow.png   256 x 256 white radial glow, tinted and scaled by layouts
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

namespace ag {

namespace {

// The art library's glowing panel, with a 760 x 420 body inside its glow.
Canvas drawPopupPanel() {
    const double glow = art::kPanelGlow, w = 760 + 2 * glow, h = 420 + 2 * glow;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    art::drawPopupPanel(c.cr(), w, h);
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
