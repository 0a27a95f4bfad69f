// The interface's buttons, each as an "_up" (at rest) and "_down" (pressed)
// picture, authored for the 1370 x 768 pop-up space:
//   btn_<colour>_up/_down.png  240 x 84 glossy pills without words, in green,
//                              blue, orange, red and purple; layouts put a label
//                              on them
//   btn_<icon>_up/_down.png    96 x 96 round gold-rimmed buttons: close, home,
//                              plus, minus, info, options, store, double
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/TextStyle.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace ag {

namespace {

struct BodyColors {
    Rgba top, mid, bottom, rim;
};

PatternPtr bodyGradient(const BodyColors& c, double y, double h, bool pressed) {
    if (pressed)
        return linearGradient(0, y, 0, y + h, {{0, c.bottom}, {0.6, c.mid}, {1, c.top.mix(c.mid, 0.4)}});
    return linearGradient(0, y, 0, y + h, {{0, c.top}, {0.45, c.mid}, {1, c.bottom}});
}

Canvas drawPill(const BodyColors& c, bool pressed) {
    constexpr int w = 240, h = 84;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double x = 5, y = 4, bw = w - 10, bh = h - 11, r = 24;
    softShadow(
        cr, [&](cairo_t* k) { roundedRect(k, x, y, bw, bh, r); }, Rgba{0, 0, 0, 0.5}, 5, 0, 4);
    roundedRect(cr, x, y, bw, bh, r);
    auto rim = linearGradient(0, y, 0, y + bh,
                              {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, Rgba::hex(0x8a4800)}});
    fillPreserve(cr, rim);
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x3a1800));
    cairo_stroke(cr);
    const double in = 5, dy = pressed ? 2 : 0;
    roundedRect(cr, x + in, y + in + dy, bw - 2 * in, bh - 2 * in - dy, r - in);
    fillPreserve(cr, bodyGradient(c, y, bh, pressed));
    cairo_set_line_width(cr, 1.5);
    setSource(cr, c.rim);
    cairo_stroke(cr);
    gloss(cr, x + in + 3, y + in + dy + 1, bw - 2 * in - 6, bh - 2 * in - 2, r - in, pressed ? 0.2 : 0.55);
    return canvas;
}

using IconFn = std::function<void(cairo_t*, double cx, double cy, double r)>;

// Icons are white with a dark rim, drawn centred on (cx, cy) within radius r.
void strokeIcon(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width + 5);
    setSource(cr, Rgba::hex(0x1a0d2e, 0.85));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setSource(cr, Rgba{1, 1, 1});
    cairo_stroke(cr);
}

void fillIcon(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5);
    setSource(cr, Rgba::hex(0x1a0d2e, 0.85));
    cairo_stroke_preserve(cr);
    setSource(cr, Rgba{1, 1, 1});
    cairo_fill(cr);
}

void iconClose(cairo_t* cr, double cx, double cy, double r) {
    const double d = r * 0.42;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    strokeIcon(cr, r * 0.22);
}

void iconPlus(cairo_t* cr, double cx, double cy, double r) {
    const double d = r * 0.48;
    cairo_move_to(cr, cx - d, cy);
    cairo_line_to(cr, cx + d, cy);
    cairo_move_to(cr, cx, cy - d);
    cairo_line_to(cr, cx, cy + d);
    strokeIcon(cr, r * 0.24);
}

void iconMinus(cairo_t* cr, double cx, double cy, double r) {
    const double d = r * 0.48;
    cairo_move_to(cr, cx - d, cy);
    cairo_line_to(cr, cx + d, cy);
    strokeIcon(cr, r * 0.24);
}

void iconHome(cairo_t* cr, double cx, double cy, double r) {
    const double s = r * 0.55;
    cairo_move_to(cr, cx, cy - s * 1.05);
    cairo_line_to(cr, cx + s * 1.05, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.72, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.72, cy + s * 0.85);
    cairo_line_to(cr, cx + s * 0.22, cy + s * 0.85);
    cairo_line_to(cr, cx + s * 0.22, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.85);
    cairo_line_to(cr, cx - s * 0.72, cy + s * 0.85);
    cairo_line_to(cr, cx - s * 0.72, cy - s * 0.05);
    cairo_line_to(cr, cx - s * 1.05, cy - s * 0.05);
    cairo_close_path(cr);
    fillIcon(cr);
}

void iconInfo(cairo_t* cr, double cx, double cy, double r) {
    TextStyle s;
    s.face = Face::SerifBold;
    s.size = r * 1.3;
    s.outline = 2.5;
    s.outlineColor = Rgba::hex(0x1a0d2e);
    paintTextCentered(cr, s, cx, cy, "i");
}

void iconOptions(cairo_t* cr, double cx, double cy, double r) {
    const int teeth = 8;
    const double outer = r * 0.58, inner = r * 0.44;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * std::numbers::pi * 2 / (teeth * 4);
        const double rr = (i % 4 < 2) ? outer : inner;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    circle(cr, cx, cy, r * 0.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillIcon(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void iconStore(cairo_t* cr, double cx, double cy, double r) {
    // A shopping bag.
    const double w = r * 0.9, h = r * 0.75, top = cy - h * 0.35;
    cairo_move_to(cr, cx - w / 2, top);
    cairo_line_to(cr, cx + w / 2, top);
    cairo_line_to(cr, cx + w / 2 + 3, top + h);
    cairo_line_to(cr, cx - w / 2 - 3, top + h);
    cairo_close_path(cr);
    fillIcon(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, top, w * 0.28, std::numbers::pi, 2 * std::numbers::pi);
    strokeIcon(cr, r * 0.1);
}

void iconDouble(cairo_t* cr, double cx, double cy, double r) {
    TextStyle s = palette::goldText(r * 0.9);
    s.outline = 3;
    s.outerOutline = 0;
    s.shadowBlur = 0;
    s.shadowDy = 0;
    paintTextCentered(cr, s, cx, cy, "x2");
}

Canvas drawRound(const BodyColors& c, bool pressed, const IconFn& icon) {
    constexpr int size = 96;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double cx = size / 2.0, cy = size / 2.0 - 2, r = size / 2.0 - 6;
    softShadow(
        cr, [&](cairo_t* k) { circle(k, cx, cy, r); }, Rgba{0, 0, 0, 0.5}, 5, 0, 3);
    circle(cr, cx, cy, r);
    auto rim = linearGradient(0, cy - r, 0, cy + r,
                              {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, Rgba::hex(0x8a4800)}});
    fillPreserve(cr, rim);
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
    icon(cr, cx, cy + dy, r - in);
    return canvas;
}

} // namespace

void generateButtons(AssetWriter& out) {
    const BodyColors green{Rgba::hex(0x9cff6a), Rgba::hex(0x34c83a), Rgba::hex(0x0d6a16),
                           Rgba::hex(0x064010)};
    const BodyColors blue{Rgba::hex(0x9ee4ff), Rgba::hex(0x2a8cf0), Rgba::hex(0x0c3a9a), Rgba::hex(0x081e5a)};
    const BodyColors orange{Rgba::hex(0xffe27a), Rgba::hex(0xff9a1a), Rgba::hex(0xc04a00),
                            Rgba::hex(0x5a2000)};
    const BodyColors red{Rgba::hex(0xff9a8a), Rgba::hex(0xf0302a), Rgba::hex(0x8a0a0a), Rgba::hex(0x4a0404)};
    const BodyColors purple{Rgba::hex(0xe2a8ff), Rgba::hex(0x9a3ae0), Rgba::hex(0x4a0a8a),
                            Rgba::hex(0x28044a)};
    const std::pair<const char*, BodyColors> pills[] = {
        {"green", green}, {"blue", blue}, {"orange", orange}, {"red", red}, {"purple", purple}};
    const std::string dir = std::string(kBaseFolder) + "/";
    for (const auto& [name, colors] : pills) {
        out.writePng(dir + "btn_" + name + "_up.png", drawPill(colors, false).surface());
        out.writePng(dir + "btn_" + name + "_down.png", drawPill(colors, true).surface());
    }
    const std::tuple<const char*, BodyColors, IconFn> rounds[] = {
        {"close", red, iconClose},    {"home", blue, iconHome},       {"plus", green, iconPlus},
        {"minus", green, iconMinus},  {"info", purple, iconInfo},     {"options", blue, iconOptions},
        {"store", orange, iconStore}, {"double", purple, iconDouble},
    };
    for (const auto& [name, colors, icon] : rounds) {
        out.writePng(dir + "btn_" + name + "_up.png", drawRound(colors, false, icon).surface());
        out.writePng(dir + "btn_" + name + "_down.png", drawRound(colors, true, icon).surface());
    }
}

} // namespace ag
