// The spin button: the pill ("spin_down.png" at rest, "spin_up.png" while the
// finger is on it) and the faces drawn over it: "spin.png", "auto.png",
// "stop.png", and the words beside the spins-left counter. The button is
// authored in 1370-point pop-up space and scaled down with the bars.
//
// The counter ("spin_free_num.png" glyphs, 58 x 80) sits at x = -0.25 x the
// button's width; the word images are anchored at (0.55, 0.5), so their text
// lives in their right-hand part, clear of two digits.
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/TextStyle.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>
#include <numbers>

namespace ag {

namespace {

constexpr int kWidth = 256, kHeight = 104;

Canvas drawPill(bool pressed) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    const double x = 5, y = 4, w = kWidth - 10, h = kHeight - 10, r = h / 2;
    auto shape = [&](cairo_t* k) { roundedRect(k, x, y, w, h, r); };
    softShadow(cr, shape, Rgba{0, 0, 0, 0.55}, 5, 0, 3);
    // Gold rim, then the green body inset by it.
    shape(cr);
    auto rim = linearGradient(0, y, 0, y + h,
                              {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, Rgba::hex(0x9a5000)}});
    fillPreserve(cr, rim);
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x4a2000));
    cairo_stroke(cr);
    const double in = 6;
    const double dy = pressed ? 2 : 0;
    roundedRect(cr, x + in, y + in + dy, w - 2 * in, h - 2 * in - dy, r - in);
    auto body = pressed
                    ? linearGradient(
                          0, y, 0, y + h,
                          {{0, Rgba::hex(0x0f6a18)}, {0.55, Rgba::hex(0x1f9a2a)}, {1, Rgba::hex(0x46d040)}})
                    : linearGradient(
                          0, y, 0, y + h,
                          {{0, Rgba::hex(0x9cff6a)}, {0.45, Rgba::hex(0x34c83a)}, {1, Rgba::hex(0x0d6a16)}});
    fillPreserve(cr, body);
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x064010));
    cairo_stroke(cr);
    gloss(cr, x + in + 4, y + in + dy + 2, w - 2 * in - 8, h - 2 * in - 4, r - in, pressed ? 0.25 : 0.6);
    return c;
}

TextStyle faceStyle(double size, Rgba top, Rgba bottom, Rgba rim) {
    TextStyle s;
    s.size = size;
    s.fill = {{0, top}, {1, bottom}};
    s.outline = size / 12;
    s.outlineColor = rim;
    s.shadowBlur = 3;
    s.shadowDy = 3;
    s.shadowColor = Rgba{0, 0, 0, 0.5};
    s.gloss = 0.35;
    return s;
}

Canvas drawWord(const char* word, const TextStyle& style) {
    Canvas c(220, 80);
    paintTextCentered(c.cr(), style, 110, 40, word, 200);
    return c;
}

// Two stacked words in the right-hand part of a button-wide image.
Canvas drawSideWords(const char* top, const char* bottom) {
    Canvas c(kWidth, kHeight);
    const TextStyle s = faceStyle(30, Rgba{1, 1, 1}, Rgba::hex(0xfff0a0), Rgba::hex(0x0b4a12));
    const double cx = 196, width = 104;
    paintTextCentered(c.cr(), s, cx, kHeight / 2.0 - 17, top, width);
    paintTextCentered(c.cr(), s, cx, kHeight / 2.0 + 17, bottom, width);
    return c;
}

// Two curved arrows chasing each other: the auto-spin sign.
void drawAutoArrows(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 2; ++i) {
        const double a0 = i * std::numbers::pi + 0.3, a1 = a0 + std::numbers::pi - 0.6;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_set_line_width(cr, r * 0.34);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, Rgba::hex(0x0b4a12));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, r * 0.2);
        setSource(cr, Rgba::hex(0xfff27a));
        cairo_stroke(cr);
        const double hx = cx + r * std::cos(a1), hy = cy + r * std::sin(a1);
        const double tx = -std::sin(a1), ty = std::cos(a1); // direction of travel
        cairo_move_to(cr, hx + tx * r * 0.45, hy + ty * r * 0.45);
        cairo_line_to(cr, hx - ty * r * 0.38, hy + tx * r * 0.38);
        cairo_line_to(cr, hx + ty * r * 0.38, hy - tx * r * 0.38);
        cairo_close_path(cr);
        setSource(cr, Rgba::hex(0xfff27a));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        setSource(cr, Rgba::hex(0x0b4a12));
        cairo_stroke(cr);
    }
}

} // namespace

void generateSpinButton(AssetWriter& out) {
    const std::string dir = std::string(kBaseFolder) + "/";
    out.writePng(dir + "spin_down.png", drawPill(false).surface());
    out.writePng(dir + "spin_up.png", drawPill(true).surface());

    const Rgba darkGreen = Rgba::hex(0x0b4a12);
    out.writePng(dir + "spin.png",
                 drawWord("SPIN", faceStyle(58, Rgba{1, 1, 1}, Rgba::hex(0xe8ffd8), darkGreen)).surface());
    out.writePng(dir + "stop.png", drawWord("STOP", faceStyle(58, Rgba::hex(0xfff0e8), Rgba::hex(0xffd0c0),
                                                              Rgba::hex(0xa01010)))
                                       .surface());
    Canvas autoFace(220, 80);
    paintTextCentered(autoFace.cr(), faceStyle(46, Rgba::hex(0xfffbd0), Rgba::hex(0xffd84a), darkGreen), 134,
                      40, "AUTO");
    drawAutoArrows(autoFace.cr(), 34, 40, 20);
    out.writePng(dir + "auto.png", autoFace.surface());
    out.writePng(dir + "spin_free_words.png", drawSideWords("FREE", "SPINS").surface());
    out.writePng(dir + "spin_reward_words.png", drawSideWords("REWARD", "SPINS").surface());
}

} // namespace ag
