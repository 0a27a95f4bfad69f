// The interface's buttons, each as an "_up" (at rest) and "_down" (pressed)
// picture, authored for the 1370 x 768 pop-up space:
//   btn_<colour>_up/_down.png  240 x 84 glossy pills without words, in green,
//                              blue, orange, red and purple; layouts put a label
//                              on them
//   btn_<icon>_up/_down.png    96 x 96 round gold-rimmed buttons: close, home,
//                              plus, minus, info, options, store, double,
//                              history (a clock face), previous and next
//                              (chevrons)
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/TextStyle.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/ButtonArt.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>
#include <numbers>

namespace ag {

namespace {

// Icons are white with a dark rim, drawn centred on (cx, cy) within radius r.
void strokeIcon(cairo_t* cr, double width) {
    // Strokes the path the caller has built twice, dark and 5 wider, then white, which leaves a
    // 2.5 point rim on each side. The first stroke must preserve the path or the second would have
    // nothing to draw. Parts of an icon that cross belong in one path, so that no dark rim cuts
    // across a white arm.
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
    // The dark stroke goes first because it straddles the edge: the white fill then covers its
    // inner half and 2.5 points of rim stay visible outside. The fill follows the rule set on the
    // context, which iconOptions relies on.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5);
    setSource(cr, Rgba::hex(0x1a0d2e, 0.85));
    cairo_stroke_preserve(cr);
    setSource(cr, Rgba{1, 1, 1});
    cairo_fill(cr);
}

void iconClose(cairo_t* cr, double cx, double cy, double r) {
    // In a 96 pixel button r is 36, so the arms reach about 15 points each way and the white line
    // is about 8 wide.
    const double d = r * 0.42;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    strokeIcon(cr, r * 0.22);
}

// A chevron pointing left (direction -1) or right (+1).
void chevron(cairo_t* cr, double cx, double cy, double r, double direction) {
    // The direction mirrors x only. For -1 and r = 36, d is 12.24: the open ends lie about 7
    // points right of cx and the tip about 10 left of it.
    const double d = r * 0.34;
    cairo_move_to(cr, cx + direction * -d * 0.6, cy - d);
    cairo_line_to(cr, cx + direction * d * 0.8, cy);
    cairo_line_to(cr, cx + direction * -d * 0.6, cy + d);
    strokeIcon(cr, r * 0.24);
}

void iconPrevious(cairo_t* cr, double cx, double cy, double r) {
    chevron(cr, cx, cy, r, -1);
}

void iconNext(cairo_t* cr, double cx, double cy, double r) {
    chevron(cr, cx, cy, r, 1);
}

// The bar has the same length and width as in iconMinus, so the two buttons match as a pair;
// change both together.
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
    // One closed outline, clockwise from the roof's peak: eaves, right wall, then up and over the
    // doorway and back along the left side. The door is a notch in the outline, so it needs no
    // fill rule of its own.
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
    // The letter is sized from r, about 47 for r = 36, but the outline stays 2.5 whatever the
    // size, like the rim of the drawn icons.
    s.size = r * 1.3;
    s.outline = 2.5;
    s.outlineColor = Rgba::hex(0x1a0d2e);
    paintTextCentered(cr, s, cx, cy, "i");
}

void iconOptions(cairo_t* cr, double cx, double cy, double r) {
    const int teeth = 8;
    const double outer = r * 0.58, inner = r * 0.44;
    cairo_new_sub_path(cr);
    // Four points make one tooth, two on the outer radius and two on the inner, so 8 teeth take 32
    // points 11.25 degrees apart. The step from one radius to the other gives the slanted flanks.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * std::numbers::pi * 2 / (teeth * 4);
        const double rr = (i % 4 < 2) ? outer : inner;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    circle(cr, cx, cy, r * 0.2);
    // Even-odd makes the inner circle a hole whichever way it was drawn. The rule stays on the
    // context, so it is set back to winding after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillIcon(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void iconStore(cairo_t* cr, double cx, double cy, double r) {
    // A shopping bag.
    const double w = r * 0.9, h = r * 0.75, top = cy - h * 0.35;
    cairo_move_to(cr, cx - w / 2, top);
    cairo_line_to(cr, cx + w / 2, top);
    // The bag flares by 3 points on each side at the foot.
    cairo_line_to(cr, cx + w / 2 + 3, top + h);
    cairo_line_to(cr, cx - w / 2 - 3, top + h);
    cairo_close_path(cr);
    fillIcon(cr);
    cairo_new_path(cr);
    // With y pointing down, the arc from pi to 2 pi runs over the top, which makes the handle. For
    // r = 36 it peaks about 18.5 above cy and the bag ends about 17.5 below, so the whole icon
    // sits centred. The path starts empty so no line joins the bag to the arc.
    cairo_arc(cr, cx, top, w * 0.28, std::numbers::pi, 2 * std::numbers::pi);
    strokeIcon(cr, r * 0.1);
}

void iconDouble(cairo_t* cr, double cx, double cy, double r) {
    TextStyle s = palette::goldText(r * 0.9);
    // Drops the second outline and the shadow, leaving a single outline as on the other icons.
    s.outline = 3;
    s.outerOutline = 0;
    s.shadowBlur = 0;
    s.shadowDy = 0;
    paintTextCentered(cr, s, cx, cy, "x2");
}

void iconHistory(cairo_t* cr, double cx, double cy, double r) {
    // A clock face at three o'clock.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * std::numbers::pi);
    // Each move_to starts a new subpath, so no line joins the dial to the hands. Dial and hands
    // are stroked together, all the dark before all the white.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.32);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.26, cy);
    strokeIcon(cr, r * 0.12);
}

} // namespace

void generateButtons(AssetWriter& out) {
    using namespace buttons;
    // Each row gives two files: "green" becomes btn_green_up.png and btn_green_down.png. The name
    // is part of the file name, so renaming a row renames its pictures.
    const std::pair<const char*, BodyColors> pills[] = {
        {"green", kGreen}, {"blue", kBlue}, {"orange", kOrange}, {"red", kRed}, {"purple", kPurple}};
    const std::string dir = std::string(kBaseFolder) + "/";
    for (const auto& [name, colors] : pills) {
        out.writePng(dir + "btn_" + name + "_up.png", drawPillButton(240, 84, colors, false).surface());
        out.writePng(dir + "btn_" + name + "_down.png", drawPillButton(240, 84, colors, true).surface());
    }
    // Pills and round buttons share the btn_ prefix and folder, so a name used here must not also
    // appear among the pills, or one picture would overwrite the other.
    const std::tuple<const char*, BodyColors, IconFn> rounds[] = {
        {"close", kRed, iconClose},        {"home", kBlue, iconHome},       {"plus", kGreen, iconPlus},
        {"minus", kGreen, iconMinus},      {"info", kPurple, iconInfo},     {"options", kBlue, iconOptions},
        {"store", kOrange, iconStore},     {"double", kPurple, iconDouble}, {"history", kBlue, iconHistory},
        {"previous", kBlue, iconPrevious}, {"next", kBlue, iconNext},
    };
    for (const auto& [name, colors, icon] : rounds) {
        out.writePng(dir + "btn_" + name + "_up.png", drawRoundButton(96, colors, false, icon).surface());
        out.writePng(dir + "btn_" + name + "_down.png", drawRoundButton(96, colors, true, icon).surface());
    }
}

} // namespace ag
