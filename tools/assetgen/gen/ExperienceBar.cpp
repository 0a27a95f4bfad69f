// The experience bar's slider images: the trough "experience_bg.png", the fill
// "experience.png" (same size, so the slider can clip it to the value) and the
// invisible thumb "experience_touming.png".
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"

namespace ag {

namespace {

// Paints a slider's trough and fill on canvases of one shared size and writes them together with a
// narrow blank thumb.
constexpr int kWidth = 300, kHeight = 30;

Canvas drawTrough() {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    // The inset of 1 keeps the whole 2-wide outline, which is centred on the path, inside the
    // picture. The radius of 14 is half the body's height of 28, so the ends are half circles.
    roundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, kHeight / 2.0 - 1);
    auto fill = linearGradient(0, 0, 0, kHeight, {{0, Rgba::hex(0x0a0418)}, {1, Rgba::hex(0x2a1a50)}});
    fillPreserve(cr, fill);
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0xd09a30));
    cairo_stroke(cr);
    return c;
}

Canvas drawFill() {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    // The trough's outline reaches 2 pixels in and the fill's own outline starts at 3.5, so the
    // gold edge stays visible round a full bar.
    const double in = 4;
    roundedRect(cr, in, in, kWidth - 2 * in, kHeight - 2 * in, (kHeight - 2 * in) / 2);
    auto fill =
        linearGradient(0, in, 0, kHeight - in,
                       {{0, Rgba::hex(0xc8fff0)}, {0.4, Rgba::hex(0x2ae0c0)}, {1, Rgba::hex(0x087a8a)}});
    fillPreserve(cr, fill);
    cairo_set_line_width(cr, 1);
    setSource(cr, Rgba::hex(0x04404a));
    cairo_stroke(cr);
    gloss(cr, in + 2, in, kWidth - 2 * in - 4, kHeight - 2 * in, (kHeight - 2 * in) / 2, 0.6);
    return c;
}

} // namespace

void generateExperienceBar(AssetWriter& out) {
    const std::string dir = std::string(kBaseFolder) + "/";
    out.writePng(dir + "experience_bg.png", drawTrough().surface());
    out.writePng(dir + "experience.png", drawFill().surface());
    // Nothing is drawn on this canvas; only its size matters, as tall as the bar.
    out.writePng(dir + "experience_touming.png", Canvas(8, kHeight).surface());
}

} // namespace ag
