// The lobby bar over the carousel, in hd/levelmachine: its layout
// "MainMenuSceneFixLayer" (the counters, the experience bar's place, the
// hourly bonus, the buttons, the coin flight "coin_move" and the theatre
// curtains that frame the carousel), the sparkle "AddCoinParticle" shown
// when coins arrive, and the pictures only the lobby uses:
//   lobby_bar_top.png, lobby_bar_bottom.png   the bars, 1370 wide
//   lobby_box_coins.png, lobby_box_gems.png   recessed boxes for the amounts
//   lobby_gem.png                             the gem counter's icon
//   lobby_hourly.png                          the hourly bonus plate
//   lobby_curtain.png                         110 x 640 red velvet drape
//   piggy_item.png                            the piggy bank button
//   fb_login1/2.png, fb_invite1/2.png         the Facebook button, up / down
//   lobby_wheel1/2.png, lobby_sale1/2.png     the wheel and sale buttons
//
// The bar's groups are drawn for a 1370-point-wide screen and scaled to the
// screen's width by the game; the coin flight is laid out in fractions of
// the screen so it lands on the coin counter at every width.
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/TextStyle.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace ag {

namespace {

// Draws the lobby bar's pictures with Cairo and then writes the layouts that place them, all in
// one folder. generateLobbyBar saves the pictures first; writeBar then collects one node tree from
// the group functions and adds the coin flight with its timeline. Pictures and nodes are linked by
// file name, and several positions repeat numbers from the drawings, such as the coin pile on the
// hourly plate, so a moved detail may need a change in both places. Canvas y runs down from the
// top, layout y up from the bottom. The order in which groups join the root sets what lies over
// what.
constexpr const char* kFolder = "hd/levelmachine";
constexpr double kPi = std::numbers::pi;

// --- Pictures --------------------------------------------------------------------------------

struct PillColors {
    // The face's gradient from top to bottom, with the middle colour at 0.45; drawPill turns it
    // round for the pressed state.
    Rgba top, mid, bottom;
};
using IconFn = std::function<void(cairo_t*, double cx, double cy, double r)>;

// A glossy gold-rimmed pill with an icon in a disc on its left and words on the right.
Canvas drawPill(int w, int h, const PillColors& c, bool pressed, const IconFn& icon, std::string_view words) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // The margins are uneven: 3 above and 6 below, since the shadow falls 3 down. A 200 x 72 pill
    // gets a body of 192 x 63 with a corner radius of 31.5, so its ends are half circles.
    const double x = 4, y = 3, bw = w - 8, bh = h - 9, r = bh / 2;
    softShadow(
        cr, [&](cairo_t* k) { roundedRect(k, x, y, bw, bh, r); }, Rgba{0, 0, 0, 0.5}, 4, 0, 3);
    roundedRect(cr, x, y, bw, bh, r);
    fillPreserve(cr,
                 linearGradient(0, y, 0, y + bh,
                                {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, Rgba::hex(0x8a4800)}}));
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x3a1800));
    cairo_stroke(cr);
    // Pressing moves the face's top edge down by 2 and takes the same 2 off its height, so its
    // bottom edge, and the gold rim under it, stay where they were.
    const double in = 4, dy = pressed ? 2 : 0;
    roundedRect(cr, x + in, y + in + dy, bw - 2 * in, bh - 2 * in - dy, r - in);
    // The pressed face is dark at the top and lighter at the bottom, which makes it look sunken.
    const PillColors body = pressed ? PillColors{c.bottom, c.mid, c.top.mix(c.mid, 0.4)} : c;
    fillPreserve(cr, linearGradient(0, y, 0, y + bh, {{0, body.top}, {0.45, body.mid}, {1, body.bottom}}));
    // The face's path must go before the icon is drawn: iconWheel adds its first wedge to the
    // current path and fills it, and would fill the whole face in that wedge's colour.
    cairo_new_path(cr);
    // The icon keeps 3 clear of the face's edge. In the 200 x 72 pill its radius is 31.5 - 4 - 3 =
    // 24.5 and its centre is at x 35.5; when pressed it sinks by half of dy.
    const double iconR = bh / 2 - in - 3, iconX = x + in + 3 + iconR, iconY = y + bh / 2 + dy / 2;
    icon(cr, iconX, iconY, iconR);
    TextStyle text = palette::whiteText(bh * 0.42);
    text.outline = 3;
    // The words get what is left between the icon and the start of the right-hand curve: from 64
    // to about 177 in a 200-wide pill, so about 113 points.
    const double textLeft = iconX + iconR + 4, textRight = x + bw - r * 0.6;
    paintTextCentered(cr, text, (textLeft + textRight) / 2, iconY, words, textRight - textLeft);
    // The gloss goes on last, over icon and words alike, and is weaker on a pressed pill.
    gloss(cr, x + in + 2, y + in + dy + 1, bw - 2 * in - 4, bh - 2 * in - 2, r - in, pressed ? 0.15 : 0.45);
    return canvas;
}

// The tile's side is 1.5 r and its corners are rounded, so it stays inside the icon's circle: the
// corners reach about 0.92 r from the centre.
void iconFacebook(cairo_t* cr, double cx, double cy, double r) {
    const double s = r * 1.5;
    roundedRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.22);
    setSource(cr, Rgba{1, 1, 1});
    cairo_fill(cr);
    TextStyle f;
    f.face = Face::SansBold;
    f.size = s * 1.05;
    f.fill = {{0, Rgba::hex(0x3b5cc4)}, {1, Rgba::hex(0x2a4496)}};
    paintTextCentered(cr, f, cx + s * 0.08, cy + s * 0.08, "f");
}

// Eight wedges take four colours in turn, so wedges facing each other across the hub share a
// colour. The count must stay a multiple of four to keep equal colours from meeting where the
// circle closes.
void iconWheel(cairo_t* cr, double cx, double cy, double r) {
    constexpr int kSegments = 8;
    const Rgba colours[] = {Rgba::hex(0xff3a5a), Rgba::hex(0xffd23a), Rgba::hex(0x3ac6ff),
                            Rgba::hex(0x7aff5a)};
    for (int i = 0; i < kSegments; ++i) {
        const double a0 = i * 2 * kPi / kSegments, a1 = (i + 1) * 2 * kPi / kSegments;
        // Starting at the centre makes the arc join it with a straight edge, and closing the path
        // adds the other, which gives a wedge and not a slice cut off by a chord.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
        setSource(cr, colours[i % 4]);
        cairo_fill(cr);
    }
    // The rim and hub come after the wedges to cover their joints. The rim's stroke is centred on
    // r, so it reaches 0.09 r beyond it.
    circle(cr, cx, cy, r);
    cairo_set_line_width(cr, r * 0.18);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.22);
    setSource(cr, palette::kGoldLight);
    cairo_fill(cr);
}

// The inner radius is 0.72 of the outer one, so the twelve points stay short and leave a broad
// middle for the percent sign.
void iconSale(cairo_t* cr, double cx, double cy, double r) {
    star(cr, cx, cy, r, r * 0.72, 12);
    fillPreserve(cr,
                 radialGradient(cx, cy - r * 0.3, 1, r,
                                {{0, Rgba::hex(0xfff2a0)}, {0.6, palette::kGold}, {1, palette::kGoldDeep}}));
    cairo_set_line_width(cr, 2);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    TextStyle pc = palette::whiteText(r * 1.1, Rgba::hex(0x8a0010));
    paintTextCentered(cr, pc, cx, cy, "%");
}

// Both states come from the same size, icon and words and differ in the pressed flag alone, so a
// button keeps its outline when its picture is swapped.
void writePillPair(AssetWriter& out, const std::string& up, const std::string& down,
                   const PillColors& colours, const IconFn& icon, std::string_view words) {
    constexpr int kWidth = 200, kHeight = 72;
    out.writePng(std::string(kFolder) + "/" + up,
                 drawPill(kWidth, kHeight, colours, false, icon, words).surface());
    out.writePng(std::string(kFolder) + "/" + down,
                 drawPill(kWidth, kHeight, colours, true, icon, words).surface());
}

// The parts are painted from back to front, each covering what it overlaps, so the order of the
// blocks matters. The cairo context also carries its colour and line width from one part to the
// next.
Canvas drawPiggy() {
    constexpr int w = 120, h = 110;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double cx = 58, cy = 66, rx = 46, ry = 34;
    // A unit circle is stretched into an ellipse of 46 x 34. The scale is undone before the caller
    // strokes, otherwise the pen would be stretched too and the outline would vary in width.
    const auto body = [&](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, cx, cy);
        cairo_scale(k, rx, ry);
        cairo_arc(k, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(k);
    };
    softShadow(cr, body, Rgba{0, 0, 0, 0.45}, 5, 0, 4);
    // Legs, then the ear, behind the body.
    for (double lx : {cx - 26, cx + 20}) {
        // The legs reach from 18 to 38 below the body's centre while the body ends at 34, so their
        // tops vanish under it and the feet stick out.
        roundedRect(cr, lx, cy + 18, 14, 20, 5);
        setSource(cr, Rgba::hex(0xe86a9a));
        cairo_fill_preserve(cr);
        setSource(cr, Rgba::hex(0x7a1a40));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    body(cr);
    fillPreserve(
        cr, radialGradient(cx - 14, cy - 16, 4, rx * 1.2,
                           {{0, Rgba::hex(0xffd6e6)}, {0.5, Rgba::hex(0xff8ab8)}, {1, Rgba::hex(0xd4487e)}}));
    setSource(cr, Rgba::hex(0x7a1a40));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Ear.
    cairo_move_to(cr, cx + 8, cy - 28);
    cairo_line_to(cr, cx + 22, cy - 46);
    cairo_line_to(cr, cx + 30, cy - 24);
    cairo_close_path(cr);
    setSource(cr, Rgba::hex(0xff8ab8));
    cairo_fill_preserve(cr);
    setSource(cr, Rgba::hex(0x7a1a40));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Snout, eye, coin slot.
    roundedRect(cr, cx + rx - 12, cy - 10, 20, 22, 9);
    setSource(cr, Rgba::hex(0xff9fc4));
    cairo_fill_preserve(cr);
    setSource(cr, Rgba::hex(0x7a1a40));
    // No width is set here: the snout's outline keeps the 2.5 of the ear.
    cairo_stroke(cr);
    for (double ny : {cy - 4, cy + 5}) {
        circle(cr, cx + rx - 1, ny, 2.2);
        // The nostrils are filled with the outline colour that was set for the snout, so a colour
        // set in between would change them.
        cairo_fill(cr);
    }
    circle(cr, cx + 22, cy - 10, 4);
    setSource(cr, Rgba::hex(0x2a0a1a));
    cairo_fill(cr);
    // The slot's middle is at cx - 3, the same x as the coin's, so the coin hangs straight above
    // it: its disc ends at y 29 and the slot starts at 38.
    roundedRect(cr, cx - 16, cy - ry + 6, 26, 6, 3);
    setSource(cr, Rgba::hex(0x7a1a40));
    cairo_fill(cr);
    // A gold coin dropping into the slot.
    circle(cr, cx - 3, 16, 13);
    fillPreserve(cr,
                 radialGradient(cx - 7, 12, 1, 14,
                                {{0, palette::kGoldLight}, {0.6, palette::kGold}, {1, palette::kGoldDeep}}));
    setSource(cr, palette::kBrown);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    gloss(cr, cx - rx + 10, cy - ry + 4, rx * 1.4, ry, ry * 0.8, 0.35);
    return c;
}

// A cut gem, seen from above the table: a crown of facets over a pointed pavilion.
Canvas drawGem() {
    constexpr int size = 56;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double top = 14, girdle = 24, bottom = 50, left = 6, right = 50, cx = 28;
    // One outline serves the shadow and the stone, and it is traced twice because the two are
    // drawn separately.
    const auto outline = [&](cairo_t* k) {
        cairo_move_to(k, left + 10, top);
        cairo_line_to(k, right - 10, top);
        cairo_line_to(k, right, girdle);
        cairo_line_to(k, cx, bottom);
        cairo_line_to(k, left, girdle);
        cairo_close_path(k);
    };
    softShadow(cr, outline, Rgba{0, 0, 0, 0.5}, 3, 0, 2);
    outline(cr);
    fillPreserve(cr, linearGradient(
                         0, top, 0, bottom,
                         {{0, Rgba::hex(0xc8f4ff)}, {0.35, Rgba::hex(0x3ad0ff)}, {1, Rgba::hex(0x1a4ac8)}}));
    cairo_set_line_width(cr, 2.5);
    setSource(cr, Rgba::hex(0x0a1a4a));
    cairo_stroke(cr);
    // Facet lines: the girdle, and the crown's and pavilion's edges.
    cairo_set_line_width(cr, 1.2);
    setSource(cr, Rgba{1, 1, 1, 0.7});
    cairo_move_to(cr, left, girdle);
    cairo_line_to(cr, right, girdle);
    for (double x : {left + 10, cx, right - 10}) {
        cairo_move_to(cr, x, top);
        // The crown's outer edges lean outwards by 4 from the top to the girdle, from 16 to 12 on
        // the left and from 40 to 44 on the right, while the middle one stays upright. All three
        // then run to the point at the bottom.
        cairo_line_to(cr, x < cx ? x - 4 : x > cx ? x + 4 : x, girdle);
        cairo_line_to(cr, cx, bottom);
    }
    // The facets are stroked in one go: the white is translucent, and separate strokes would show
    // brighter spots wherever lines cross or meet.
    cairo_stroke(cr);
    star(cr, right - 14, top + 4, 6, 1.5, 4);
    setSource(cr, Rgba{1, 1, 1, 0.95});
    cairo_fill(cr);
    return c;
}

// The hourly bonus plate: a gold band with a pile of coins at its left end; the captions lie on its right.
Canvas drawHourlyPlate() {
    // The band is centred across the picture, 6 in from each side, so the sprite's middle is also
    // the band's middle, which bottomGroup relies on when it places the captions.
    constexpr int w = 360, h = 84;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double x = 6, y = 6, bw = w - 12, bh = h - 14, r = bh / 2;
    // A gold colour and no offset turn the shadow helper into a glow around the plate.
    softShadow(
        cr, [&](cairo_t* k) { roundedRect(k, x, y, bw, bh, r); }, Rgba::hex(0xffb000, 0.8), 7);
    roundedRect(cr, x, y, bw, bh, r);
    fillPreserve(cr,
                 linearGradient(0, y, 0, y + bh,
                                {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, Rgba::hex(0x9a5200)}}));
    setSource(cr, Rgba::hex(0x3a1800));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The inner radius shrinks by the same 5 as the inset, so the rim keeps its width round the
    // ends.
    roundedRect(cr, x + 5, y + 5, bw - 10, bh - 10, r - 5);
    fillPreserve(
        cr, linearGradient(0, y, 0, y + bh,
                           {{0, Rgba::hex(0xb02a8a)}, {0.5, Rgba::hex(0x6a0e6a)}, {1, Rgba::hex(0x3a0440)}}));
    cairo_new_path(cr);
    // Three coins, stacked and fanned.
    const double coins[][3] = {{44, 52, 17}, {66, 50, 17}, {54, 34, 19}};
    // The last coin is the larger one and covers the two below it. The pile ends about 84 from the
    // left and has its middle near x 54, which is where coinFlight starts its coins.
    for (const auto& coin : coins) {
        circle(cr, coin[0], coin[1], coin[2]);
        fillPreserve(
            cr, radialGradient(coin[0] - 5, coin[1] - 6, 1, coin[2] * 1.1,
                               {{0, palette::kGoldLight}, {0.55, palette::kGold}, {1, palette::kGoldDeep}}));
        setSource(cr, palette::kBrown);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        star(cr, coin[0], coin[1], coin[2] * 0.5, coin[2] * 0.22, 5);
        setSource(cr, Rgba::hex(0xfff4b0));
        cairo_fill(cr);
    }
    gloss(cr, x + 5, y + 5, bw - 10, bh - 10, r - 5, 0.4);
    return c;
}

// A red velvet drape, full screen height, its inner edge (the right) gathered by a gold rope. It
// frames the carousel and hides the edge where a tile wraps round to the other end: its narrowest
// part still covers half a tile at the edge's scale (0.6 x 0.65 x 420 / 2 = 82 points).
Canvas drawCurtain() {
    // Height and screen match at 640. The width leaves room beyond the cloth, which is 106 at its
    // widest, for the fringe.
    constexpr int w = 110, h = 640;
    constexpr double kTie = 420; // the rope, from the top
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const auto inner = [](double y) {
        // t climbs from 0 at the top to 1 at the rope and falls back to 0 at the bottom, so the
        // edge lies at 106 at both ends and at 86 at the rope. Halfway to the rope, at y 210, it
        // is 86 + 20 * (1 - 0.707), about 92.
        const double t = y < kTie ? y / kTie : (h - y) / (h - kTie);
        return 86 + 20 * (1 - std::sin(t * kPi / 2));
    };
    const auto drape = [&](cairo_t* k) {
        cairo_move_to(k, 0, 0);
        // The height is a multiple of the step of 8, so the last point falls exactly on the bottom
        // edge. Another height would need another step, or the edge would stop short.
        for (int y = 0; y <= h; y += 8) {
            cairo_line_to(k, inner(y), y);
        }
        cairo_line_to(k, 0, h);
        cairo_close_path(k);
    };
    softShadow(cr, drape, Rgba{0, 0, 0, 0.6}, 8, 4, 0);
    drape(cr);
    // The clip keeps folds and shade inside the cloth. It has to be lifted again before the fringe
    // and the tassel, which reach past the cloth's edge.
    cairo_save(cr);
    cairo_clip(cr);
    constexpr double kFold = 22;
    // Starting half a fold outside puts a dark seam at x 11 and every 22 after it; the last fold
    // starts at 99 and runs past the right edge, so no strip stays bare.
    for (double fx = -kFold / 2; fx < w; fx += kFold) {
        auto fold =
            linearGradient(fx, 0, fx + kFold, 0,
                           {{0, Rgba::hex(0x4a0010)}, {0.45, Rgba::hex(0xd8203a)}, {1, Rgba::hex(0x4a0010)}});
        cairo_rectangle(cr, fx, 0, kFold, h);
        cairo_set_source(cr, fold.get());
        cairo_fill(cr);
    }
    // One shade over all the folds darkens the top most, clears at 0.3 of the height and darkens
    // again towards the floor.
    auto shade = linearGradient(
        0, 0, 0, h, {{0, Rgba{0, 0, 0, 0.45}}, {0.3, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, 0.35}}});
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // Gold fringe along the inner edge.
    cairo_new_path(cr);
    // The fringe follows the inner edge alone, as an open path; stroking the whole drape would
    // gild the outer sides too. It uses the same step as the cloth, so the two edges match point
    // for point.
    cairo_move_to(cr, inner(0), 0);
    for (int y = 0; y <= h; y += 8) {
        cairo_line_to(cr, inner(y), y);
    }
    cairo_set_line_width(cr, 6);
    setSource(cr, palette::kGold);
    // The gold stroke keeps the path for a thin brown line down its middle.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    // The rope and its tassel.
    const double tx = inner(kTie);
    // The rope starts at the outer side and ends 8 past the gathered edge, at x 94; the tassel
    // hangs from there and widens from 14 to 22.
    roundedRect(cr, 0, kTie - 9, tx + 8, 18, 9);
    fillPreserve(cr,
                 linearGradient(0, kTie - 9, 0, kTie + 9,
                                {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDeep}}));
    setSource(cr, palette::kBrown);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, tx - 6, kTie + 8);
    cairo_line_to(cr, tx + 8, kTie + 8);
    cairo_line_to(cr, tx + 12, kTie + 52);
    cairo_line_to(cr, tx - 10, kTie + 52);
    cairo_close_path(cr);
    fillPreserve(
        cr, linearGradient(tx - 10, 0, tx + 12, 0,
                           {{0, palette::kGoldDeep}, {0.5, palette::kGoldLight}, {1, palette::kGoldDeep}}));
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    return c;
}

// The context belongs to a canvas that lives until the PNG is written, so the callback must draw
// at once and not keep it.
template <class Draw> void writeArt(AssetWriter& out, const std::string& name, int w, int h, Draw draw) {
    Canvas canvas(w, h);
    draw(canvas.cr());
    out.writePng(std::string(kFolder) + "/" + name, canvas.surface());
}

void writePictures(AssetWriter& out) {
    // Sizes from the art library are cut down to whole pixels, not rounded, so a fraction in a
    // size would lose its last part of a pixel.
    const auto writeSize = [&](const std::string& name, art::Size size, auto draw) {
        writeArt(out, name, static_cast<int>(size.width), static_cast<int>(size.height), draw);
    };
    writeSize("lobby_bar_top.png", art::topBarSize(), [](cairo_t* cr) { art::drawTopBar(cr); });
    writeSize("lobby_bar_bottom.png", art::bottomBarSize(), [](cairo_t* cr) { art::drawBottomBar(cr); });
    // The box size is given twice, to the canvas and to the drawing, and the two must agree or the
    // box is cut off or leaves an empty strip.
    writeArt(out, "lobby_box_coins.png", 300, 46, [](cairo_t* cr) { art::drawValueBox(cr, 300, 46); });
    writeArt(out, "lobby_box_gems.png", 210, 46, [](cairo_t* cr) { art::drawValueBox(cr, 210, 46); });
    out.writePng(std::string(kFolder) + "/lobby_gem.png", drawGem().surface());
    out.writePng(std::string(kFolder) + "/lobby_hourly.png", drawHourlyPlate().surface());
    out.writePng(std::string(kFolder) + "/lobby_curtain.png", drawCurtain().surface());
    out.writePng(std::string(kFolder) + "/piggy_item.png", drawPiggy().surface());
    // The login and invite pairs share colours and icon, so swapping one for the other changes
    // nothing but the word.
    const PillColors blue{Rgba::hex(0x7aa2ff), Rgba::hex(0x3b5cc4), Rgba::hex(0x1a2a7a)};
    writePillPair(out, "fb_login1.png", "fb_login2.png", blue, iconFacebook, "LOGIN");
    writePillPair(out, "fb_invite1.png", "fb_invite2.png", blue, iconFacebook, "INVITE");
    writePillPair(out, "lobby_wheel1.png", "lobby_wheel2.png",
                  {Rgba::hex(0xc07aff), Rgba::hex(0x7a2ad8), Rgba::hex(0x3a0a7a)}, iconWheel, "WHEEL");
    writePillPair(out, "lobby_sale1.png", "lobby_sale2.png",
                  {Rgba::hex(0xff8a6a), Rgba::hex(0xe0202a), Rgba::hex(0x7a0010)}, iconSale, "SALE");
}

// --- Layouts ---------------------------------------------------------------------------------

constexpr double kBarWidth = 1370;
// Both bar heights set where the art is centred in its group, while the pictures take their size
// from the art library, so a change of art size has to be followed here.
constexpr double kTopBarHeight = 72;
constexpr double kBottomBarHeight = 100;
constexpr double kScreenHeight = 640;

// A button of the bar; scripts tap it by its name.
LayoutNode button(std::string_view name, std::string_view up, std::string_view down, int tag, double x,
                  double y, double scale = 1) {
    // All buttons carry the same handler value, so name and tag are what tell them apart. The tags
    // in use are 1, 2, 7, 8 and 14, and a new button needs one of its own.
    LayoutNode item("MenuItemImage");
    item.name(name)
        .set("normal", up)
        .set("selected", down)
        .set("handler", "button")
        .tag(tag)
        .position(x, y)
        .scale(scale);
    return item;
}

LayoutNode menuOf(std::vector<LayoutNode> items) {
    LayoutNode menu("Menu");
    // With the menu at the origin, its items are placed in the coordinates of the group that holds
    // it.
    menu.position(0, 0);
    for (LayoutNode& item : items) {
        menu.add(std::move(item));
    }
    return menu;
}

LayoutNode label(std::string_view font, std::string_view text, double x, double y, double scale) {
    return LayoutNode::label(font, text).position(x, y).scale(scale);
}

// The top bar: level, experience, coins, gems, store and options.
LayoutNode topGroup() {
    // The group's origin is the bar's lower left corner, 640 - 72 = 568 up the screen, so the
    // positions below count from there and not from the screen's bottom.
    LayoutNode group = LayoutNode::node()
                           .member("node_up_left")
                           .position(0, kScreenHeight - kTopBarHeight)
                           .size(kBarWidth, kTopBarHeight);
    group.add(LayoutNode::sprite("lobby_bar_top.png").position(kBarWidth / 2, kTopBarHeight / 2));
    group.add(LayoutNode::sprite("level_star.png").position(52, 42).scale(0.9));
    group.add(label("font_bet.fnt", "1", 52, 40, 0.75).member("lab_level"));
    // The experience bar is put at (-12, -22) from here by the game, 225 points long; its caption
    // (how far to the next level, written by the game) sits on it.
    group.add(LayoutNode::node().member("node_level").position(108, 50));
    // The caption is centred on the experience bar: the bar starts at 108 - 12 = 96 and is 225
    // long, half of which is about 112.
    group.add(label("font_small.fnt", "0% TO LEVEL 2", 96 + 112, 42, 0.78).member("lab_exp"));

    // The box is 300 wide, so it spans 380 to 680; the coin icon at 384 sits over its left end and
    // the amount starts right of it.
    group.add(LayoutNode::sprite("lobby_box_coins.png").position(530, 41));
    LayoutNode coins = LayoutNode::node().name("coin_holder").position(404, 41);
    // The left anchor holds the number's first digit at 404 + 8 = 412 and lets a growing amount
    // spread to the right, away from the icon.
    coins.add(label("font_coins.fnt", "0", 8, 0, 0.62)
                  .member("coin_num_font")
                  .anchor(0, 0.5)
                  .set("alignment", "left"));
    group.add(std::move(coins));
    // coinFlight ends at this icon's x, 384 of the bar's width. Moving the icon means changing the
    // end point there.
    group.add(LayoutNode::sprite("coind1.png").position(384, 41).scale(0.6));

    // The gem counter is built like the coin counter: the box spans 715 to 925, with the icon over
    // its left end and a left-anchored amount.
    group.add(LayoutNode::sprite("lobby_box_gems.png").position(820, 41));
    group.add(label("font_coins.fnt", "0", 748, 41, 0.62)
                  .member("diamond_num_font")
                  .anchor(0, 0.5)
                  .set("alignment", "left"));
    group.add(LayoutNode::sprite("lobby_gem.png").position(726, 41));

    group.add(menuOf({button("store", "btn_store_up.png", "btn_store_down.png", 1, 1196, 40, 0.62),
                      button("options", "btn_options_up.png", "btn_options_down.png", 2, 1300, 40, 0.62)}));
    return group;
}

// The bottom bar with the hourly bonus in its middle.
LayoutNode bottomGroup() {
    LayoutNode group =
        LayoutNode::node().member("bottom_node").position(0, 0).size(kBarWidth, kBottomBarHeight);
    group.add(LayoutNode::sprite("lobby_bar_bottom.png").position(kBarWidth / 2, kBottomBarHeight / 2));
    // The captions are centred 34 right of the plate's middle, which keeps them off the coin pile
    // at its left end.
    const double cx = kBarWidth / 2, cy = 44, textX = cx + 34;
    group.add(LayoutNode::sprite("lobby_hourly.png")
                  .name("spr_hourBonus")
                  .member("spr_hourBonus")
                  .position(cx, cy));
    // The game writes the amount the bonus pays into both upper captions.
    group.add(label("font_small.fnt", "30,000 COINS", textX, cy + 16, 0.9).member("lab_fontCanCollect"));
    // The captions form two pairs on the same two spots: amount over "COLLECT!", and amount over
    // the countdown. They read well with one pair shown at a time; the layout leaves both visible
    // and does not choose.
    group.add(label("font_coins.fnt", "COLLECT!", textX, cy - 10, 0.6).member("lab_collect"));
    group.add(label("font_small.fnt", "30,000 COINS IN", textX, cy + 16, 0.9).member("lab_fontNoCollect"));
    group.add(label("font_bet.fnt", "00:00:00", textX, cy - 10, 0.62).member("table_time_lable"));
    return group;
}

LayoutNode bottomLeftGroup() {
    LayoutNode group = LayoutNode::node().member("node_down_left").position(0, 0);
    // This button is made on its own because it needs a member name before it is moved into the
    // menu. The buttons are 200 wide, so they span 50 to 250 and 260 to 460, and end before the
    // hourly plate, which starts at 505.
    LayoutNode facebook = button("facebook", "fb_login1.png", "fb_login2.png", 7, 150, 44);
    facebook.member("m_btnFb");
    group.add(
        menuOf({std::move(facebook), button("wheel", "lobby_wheel1.png", "lobby_wheel2.png", 8, 360, 44)}));
    return group;
}

LayoutNode bottomRightGroup() {
    // The origin is the screen's lower right corner, so x counts backwards: at -150 the button
    // keeps the same distance from its edge as the Facebook button does from the left one.
    LayoutNode group = LayoutNode::node().member("node_down_right").percentPosition(1, 0);
    group.add(menuOf({button("sale", "lobby_sale1.png", "lobby_sale2.png", 14, -150, 44)}));
    return group;
}

// Eight coins fly from the coins on the hourly plate (left of its captions, which they leave clear)
// up to the coin counter, one after another.
LayoutNode coinFlight(double duration) {
    // Positions are fractions of the screen. The coins start at 0.41 of the width, 562 of 1370,
    // over the plate's coin pile, and end at the coin icon in the top bar. The duration must reach
    // past the last landing, 7 * 0.08 + 0.7 = 1.26 seconds, or the final coins are cut short.
    constexpr int kCoins = 8;
    constexpr double kGap = 0.08, kFlight = 0.7, kFrameStep = 0.07;
    const double fromX = 0.41, fromY = 0.07, toX = 384 / kBarWidth, toY = 0.955;
    LayoutNode flight("Layer");
    // The whole layer starts hidden and has to be shown for the flight to be seen; inside it each
    // coin has its own visible track.
    flight.member("node_coin_move").visible(false);
    for (int i = 0; i < kCoins; ++i) {
        const double t0 = i * kGap, t1 = t0 + kFlight;
        // The coins swing left and right in turn, each wider than the one before: -0.04 for the
        // first, +0.05 for the second, +0.11 for the eighth, so their paths fan out.
        const double swing = (i % 2 ? 1 : -1) * (0.04 + 0.01 * i);
        std::vector<Key> frames;
        int frame = 0;
        // The small allowance guards the end: adding 0.07 twenty times may come out just under
        // 1.4, and without it a surplus key would land on the timeline's last moment.
        for (double t = 0; t < duration - 1e-9; t += kFrameStep, ++frame) {
            const int n = frame % 8; // 1 2 3 4 5 4 3 2: face-on, edge-on and back
            // The steps 0 to 4 give frames 1 to 5 and the steps 5 to 7 count back from 4 to 2;
            // step 6, for example, gives 9 - 6 = 3. The spin runs from time 0 for every coin,
            // whenever it takes off.
            frames.push_back({t, "coind" + std::to_string(n < 5 ? n + 1 : 9 - n) + ".png"});
        }
        // A coin waits unseen at the start, appears at t0 and vanishes on landing at t1. Its
        // turning point is halfway across, shifted by the swing, at 0.62 of the height: the first
        // coin passes x 0.345 - 0.04 = 0.305. The coin shrinks to 0.55 on the way, close to the
        // icon's 0.6.
        flight.add(LayoutNode::sprite("coind1.png")
                       .percentPosition(fromX, fromY)
                       .visible(false)
                       .track("coin_move", "visible", {{0, false}, {t0, true}, {t1, false}})
                       .track("coin_move", "position",
                              {{0, Json::array({fromX, fromY})},
                               {t0, Json::array({fromX, fromY})},
                               {t0 + kFlight / 2, Json::array({(fromX + toX) / 2 + swing, 0.62}), "out"},
                               {t1, Json::array({toX, toY}), "in"}})
                       .track("coin_move", "scale", {{0, 1.0}, {t0, 1.0}, {t1, 0.55}})
                       .track("coin_move", "frame", std::move(frames)));
    }
    return flight;
}

void writeBar(AssetWriter& out) {
    // This is 1.4 seconds: the count of coins, gap and flight time from coinFlight, written out
    // again, plus a short tail. If they change there, they must change here.
    constexpr double kCoinMove = 8 * 0.08 + 0.7 + 0.06;
    LayoutNode root("Layer");
    root.className("main_menu_scene_fix_layer");
    // The curtains go in first so that the bars cover their ends.
    root.add(LayoutNode::sprite("lobby_curtain.png").name("curtain_left").anchor(0, 0).position(0, 0));
    // The right curtain is the same picture mirrored: with its anchor at the lower left and a
    // scale of -1 it extends leftwards from the screen's right edge, and its gathered side faces
    // the carousel.
    root.add(LayoutNode::sprite("lobby_curtain.png")
                 .name("curtain_right")
                 .anchor(0, 0)
                 .percentPosition(1, 0)
                 .scale(-1, 1));
    // This node has no picture of its own and sits just above the screen, at 1.05 of its height.
    root.add(LayoutNode::node().name("flycoin").member("flycoin").percentPosition(0.5, 1.05));
    root.add(bottomGroup());
    root.add(bottomLeftGroup());
    root.add(bottomRightGroup());
    root.add(topGroup());
    // The flight is added after both bars so that its coins pass in front of them.
    root.add(coinFlight(kCoinMove));
    Layout layout(std::move(root));
    // The coin frames used by the flight and by the counter's icon are looked up in this atlas.
    // The timeline must have the same name as the coins' tracks, or they would not belong to it.
    layout.atlas("coinds.plist").timeline("coin_move", kCoinMove);
    layout.write(out, kFolder, "MainMenuSceneFixLayer");
}

// The sparkle is a layout of its own, apart from the bar: one particle effect at 0.4 of its size,
// flagged autoRemove, with no timeline.
void writeCoinSparkle(AssetWriter& out) {
    LayoutNode root = LayoutNode::node();
    root.add(LayoutNode::particles("star_biubiu.plist").scale(0.4).set("autoRemove", true));
    Layout(std::move(root)).write(out, kFolder, "AddCoinParticle");
}

} // namespace

// The three steps share nothing but the writer; no canvas or node passes from one to the next.
void generateLobbyBar(AssetWriter& out) {
    writePictures(out);
    writeBar(out);
    writeCoinSparkle(out);
}

} // namespace ag
