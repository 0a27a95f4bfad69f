// The double-up wheel, in hd/base: the layout "DoubleWheelScene" (class
// "doublewheel_scene", members and handlers as DoubleWheelLayer binds them)
// and its frames, "double_wheel.plist". The layer scales itself by 0.83
// about the screen's middle, so the panel is laid out round the middle of the
// layer and kept within 1020 points (a 4:3 screen is 853 wide); a veil wider
// than any screen darkens the machine behind it.
//
// The wheel has 12 segments of four kinds: segment s spans 30s to 30s + 30
// degrees anticlockwise from twelve o'clock on the disc, so the rotation that
// puts it under the pointer lies in that range, and its kind is 2, 1, 0, 3
// for s mod 4. Kind 0 is a ruby heart, 1 a sapphire, 2 a gold star, 3 an
// emerald: the pair buttons join the warm kinds (0, 2) and the cool (1, 3).
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/core/TextStyle.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/ButtonArt.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace ag {

namespace {

// Draws the wheel's pictures, packs them into one atlas and writes the layout that places them.
// generateDoubleUpWheel adds the panel, title, disc, pointer and the up and down faces of the
// buttons, writes the atlas, then calls writeLayout. The two halves have to agree: frame names are
// built in both, and the spotlight and tray painted on the panel sit where the layout puts the
// wheel and the button column. A kind number from 0 to 3 picks colours, jewel shape and frame name
// throughout.
constexpr double kPi = std::numbers::pi;
// Side of the square disc picture. writeLayout also reads it to place the pointer, so the pointer
// follows the disc's edge when the size changes.
constexpr int kDisc = 500;
// Indexed with s % 4, so each kind turns up three times among the 12 segments: segment 6 gives
// index 2, which is kind 0.
constexpr std::array<int, 4> kKindOfSegment = {2, 1, 0, 3};

struct Kind {
    Rgba light, dark;
};
// A row's position is its kind number, which drawJewel's switch and the dw_four_ frame names also
// use; reordering rows would change colours but not shapes.
constexpr std::array<Kind, 4> kKinds = {{
    {Rgba::hex(0xff6a7a), Rgba::hex(0x9a0620)}, // ruby
    {Rgba::hex(0x6ab4ff), Rgba::hex(0x0a2a8a)}, // sapphire
    {Rgba::hex(0xfff08a), Rgba::hex(0xc07000)}, // gold
    {Rgba::hex(0x7affa8), Rgba::hex(0x06703a)}, // emerald
}};

// The kind's jewel, `r` across its half, centred on (cx, cy).
void drawJewel(cairo_t* cr, int kind, double cx, double cy, double r) {
    // The kind must be 0 to 3, since it indexes the table directly.
    const Kind& k = kKinds[static_cast<unsigned>(kind)];
    switch (kind) {
    case 0: // a heart
        // The outline climbs from the bottom tip round the left lobe to the notch, half of r above
        // the centre, and returns down the right lobe as a mirror image.
        cairo_move_to(cr, cx, cy + r);
        cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.5, cx - r * 1.05, cy + r * 0.1, cx - r, cy - r * 0.4);
        cairo_curve_to(cr, cx - r * 0.95, cy - r * 1.1, cx - r * 0.1, cy - r * 1.1, cx, cy - r * 0.5);
        cairo_curve_to(cr, cx + r * 0.1, cy - r * 1.1, cx + r * 0.95, cy - r * 1.1, cx + r, cy - r * 0.4);
        cairo_curve_to(cr, cx + r * 1.05, cy + r * 0.1, cx + r * 0.5, cy + r * 0.5, cx, cy + r);
        cairo_close_path(cr);
        break;
    case 1: // a cut stone
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.8, cy);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r * 0.8, cy);
        cairo_close_path(cr);
        break;
    case 2:
        star(cr, cx, cy, r, r * 0.45, 5);
        break;
    default: // a hexagon
        for (int i = 0; i < 6; ++i) {
            const double a = kPi / 3 * i;
            (i == 0 ? cairo_move_to : cairo_line_to)(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
        break;
    }
    // Each case leaves its outline as the current path for this shared fill and stroke. The
    // gradient follows the caller's rotation, so on the disc a jewel's light end faces the rim.
    fillPreserve(cr, linearGradient(0, cy - r, 0, cy + r, {{0, k.light}, {1, k.dark}}));
    // The outline grows with r, 3 wide at r = 30, but stops thinning at 1.5 once r drops below 15.
    cairo_set_line_width(cr, std::max(1.5, r * 0.1));
    setSource(cr, Rgba{1, 1, 1, 0.85});
    cairo_stroke(cr);
}

Canvas drawDisc() {
    Canvas c(kDisc, kDisc);
    cairo_t* cr = c.cr();
    // With m = 250 the gold band runs from 224 to 246, leaving 4 pixels of margin inside the
    // picture.
    const double m = kDisc / 2.0, rim = m - 4, inner = m - 26;
    circle(cr, m, m, rim);
    fillPreserve(cr,
                 radialGradient(m, m, inner - 10, rim,
                                {{0, palette::kGoldDeep}, {0.5, palette::kGoldLight}, {1, palette::kBrown}}));
    // The fill above keeps the circle as the current path; without this the first segment's fill
    // would take in the whole disc.
    cairo_new_path(cr);
    for (int s = 0; s < 12; ++s) {
        const Kind& k = kKinds[static_cast<unsigned>(kKindOfSegment[static_cast<unsigned>(s % 4)])];
        // Anticlockwise from twelve o'clock on screen is -90 - angle in Cairo's y-down turns.
        const double from = (-120.0 - 30 * s) * kPi / 180, to = (-90.0 - 30 * s) * kPi / 180;
        cairo_move_to(cr, m, m);
        // cairo_arc sweeps towards growing angles, so `from` has to be the smaller one. Segment 0
        // runs from -120 to -90 degrees, eleven to twelve o'clock; segment 1 from -150 to -120.
        cairo_arc(cr, m, m, inner, from, to);
        cairo_close_path(cr);
        fillPreserve(cr, radialGradient(m, m, 20, inner, {{0, k.light}, {1, k.dark}}));
        cairo_set_line_width(cr, 4);
        setSource(cr, palette::kGoldLight);
        cairo_stroke(cr);
    }
    // A second pass, so that no segment painted later can cover a jewel or its shadow.
    for (int s = 0; s < 12; ++s) {
        const double mid = (-105.0 - 30 * s) * kPi / 180;
        const double x = m + inner * 0.72 * std::cos(mid), y = m + inner * 0.72 * std::sin(mid);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Turns the jewel's top away from the hub: segment 0 has its middle at -105 degrees, so
        // its jewel leans 15 degrees to the left.
        cairo_rotate(cr, mid + kPi / 2);
        softShadow(
            cr, [](cairo_t* k) { circle(k, 0, 0, 34); }, Rgba{0, 0, 0, 0.35}, 6);
        drawJewel(cr, kKindOfSegment[static_cast<unsigned>(s % 4)], 0, 0, 30);
        cairo_restore(cr);
    }
    // Studs on the rim and the hub.
    for (int i = 0; i < 24; ++i) {
        // Studs stand 15 degrees apart, so every second one falls on a segment border. Their
        // radius, 235, is midway across the gold band.
        const double a = kPi / 12 * i;
        circle(cr, m + (rim - 11) * std::cos(a), m + (rim - 11) * std::sin(a), 5);
        setSource(cr, Rgba::hex(0xfffbe0));
        cairo_fill(cr);
    }
    // Drawn after the segments to cover the point where they meet.
    circle(cr, m, m, 46);
    fillPreserve(cr, radialGradient(m, m - 14, 4, 48, {{0, palette::kGoldLight}, {1, palette::kGoldDeep}}));
    cairo_set_line_width(cr, 4);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    return c;
}

Canvas drawPointer() {
    constexpr int w = 80, h = 100;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const auto shape = [](cairo_t* k) {
        cairo_move_to(k, w / 2.0, h - 6);
        cairo_line_to(k, 8, 30);
        // The end angle is below the start, so Cairo adds a full turn and the arc passes over the
        // top from left to right. The tip stays at the bottom, at y = 94.
        cairo_arc(k, w / 2.0, 30, w / 2.0 - 8, kPi, 0);
        cairo_close_path(k);
    };
    softShadow(cr, shape, Rgba{0, 0, 0, 0.6}, 5, 0, 3);
    shape(cr);
    fillPreserve(cr,
                 linearGradient(0, 0, w, 0,
                                {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDeep}}));
    cairo_set_line_width(cr, 3);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    circle(cr, w / 2.0, 30, 10);
    setSource(cr, Rgba::hex(0xff3a5a));
    cairo_fill(cr);
    return c;
}

Canvas drawPanel() {
    constexpr int w = 1020, h = 700;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 6, 6, w - 12, h - 12, 44);
    fillPreserve(cr, linearGradient(0, 0, 0, h, {{0, Rgba::hex(0x3a1470)}, {1, Rgba::hex(0x12042e)}}));
    cairo_set_line_width(cr, 10);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    // The wheel's spotlight on the left, the buttons' tray on the right.
    const auto spot = radialGradient(w / 2.0 - 235, h / 2.0 + 20, 60, 300,
                                     {{0, Rgba{1, 0.8, 1, 0.28}}, {1, Rgba{1, 0.8, 1, 0}}});
    // The light's centre, (275, 370) with y down, is the layout's wheel position of (-235, -20)
    // from the panel's middle with y up. The paint covers the whole canvas, but the transparent
    // last stop ends the light 300 pixels out.
    cairo_set_source(cr, spot.get());
    cairo_paint(cr);
    // The tray spans x = 530 to 990, so its middle is 250 right of the panel's middle, the same as
    // `column` in writeLayout.
    roundedRect(cr, w / 2.0 + 20, 70, 460, h - 110, 28);
    setSource(cr, Rgba{0, 0, 0, 0.3});
    cairo_fill(cr);
    return c;
}

Canvas drawTitle() {
    constexpr int w = 560, h = 110;
    Canvas c = drawPillButton(w, h, buttons::kPurple, false);
    TextStyle s = palette::goldText(64);
    paintTextCentered(c.cr(), s, w / 2.0, h / 2.0 - 3, "DOUBLE WHEEL", w - 60);
    return c;
}

// A guess button naming `kinds` (one or two): a round jewel button for one kind, a pill for a pair.
Canvas drawKindButton(std::initializer_list<int> kinds, bool pressed) {
    const double dy = pressed ? 2 : 0;
    if (kinds.size() == 1) {
        // Copied out so the lambda holds a plain number and not the caller's list.
        const int kind = *kinds.begin();
        return drawRoundButton(
            110, buttons::kPurple, pressed, [kind, dy](cairo_t* cr, double cx, double cy, double r) {
                drawJewel(cr, kind, cx, cy - r * 0.12 + dy, r * 0.55);
                paintTextCentered(cr, palette::goldText(r * 0.42), cx, cy + r * 0.62 + dy, "x4");
            });
    }
    constexpr int w = 210, h = 88;
    Canvas c = drawPillButton(w, h, buttons::kPurple, pressed);
    cairo_t* cr = c.cr();
    // Jewels centre on 44 and 96, 8 pixels apart at radius 22. A third would land at 148 and run
    // into the "x2" centred on 160.
    double x = 44;
    for (int kind : kinds) {
        drawJewel(cr, kind, x, h / 2.0 - 4 + dy, 22);
        x += 52;
    }
    paintTextCentered(cr, palette::goldText(40), w - 50, h / 2.0 - 4 + dy, "x2");
    return c;
}

LayoutNode label(const char* font, const char* text, double x, double y, double scale) {
    return LayoutNode::label(font, text).position(x, y).scale(scale);
}

LayoutNode button(const std::string& picture, const char* handler, int tag, double x, double y) {
    // `picture` is a stem: both suffixed names must match frames added in generateDoubleUpWheel.
    return LayoutNode("MenuItemImage")
        .set("normal", picture + "_up.png")
        .set("selected", picture + "_down.png")
        .set("handler", handler)
        .tag(tag)
        .name(picture)
        .position(x, y);
}

LayoutNode menu(const char* member) {
    LayoutNode node("Menu");
    node.member(member).z(5);
    return node;
}

void writeLayout(AssetWriter& out) {
    constexpr char kWhite[] = "other/font-white.fnt";
    constexpr char kBoost[] = "other/font-boost-selected.fnt";
    constexpr double wheelX = -235, wheelY = -20, column = 250;

    LayoutNode root("Layer");
    root.className("doublewheel_scene");
    root.add(LayoutNode::layerColor({8, 0, 24}, 215, 2600, 1500).anchor(0.5, 0.5).percentPosition(0.5, 0.5));
    LayoutNode stage = LayoutNode::node();
    // Puts the stage's origin at the screen's middle, from which the positions below are measured.
    // At the layer's 0.83 the 1020-wide panel takes about 847 points.
    stage.percentPosition(0.5, 0.5);
    stage.add(LayoutNode::sprite("dw_panel.png"));
    stage.add(LayoutNode::sprite("dw_title.png").position(0, 318).z(2));
    stage.add(LayoutNode::sprite("dw_disc.png").member("rotary_table").position(wheelX, wheelY).z(1));
    // Sits 258 above the wheel's middle. With both pictures centred on their positions, the tip,
    // 44 below the pointer's own middle, reaches 214 from the hub, 10 inside the segments' outer
    // edge.
    stage.add(LayoutNode::sprite("dw_pointer.png")
                  .member("pointer")
                  .position(wheelX, wheelY + kDisc / 2.0 + 8)
                  .z(3));
    stage.add(
        label(kWhite, "Top pot reached: collect your win", wheelX, -305, 0.5).member("limit_label").z(4));

    stage.add(label(kWhite, "YOU WIN", column, 225, 0.7).z(4));
    stage.add(label(kBoost, "0", column, 170, 1.1).member("you_win_label").z(4));
    stage.add(label(kWhite, "Pick one: x4", column, 105, 0.5).z(4));
    stage.add(label(kBoost, "0", column, 70, 0.7).member("four_win_label").z(4));
    LayoutNode fours = menu("menu_1");
    // Tags 1 to 4 name kinds 2, 3, 1 and 0.
    constexpr std::array<int, 4> kNamedKind = {2, 3, 1, 0};
    for (int tag = 1; tag <= 4; ++tag) {
        // Tag 1 shows kind 2 at x = 70 and tag 4 shows kind 0 at x = 430; steps of 120 leave 10
        // between the 110-wide buttons.
        fours.add(button("dw_four_" + std::to_string(kNamedKind[static_cast<unsigned>(tag - 1)]), "four_btn",
                         tag, column - 180 + 120 * (tag - 1), -5));
    }
    // A menu is filled before it is moved into the stage, as the local node must not be relied on
    // afterwards.
    stage.add(std::move(fours));
    stage.add(label(kWhite, "Pick a pair: x2", column, -80, 0.5).z(4));
    stage.add(label(kBoost, "0", column, -115, 0.7).member("two_win_label").z(4));
    LayoutNode twos = menu("menu_2");
    twos.add(button("dw_two_warm", "two_btn", 1, column - 112, -180));
    twos.add(button("dw_two_cool", "two_btn", 2, column + 112, -180));
    stage.add(std::move(twos));
    LayoutNode collect = menu("menu_3");
    collect.add(button("dw_collect", "button", 1, column, -272));
    stage.add(std::move(collect));
    root.add(std::move(stage));

    Layout doc(std::move(root));
    // Must name the atlas that generateDoubleUpWheel writes as "double_wheel".
    doc.atlas("double_wheel.plist");
    doc.write(out, kBaseFolder, "DoubleWheelScene");
}

} // namespace

void generateDoubleUpWheel(AssetWriter& out) {
    SpriteAtlas atlas;
    atlas.add("dw_panel.png", drawPanel());
    atlas.add("dw_title.png", drawTitle());
    atlas.add("dw_disc.png", drawDisc());
    atlas.add("dw_pointer.png", drawPointer());
    // Seven buttons in two states join the four single pictures, 18 frames in all.
    for (bool pressed : {false, true}) {
        const std::string face = pressed ? "_down.png" : "_up.png";
        for (int kind = 0; kind < 4; ++kind) {
            atlas.add("dw_four_" + std::to_string(kind) + face, drawKindButton({kind}, pressed));
        }
        atlas.add("dw_two_warm" + face, drawKindButton({0, 2}, pressed));
        atlas.add("dw_two_cool" + face, drawKindButton({1, 3}, pressed));
        atlas.add("dw_collect" + face, drawPillButton(260, 88, buttons::kGreen, pressed, "COLLECT"));
    }
    atlas.write(out, kBaseFolder, "double_wheel");
    writeLayout(out);
}

} // namespace ag
