// LightCherry's own screen pieces, in its theme folder, in violet neon:
//   "Socre_LightCherry_Middlebar"    the reward-spin bar under the reels; its child tagged 109 takes
//   "Socre_LightCherry_Middlebar2"   the reward-spin counter: the digits 0 to 3, one lit at a time, with
//                                    a timeline "a_b" for every change from a to b
//   "Socre_LightCherry_Special_Intro" the stage's intro panel (the symbol "Special_2" has
//                                    the layout of the plain name)
//   "Socre_LightCherry_WinLayer"     the stage's result panel; child 1 holds the amount label 101
//   "Socre_LightCherry_Symbol_Bg_1", "_2", "_3", "_2_Empty"
//                                    the glow behind a reel's linked cells, one, two or three cells
//                                    tall (or the top and bottom without the middle), standing on the
//                                    centre of its lowest cell
//   "Socre_LightCherry_Border" + "Left", "Up", "Right", "Down"
//                                    one side of a linked cell's outline, centred on the cell
// The jackpot panel over the reels is a picture of the machine layout ("LightCherry_jackpot_panel.png").
#include "tools/assetgen/core/Blur.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/TextStyle.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"

#include <string>

namespace ag {

namespace {

// Draws the stage's neon pictures with Cairo and saves each as a PNG in the theme folder, then
// writes small layouts that show them. generateLightCherryStage drives it all: a helper returns a
// Canvas, write() saves it, and a node tree naming that same PNG is written under the
// "Socre_LightCherry_" prefix. Picture and layout are tied by the file name alone, so a renamed
// picture needs its sprite renamed too. panel() is the ground of the bars and the big panels, and
// neonStroke() draws their rims as well as the cell borders. The counter is the exception: it has
// no picture and is built from font labels and timelines.
constexpr double kCell = 152, kColumn = 204;
const Rgba kViolet = Rgba::hex(0x2a0848);
const Rgba kDeepViolet = Rgba::hex(0x12021f);
const Rgba kMagenta = Rgba::hex(0xff2fd0);
const Rgba kElectric = Rgba::hex(0x3fa0ff);
const Rgba kGold = Rgba::hex(0xffd34a);

// A neon tube along the current path: a wide soft glow, then a bright core.
void neonStroke(Canvas& c, const PathFn& path, const Rgba& colour, double width) {
    cairo_t* cr = c.cr();
    // The path is laid anew before each stroke because cairo_stroke clears it.
    path(cr);
    cairo_set_line_width(cr, width * 3);
    setSource(cr, colour.withAlpha(0.55));
    cairo_stroke(cr);
    // The blur takes the canvas, not the tube, so it has to run before the two core strokes; after
    // them it would soften these as well.
    blur(c, width * 1.5);
    path(cr);
    cairo_set_line_width(cr, width);
    setSource(cr, colour);
    cairo_stroke(cr);
    path(cr);
    // For a tube 4 wide the three strokes are 12, 4 and 1.4 wide, the thinnest and lightest on
    // top.
    cairo_set_line_width(cr, width * 0.35);
    setSource(cr, colour.lighter(0.7));
    cairo_stroke(cr);
}

// A dark violet panel with a neon rim and a gloss.
Canvas panel(int w, int h, double margin, const Rgba& rim) {
    Canvas c(w, h);
    // One shape serves both the fill and the rim, so the two edges coincide at any size or margin.
    const auto shape = [=](cairo_t* cr) {
        roundedRect(cr, margin, margin, w - 2 * margin, h - 2 * margin, 18);
    };
    shape(c.cr());
    fillPreserve(c.cr(), linearGradient(0, margin, 0, h - margin, {{0, kViolet}, {1, kDeepViolet}}));
    // The fill keeps its path; dropping it here stops the old outline from joining the next
    // stroke.
    cairo_new_path(c.cr());
    neonStroke(c, shape, rim, 4);
    // The gloss stays 6 inside the body and covers its upper 40 percent: on the 72-tall jackpot
    // panel with margin 4 that is 64 * 0.4 = 25.6.
    gloss(c.cr(), margin + 6, margin + 6, w - 2 * margin - 12, (h - 2 * margin) * 0.4, 14, 0.25);
    return c;
}

// Outline and glow grow with the letter size, so captions keep the same look at any size: 40 gives
// an outline of 2.4 and a glow of 10.
TextStyle neonText(double size, const Rgba& top, const Rgba& bottom) {
    TextStyle s;
    s.face = Face::SansBold;
    s.size = size;
    s.fill = {{0, top}, {1, bottom}};
    s.outline = size * 0.06;
    s.outlineColor = kDeepViolet;
    s.glow = size * 0.25;
    s.glowColor = kMagenta.withAlpha(0.8);
    return s;
}

// What one section of the jackpot panel needs: its title and the base colour from which the coin's
// shading and the title's lower tint are mixed.
struct MeterInfo {
    const char* title;
    Rgba coin;
};
// The order here is the order from left to right. jackpotPanel loops over exactly four entries,
// 250 apart on a 1000-wide panel, so a change in their number needs the loop and the spacing
// changed too.
const MeterInfo kMeters[] = {{"GRAND", Rgba::hex(0xe0103a)},
                             {"MAJOR", Rgba::hex(0xffc21a)},
                             {"MINOR", Rgba::hex(0xc8d4e8)},
                             {"MINI", Rgba::hex(0xc07a3a)}};

// Paints four equal sections with a coin and a title in each. The titles sit high, centred at y 17
// of 72, which leaves the space below them empty.
Canvas jackpotPanel() {
    constexpr int w = 1000, h = 72;
    Canvas c = panel(w, h, 4, kMagenta);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 4; ++i) {
        const double x = 250.0 * i;
        // Dividers stand between sections, at 250, 500 and 750; the first section starts at the
        // panel's own rim and needs none.
        if (i > 0) {
            cairo_rectangle(cr, x - 1.5, 12, 3, h - 24);
            setSource(cr, kMagenta.withAlpha(0.7));
            cairo_fill(cr);
        }
        circle(cr, x + 36, h / 2.0, 22);
        // The light's centre lies 6 left of the coin's centre and 8 above it, so the coin looks
        // lit from the upper left.
        fillPreserve(cr, radialGradient(x + 30, h / 2.0 - 8, 2, 24,
                                        {{0, kMeters[i].coin.lighter(0.6)},
                                         {1, kMeters[i].coin.mix(kDeepViolet, 0.3)}}));
        cairo_set_line_width(cr, 3);
        setSource(cr, kDeepViolet);
        cairo_stroke(cr);
        star(cr, x + 36, h / 2.0, 11, 5, 5);
        setSource(cr, Rgba{1, 1, 1, 0.85});
        cairo_fill(cr);
        TextStyle title = neonText(17, Rgba{1, 1, 1}, kMeters[i].coin.lighter(0.3));
        paintTextCentered(cr, title, x + 150, 17, kMeters[i].title);
    }
    return c;
}

// The dark disc is centred at 700 of 1000, 200 right of the bar's middle. generateLightCherryStage
// puts the child tagged 109 at that same offset, so the two must move together.
Canvas middleBar() {
    Canvas c = panel(1000, 66, 4, kElectric);
    paintTextCentered(c.cr(), neonText(30, Rgba{1, 1, 1}, kElectric.lighter(0.4)), 330, 33,
                      "REWARD SPINS LEFT");
    circle(c.cr(), 700, 33, 26);
    setSource(c.cr(), kDeepViolet);
    cairo_fill(c.cr());
    return c;
}

// The picture is 4 smaller than the cells it covers, both ways: 200 x 148 for one cell, 200 x 300
// for two, 200 x 452 for three. The empty middle is meant for a height of three cells.
Canvas cellGlow(int cells, bool emptyMiddle) {
    const int w = static_cast<int>(kColumn) - 4, h = static_cast<int>(kCell * cells) - 4;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // Each piece has its own gradient, bright at both ends and dark between, so a split glow shows
    // two complete pieces and not a cut one.
    const auto piece = [&](double y, double height) {
        roundedRect(cr, 6, y + 6, w - 12, height - 12, 20);
        fillPreserve(cr, linearGradient(0, y, 0, y + height,
                                        {{0, kMagenta.withAlpha(0.55)},
                                         {0.5, kViolet.withAlpha(0.75)},
                                         {1, kMagenta.withAlpha(0.55)}}));
        cairo_new_path(cr);
    };
    if (emptyMiddle) {
        piece(0, kCell - 4);
        // With three cells the lower piece starts at 452 - 152 + 4 = 304 and is 148 tall, so it
        // ends exactly at the picture's bottom.
        piece(h - kCell + 4, kCell - 4);
    } else {
        piece(0, h);
    }
    return c;
}

// The picture is 16 longer than the cell's side and the line stops 8 short of either end. The tube
// itself is therefore exactly one side long, 152 or 204, with room left for its glow.
Canvas borderPiece(bool vertical) {
    const int w = vertical ? 28 : static_cast<int>(kColumn) + 16,
              h = vertical ? static_cast<int>(kCell) + 16 : 28;
    Canvas c(w, h);
    neonStroke(
        c,
        [=](cairo_t* cr) {
            if (vertical) {
                cairo_move_to(cr, w / 2.0, 8);
                cairo_line_to(cr, w / 2.0, h - 8);
            } else {
                cairo_move_to(cr, 8, h / 2.0);
                cairo_line_to(cr, w - 8, h / 2.0);
            }
        },
        kGold, 4);
    return c;
}

// The caption may be empty, which leaves it out, but not null, since its first character is read.
Canvas bigPanel(int w, int h, const char* title, const char* caption) {
    Canvas c = panel(w, h, 20, kMagenta);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 24, 24, w - 48, h - 48);
    // The light fades to nothing at 0.45 of the width, 324 on a 720-wide panel, so the rectangle
    // it fills shows no edge at the sides.
    fillPreserve(cr, radialGradient(w / 2.0, h * 0.35, 10, w * 0.45,
                                    {{0, kMagenta.withAlpha(0.45)}, {1, kMagenta.withAlpha(0)}}));
    cairo_new_path(cr);
    paintTextCentered(cr, neonText(76, Rgba{1, 1, 1}, kGold), w / 2.0, h * 0.3, title, w - 80);
    if (caption[0] != '\0') {
        paintTextCentered(cr, neonText(40, Rgba{1, 1, 1}, kElectric.lighter(0.3)), w / 2.0, h * 0.72, caption,
                          w - 80);
    }
    return c;
}

// The name must carry its ".png". The canvas comes by non-const reference, so callers keep it in a
// variable; a temporary would not bind.
void write(AssetWriter& out, const std::string& folder, const std::string& name, Canvas& picture) {
    out.writePng(folder + "/" + name, picture.surface());
}

LayoutNode spriteOf(const std::string& frame) {
    return LayoutNode::sprite(frame);
}

// The four digits lie on one spot and differ in opacity, with 0 lit at the start. Twelve timelines
// cover every ordered pair of different digits.
Layout counterLayout() {
    LayoutNode root = LayoutNode::node();
    std::vector<LayoutNode> digits;
    for (int d = 0; d <= 3; ++d) {
        digits.push_back(
            LayoutNode::label("font_bigwin.fnt", std::to_string(d)).scale(0.5).opacity(d == 0 ? 255 : 0));
    }
    std::vector<Timeline> timelines;
    for (int a = 0; a <= 3; ++a) {
        for (int b = 0; b <= 3; ++b) {
            if (a == b) {
                continue;
            }
            const std::string name = std::to_string(a) + "_" + std::to_string(b);
            for (int d = 0; d <= 3; ++d) {
                // Every digit gets keys in every timeline, even one that stays dark, so a timeline
                // does not depend on what was lit before. In "3_2" digit 3 fades out and 2 fades
                // in over 0.15 seconds, while 0 and 1 are held at 0.
                digits[d].track(name, "opacity", {{0, d == a ? 255.0 : 0.0}, {0.15, d == b ? 255.0 : 0.0}});
                // The arriving digit swells to 0.8 by 0.15 and settles back to 0.5 at 0.4, which
                // is also the timeline's length.
                digits[d].track(name, "scale",
                                {{0, 0.5}, {0.15, d == b ? 0.8 : 0.5, "out"}, {0.4, 0.5, "inOut"}});
            }
            timelines.push_back({name, 0.4});
        }
    }
    // The digits are moved into the root last, since tracks added to the vector after that would
    // not reach the layout.
    for (LayoutNode& digit : digits) {
        root.add(std::move(digit));
    }
    Layout layout(std::move(root));
    for (Timeline& t : timelines) {
        layout.timeline(std::move(t));
    }
    return layout;
}

} // namespace

void generateLightCherryStage(AssetWriter& out) {
    const std::string folder = themeFolder(theme("LightCherry"));
    const std::string prefix = "Socre_LightCherry_";

    Canvas jackpots = jackpotPanel();
    write(out, folder, "LightCherry_jackpot_panel.png", jackpots);

    Canvas bar = middleBar();
    write(out, folder, "LightCherry_middlebar.png", bar);
    LayoutNode barRoot = LayoutNode::node();
    barRoot.add(spriteOf("LightCherry_middlebar.png"));
    barRoot.add(LayoutNode::node().tag(109).position(200, 0));
    Layout(std::move(barRoot)).write(out, folder, prefix + "Middlebar");
    counterLayout().write(out, folder, prefix + "Middlebar2");

    Canvas intro = bigPanel(720, 320, "CHERRY LINK", "3 REWARD SPINS");
    write(out, folder, "LightCherry_stage_intro.png", intro);
    LayoutNode introRoot = LayoutNode::node();
    introRoot.add(spriteOf("LightCherry_stage_intro.png"));
    Layout(std::move(introRoot)).write(out, folder, prefix + "Special_Intro");

    Canvas result = bigPanel(760, 380, "LINK WIN", "");
    write(out, folder, "LightCherry_stage_win.png", result);
    LayoutNode winRoot = LayoutNode::node();
    winRoot.add(spriteOf("LightCherry_stage_win.png"));
    // Layout y grows upwards, unlike canvas y, so the amount sits 50 below the panel's middle,
    // clear of the title painted 76 above it.
    winRoot.add(LayoutNode::node().tag(1).position(0, -50).add(
        LayoutNode::label("font_bigwin.fnt", "0").tag(101).scale(0.9)));
    Layout(std::move(winRoot)).write(out, folder, prefix + "WinLayer");

    // "2_Empty" spans three cells although it glows in two, so its cell count is 3.
    const struct {
        const char* piece;
        int cells;
        bool emptyMiddle;
    } glows[] = {{"1", 1, false}, {"2", 2, false}, {"3", 3, false}, {"2_Empty", 3, true}};
    for (const auto& g : glows) {
        Canvas picture = cellGlow(g.cells, g.emptyMiddle);
        const std::string frame = std::string("LightCherry_cellglow_") + g.piece + ".png";
        write(out, folder, frame, picture);
        LayoutNode root = LayoutNode::node();
        // The anchor is half a cell up from the bottom: for three cells 1/6 of 452, about 75,
        // which puts the node's origin on the centre of the lowest cell.
        root.add(spriteOf(frame).anchor(0.5, 1.0 / (2 * g.cells)));
        Layout(std::move(root)).write(out, folder, prefix + "Symbol_Bg_" + g.piece);
    }

    Canvas upright = borderPiece(true), flat = borderPiece(false);
    write(out, folder, "LightCherry_border_v.png", upright);
    write(out, folder, "LightCherry_border_h.png", flat);
    // Each side is moved in by 2, half the tube's width, so the tube's outer edge falls on the
    // cell's boundary: 204 / 2 - 2 = 100 across and 74 up or down. The two pictures serve two
    // sides each.
    const struct {
        const char* side;
        bool vertical;
        double x, y;
    } borders[] = {{"Left", true, -kColumn / 2 + 2, 0},
                   {"Right", true, kColumn / 2 - 2, 0},
                   {"Up", false, 0, kCell / 2 - 2},
                   {"Down", false, 0, -kCell / 2 + 2}};
    for (const auto& b : borders) {
        LayoutNode root = LayoutNode::node();
        root.add(spriteOf(b.vertical ? "LightCherry_border_v.png" : "LightCherry_border_h.png")
                     .position(b.x, b.y));
        Layout(std::move(root)).write(out, folder, prefix + "Border" + b.side);
    }
}

} // namespace ag
