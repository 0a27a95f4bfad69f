// The two prize wheels, in hd/base. Each is a layout around the origin,
// the disc's middle, whose "node_roulette" turns under a fixed pointer at
// twelve o'clock:
//   BonusRoulette            the daily wheel: 20 segments with value labels
//                            "lab_coin<N>" and coin pictures "spr_diamond<N>",
//                            the SPIN button (tag 1 of "menu", handler
//                            "spinMenuCall") on the hub
//   BonusRouletteChoose      the light over the daily wheel's top segment
//   MultipFunctionRolutette  the bonus wheel: 12 segments, each a prize
//                            picture "spr_picture<N>" (a gem until the code
//                            dresses coin prizes), a shine "spr_rotary<N>"
//                            and a label "lab_num<N>"
// Timelines of the wheels: "idle" (the halo breathes), "roll" (the pointer
// flicks over the pegs) and "choose" (the pointer settles, sparks fly).
// Also the pictures they use and "font_wheel.fnt", the segment values' font.
#include "tools/assetgen/core/BitmapFont.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/BonusArt.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>
#include <numbers>

namespace ag {

namespace {

const std::string kDir = std::string(kBaseFolder) + "/";
// The pointer's middle above the disc's middle: its tip reaches into the
// segments' outer ring, clear of the prize pictures.
constexpr double kPointerY = 332;
constexpr Rgb8 kHaloGold{255, 200, 80};

// The light over one segment at the top of a wheel: a wedge of `degrees`
// between two radii, bright at the rim. The wheel's middle lies below the
// picture, kChooseCentreY from its top.
constexpr double kChooseInner = 75, kChooseOuter = 305, kChooseWidth = 120, kChooseHeight = 250;
constexpr double kChooseCentreY = 320;
Canvas drawSegmentLight(double degrees) {
    Canvas c(static_cast<int>(kChooseWidth), static_cast<int>(kChooseHeight));
    cairo_t* cr = c.cr();
    const double cx = kChooseWidth / 2, half = degrees / 2 * std::numbers::pi / 180;
    const double up = -std::numbers::pi / 2;
    cairo_arc(cr, cx, kChooseCentreY, kChooseOuter, up - half, up + half);
    cairo_arc_negative(cr, cx, kChooseCentreY, kChooseInner, up + half, up - half);
    cairo_close_path(cr);
    fillPreserve(
        cr, radialGradient(
                cx, kChooseCentreY, kChooseInner, kChooseOuter,
                {{0, Rgba{1, 1, 0.8, 0.15}}, {0.7, Rgba{1, 0.95, 0.6, 0.45}}, {1, Rgba{1, 1, 1, 0.75}}}));
    cairo_set_line_width(cr, 4);
    setSource(cr, Rgba{1, 0.92, 0.4, 0.95});
    cairo_stroke(cr);
    return c;
}

// A four-pointed spark, white-gold.
Canvas drawSpark(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double m = size / 2.0;
    auto glow = radialGradient(
        m, m, 0, m, {{0, Rgba{1, 1, 0.9, 0.9}}, {0.35, Rgba{1, 0.85, 0.3, 0.35}}, {1, Rgba{1, 0.8, 0.2, 0}}});
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    star(cr, m, m, m * 0.95, m * 0.14, 4);
    setSource(cr, Rgba{1, 1, 0.92, 1});
    cairo_fill(cr);
    return c;
}

// A soft ring of light behind a prize picture.
Canvas drawShine() {
    constexpr int size = 120;
    Canvas c(size, size);
    auto glow = radialGradient(60, 60, 20, 60, {{0, Rgba{1, 0.95, 0.6, 0.7}}, {1, Rgba{1, 0.8, 0.2, 0}}});
    cairo_set_source(c.cr(), glow.get());
    cairo_paint(c.cr());
    return c;
}

void writeWheelPictures(AssetWriter& out) {
    bonus::writeArt(out, kDir + "roulette_daily_disc.png", art::wheelDiscSize(20),
                    [](cairo_t* cr) { art::drawWheelDisc(cr, 20); });
    bonus::writeArt(out, kDir + "roulette_bonus_disc.png", art::wheelDiscSize(12),
                    [](cairo_t* cr) { art::drawWheelDisc(cr, 12); });
    bonus::writeArt(out, kDir + "roulette_point.png", art::wheelPointerSize(), art::drawWheelPointer);
    bonus::writeArt(out, kDir + "roulette_hub.png", art::wheelHubSize(),
                    [](cairo_t* cr) { art::drawWheelHub(cr, "", false); });
    bonus::writeArt(out, kDir + "roulette_spin_up.png", art::wheelHubSize(),
                    [](cairo_t* cr) { art::drawWheelHub(cr, "SPIN", false); });
    bonus::writeArt(out, kDir + "roulette_spin_down.png", art::wheelHubSize(),
                    [](cairo_t* cr) { art::drawWheelHub(cr, "SPIN", true); });
    // Disabled while the wheel turns: the pressed hub in shadow, so it plainly cannot be pressed again.
    bonus::writeArt(out, kDir + "roulette_spin_off.png", art::wheelHubSize(), [](cairo_t* cr) {
        art::drawWheelHub(cr, "SPIN", true);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(cr, 0.05, 0.0, 0.1, 0.6);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    });
    bonus::writeArt(out, kDir + "roulette_coin.png", art::prizeIconSize(), art::drawPrizeCoin);
    bonus::writeArt(out, kDir + "roulette_gem.png", art::prizeIconSize(), art::drawPrizeGem);
    out.writePng(kDir + "roulette_choose.png", drawSegmentLight(18).surface());
    out.writePng(kDir + "roulette_spark.png", drawSpark(64).surface());
    out.writePng(kDir + "roulette_shine.png", drawShine().surface());
}

// The breathing halo behind a disc.
LayoutNode halo(const char* member) {
    LayoutNode node = LayoutNode::node();
    if (*member) {
        node.member(member);
    }
    node.add(LayoutNode::sprite("panel_glow.png")
                 .scale(3.2)
                 .color(kHaloGold)
                 .opacity(110)
                 .track("idle", "opacity", {{0, 110, "inOut"}, {1.2, 190, "inOut"}, {2.4, 110}}));
    return node;
}

LayoutNode pointer(const char* member) {
    // Anchored at its top, so it swings from where it hangs.
    LayoutNode node = LayoutNode::sprite("roulette_point.png")
                          .anchor(0.5, 1)
                          .position(0, kPointerY + art::wheelPointerSize().height / 2)
                          .z(20);
    if (*member) {
        node.member(member);
    }
    node.track("roll", "rotation", {{0, 0, "out"}, {0.06, -14, "in"}, {0.12, 0}});
    node.track("choose", "rotation", {{0, 0}, {0.15, 8, "out"}, {0.3, -4}, {0.45, 0}});
    return node;
}

// Sparks around the top segment, shown when the wheel stops.
LayoutNode stopSparks(const char* member) {
    LayoutNode node = LayoutNode::node();
    node.visible(false).z(30);
    if (*member) {
        node.member(member);
    }
    node.track("choose", "visible", {{0, true}});
    const double xs[] = {-70, 70, -40, 40, 0};
    const double ys[] = {200, 200, 110, 110, 250};
    for (int i = 0; i < 5; ++i) {
        const double start = 0.08 * i;
        node.add(LayoutNode::sprite("roulette_spark.png")
                     .position(xs[i], ys[i])
                     .scale(0)
                     .track("choose", "scale",
                            {{0, 0}, {start, 0, "out"}, {start + 0.3, 1.1, "in"}, {start + 0.8, 0}})
                     .track("choose", "rotation", {{0, 0}, {1.2, 90}}));
    }
    return node;
}

Layout wheelLayout(LayoutNode root) {
    Layout doc(std::move(root));
    doc.timeline(Timeline{"idle", 2.4, false, "idle"});
    doc.timeline(Timeline{"roll", 0.12, false, "roll"});
    doc.timeline("choose", 1.2);
    return doc;
}

void writeDailyWheel(AssetWriter& out) {
    const art::WheelGeometry g = art::wheelGeometry(20);
    const TextStyle style = bonus::wheelTextStyle();
    const double labelScale = bonus::fitScale(style, {"5,000,000"}, g.labelLength);

    LayoutNode root = LayoutNode::node().className("BonusRoulette");
    root.add(halo("node_daily").z(-1));
    LayoutNode turning = LayoutNode::node();
    turning.member("node_roulette");
    turning.add(LayoutNode::sprite("roulette_daily_disc.png"));
    for (int i = 0; i < 20; ++i) {
        const bonus::Polar coin = bonus::segmentPlace(i, 20, g.pictureRadius + 8);
        turning.add(LayoutNode::sprite("roulette_coin.png")
                        .member("spr_diamond" + std::to_string(i))
                        .position(coin.x, coin.y)
                        .rotation(coin.rotation)
                        .scale(0.3));
        const bonus::Polar label = bonus::segmentPlace(i, 20, g.labelRadius);
        turning.add(LayoutNode::label(bonus::kWheelFont, "0")
                        .member("lab_coin" + std::to_string(i))
                        .position(label.x, label.y)
                        .rotation(label.rotation - 90)
                        .scale(labelScale));
    }
    root.add(std::move(turning));
    root.add(pointer("spr_point"));
    LayoutNode menu("Menu");
    menu.member("menu").z(10);
    menu.add(LayoutNode("MenuItemImage")
                 .name("spin")
                 .tag(1)
                 .set("normal", "roulette_spin_up.png")
                 .set("selected", "roulette_spin_down.png")
                 .set("disabled", "roulette_spin_off.png")
                 .set("handler", "spinMenuCall"));
    root.add(std::move(menu));
    root.add(stopSparks("node_bigwin"));
    wheelLayout(std::move(root)).write(out, kBaseFolder, "BonusRoulette");
}

void writeChooseLight(AssetWriter& out) {
    LayoutNode root = LayoutNode::node().className("roulette_choose_layer");
    root.add(LayoutNode::sprite("roulette_choose.png")
                 .position(0, kChooseCentreY - kChooseHeight / 2)
                 .opacity(0)
                 .track("Default Timeline", "opacity",
                        {{0, 0}, {0.15, 255}, {0.3, 90}, {0.45, 255}, {0.6, 90}, {0.75, 255}, {1.0, 220}}));
    Layout doc(std::move(root));
    doc.timeline("Default Timeline", 1.0);
    doc.write(out, kBaseFolder, "BonusRouletteChoose");
}

void writeBonusWheel(AssetWriter& out) {
    const art::WheelGeometry g = art::wheelGeometry(12);
    const TextStyle style = bonus::wheelTextStyle();
    const double labelScale = bonus::fitScale(style, {"You Lose", "100M"}, g.labelLength);

    LayoutNode root = LayoutNode::node().className("MultipFunctionRolutette");
    root.add(halo("").z(-1));
    LayoutNode turning = LayoutNode::node();
    turning.member("node_roulette");
    turning.add(LayoutNode::sprite("roulette_bonus_disc.png"));
    for (int i = 0; i < 12; ++i) {
        const bonus::Polar picture = bonus::segmentPlace(i, 12, g.pictureRadius);
        turning.add(LayoutNode::sprite("roulette_shine.png")
                        .member("spr_rotary" + std::to_string(i))
                        .position(picture.x, picture.y)
                        .scale(0.8));
        turning.add(LayoutNode::sprite("roulette_gem.png")
                        .member("spr_picture" + std::to_string(i))
                        .position(picture.x, picture.y)
                        .rotation(picture.rotation)
                        .scale(0.55));
        const bonus::Polar label = bonus::segmentPlace(i, 12, g.labelRadius);
        turning.add(LayoutNode::label(bonus::kWheelFont, "0")
                        .member("lab_num" + std::to_string(i))
                        .position(label.x, label.y)
                        .rotation(label.rotation - 90)
                        .scale(labelScale));
    }
    root.add(std::move(turning));
    root.add(LayoutNode::sprite("roulette_hub.png").z(10));
    root.add(pointer(""));
    root.add(stopSparks(""));
    wheelLayout(std::move(root)).write(out, kBaseFolder, "MultipFunctionRolutette");
}

} // namespace

void generatePrizeWheels(AssetWriter& out) {
    writeBitmapFont(out, {kDir + bonus::kWheelFont, bonus::wheelTextStyle(),
                          BitmapFontRecipe::digitsAndSigns() + "YouLse"});
    writeWheelPictures(out);
    writeDailyWheel(out);
    writeChooseLight(out);
    writeBonusWheel(out);
}

} // namespace ag
