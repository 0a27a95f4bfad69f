// The machine screen's two bars, in hd/base, authored in the 1370 x 768 space
// that LevelBgLayer scales by k = screen width / 1370 (at most screen height /
// 768: wider screens get the bars in the middle, their backdrops "shot_top"
// and "shot_bottom" stretched to the sides):
//   "GameMainUp"    root class "game_screen_top_ui": home, coins with the buy
//                   button, piggy bank, sale, the experience bar with its
//                   percentage and the level star, options
//   "GameMainDown"  root class "game_bottom_ui": pay table, bet - / total bet /
//                   bet +, max bet, last win, and the double button with its
//                   timeline "double"; the right end stays free for the spin
//                   button (centred 132 from the right, 52 up)
// The atlas also holds "freespin_banner.png", which FreeSpinBanner lays over
// the bottom bar's win box while free spins run.
// Every button calls the handler "button"; the machine layer tells them apart
// by tag. The pictures are frames of "machine_bars.plist".
//
// LevelBgLayer moves the top bar up by (H - 768 k) / 2 and the bottom bar down
// by as much, on a screen H points high. Each root is 768 high with its anchor
// at the middle of its left edge and stands at (0, 320): then the top bar's
// upper edge meets the top of a 640-point screen, and the bottom bar's lower
// edge its bottom, at every k.
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/ButtonArt.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/GoldStar.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>
#include <numbers>

namespace ag {

namespace {

constexpr double kWidth = 1370, kHeight = 768;
constexpr double kTopY = 738;   // middle of the top bar's band (60 of its 72 points; the rest is shadow)
constexpr double kBottomY = 44; // middle of the bottom bar's band (88 of 100)
constexpr const char* kAtlas = "machine_bars";
constexpr const char* kCoinSheet = "coinds.plist";

// Button tags of the machine layer.
constexpr int kBetUp = 1, kBetDown = 2, kPayTable = 3, kHome = 5, kStore = 6, kOptions = 7, kDouble = 8,
              kMaxBet = 10, kSale = 12, kPiggy = 29;

constexpr int kBoxHeight = 70;
constexpr int kBetBoxWidth = 250, kWinBoxWidth = 330, kCoinBoxWidth = 380, kCoinBoxHeight = 50;

Canvas drawArt(art::Size size, void (*draw)(cairo_t*)) {
    Canvas c(static_cast<int>(size.width), static_cast<int>(size.height));
    draw(c.cr());
    return c;
}

Canvas drawBox(int width, int height) {
    Canvas c(width, height);
    art::drawValueBox(c.cr(), width, height);
    return c;
}

// A value box with its caption engraved in gold along the top; the amount
// label goes in the lower two thirds.
Canvas drawCaptionedBox(int width, const char* caption) {
    Canvas c = drawBox(width, kBoxHeight);
    TextStyle s = palette::goldText(17);
    s.outline = 1.5;
    s.outerOutline = 0;
    s.shadowBlur = 2;
    s.shadowDy = 1;
    paintTextCentered(c.cr(), s, width / 2.0, 15, caption);
    return c;
}

// A fat pink piggy bank side-on, a coin dropping into its slot.
Canvas drawPiggy(bool pressed) {
    Canvas c(96, 84);
    cairo_t* cr = c.cr();
    const double dy = pressed ? 2 : 0, cx = 48, cy = 48 + dy;
    const Rgba ink = Rgba::hex(0x5a1030);
    auto body = [&](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, cx, cy);
        cairo_scale(k, 34, 27);
        cairo_arc(k, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(k);
    };
    softShadow(cr, body, Rgba{0, 0, 0, 0.5}, 4, 0, 3);
    // Legs, ear and snout first, so the body's outline crosses over their roots.
    for (double lx : {-20.0, -6.0, 10.0, 22.0}) {
        roundedRect(cr, cx + lx - 5, cy + 14, 10, 14, 3);
        setSource(cr, Rgba::hex(pressed ? 0xd0607e : 0xf07a9a));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        setSource(cr, ink);
        cairo_stroke(cr);
    }
    body(cr);
    auto pink = radialGradient(cx - 10, cy - 12, 4, 40,
                               {{0, Rgba::hex(0xffe0ea)},
                                {0.5, Rgba::hex(pressed ? 0xf07a9a : 0xff9ab6)},
                                {1, Rgba::hex(0xd04a72)}});
    fillPreserve(cr, pink);
    cairo_set_line_width(cr, 3);
    setSource(cr, ink);
    cairo_stroke(cr);
    // Ear.
    cairo_move_to(cr, cx + 6, cy - 22);
    cairo_line_to(cr, cx + 16, cy - 34);
    cairo_line_to(cr, cx + 22, cy - 18);
    cairo_close_path(cr);
    setSource(cr, Rgba::hex(0xff8aaa));
    cairo_fill_preserve(cr);
    setSource(cr, ink);
    cairo_stroke(cr);
    // Snout with nostrils, and an eye.
    roundedRect(cr, cx + 27, cy - 6, 13, 16, 6);
    setSource(cr, Rgba::hex(0xff7aa0));
    cairo_fill_preserve(cr);
    setSource(cr, ink);
    cairo_stroke(cr);
    for (double ny : {-1.0, 5.0}) {
        circle(cr, cx + 34, cy + ny, 1.8);
        cairo_fill(cr);
    }
    circle(cr, cx + 16, cy - 8, 3.2);
    cairo_fill(cr);
    // The slot and the coin.
    roundedRect(cr, cx - 12, cy - 26, 20, 5, 2.5);
    setSource(cr, ink);
    cairo_fill(cr);
    circle(cr, cx - 2, cy - 34, 10);
    auto gold = radialGradient(cx - 5, cy - 38, 1, 11,
                               {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDeep}});
    fillPreserve(cr, gold);
    cairo_set_line_width(cr, 2);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    gloss(cr, cx - 30, cy - 24, 50, 30, 14, pressed ? 0.15 : 0.35);
    return c;
}

// A red price tag with "SALE" on it, hung on a gold eyelet.
Canvas drawSaleTag(bool pressed) {
    Canvas c(112, 72);
    cairo_t* cr = c.cr();
    const double dy = pressed ? 2 : 0;
    auto tag = [&](cairo_t* k) {
        cairo_move_to(k, 8, 36 + dy);
        cairo_line_to(k, 28, 12 + dy);
        cairo_line_to(k, 102, 12 + dy);
        cairo_line_to(k, 102, 60 + dy);
        cairo_line_to(k, 28, 60 + dy);
        cairo_close_path(k);
    };
    softShadow(cr, tag, Rgba{0, 0, 0, 0.5}, 4, 0, 3);
    tag(cr);
    auto red = linearGradient(0, 12, 0, 60,
                              {{0, Rgba::hex(pressed ? 0xd84030 : 0xff8a6a)},
                               {0.45, Rgba::hex(0xf0202a)},
                               {1, Rgba::hex(0x8a0010)}});
    fillPreserve(cr, red);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    setSource(cr, palette::kGold);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setSource(cr, Rgba::hex(0x3a0008));
    cairo_stroke(cr);
    circle(cr, 26, 36 + dy, 5);
    setSource(cr, palette::kGoldLight);
    cairo_fill_preserve(cr);
    setSource(cr, Rgba::hex(0x3a0008));
    cairo_stroke(cr);
    TextStyle s = palette::whiteText(27, Rgba::hex(0x5a0008));
    s.outline = 2.5;
    s.fill = {{0, Rgba{1, 1, 1}}, {1, Rgba::hex(0xfff0a0)}};
    paintTextCentered(cr, s, 66, 36 + dy, "SALE", 64);
    return c;
}

// A button of the bars: its two pictures and its place.
struct Button {
    std::string name;    // for scripts and state dumps
    std::string picture; // "<picture>_up.png" at rest, "<picture>_down.png" pressed
    int tag;
    double x, y, scale;
};

LayoutNode item(const Button& b) {
    LayoutNode n("MenuItemImage");
    n.name(b.name)
        .set("normal", b.picture + "_up.png")
        .set("selected", b.picture + "_down.png")
        .set("handler", "button")
        .tag(b.tag)
        .position(b.x, b.y)
        .scale(b.scale);
    return n;
}

LayoutNode menu(std::string_view name) {
    // A menu is screen-sized by default; its items are placed in the bar's space.
    return LayoutNode("Menu").name(name).anchor(0, 0).position(0, 0);
}

constexpr int kBannerWidth = 470, kBannerHeight = 96;
constexpr double kBannerMargin = 6, kBannerRadius = 26;
constexpr double kBannerSplitX = 234; // between the two halves

// The free-spin banner, 470 x 96: a green glossy plate with a gold rim,
// "FREE SPINS" engraved on its left half over a well for the spins left,
// "TOTAL" on its right half over a well for the series total (FreeSpinBanner
// puts both figures in the wells).
Canvas drawFreeSpinBanner() {
    Canvas c(kBannerWidth, kBannerHeight);
    cairo_t* cr = c.cr();
    const double x = kBannerMargin, y = kBannerMargin, w = kBannerWidth - 2 * kBannerMargin,
                 h = kBannerHeight - 2 * kBannerMargin;
    auto plate = [&](cairo_t* k) { roundedRect(k, x, y, w, h, kBannerRadius); };
    softShadow(cr, plate, Rgba{0, 0, 0, 0.55}, 5, 0, 3);
    plate(cr);
    fillPreserve(cr, linearGradient(
                         0, y, 0, y + h,
                         {{0, Rgba::hex(0x8aff6a)}, {0.45, Rgba::hex(0x18a83a)}, {1, Rgba::hex(0x04461a)}}));
    cairo_set_line_width(cr, 5);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    gloss(cr, x, y, w, h, kBannerRadius, 0.4);

    // Two recessed wells for the figures.
    for (double left : {x + 14, kBannerSplitX + 8}) {
        const double wellW = (left < kBannerSplitX ? kBannerSplitX - 8 : x + w - 14) - left;
        roundedRect(cr, left, y + 36, wellW, 44, 14);
        setSource(cr, Rgba::hex(0x022a0e, 0.8));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        setSource(cr, Rgba::hex(0xffe27a, 0.7));
        cairo_stroke(cr);
    }
    TextStyle caption = palette::goldText(22);
    caption.outline = 2;
    caption.outerOutline = 1;
    paintTextCentered(cr, caption, (x + 14 + kBannerSplitX - 8) / 2, y + 18, "FREE SPINS");
    paintTextCentered(cr, caption, (kBannerSplitX + 8 + x + w - 14) / 2, y + 18, "TOTAL");
    return c;
}

LayoutNode barRoot(std::string_view cls) {
    LayoutNode root("Layer");
    root.className(cls).size(kWidth, kHeight).anchor(0, 0.5).position(0, 320);
    return root;
}

Layout topBarLayout() {
    LayoutNode root = barRoot("game_screen_top_ui");
    root.add(LayoutNode::sprite("bar_top.png")
                 .name("shot_top")
                 .member("shot_top")
                 .position(kWidth / 2, kHeight - art::topBarSize().height / 2));

    LayoutNode home = menu("menuBtnHome").member("menuBtnHome").z(2);
    home.add(item({"home", "btn_home", kHome, 46, kTopY, 0.6}));
    root.add(std::move(home));

    // Coins: the coin on the box's left end, the amount in the rest of it.
    const double boxX = 330;
    root.add(LayoutNode::sprite("bar_coins_box.png").name("coins_box").position(boxX, kTopY));
    root.add(LayoutNode::sprite("coind1.png")
                 .name("coin")
                 .position(boxX - kCoinBoxWidth / 2.0 + 12, kTopY)
                 .scale(0.7));
    root.add(LayoutNode::label("font_coins.fnt", "0")
                 .member("font_total_coin_value")
                 .position(boxX + 16, kTopY)
                 .scale(0.8)
                 .z(1));

    LayoutNode buttons = menu("menuTop").z(2);
    buttons.add(item({"store", "bar_buy", kStore, 578, kTopY, 1}));
    buttons.add(item({"piggy", "bar_piggy", kPiggy, 680, kTopY - 2, 0.9}).member("item_piggy"));
    buttons.add(item({"sale", "bar_sale", kSale, 780, kTopY, 0.78}));
    buttons.add(item({"options", "btn_options", kOptions, 1322, kTopY, 0.6}));
    root.add(std::move(buttons));

    // Experience: the bar fills the "experience" frame from its bottom-left corner; the percentage
    // rides over it and the level star caps its right end.
    const double expX = 1020;
    root.add(LayoutNode::sprite("experience_bg.png").member("experience").position(expX, kTopY));
    root.add(LayoutNode::label("font_bet.fnt", "0.0%")
                 .member("font_level_pro")
                 .position(expX, kTopY)
                 .scale(0.5)
                 .z(2));
    root.add(LayoutNode::sprite("bar_level_star.png").name("level_star").position(1190, kTopY).z(3));
    root.add(LayoutNode::label("font_bet.fnt", "1")
                 .member("font_level_value")
                 .position(1190, kTopY - 1)
                 .scale(0.62)
                 .z(4));
    Layout layout(std::move(root));
    layout.atlas(std::string(kAtlas) + ".plist").atlas(kCoinSheet);
    return layout;
}

Layout bottomBarLayout() {
    LayoutNode root = barRoot("game_bottom_ui");
    root.add(LayoutNode::sprite("bar_bottom.png")
                 .name("shot_bottom")
                 .position(kWidth / 2, art::bottomBarSize().height / 2));

    const double betX = 292, winX = 838, amountY = kBottomY - 8;
    root.add(LayoutNode::sprite("bar_bet_box.png").name("bet_box").position(betX, kBottomY));
    root.add(LayoutNode::label("font_bet.fnt", "0")
                 .member("font_total_bet_value")
                 .position(betX, amountY)
                 .scale(0.8)
                 .z(1));
    root.add(LayoutNode::sprite("bar_win_box.png").name("win_box").position(winX, kBottomY));
    root.add(LayoutNode::label("font_coins.fnt", "0")
                 .member("font_last_win_value")
                 .position(winX, amountY)
                 .scale(0.8)
                 .z(1));
    // Part of the bar's layout for the machines' free-spin shows; the bar leaves it alone.
    root.add(LayoutNode("Layer")
                 .member("free_spin")
                 .size(kWinBoxWidth, kBoxHeight)
                 .position(winX - kWinBoxWidth / 2.0, kBottomY - kBoxHeight / 2.0));

    LayoutNode buttons = menu("menuBottom").z(2);
    buttons.add(item({"pay_table", "btn_info", kPayTable, 52, kBottomY, 0.72}));
    buttons.add(item({"bet_down", "btn_minus", kBetDown, 128, kBottomY, 0.64}));
    buttons.add(item({"bet_up", "btn_plus", kBetUp, 456, kBottomY, 0.64}));
    buttons.add(item({"max_bet", "bar_maxbet", kMaxBet, 582, kBottomY, 1}));
    root.add(std::move(buttons));

    // The double button bobs and sways while it is offered.
    const double d = 1.2, scale = 0.86;
    LayoutNode doubleMenu = menu("menu_double").member("menu_double").z(2);
    doubleMenu.add(
        item({"double", "btn_double", kDouble, 1052, kBottomY + 2, scale})
            .track("double", "scale",
                   {{0, scale},
                    {d * 0.25, scale * 1.16, "out"},
                    {d * 0.5, scale, "in"},
                    {d * 0.75, scale * 1.08, "out"},
                    {d, scale, "in"}})
            .track("double", "rotation", {{0, 0}, {d * 0.25, -8, "inOut"}, {d * 0.75, 8, "inOut"}, {d, 0}}));
    root.add(std::move(doubleMenu));
    Layout layout(std::move(root));
    layout.atlas(std::string(kAtlas) + ".plist").timeline({"double", d, false, "double"});
    return layout;
}

} // namespace

void generateBars(AssetWriter& out) {
    SpriteAtlas atlas;
    atlas.add("bar_top.png", drawArt(art::topBarSize(), art::drawTopBar));
    atlas.add("bar_bottom.png", drawArt(art::bottomBarSize(), art::drawBottomBar));
    atlas.add("bar_coins_box.png", drawBox(kCoinBoxWidth, kCoinBoxHeight));
    atlas.add("bar_bet_box.png", drawCaptionedBox(kBetBoxWidth, "TOTAL BET"));
    atlas.add("bar_win_box.png", drawCaptionedBox(kWinBoxWidth, "WIN"));
    // Where the experience stars land.
    atlas.add("bar_level_star.png", drawGoldStar(84));
    atlas.add("freespin_banner.png", drawFreeSpinBanner());
    for (bool pressed : {false, true}) {
        const std::string state = pressed ? "_down.png" : "_up.png";
        atlas.add("bar_buy" + state, drawPillButton(112, 58, buttons::kGreen, pressed, "BUY"));
        atlas.add("bar_maxbet" + state, drawPillButton(164, 72, buttons::kOrange, pressed, "MAX BET"));
        atlas.add("bar_piggy" + state, drawPiggy(pressed));
        atlas.add("bar_sale" + state, drawSaleTag(pressed));
    }
    atlas.write(out, kBaseFolder, kAtlas);
    topBarLayout().write(out, kBaseFolder, "GameMainUp");
    bottomBarLayout().write(out, kBaseFolder, "GameMainDown");
}

} // namespace ag
