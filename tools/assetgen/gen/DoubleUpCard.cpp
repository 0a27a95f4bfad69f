// The double-up card gamble's pictures, in hd/base. The gamble builds its
// screen in code, over 1136 x 640 points:
//   youxi-bg.png        the felt table, stretched to the screen; a gold-lined
//                       box marks where the turning card stands (middle, 60%
//                       up)
//   double_card.plist   the frames: the title plaque behind "WIN CREDITS" and
//                       the pot (top middle, at 0.9), COLLECT (top left, at
//                       0.5), BLACK and RED (at 0.315, a fifth in from each
//                       side), the four suit buttons under them (at 0.5,
//                       "-p" at rest, the plain name pressed), the deck mat,
//                       the card back and the four faces (at 0.35; each card
//                       has a fifth of its width of shadow on every side,
//                       so the last card of the row ends at the screen edge)
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/core/TextStyle.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/ButtonArt.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"
#include "tools/assetgen/gen/SuitPips.h"

#include <array>
#include <string>

namespace ag {

namespace {

using suits::Suit;

constexpr int kTableWidth = 1136, kTableHeight = 640;
constexpr double kCardWidth = 240, kCardHeight = 336, kCardMargin = 48;
constexpr Rgba kFeltLight = Rgba::hex(0x1f8a4c);
constexpr Rgba kFeltDark = Rgba::hex(0x06301a);
constexpr Rgba kCardIvory = Rgba::hex(0xfffaf0);
constexpr Rgba kPipRed = Rgba::hex(0xd8141e);
constexpr Rgba kPipBlack = Rgba::hex(0x141420);

Rgba pipColour(Suit suit) {
    return suits::isRed(suit) ? kPipRed : kPipBlack;
}

Canvas drawTable() {
    Canvas c(kTableWidth, kTableHeight);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kTableWidth, kTableHeight);
    fillPreserve(cr, radialGradient(kTableWidth / 2.0, kTableHeight * 0.45, 40, kTableWidth * 0.7,
                                    {{0, kFeltLight}, {0.55, Rgba::hex(0x116a38)}, {1, kFeltDark}}));
    cairo_new_path(cr);
    // The felt's weave: a faint diamond lattice.
    cairo_set_line_width(cr, 1);
    setSource(cr, Rgba{1, 1, 1, 0.035});
    for (int x = -kTableHeight; x < kTableWidth + kTableHeight; x += 28) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + kTableHeight, kTableHeight);
        cairo_move_to(cr, x, kTableHeight);
        cairo_line_to(cr, x + kTableHeight, 0);
    }
    cairo_stroke(cr);
    // The padded rail round the table.
    roundedRect(cr, 10, 10, kTableWidth - 20, kTableHeight - 20, 40);
    cairo_set_line_width(cr, 8);
    setSource(cr, palette::kGold.darker(0.25));
    cairo_stroke(cr);
    roundedRect(cr, 20, 20, kTableWidth - 40, kTableHeight - 40, 32);
    cairo_set_line_width(cr, 2);
    setSource(cr, palette::kGoldLight.mix(kFeltLight, 0.5));
    cairo_stroke(cr);
    // Printed on the felt: the turning card's box (y down here).
    const double cardY = kTableHeight - (3 * kTableHeight / 5.0 - 12.5);
    roundedRect(cr, kTableWidth / 2.0 - 52, cardY - 68, 104, 136, 10);
    cairo_set_line_width(cr, 3);
    setSource(cr, Rgba{1, 0.9, 0.5, 0.45});
    cairo_stroke(cr);
    return c;
}

Canvas drawTitlePlaque() {
    // The plate ends 6 pixels below the picture's top: shown at 0.9 with its middle 40 points below
    // the screen's top, it reaches the top edge and still holds the pot's label.
    constexpr int w = 560, h = 100;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    softShadow(
        cr, [](cairo_t* k) { roundedRect(k, 8, 6, w - 16, h - 16, 30); }, Rgba{0, 0, 0, 0.6}, 6, 0, 4);
    roundedRect(cr, 8, 6, w - 16, h - 16, 30);
    fillPreserve(cr,
                 linearGradient(0, 6, 0, h - 10,
                                {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDeep}}));
    cairo_new_path(cr);
    roundedRect(cr, 16, 13, w - 32, h - 30, 24);
    fillPreserve(
        cr, linearGradient(0, 13, 0, h - 17,
                           {{0, Rgba::hex(0x7a0a22)}, {0.5, Rgba::hex(0x4a0414)}, {1, Rgba::hex(0x2a020a)}}));
    cairo_new_path(cr);
    // Small suits at the plaque's ends.
    const std::array<Suit, 4> ends = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? 44 + i * 36 : w - 44 - (i - 2) * 36;
        suits::fill(cr, ends[static_cast<unsigned>(i)], x, h / 2.0 - 3, 26,
                    suits::isRed(ends[static_cast<unsigned>(i)]) ? Rgba::hex(0xff5a5a) : palette::kGoldLight);
    }
    return c;
}

// A card: a shadow, the white rounded body with a gold-lined border, and what `inside` draws in the
// body's box (x, y, w, h).
template <class Inside> Canvas drawCard(Inside inside) {
    Canvas c(static_cast<int>(kCardWidth + 2 * kCardMargin), static_cast<int>(kCardHeight + 2 * kCardMargin));
    cairo_t* cr = c.cr();
    const double x = kCardMargin, y = kCardMargin;
    softShadow(
        cr, [&](cairo_t* k) { roundedRect(k, x, y, kCardWidth, kCardHeight, 18); }, Rgba{0, 0, 0, 0.55}, 10,
        6, 8);
    roundedRect(cr, x, y, kCardWidth, kCardHeight, 18);
    setSource(cr, kCardIvory);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setSource(cr, Rgba::hex(0x8a7a5a));
    cairo_stroke(cr);
    inside(cr, x, y, kCardWidth, kCardHeight);
    return c;
}

Canvas drawCardBack() {
    return drawCard([](cairo_t* cr, double x, double y, double w, double h) {
        roundedRect(cr, x + 14, y + 14, w - 28, h - 28, 10);
        fillPreserve(cr,
                     linearGradient(0, y, 0, y + h, {{0, Rgba::hex(0x2a3aa8)}, {1, Rgba::hex(0x0c1450)}}));
        cairo_save(cr);
        cairo_clip(cr);
        cairo_set_line_width(cr, 3);
        setSource(cr, Rgba{1, 0.85, 0.35, 0.55});
        for (double d = -h; d < w + h; d += 22) {
            cairo_move_to(cr, x + d, y);
            cairo_line_to(cr, x + d + h, y + h);
            cairo_move_to(cr, x + d, y + h);
            cairo_line_to(cr, x + d + h, y);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        roundedRect(cr, x + 14, y + 14, w - 28, h - 28, 10);
        cairo_set_line_width(cr, 5);
        setSource(cr, palette::kGold);
        cairo_stroke(cr);
        // The emblem: a gold medallion with the four suits.
        const double cx = x + w / 2, cy = y + h / 2;
        circle(cr, cx, cy, 62);
        fillPreserve(cr,
                     radialGradient(cx, cy - 20, 5, 70, {{0, palette::kGoldLight}, {1, palette::kGoldDeep}}));
        cairo_set_line_width(cr, 4);
        setSource(cr, palette::kBrown);
        cairo_stroke(cr);
        const std::array<Suit, 4> all = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
        const std::array<std::array<double, 2>, 4> at = {{{-22, -22}, {22, -22}, {-22, 22}, {22, 22}}};
        for (int i = 0; i < 4; ++i) {
            suits::fill(cr, all[static_cast<unsigned>(i)], cx + at[static_cast<unsigned>(i)][0],
                        cy + at[static_cast<unsigned>(i)][1], 34, pipColour(all[static_cast<unsigned>(i)]));
        }
    });
}

Canvas drawCardFace(Suit suit) {
    return drawCard([suit](cairo_t* cr, double x, double y, double w, double h) {
        const Rgba ink = pipColour(suit);
        TextStyle rank = palette::whiteText(54, ink);
        rank.fill = {{0, ink}, {1, ink}};
        rank.outline = 0;
        rank.shadowBlur = 0;
        paintTextCentered(cr, rank, x + 34, y + 42, "A");
        suits::fill(cr, suit, x + 34, y + 92, 40, ink);
        cairo_save(cr);
        cairo_translate(cr, x + w - 34, y + h - 42);
        cairo_rotate(cr, 3.14159265358979);
        paintTextCentered(cr, rank, 0, 0, "A");
        suits::fill(cr, suit, 0, 50, 40, ink);
        cairo_restore(cr);
        suits::fill(cr, suit, x + w / 2, y + h / 2, 150, ink);
    });
}

const BodyColors kBlackBody{Rgba::hex(0x8a8aa0), Rgba::hex(0x30303e), Rgba::hex(0x0a0a12),
                            Rgba::hex(0x000000)};
const BodyColors kRedBody{Rgba::hex(0xff9a8a), Rgba::hex(0xe0202a), Rgba::hex(0x7a0606), Rgba::hex(0x3a0202)};
const BodyColors kIvoryBody{Rgba::hex(0xffffff), Rgba::hex(0xf4ecd8), Rgba::hex(0xc8b890),
                            Rgba::hex(0x5a4a2a)};

// BLACK or RED with its two suits either side: 560 x 220, shown at 0.315.
Canvas drawColourButton(const char* words, const BodyColors& body, Suit left, Suit right, bool pressed) {
    constexpr int w = 560, h = 220;
    Canvas c = drawPillButton(w, h, body, pressed);
    cairo_t* cr = c.cr();
    const double dy = pressed ? 2 : 0;
    TextStyle s = palette::whiteText(96, body.rim);
    s.outline = 7;
    paintTextCentered(cr, s, w / 2.0, h / 2.0 - 4 + dy, words, 260);
    for (auto [x, suit] : {std::pair{72.0, left}, std::pair{w - 72.0, right}}) {
        circle(cr, x, h / 2.0 - 4 + dy, 46);
        setSource(cr, kCardIvory);
        cairo_fill(cr);
        suits::fill(cr, suit, x, h / 2.0 - 4 + dy, 62, pipColour(suit));
    }
    return c;
}

// One suit with "x4" under it: 190 x 190, shown at 0.5.
Canvas drawSuitButton(Suit suit, bool pressed) {
    return drawRoundButton(190, kIvoryBody, pressed, [suit](cairo_t* cr, double cx, double cy, double r) {
        suits::fill(cr, suit, cx, cy - r * 0.14, r * 1.05, pipColour(suit));
        TextStyle s = palette::goldText(r * 0.42);
        paintTextCentered(cr, s, cx, cy + r * 0.62, "x4");
    });
}

Canvas drawDeckMat() {
    constexpr int w = 320, h = 420;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 6, 6, w - 12, h - 12, 26);
    setSource(cr, Rgba{0, 0.08, 0.03, 0.55});
    cairo_fill_preserve(cr);
    const double dashes[] = {14, 10};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 6);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    return c;
}

} // namespace

void generateDoubleUpCard(AssetWriter& out) {
    const std::string dir = kBaseFolder;
    out.writePng(dir + "/youxi-bg.png", drawTable().surface());

    SpriteAtlas atlas;
    atlas.add("youxi-biaoti.png", drawTitlePlaque());
    atlas.add("youxi-collect.png", drawPillButton(300, 110, buttons::kOrange, false, "COLLECT"));
    for (bool pressed : {false, true}) {
        const char* n = pressed ? "02" : "01";
        atlas.add(std::string("youxi-black-") + n + ".png",
                  drawColourButton("BLACK", kBlackBody, Suit::Spade, Suit::Club, pressed));
        atlas.add(std::string("youxi-red-") + n + ".png",
                  drawColourButton("RED", kRedBody, Suit::Heart, Suit::Diamond, pressed));
    }
    const std::array<std::pair<const char*, Suit>, 4> named = {{{"meihua", Suit::Club},
                                                                {"hongtao", Suit::Heart},
                                                                {"heitao", Suit::Spade},
                                                                {"fangpian", Suit::Diamond}}};
    for (const auto& [name, suit] : named) {
        atlas.add(std::string("youxi-") + name + "-p.png", drawSuitButton(suit, false));
        atlas.add(std::string("youxi-") + name + ".png", drawSuitButton(suit, true));
        atlas.add(std::string("youxi-card-") + name + ".png", drawCardFace(suit));
    }
    atlas.add("youxi-card-puke.png", drawCardBack());
    atlas.add("youxi-zhipai.png", drawDeckMat());
    atlas.write(out, dir, "double_card");
}

} // namespace ag
