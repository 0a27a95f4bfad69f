// The bonus wheel screen, in hd/base:
//   MultipRotaryLayer       for screens of 1136 x 640 and wider, and
//   MultipRotaryLayer_ipad  for 4:3 screens (853 x 640 points): the wheel's
//                           place "roulette_Node" on the left with the SPIN
//                           button (tag 1 of "menu_spin") over its hub, the
//                           counters' panel "right_node" on the right
//                           ("lab_coins", "lab_diamond", what a spin costs
//                           "lab_spin_cost", the last prize "lab_last_prize"
//                           and the spins the gems pay for "lab_spins_left"),
//                           the prize banner "node_prize" over the wheel
//                           (hidden; its text "lab_prize"), back (tag 3)
//                           and information (tag 2) in
//                           "menu" along the top; every button on "button";
//                           timeline "default" (the backdrop's lights)
//   RolutetteCollectEffect  the burst where a prize lands on its counter
//   RouletteTip             the information pop-up (1370 x 768), closed by
//                           its button tag 1 on "button"
// and the pictures they use, among them the machine mode's back button
// ("roulette_back_game_btn_up.png" / "_down.png").
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/BonusArt.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

namespace ag {

namespace {

const std::string kDir = std::string(kBaseFolder) + "/";
constexpr double kHeight = 640;
constexpr double kPanelWidth = 320, kPanelHeight = 520;

// The lobby's casino hall, dimmed, with a spotlight where the wheel stands.
Canvas drawBackdrop() {
    const art::Size size = art::lobbyBackgroundSize();
    Canvas c(static_cast<int>(size.width), static_cast<int>(size.height));
    cairo_t* cr = c.cr();
    art::drawLobbyBackground(cr);
    auto shade = radialGradient(size.width * 0.4, size.height * 0.5, 120, size.width * 0.7,
                                {{0, Rgba{0.1, 0.02, 0.2, 0.2}}, {1, Rgba{0.05, 0.0, 0.12, 0.75}}});
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    return c;
}

// The counters' panel: a dark glass slab with a gold rim.
Canvas drawCounterPanel() {
    Canvas c(static_cast<int>(kPanelWidth), static_cast<int>(kPanelHeight));
    cairo_t* cr = c.cr();
    roundedRect(cr, 6, 6, kPanelWidth - 12, kPanelHeight - 12, 26);
    fillPreserve(cr, linearGradient(0, 0, 0, kPanelHeight,
                                    {{0, Rgba::hex(0x3a1670, 0.92)}, {1, Rgba::hex(0x12052a, 0.92)}}));
    cairo_set_line_width(cr, 5);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    // The value wells.
    for (double y : {96.0, 160.0}) {
        roundedRect(cr, 24, y, kPanelWidth - 48, 50, 14);
        setSource(cr, Rgba{0, 0, 0, 0.45});
        cairo_fill(cr);
    }
    return c;
}

void writePictures(AssetWriter& out) {
    out.writePng(kDir + "roulette_bg.png", drawBackdrop().surface());
    out.writePng(kDir + "roulette_panel.png", drawCounterPanel().surface());
    bonus::writeArt(out, kDir + "roulette_title.png", art::titleWordsSize("BONUS WHEEL"),
                    [](cairo_t* cr) { art::drawTitleWords(cr, "BONUS WHEEL"); });
    out.writePng(kDir + "roulette_back_game_btn_up.png",
                 bonus::drawWordButton("BACK", bonus::kBlueButton, false, 200, 76).surface());
    out.writePng(kDir + "roulette_back_game_btn_down.png",
                 bonus::drawWordButton("BACK", bonus::kBlueButton, true, 200, 76).surface());
    bonus::writeArt(out, kDir + "roulette_tip_panel.png", {820, 560},
                    [](cairo_t* cr) { art::drawPopupPanel(cr, 820, 560); });
}

LayoutNode button(const char* name, int tag, const char* normal, const char* pressed) {
    return LayoutNode("MenuItemImage")
        .name(name)
        .tag(tag)
        .set("normal", normal)
        .set("selected", pressed)
        .set("handler", "button");
}

LayoutNode caption(const char* text, double y) {
    return LayoutNode::label("font_small.fnt", text).position(0, y).color({255, 214, 120});
}

LayoutNode counterPanel() {
    LayoutNode panel = LayoutNode::node();
    panel.member("right_node");
    panel.add(LayoutNode::sprite("roulette_panel.png"));
    panel.add(LayoutNode::sprite("roulette_title.png").position(0, 215).scale(0.27));
    // The wells of roulette_panel.png, in the panel's space (y up from its middle).
    const double coinY = kPanelHeight / 2 - 96 - 25, gemY = kPanelHeight / 2 - 160 - 25;
    panel.add(LayoutNode::sprite("roulette_coin.png").position(-118, coinY).scale(0.42));
    panel.add(LayoutNode::label("font_coins.fnt", "0")
                  .member("lab_coins")
                  .anchor(0, 0.5)
                  .position(-90, coinY)
                  .scale(0.68));
    panel.add(LayoutNode::sprite("roulette_gem.png").position(-118, gemY).scale(0.42));
    panel.add(LayoutNode::label("font_coins.fnt", "0")
                  .member("lab_diamond")
                  .anchor(0, 0.5)
                  .position(-90, gemY)
                  .scale(0.68));
    const struct {
        const char* caption;
        const char* member;
        double y;
    } rows[] = {{"EACH SPIN", "lab_spin_cost", 0},
                {"LAST PRIZE", "lab_last_prize", -80},
                {"SPINS LEFT", "lab_spins_left", -160}};
    for (const auto& row : rows) {
        panel.add(caption(row.caption, row.y + 18));
        panel.add(
            LayoutNode::label("font_bet.fnt", "").member(row.member).position(0, row.y - 16).scale(0.8));
    }
    return panel;
}

// What a spin won (or that it won nothing), over the wheel's lower half, hidden until the code shows it.
LayoutNode prizeBanner() {
    LayoutNode banner = LayoutNode::node();
    banner.member("node_prize").visible(false);
    banner.add(LayoutNode::sprite("panel_dark.png").scale(0.9));
    banner.add(LayoutNode::sprite("popup_title_you_won.png").position(0, 52).scale(0.32));
    banner.add(LayoutNode::label("font_coins.fnt", "").member("lab_prize").position(0, -22).scale(0.8));
    return banner;
}

// Lights twinkling over the backdrop, for ever.
void addTwinkles(LayoutNode& root) {
    const double xs[] = {0.06, 0.2, 0.5, 0.66, 0.9, 0.97};
    const double ys[] = {560, 90, 610, 40, 600, 200};
    for (int i = 0; i < 6; ++i) {
        const double start = 0.45 * i;
        root.add(
            LayoutNode::sprite("roulette_spark.png")
                .percentPosition(xs[i], ys[i] / kHeight)
                .scale(0.6)
                .opacity(0)
                .track("default", "opacity", {{0, 0}, {start, 0}, {start + 0.3, 255}, {start + 0.6, 0}}));
    }
}

// Horizontal places are fractions of the screen's width, so wider screens
// spread the wheel and the panel apart; the code moves "menu" to y = 590.
void writeScreen(AssetWriter& out, const char* name, double designWidth, double wheelX, double wheelScale,
                 double panelX) {
    constexpr double wheelY = 300;
    LayoutNode root("Layer");
    root.className("MultipRotaryLayer");
    root.add(LayoutNode::sprite("roulette_bg.png").percentPosition(0.5, 0.5));
    addTwinkles(root);
    LayoutNode wheelPlace = LayoutNode::node();
    wheelPlace.member("roulette_Node").percentPosition(wheelX / designWidth, wheelY / kHeight).z(5);
    root.add(std::move(wheelPlace));
    LayoutNode spin("Menu");
    spin.member("menu_spin").z(6);
    spin.add(button("spin", 1, "roulette_spin_up.png", "roulette_spin_down.png")
                 .set("disabled", "roulette_spin_off.png")
                 .percentPosition(wheelX / designWidth, wheelY / kHeight)
                 .scale(wheelScale));
    root.add(std::move(spin));
    root.add(counterPanel().percentPosition(panelX / designWidth, 330 / kHeight).z(7));
    root.add(prizeBanner().percentPosition(wheelX / designWidth, 150 / kHeight).z(9));
    LayoutNode menu("Menu");
    menu.member("menu").position(0, 590).z(8);
    menu.add(button("back", 3, "btn_home_up.png", "btn_home_down.png").position(90, 0).scale(0.7));
    menu.add(button("info", 2, "btn_info_up.png", "btn_info_down.png")
                 .percentPosition(1 - 60 / designWidth, 0)
                 .scale(0.7));
    root.add(std::move(menu));
    Layout doc(std::move(root));
    doc.timeline(Timeline{"default", 3.2, false, "default"});
    doc.write(out, kBaseFolder, name);
}

void writeCollectEffect(AssetWriter& out) {
    LayoutNode root = LayoutNode::node();
    root.add(LayoutNode::sprite("panel_glow.png")
                 .color({255, 210, 90})
                 .scale(0)
                 .track("Default Timeline", "scale", {{0, 0.2, "out"}, {0.3, 1.1}, {0.8, 0.6}})
                 .track("Default Timeline", "opacity", {{0, 255}, {0.4, 255}, {0.8, 0}}));
    for (int i = 0; i < 8; ++i) {
        const bonus::Polar to = bonus::segmentPlace(i, 8, 90);
        root.add(LayoutNode::sprite("roulette_spark.png")
                     .scale(0.7)
                     .opacity(0)
                     .track("Default Timeline", "position",
                            {{0, Json::array({0, 0}), "out"}, {0.6, Json::array({to.x, to.y})}})
                     .track("Default Timeline", "opacity", {{0, 255}, {0.4, 255}, {0.7, 0}})
                     .track("Default Timeline", "rotation", {{0, 0}, {0.7, 120}}));
    }
    Layout doc(std::move(root));
    doc.timeline(Timeline{"Default Timeline", 0.8, true});
    doc.write(out, kBaseFolder, "RolutetteCollectEffect");
}

void writeTip(AssetWriter& out) {
    constexpr double cx = 685, cy = 384;
    LayoutNode root("Layer");
    root.className("RouletteTip").size(1370, 768);
    root.add(LayoutNode::layerColor({0, 0, 0}, 170, 2400, 1400).position(-515, -316));
    root.add(LayoutNode::sprite("roulette_tip_panel.png").position(cx, cy));
    root.add(LayoutNode::sprite("roulette_title.png").position(cx, cy + 245).scale(0.5));
    const char* lines[] = {
        "Tap SPIN: the wheel stops on your prize.",
        "M is a million coins, paid straight into your balance.",
        "Gem prizes are added to your gems.",
        "In the lobby a spin costs 4 gems, and You Lose ends the round.",
    };
    for (int i = 0; i < 4; ++i) {
        root.add(LayoutNode::label("32_S.fnt", lines[i])
                     .set("maxWidth", 680)
                     .position(cx, cy + 120 - i * 72)
                     .scale(0.9));
    }
    root.add(LayoutNode::sprite("roulette_coin.png").position(cx - 70, cy - 185).scale(0.8));
    root.add(LayoutNode::sprite("roulette_gem.png").position(cx + 70, cy - 185).scale(0.8));
    LayoutNode menu("Menu");
    menu.add(LayoutNode("MenuItemImage")
                 .name("close")
                 .tag(1)
                 .set("normal", "btn_close_up.png")
                 .set("selected", "btn_close_down.png")
                 .set("handler", "button")
                 .position(cx + 370, cy + 240));
    root.add(std::move(menu));
    Layout(std::move(root)).write(out, kBaseFolder, "RouletteTip");
}

} // namespace

void generateBonusWheelScreen(AssetWriter& out) {
    writePictures(out);
    writeScreen(out, "MultipRotaryLayer", 1136, 370, 0.8, 950);
    writeScreen(out, "MultipRotaryLayer_ipad", 853.333, 292, 0.9, 716);
    writeCollectEffect(out);
    writeTip(out);
}

} // namespace ag
