// The celebration pop-ups over the reels, in hd/base, each its own layout whose
// root class is the layout's name: "BonusGame", "FiveOfKind", "FreeSpinNum",
// "LevelUp", "MegaWin" and "YouWon". Authored for 1370 x 768 and shown
// unscaled (MegaWin at 0.8), centred on the screen, so what matters stays in
// the middle 800 x 560 that even a 4:3 screen shows.
//
// Every one dims the machine, turns its two light bursts ("spriteBurst1",
// "spriteBurst2") behind a glowing panel and puts its title words over the
// panel's top edge. Its "content" pops in ("Default Timeline", autoplay);
// FreeSpinNum's "End" shrinks it away in the 0.7 s before it closes. Amounts
// are in the big win font. The coin and star effects ("particleCoins",
// "nodeParticle") are placed where the pop-ups start them.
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
        LayoutNode::layerColor({8, 2, 20}, 165, 2400, 1200).name("dim").position(kCx - 1200, kCy - 600);
    LayoutNode burst1 =
        LayoutNode::sprite("light_burst1.png").member("spriteBurst1").position(kCx, kCy + 20).scale(1.15);
    LayoutNode burst2 =
        LayoutNode::sprite("light_burst2.png").member("spriteBurst2").position(kCx, kCy + 20).scale(0.95);
    LayoutNode content = LayoutNode::node().name("content").position(kCx, kCy);
    std::vector<LayoutNode> effects; // between the bursts and the content: the particles
};

Popup popup(std::string_view name, std::string_view title, bool panel) {
    Popup p;
    p.root.className(name).size(kWidth, kHeight).anchor(0.5, 0.5).percentPosition(0.5, 0.5);
    if (panel)
        p.content.add(LayoutNode::sprite("panel_popup.png").name("panel"));
    p.content.add(LayoutNode::sprite(titleImage(title))
                      .name("title")
                      .position(0, panel ? kPanelTop - kCy + 6 : 90)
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

Layout bonusGame() {
    Popup p = popup("BonusGame", "BONUS GAME", true);
    p.content.add(LayoutNode::sprite("popup_chest.png").name("chest").position(0, 10).scale(0.85).z(1));
    p.content.add(
        LayoutNode::label(kAmountFont, "GET READY!").name("words").position(0, -148).scale(0.5).z(3));
    return finish(std::move(p));
}

Layout fiveOfKind() {
    Popup p = popup("FiveOfKind", "FIVE OF A KIND", true);
    // Five stars in a shallow arch, each popping in after the one before.
    for (int i = 0; i < 5; ++i) {
        const double x = (i - 2) * 128, y = 40 - std::abs(i - 2) * 18, t = 0.05 * i;
        p.content.add(
            LayoutNode::sprite("popup_star.png")
                .name("star" + std::to_string(i + 1))
                .position(x, y)
                .scale(0.6)
                .z(1)
                .track("Default Timeline", "scale", {{0, 0}, {t, 0}, {t + 0.2, 0.72, "out"}, {kPopIn, 0.6}}));
    }
    p.content.add(
        LayoutNode::label(kAmountFont, "5 IN A ROW!").name("words").position(0, -128).scale(0.5).z(3));
    return finish(std::move(p));
}

Layout freeSpinNum() {
    Popup p = popup("FreeSpinNum", "FREE SPINS", true);
    p.content.add(amount("lbl_freenum", "10", 0, 10, 1.7));
    p.content.add(
        LayoutNode::label(kAmountFont, "GOOD LUCK!").name("words").position(0, -140).scale(0.45).z(3));
    // "End": the panel swells a little, then shrinks away while the lights and the shade fade.
    p.content.track("End", "scale", {{0, 1}, {0.2, 1.1, "out"}, {kEnd, 0, "in"}});
    p.content.track("End", "opacity", {{0, 255}, {0.35, 255}, {kEnd, 0}});
    p.dim.track("End", "opacity", {{0, 165}, {kEnd, 0}});
    p.burst1.track("End", "opacity", {{0, 255}, {kEnd, 0}});
    p.burst2.track("End", "opacity", {{0, 255}, {kEnd, 0}});
    return finish(std::move(p), {{"End", kEnd}});
}

Layout levelUp() {
    Popup p = popup("LevelUp", "LEVEL UP", true);
    p.content.add(LayoutNode::sprite("popup_star.png").name("star").position(-215, -6).z(1));
    p.content.add(
        LayoutNode::label("font_bet.fnt", "1").member("lbl_level").position(-215, -10).scale(1.3).z(3));
    p.content.add(amount("lbl_bonus", "BONUS: 50,000", 115, 44, 0.4));
    p.content.add(amount("lbl_maxbet", "MAX BET: 30,000", 115, -52, 0.4));
    addParticles(p, "levelupParticle.plist", kCy - 150);
    return finish(std::move(p));
}

Layout megaWin() {
    Popup p = popup("MegaWin", "BIG WIN", false);
    p.content.add(LayoutNode::sprite("popup_coins.png").name("coins").position(0, -90).z(1));
    addParticles(p, "megawinParticle.plist", kCy - 140);
    return finish(std::move(p));
}

Layout youWon() {
    Popup p = popup("YouWon", "YOU WON", true);
    p.content.add(amount("lbl_won", "0", 0, 14, 0.95));
    p.content.add(LayoutNode::label(kAmountFont, "COINS").name("words").position(0, -118).scale(0.45).z(3));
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

    bonusGame().write(out, kBaseFolder, "BonusGame");
    fiveOfKind().write(out, kBaseFolder, "FiveOfKind");
    freeSpinNum().write(out, kBaseFolder, "FreeSpinNum");
    levelUp().write(out, kBaseFolder, "LevelUp");
    megaWin().write(out, kBaseFolder, "MegaWin");
    youWon().write(out, kBaseFolder, "YouWon");
}

} // namespace ag
