// The store's pictures, in hd/base, authored for the 1370 x 768 pop-up space
// in one style: a deep sapphire panel with gold gems in a gold glow, packs on
// violet cards with a gold rim, gold for what the player gets.
//   store_panel.png               1280 x 720  the store's panel
//   store_offer_panel.png         900 x 600   the sale, piggy bank, unlock,
//                                             options and rewarded-video panel
//   store_sheet.png               1140 x 450  the recessed sheet a tab's packs sit on
//   store_chose_1.png             340 x 200   a pack's card
//   store_chose_2.png                         the chosen pack (bright gold rim and glow)
//   store_chose_3.png, _4.png                 a gem and a coin best buy ("BEST VALUE")
//   font_firstvipbonus.png        560 x 92    the first-purchase badge ("FIRST PURCHASE x3")
//   font_vipbonus.png, store_gem_badge.png    the plain coin and gem badges
//   store_tab_coins/gems, store_buy, store_wide_<words>  _up/_down pill buttons
//   options_switch_on.png, options_switch_off.png       150 x 64 switches
//   btn_fb_connect_up/down.png, btn_fb_logout_up/down.png  Facebook pills
//   store_piggy.png               280 x 250   the piggy bank's pig
//   store_lock.png                120 x 140   the unlock's padlock
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/ButtonArt.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <string>

namespace ag {

namespace {

// Paints the store's pictures with cairo, each on a Canvas of its own, and writes them as PNGs
// under kDir. generateStorePictures is the one way in: the draw helpers return a finished Canvas
// for it to write, while writePanel and writePill also build the file name and write the result.
// What the pictures share is constant, so no drawing depends on an earlier one. Inside a picture
// the order does matter, since later paint covers earlier paint. The usual step is to lay a path,
// fill it with fillPreserve so that the path survives, then stroke the same path as its outline.
const std::string kDir = std::string(kBaseFolder) + "/";

// Both panels are drawn from this one set, so a change here recolours the store panel and the
// offer panel together.
constexpr art::PanelColors kStorePanel{art::Rgb{0.16, 0.36, 0.78}, art::Rgb{0.07, 0.16, 0.46},
                                       art::Rgb{0.03, 0.06, 0.2}, art::Rgb{1.0, 0.78, 0.16},
                                       art::Rgb{1.0, 0.72, 0.2}};
constexpr BodyColors kFacebookBlue{Rgba::hex(0x8aa8ff), Rgba::hex(0x3b5cc4), Rgba::hex(0x1a2f78),
                                   Rgba::hex(0x0c1848)};
constexpr BodyColors kGrey{Rgba::hex(0xe0e0e8), Rgba::hex(0x9a9aa8), Rgba::hex(0x5a5a68),
                           Rgba::hex(0x2a2a34)};

// The canvas takes whole pixels and the casts drop any fraction, while the panel is drawn at the
// uncut size, so pass whole numbers: 900.5 would give a canvas 900 wide for a panel of 900.5.
void writePanel(AssetWriter& out, const std::string& name, double w, double h) {
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    art::drawPopupPanel(c.cr(), w, h, kStorePanel);
    out.writePng(kDir + name, c.surface());
}

Canvas drawSheet() {
    constexpr int w = 1140, h = 450;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // The inset of 2 leaves room for the outline: a stroke 3 wide reaches 1.5 outside its path, so
    // it ends 0.5 inside the picture.
    roundedRect(cr, 2, 2, w - 4, h - 4, 26);
    fillPreserve(cr, linearGradient(0, 0, 0, h, {{0, Rgba::hex(0x0a1440)}, {1, Rgba::hex(0x050a24)}}));
    cairo_set_line_width(cr, 3);
    setSource(cr, Rgba::hex(0x5a7ad8, 0.8));
    cairo_stroke(cr);
    return c;
}

// One value per picture, so the looks don't combine: the chosen card carries no tag, and the two
// best buys keep the plain card's body and rim.
enum class Card { Plain, Chosen, BestGem, BestCoin };

// `w` is the whole picture's width. Call this after the card is painted, because the tag has to
// cover the rim it straddles: it runs from y 1 to 27 and the card's edge is at 10.
void bestValueTag(cairo_t* cr, double w, Rgba colour) {
    // A tag astride the card's top edge, over the right-hand half where the amounts stand.
    constexpr double tagWidth = 150, tagHeight = 26;
    // For a card 340 wide this gives 340 - 28 - 150 = 162, so the tag spans 162 to 312.
    const double x = w - 28 - tagWidth;
    roundedRect(cr, x, 1, tagWidth, tagHeight, 10);
    fillPreserve(cr, linearGradient(0, 1, 0, 1 + tagHeight, {{0, colour}, {1, Rgba::hex(0x4a0418)}}));
    // Half of this stroke falls outside the tag, whose top is at y 1, so the outline just touches
    // the picture's top edge without being cut.
    cairo_set_line_width(cr, 2);
    setSource(cr, palette::kGoldLight);
    cairo_stroke(cr);
    paintTextCentered(cr, palette::whiteText(18, Rgba::hex(0x300010)), x + tagWidth / 2, 1 + tagHeight / 2,
                      "BEST VALUE", tagWidth - 16);
}

// Paints from back to front: glow, body, rim, gloss, price plate, tag. The plate and the tag come
// after the gloss so that it doesn't lie over them.
Canvas drawCard(Card card) {
    constexpr int w = 340, h = 200;
    // The margin is kept on every card, glowing or not, so the 320 x 180 body sits at the same
    // place in all four pictures and doesn't jump when one replaces another.
    constexpr double glow = 10;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const bool chosen = card == Card::Chosen;
    // Shadow and card use this same outline, so they stay aligned. The empty capture list works
    // because `w`, `h` and `glow` are constexpr; it would stop compiling if one became a runtime
    // value.
    const auto body = [](cairo_t* p) { roundedRect(p, glow, glow, w - 2 * glow, h - 2 * glow, 22); };
    if (chosen) {
        // Has to come before the body, which then hides the middle and leaves only the spill
        // around the edge.
        softShadow(cr, body, Rgba::hex(0xffe070, 0.95), 8);
    }
    body(cr);
    // The list type is spelled out in both branches because a bare braced list can't be an operand
    // of ?:.
    fillPreserve(
        cr, linearGradient(
                0, glow, 0, h - glow,
                chosen ? std::initializer_list<Stop>{{0, Rgba::hex(0x9a52f0)}, {1, Rgba::hex(0x3c0c8a)}}
                       : std::initializer_list<Stop>{{0, Rgba::hex(0x5a2aa8)}, {1, Rgba::hex(0x240a5a)}}));
    // The stroke is centred on the card's edge, so the chosen rim reaches 3.5 into the margin of
    // 10 and the plain one 1.75.
    cairo_set_line_width(cr, chosen ? 7 : 3.5);
    setSource(cr, chosen ? palette::kGoldLight : palette::kGold);
    cairo_stroke(cr);
    gloss(cr, glow, glow, w - 2 * glow, h - 2 * glow, 22, 0.25);
    // The price plate along the foot.
    roundedRect(cr, 70, h - glow - 48, w - 140, 38, 16);
    // The plate runs from y 142 to 180, 10 above the card's lower edge at 190, and is partly
    // transparent so the violet shows through.
    setSource(cr, Rgba::hex(0x0a0420, 0.7));
    cairo_fill(cr);
    if (card == Card::BestGem) {
        bestValueTag(cr, w, Rgba::hex(0xe0308a));
    } else if (card == Card::BestCoin) {
        bestValueTag(cr, w, Rgba::hex(0xe03030));
    }
    return c;
}

Canvas drawBadge(std::string_view words, Rgba top, Rgba bottom) {
    constexpr int w = 560, h = 92;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // A banner with notched ends.
    cairo_move_to(cr, 4, 8);
    cairo_line_to(cr, w - 4, 8);
    // The middle point of each end lies 30 further in than the corners, which cuts the notch.
    cairo_line_to(cr, w - 34, h / 2.0);
    cairo_line_to(cr, w - 4, h - 8);
    cairo_line_to(cr, 4, h - 8);
    cairo_line_to(cr, 34, h / 2.0);
    cairo_close_path(cr);
    fillPreserve(cr, linearGradient(0, 8, 0, h - 8, {{0, top}, {1, bottom}}));
    cairo_set_line_width(cr, 3);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    // The notch tips stand at x 34 and 526, 492 apart; a text width of 450 keeps the words 21
    // clear of each.
    paintTextCentered(cr, palette::goldText(40), w / 2.0, h / 2.0, words, w - 110);
    return c;
}

Canvas drawSwitch(bool on) {
    constexpr int w = 150, h = 64;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // The radius is half the pill's height, (64 - 6) / 2 = 29, which makes the ends full half
    // circles.
    roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0);
    fillPreserve(
        cr,
        linearGradient(0, 0, 0, h,
                       on ? std::initializer_list<Stop>{{0, Rgba::hex(0x7af05a)}, {1, Rgba::hex(0x128a1e)}}
                          : std::initializer_list<Stop>{{0, Rgba::hex(0x8a8a96)}, {1, Rgba::hex(0x3a3a46)}}));
    cairo_set_line_width(cr, 3);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    // Centres the knob on the pill's round end: x is 118 when on and 32 when off. With a radius of
    // 24 against the end's 29, an even gap of 5 remains.
    const double knobX = on ? w - h / 2.0 : h / 2.0;
    circle(cr, knobX, h / 2.0, h / 2.0 - 8);
    fillPreserve(cr, radialGradient(knobX - 6, h / 2.0 - 8, 2, h / 2.0,
                                    {{0, Rgba{1, 1, 1}}, {1, Rgba::hex(0xb8bccc)}}));
    setSource(cr, Rgba::hex(0x202030));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The label takes the side the knob has left: centred at 48 when on, at 102 when off.
    paintTextCentered(cr, palette::whiteText(26), on ? 48 : w - 48, h / 2.0, on ? "ON" : "OFF");
    return c;
}

// The piggy bank's hero: a glossy pink pig with a coin dropping into its slot.
Canvas drawPiggy() {
    constexpr int w = 280, h = 250;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const Rgba pink = Rgba::hex(0xff9ac8), deep = Rgba::hex(0xd04a8a), rim = Rgba::hex(0x6a1040);
    // This width holds for the legs, body, ear and snout outlines, until the coin sets its own.
    cairo_set_line_width(cr, 5);
    // Legs go first so that the body covers their tops; only the feet show below its curve.
    for (double x : {85.0, 185.0}) { // legs
        roundedRect(cr, x, 180, 36, 52, 12);
        fillPreserve(cr, linearGradient(0, 180, 0, 232, {{0, pink}, {1, deep}}));
        setSource(cr, rim);
        cairo_stroke(cr);
    }
    // The circle is laid under a squashed scale to make an ellipse about 84 high from its centre.
    // cairo_restore drops the scale but keeps the path, so the outline is stroked at an even 5;
    // under the scale it would thin to 3.9 at top and bottom.
    cairo_save(cr); // body
    cairo_translate(cr, 140, 140);
    cairo_scale(cr, 1.0, 0.78);
    circle(cr, 0, 0, 108);
    cairo_restore(cr);
    fillPreserve(cr, radialGradient(110, 100, 10, 150, {{0, Rgba::hex(0xffd6ea)}, {0.6, pink}, {1, deep}}));
    setSource(cr, rim);
    cairo_stroke(cr);
    // Both lower corners lie inside the body, so the ear has to be painted after it and leaves no
    // gap.
    cairo_move_to(cr, 150, 66); // ear
    cairo_line_to(cr, 196, 34);
    cairo_line_to(cr, 196, 84);
    cairo_close_path(cr);
    fillPreserve(cr, linearGradient(0, 34, 0, 84, {{0, pink}, {1, deep}}));
    setSource(cr, rim);
    cairo_stroke(cr);
    // Built like the body, with the scale undone before the stroke. It reaches x 268, or about 270
    // with its outline, inside the 280 canvas.
    cairo_save(cr); // snout
    cairo_translate(cr, 244, 140);
    cairo_scale(cr, 0.7, 1.0);
    circle(cr, 0, 0, 34);
    cairo_restore(cr);
    fillPreserve(cr, linearGradient(0, 106, 0, 174, {{0, Rgba::hex(0xffb8da)}, {1, deep}}));
    setSource(cr, rim);
    cairo_stroke(cr);
    for (double y : {128.0, 152.0}) {
        circle(cr, 246, y, 6);
        setSource(cr, rim);
        cairo_fill(cr);
    }
    circle(cr, 200, 110, 9); // eye
    setSource(cr, Rgba::hex(0x200818));
    cairo_fill(cr);
    // Painted after the ear, whose front corner it overlaps. The slot is 60 wide, just enough for
    // the coin, 59 across with its outline.
    roundedRect(cr, 104, 66, 60, 12, 6); // the coin slot
    setSource(cr, rim);
    cairo_fill(cr);
    circle(cr, 134, 34, 28); // the coin on its way in
    fillPreserve(cr,
                 radialGradient(126, 26, 2, 30,
                                {{0, palette::kGoldLight}, {0.6, palette::kGold}, {1, palette::kGoldDeep}}));
    cairo_set_line_width(cr, 3);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    return c;
}

// `name` comes without an ending: "store_buy" yields "store_buy_up.png" and "store_buy_down.png",
// alike in size, colours and words and differing only in the pressed flag.
void writePill(AssetWriter& out, const std::string& name, int w, int h, const BodyColors& colors,
               std::string_view words) {
    out.writePng(kDir + name + "_up.png", drawPillButton(w, h, colors, false, words).surface());
    out.writePng(kDir + name + "_down.png", drawPillButton(w, h, colors, true, words).surface());
}

} // namespace

void generateStorePictures(AssetWriter& out) {
    writePanel(out, "store_panel.png", 1280, 720);
    writePanel(out, "store_offer_panel.png", 900, 600);
    out.writePng(kDir + "store_sheet.png", drawSheet().surface());
    // Ties each file name to its look; a new Card value is not written until it has a row here.
    const std::pair<const char*, Card> cards[] = {{"store_chose_1.png", Card::Plain},
                                                  {"store_chose_2.png", Card::Chosen},
                                                  {"store_chose_3.png", Card::BestGem},
                                                  {"store_chose_4.png", Card::BestCoin}};
    for (const auto& [name, card] : cards) {
        out.writePng(kDir + name, drawCard(card).surface());
    }
    out.writePng(kDir + "font_firstvipbonus.png",
                 drawBadge("FIRST PURCHASE x3", Rgba::hex(0xf04040), Rgba::hex(0x8a0a1a)).surface());
    out.writePng(kDir + "font_vipbonus.png",
                 drawBadge("COIN PACKS", Rgba::hex(0x3a7ae8), Rgba::hex(0x123a8a)).surface());
    out.writePng(kDir + "store_gem_badge.png",
                 drawBadge("GEM PACKS", Rgba::hex(0xb04ae8), Rgba::hex(0x4a0a8a)).surface());
    writePill(out, "store_tab_coins", 230, 80, buttons::kOrange, "COINS");
    writePill(out, "store_tab_gems", 230, 80, buttons::kPurple, "GEMS");
    writePill(out, "store_buy", 300, 96, buttons::kGreen, "BUY");
    writePill(out, "store_shop_now", 320, 96, buttons::kGreen, "SHOP NOW");
    // The price is painted into the picture, so changing it means drawing both faces again.
    writePill(out, "store_break_piggy", 380, 96, buttons::kGreen, "BREAK IT  $2.99");
    writePill(out, "store_unlock", 300, 96, buttons::kGreen, "UNLOCK");
    writePill(out, "store_watch", 300, 96, buttons::kBlue, "WATCH");
    writePill(out, "store_collect", 300, 96, buttons::kGreen, "COLLECT");
    writePill(out, "store_rate", 300, 80, buttons::kOrange, "RATE US");
    writePill(out, "store_email", 300, 80, buttons::kBlue, "SUPPORT");
    writePill(out, "store_more_settings", 300, 80, buttons::kPurple, "MORE SETTINGS");
    writePill(out, "btn_fb_connect", 300, 80, kFacebookBlue, "CONNECT FACEBOOK");
    writePill(out, "btn_fb_logout", 300, 80, kGrey, "LOG OUT FACEBOOK");
    out.writePng(kDir + "store_piggy.png", drawPiggy().surface());
    {
        // The canvas takes its size from the lock art itself, so it follows if that size changes;
        // a fraction would be cut off.
        const art::Size lock = art::lockSize();
        Canvas c(static_cast<int>(lock.width), static_cast<int>(lock.height));
        art::drawLock(c.cr());
        out.writePng(kDir + "store_lock.png", c.surface());
    }
    out.writePng(kDir + "options_switch_on.png", drawSwitch(true).surface());
    out.writePng(kDir + "options_switch_off.png", drawSwitch(false).surface());
}

} // namespace ag
