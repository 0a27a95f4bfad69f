/*
 * Paints pill and round button pictures with cairo from the same stack of layers: soft shadow,
 * gold rim, inset coloured body, gloss, then words or icon. Later layers cover earlier ones, so
 * the order matters. Both shapes take their gradients from the two helpers, so a change there
 * reaches both.
 */
#include "tools/assetgen/gen/ButtonArt.h"

#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/TextStyle.h"
#include "tools/assetgen/gen/Palette.h"

#include <algorithm>

namespace ag {

namespace {

// Pressed turns the ramp over: the dark bottom colour lies at the top and a blend of top and mid
// at the foot, so the body looks hollow.
PatternPtr bodyGradient(const BodyColors& c, double y, double h, bool pressed) {
    if (pressed)
        return linearGradient(0, y, 0, y + h, {{0, c.bottom}, {0.6, c.mid}, {1, c.top.mix(c.mid, 0.4)}});
    return linearGradient(0, y, 0, y + h, {{0, c.top}, {0.45, c.mid}, {1, c.bottom}});
}

PatternPtr rimGradient(double y, double h) {
    return linearGradient(0, y, 0, y + h,
                          {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, Rgba::hex(0x8a4800)}});
}

} // namespace

Canvas drawPillButton(int width, int height, const BodyColors& c, bool pressed, std::string_view words) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    // The margins leave room for the shadow: 240 x 84 gives a 230 x 73 rim with 7 points free
    // below. The radius stops at half the height so corners cannot overlap.
    const double x = 5, y = 4, bw = width - 10, bh = height - 11, r = std::min(24.0, bh / 2);
    softShadow(
        cr, [&](cairo_t* k) { roundedRect(k, x, y, bw, bh, r); }, Rgba{0, 0, 0, 0.5}, 5, 0, 4);
    roundedRect(cr, x, y, bw, bh, r);
    fillPreserve(cr, rimGradient(y, bh));
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x3a1800));
    cairo_stroke(cr);
    const double in = 5, dy = pressed ? 2 : 0;
    // The height gives up dy too, so only the top edge sinks: at 84 high it goes from 9 to 11
    // while the bottom stays at 72.
    roundedRect(cr, x + in, y + in + dy, bw - 2 * in, bh - 2 * in - dy, r - in);
    fillPreserve(cr, bodyGradient(c, y, bh, pressed));
    cairo_set_line_width(cr, 1.5);
    setSource(cr, c.rim);
    cairo_stroke(cr);
    gloss(cr, x + in + 3, y + in + dy + 1, bw - 2 * in - 6, bh - 2 * in - 2, r - in, pressed ? 0.2 : 0.55);
    if (!words.empty()) {
        TextStyle s = palette::whiteText(bh * 0.5, c.rim);
        s.outline = bh * 0.06;
        s.fill = {{0, Rgba{1, 1, 1}}, {1, Rgba::hex(0xfff2b0)}};
        paintTextCentered(cr, s, width / 2.0, y + bh / 2 + dy, words, bw - 2 * in - 16);
    }
    return canvas;
}

Canvas drawRoundButton(int size, const BodyColors& c, bool pressed, const IconFn& icon) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double cx = size / 2.0, cy = size / 2.0 - 2, r = size / 2.0 - 6;
    softShadow(
        cr, [&](cairo_t* k) { circle(k, cx, cy, r); }, Rgba{0, 0, 0, 0.5}, 5, 0, 3);
    circle(cr, cx, cy, r);
    fillPreserve(cr, rimGradient(cy - r, 2 * r));
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x3a1800));
    cairo_stroke(cr);
    const double in = 6, dy = pressed ? 1.5 : 0;
    circle(cr, cx, cy + dy, r - in);
    fillPreserve(cr, bodyGradient(c, cy - r, 2 * r, pressed));
    cairo_set_line_width(cr, 1.5);
    setSource(cr, c.rim);
    cairo_stroke(cr);
    gloss(cr, cx - r + in, cy - r + in + dy, 2 * (r - in), 2 * (r - in), r - in, pressed ? 0.2 : 0.5);
    // The icon gets the sunk centre and the body's radius, not the rim's: 36 at size 96.
    icon(cr, cx, cy + dy, r - in);
    return canvas;
}

} // namespace ag
