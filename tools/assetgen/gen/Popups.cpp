// The celebration pop-ups over the reels, in hd/base, each its own layout whose
// root class is the layout's name: "BonusGame", "FiveOfKind", "FreeSpinNum",
// "LevelUp", "MegaWin" and "YouWon". Authored for 1370 x 768 and shown
// unscaled (MegaWin at 0.8), centred on the screen, so what matters stays in
// the middle 800 x 560 that even a 4:3 screen shows.
//
// Every one dims the machine, turns its two light bursts ("spriteBurst1",
// "spriteBurst2") behind its content and puts its title words on top. Each has
// its own colour, shared by the shade, the bursts and its panel, so a glance
// tells them apart: the bonus game violet, five of a kind magenta, free spins
// green, level-up blue, the win total crimson; the big win has no panel, only
// its words over a heap of coins. Its "content" pops in ("Default Timeline",
// autoplay); FreeSpinNum's "End" shrinks it away in the 0.7 s before it
// closes. Amounts are in the big win font; the pop-ups count them up. The coin
// and star effects ("particleCoins", "nodeParticle") are placed where the
// pop-ups start them.
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/GoldStar.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace ag {

namespace {

constexpr double kWidth = 1370, kHeight = 768, kCx = kWidth / 2, kCy = kHeight / 2;
constexpr int kPanelHeight = 420; // the body of "panel_popup.png", without its glow
constexpr double kPanelTop = kCy + kPanelHeight / 2.0;
constexpr double kTitleScale = 0.62;
constexpr const char* kAmountFont = "font_bigwin.fnt";
constexpr double kPopIn = 0.45, kEnd = 0.7; // seconds

// What sets one pop-up apart from the others.
struct Look {
    const char* panel; // image of its panel, or null for none
    Rgb8 shade;        // the dimmed machine behind it
    Rgb8 light;        // the bursts' tint
};
constexpr Look kBonusLook{"panel_popup.png", {14, 2, 30}, {255, 200, 120}};
constexpr Look kFiveLook{"panel_popup_five.png", {30, 0, 26}, {255, 150, 240}};
constexpr Look kFreeSpinLook{"panel_popup_free.png", {0, 22, 10}, {170, 255, 140}};
constexpr Look kLevelLook{"panel_popup_level.png", {0, 10, 34}, {150, 220, 255}};
constexpr Look kBigWinLook{nullptr, {24, 12, 0}, {255, 220, 110}};
constexpr Look kWonLook{"panel_popup_won.png", {30, 2, 6}, {255, 210, 120}};

struct PanelImage {
    const char* file;
    art::PanelColors colors;
};
const PanelImage kPanels[] = {
    {"panel_popup_five.png",
     {art::hex(0xff6ae0), art::hex(0xa0108a), art::hex(0x380030), art::hex(0x40e0ff), art::hex(0xff5ad8)}},
    {"panel_popup_free.png",
     {art::hex(0x6ae05a), art::hex(0x0e7a34), art::hex(0x022a10), art::hex(0xffd030), art::hex(0x8aff5a)}},
    {"panel_popup_level.png",
     {art::hex(0x5ab8ff), art::hex(0x1446b0), art::hex(0x061640), art::hex(0x40ffb0), art::hex(0x40c8ff)}},
    {"panel_popup_won.png",
     {art::hex(0xff5a4a), art::hex(0xa8101e), art::hex(0x3a0006), art::hex(0xffe060), art::hex(0xffb020)}},
};

std::string folder(const char* name) {
    return std::string(kBaseFolder) + "/" + name;
}

Canvas draw(art::Size size, const std::function<void(cairo_t*)>& paint) {
    Canvas c(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
    paint(c.cr());
    return c;
}

std::string titleImage(std::string_view words) {
    std::string name = "popup_title_";
    for (char ch : words)
        name += ch == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name + ".png";
}

// Gold coins heaped in a low pyramid, front row last.
Canvas drawCoinHeap() {
    Canvas c(560, 200);
    cairo_t* cr = c.cr();
    const int rows[] = {3, 5, 7};
    for (int row = 0; row < 3; ++row) {
        const int n = rows[row];
        const double y = 70 + row * 40, rx = 44, ry = 24;
        for (int i = 0; i < n; ++i) {
            const double x = 280 + (i - (n - 1) / 2.0) * 72 + (row % 2 ? 8 : -8);
            for (int layer = 2; layer >= 0; --layer) {
                const double cy = y + layer * 9;
                cairo_save(cr);
                cairo_translate(cr, x, cy);
                cairo_scale(cr, rx, ry);
                cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
                cairo_restore(cr);
                auto face = radialGradient(
                    x - 14, cy - 10, 2, rx,
                    {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDeep}});
                fillPreserve(cr, face);
                cairo_set_line_width(cr, 2.5);
                setSource(cr, palette::kBrown);
                cairo_stroke(cr);
            }
            star(cr, x, y, 13, 6, 5);
            setSource(cr, Rgba::hex(0xfff2a0));
            cairo_fill(cr);
        }
    }
    return c;
}

// What every pop-up has: the dimmed machine, the two bursts, the panel (or not)
// and the title. Its own nodes go into the returned "content", which pops in.
struct Popup {
    LayoutNode root{"Layer"};
    // Wider than any screen, even at MegaWin's 0.8.
    LayoutNode dim =
        LayoutNode::layerColor({0, 0, 0}, 175, 2400, 1200).name("dim").position(kCx - 1200, kCy - 600);
    LayoutNode burst1 =
        LayoutNode::sprite("light_burst1.png").member("spriteBurst1").position(kCx, kCy + 20).scale(1.15);
    LayoutNode burst2 =
        LayoutNode::sprite("light_burst2.png").member("spriteBurst2").position(kCx, kCy + 20).scale(0.95);
    LayoutNode content = LayoutNode::node().name("content").position(kCx, kCy);
    std::vector<LayoutNode> effects; // between the bursts and the content: the particles
};

Popup popup(std::string_view name, std::string_view title, const Look& look) {
    Popup p;
    const bool panel = look.panel != nullptr;
    p.root.className(name).size(kWidth, kHeight).anchor(0.5, 0.5).percentPosition(0.5, 0.5);
    p.dim.color(look.shade);
    p.burst1.color(look.light);
    p.burst2.color(look.light);
    if (panel)
        p.content.add(LayoutNode::sprite(look.panel).name("panel"));
    p.content.add(LayoutNode::sprite(titleImage(title))
                      .name("title")
                      .position(0, panel ? kPanelTop - kCy + 6 : 120)
                      .scale(panel ? kTitleScale : 1.2)
                      .z(2));
    return p;
}

// Offsets of the content from the middle of the pop-up.
LayoutNode amount(std::string_view member, std::string_view text, double x, double y, double scale) {
    return LayoutNode::label(kAmountFont, text).member(member).position(x, y).scale(scale).z(3);
}

Layout finish(Popup p, std::vector<Timeline> more = {}) {
    p.content.track("Default Timeline", "scale",
                    {{0, 0.3}, {kPopIn * 0.65, 1.1, "out"}, {kPopIn, 1, "inOut"}});
    p.content.track("Default Timeline", "opacity", {{0, 0}, {kPopIn * 0.4, 255}});
    p.root.add(std::move(p.dim)).add(std::move(p.burst1)).add(std::move(p.burst2));
    for (LayoutNode& effect : p.effects)
        p.root.add(std::move(effect));
    p.root.add(std::move(p.content));
    Layout layout(std::move(p.root));
    layout.timeline({"Default Timeline", kPopIn, true});
    for (Timeline& t : more)
        layout.timeline(std::move(t));
    return layout;
}

// The layout's own effect, stopped by the pop-up at once, and the node the
// pop-up starts its effect in: low in the middle, so the stars or coins
// fountain up from behind the panel and fall round it.
void addParticles(Popup& p, const char* file, double y) {
    p.effects.push_back(
        LayoutNode::particles(file).member("particleCoins").position(kCx, y).set("active", false));
    p.effects.push_back(LayoutNode::node().member("nodeParticle").position(kCx, y));
}

// A caption in the amount font under or over the figures.
LayoutNode words(std::string_view text, double y, double scale) {
    return LayoutNode::label(kAmountFont, text).name("words").position(0, y).scale(scale).z(3);
}

Layout bonusGame() {
    Popup p = popup("BonusGame", "BONUS GAME", kBonusLook);
    p.content.add(LayoutNode::sprite("popup_chest.png").name("chest").position(0, 10).scale(0.85).z(1));
    p.content.add(words("GET READY!", -148, 0.5));
    return finish(std::move(p));
}

Layout fiveOfKind() {
    Popup p = popup("FiveOfKind", "FIVE OF A KIND", kFiveLook);
    // Five stars in a shallow arch, each popping in after the one before.
    for (int i = 0; i < 5; ++i) {
        const double x = (i - 2) * 120, y = 92 - std::abs(i - 2) * 16, t = 0.05 * i;
        p.content.add(
            LayoutNode::sprite("popup_star.png")
                .name("star" + std::to_string(i + 1))
                .position(x, y)
                .scale(0.5)
                .z(1)
                .track("Default Timeline", "scale", {{0, 0}, {t, 0}, {t + 0.2, 0.62, "out"}, {kPopIn, 0.5}}));
    }
    p.content.add(
        LayoutNode::sprite("panel_dark.png").name("amount_box").position(0, -54).scale(1.05, 0.62).z(2));
    p.content.add(amount("lbl_win", "0", 0, -50, 0.95));
    p.content.add(words("5 IN A ROW!", -160, 0.42));
    return finish(std::move(p));
}

Layout freeSpinNum() {
    Popup p = popup("FreeSpinNum", "FREE SPINS", kFreeSpinLook);
    p.content.add(amount("lbl_freenum", "10", 0, 16, 1.9));
    p.content.add(words("SPINS ON THE HOUSE!", -140, 0.42));
    // "End": the panel swells a little, then shrinks away while the lights and the shade fade.
    p.content.track("End", "scale", {{0, 1}, {0.2, 1.1, "out"}, {kEnd, 0, "in"}});
    p.content.track("End", "opacity", {{0, 255}, {0.35, 255}, {kEnd, 0}});
    p.dim.track("End", "opacity", {{0, 175}, {kEnd, 0}});
    p.burst1.track("End", "opacity", {{0, 255}, {kEnd, 0}});
    p.burst2.track("End", "opacity", {{0, 255}, {kEnd, 0}});
    return finish(std::move(p), {{"End", kEnd}});
}

Layout levelUp() {
    Popup p = popup("LevelUp", "LEVEL UP", kLevelLook);
    p.content.add(LayoutNode::sprite("popup_star.png").name("star").position(-210, -4).scale(1.1).z(1));
    p.content.add(
        LayoutNode::label("font_bet.fnt", "1").member("lbl_level").position(-210, -8).scale(1.5).z(3));
    p.content.add(
        LayoutNode::sprite("panel_dark.png").name("rewards_box").position(110, -4).scale(0.84, 1).z(2));
    p.content.add(amount("lbl_bonus", "BONUS: 50,000", 110, 40, 0.42));
    p.content.add(amount("lbl_maxbet", "MAX BET: 30,000", 110, -48, 0.42));
    addParticles(p, "levelupParticle.plist", kCy - 150);
    return finish(std::move(p));
}

Layout megaWin() {
    Popup p = popup("MegaWin", "BIG WIN", kBigWinLook);
    p.content.add(LayoutNode::sprite("popup_coins.png").name("coins").position(0, -170).z(1));
    p.content.add(
        LayoutNode::sprite("panel_dark.png").name("amount_box").position(0, -44).scale(1.2, 0.7).z(2));
    p.content.add(amount("lbl_win", "0", 0, -40, 1.2));
    addParticles(p, "megawinParticle.plist", kCy - 140);
    return finish(std::move(p));
}

// One layout for two totals: the pop-up shows "look_bonus_game" after a bonus
// game (the crimson panel, a chest) and "look_free_spins" after free spins
// (a green panel over the crimson one), each with its own caption.
Layout youWon() {
    Popup p = popup("YouWon", "YOU WON", kWonLook);
    LayoutNode bonus = LayoutNode::node().member("look_bonus_game").z(1);
    bonus.add(LayoutNode::sprite("popup_chest.png").name("chest").position(-290, -110).scale(0.42));
    bonus.add(words("BONUS GAME PRIZE", -52, 0.42));
    LayoutNode freeSpins = LayoutNode::node().member("look_free_spins").z(1).visible(false);
    freeSpins.add(LayoutNode::sprite("panel_popup_free.png").name("panel_free"));
    freeSpins.add(words("FREE SPINS TOTAL", -52, 0.42));
    p.content.add(std::move(bonus)).add(std::move(freeSpins));
    // The heap rests on the panel's foot, inside it, so even a 4:3 screen keeps it clear of the bars.
    p.content.add(LayoutNode::sprite("popup_coins.png").name("coins").position(0, -150).scale(0.7).z(4));
    p.content.add(amount("lbl_won", "0", 0, 56, 1.3));
    return finish(std::move(p));
}

} // namespace

void generatePopups(AssetWriter& out) {
    for (const char* title : {"BONUS GAME", "FIVE OF A KIND", "FREE SPINS", "LEVEL UP", "BIG WIN", "YOU WON"})
        out.writePng(folder(titleImage(title).c_str()), draw(art::titleWordsSize(title), [&](cairo_t* cr) {
                                                            art::drawTitleWords(cr, title);
                                                        }).surface());
    out.writePng(folder("popup_chest.png"),
                 draw(art::chestSize(), [](cairo_t* cr) { art::drawChest(cr, art::Chest::Full); }).surface());
    out.writePng(folder("popup_star.png"), drawGoldStar(220).surface());
    out.writePng(folder("popup_coins.png"), drawCoinHeap().surface());
    for (const PanelImage& panel : kPanels) {
        const double glow = art::kPanelGlow, w = 760 + 2 * glow, h = kPanelHeight + 2 * glow;
        out.writePng(folder(panel.file), draw({w, h}, [&](cairo_t* cr) {
                                             art::drawPopupPanel(cr, w, h, panel.colors);
                                         }).surface());
    }

    bonusGame().write(out, kBaseFolder, "BonusGame");
    fiveOfKind().write(out, kBaseFolder, "FiveOfKind");
    freeSpinNum().write(out, kBaseFolder, "FreeSpinNum");
    levelUp().write(out, kBaseFolder, "LevelUp");
    megaWin().write(out, kBaseFolder, "MegaWin");
    youWon().write(out, kBaseFolder, "YouWon");
}

} // namespace ag
