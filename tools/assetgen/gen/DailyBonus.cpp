// The daily bonus screen, in hd/base:
//   DailyBonusLayer  1370 x 768 (shown at 0.83): the calendar of five days
//                    ("spr_day1" to "spr_day5"), the daily wheel's place
//                    "bonus_rotary", today's win, the day multiplier and the
//                    total ("lab_todaywin", "lab_multip", "lab_totalwin"),
//                    the 4 gems ("lab_rewardDiamond"), the collect button
//                    (tag 1 of "menu", handler "collect") under "btn_mask";
//                    all inside "nodeRes". Timelines "appear", "showresult",
//                    "movedown", "diamond" and "disappear".
//   DailyEffect      the sparkle over the lit day
// with the day slots ("daily_reel_0.png" plain, "daily_reel_1.png",
// "daily_reel_3.png", "daily_reel_4.png" lit), and in hd/effect the trail of
// stars that lands on a result, "star_biu2.plist".
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/ParticleEffect.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/BonusArt.h"
#include "tools/assetgen/gen/Generators.h"

namespace ag {

namespace {

const std::string kDir = std::string(kBaseFolder) + "/";
// Used both for the picture's size and for the panel drawn into it, so the two cannot drift apart.
// On the 1370 x 768 layer it leaves 135 points at each side and 24 above and below.
constexpr double kPanelWidth = 1100, kPanelHeight = 720;
// Distance right of the panel's centre. The results, the collect button and its mask stand on this
// line; the calendar and title are set 20 and 15 to its left.
constexpr double kResultsX = 280;
// Shared by the button and its mask, so that the mask stays over the button when either is moved.
constexpr double kCollectY = -282;
constexpr Rgb8 kCaptionGold{255, 214, 120};

void writePictures(AssetWriter& out) {
    // The digit is not the day: the fifth day's lit slot is daily_reel_4.png, and daily_reel_3.png
    // is the middle one.
    const std::pair<const char*, art::DaySlot> slots[] = {{"daily_reel_0.png", art::DaySlot::Plain},
                                                          {"daily_reel_1.png", art::DaySlot::FirstDay},
                                                          {"daily_reel_3.png", art::DaySlot::MiddleDay},
                                                          {"daily_reel_4.png", art::DaySlot::FifthDay}};
    for (const auto& [name, slot] : slots) {
        bonus::writeArt(out, kDir + name, art::daySlotSize(),
                        [slot](cairo_t* cr) { art::drawDaySlot(cr, slot); });
    }
    bonus::writeArt(out, kDir + "daily_panel.png", {kPanelWidth, kPanelHeight},
                    [](cairo_t* cr) { art::drawPopupPanel(cr, kPanelWidth, kPanelHeight); });
    // The same words must go to the size and to the drawing, or the picture would not fit its
    // text.
    bonus::writeArt(out, kDir + "daily_title.png", art::titleWordsSize("DAILY BONUS"),
                    [](cairo_t* cr) { art::drawTitleWords(cr, "DAILY BONUS"); });
    out.writePng(kDir + "daily_collect_up.png",
                 bonus::drawWordButton("COLLECT", bonus::kGreenButton, false).surface());
    out.writePng(kDir + "daily_collect_down.png",
                 bonus::drawWordButton("COLLECT", bonus::kGreenButton, true).surface());
    out.writePng(kDir + "daily_collect_mask.png", bonus::drawButtonMask().surface());
}

// At 110 a second and 0.5 seconds of life about 55 stars are alive at once, and about 72 if all
// last the longest 0.65, so the limit of 80 does not hold back the emission. The angle variance of
// 180 sends them in all directions, and they shrink and fade out as they go.
ParticleEffect starTrail() {
    ParticleEffect e;
    e.texture = "particle_star.png";
    e.maxParticles = 80;
    e.emissionRate = 110;
    e.lifespan = 0.5;
    e.lifespanVariance = 0.15;
    e.angleVariance = 180;
    e.speed = 70;
    e.speedVariance = 30;
    e.startSize = 34;
    e.startSizeVariance = 8;
    e.finishSize = 6;
    e.rotationEnd = 180;
    e.rotationEndVariance = 90;
    e.startColor = Rgba{1, 0.92, 0.5, 1};
    e.finishColor = Rgba{1, 0.6, 0.1, 0};
    return e;
}

// x is 0 because captions are children of the results column, which is itself placed at kResultsX.
LayoutNode caption(const char* text, double y) {
    return LayoutNode::label("32_S.fnt", text).position(0, y).color(kCaptionGold);
}

// Five slots 94 points apart at 0.57, the row a little left of the results column so the fifth slot
// ends on the purple, clear of the panel's gold frame (its inner edge is 504 points right of centre).
LayoutNode calendar() {
    LayoutNode row = LayoutNode::node();
    row.position(kResultsX - 20, 195);
    const art::Size slot = art::daySlotSize();
    for (int day = 1; day <= 5; ++day) {
        LayoutNode sprite = LayoutNode::sprite("daily_reel_0.png")
                                .member("spr_day" + std::to_string(day))
                                .position((day - 3) * 94, 0)
                                .scale(0.57);
        // Labels are children of the slot, measured from its lower left corner in unscaled points,
        // and shrink with it: 1.2 here shows as about 0.68.
        sprite.add(LayoutNode::label("32_S.fnt", "DAY " + std::to_string(day))
                       .position(slot.width / 2, 30)
                       .scale(1.2));
        // The multiplier printed near the top edge equals the day number, "x1" to "x5".
        sprite.add(LayoutNode::label("font_coins.fnt", "x" + std::to_string(day))
                       .position(slot.width / 2, slot.height - 28)
                       .scale(0.9));
        row.add(std::move(sprite));
    }
    return row;
}

LayoutNode results() {
    LayoutNode column = LayoutNode::node();
    column.name("results").position(kResultsX, 0);
    // A short pulse of the whole column that ends at its resting scale of 1, at the timeline's end
    // of 0.5.
    column.track("showresult", "scale", {{0, 1, "out"}, {0.2, 1.08, "inOut"}, {0.5, 1}});
    // A glow that slides from today's win to the total. Its two y values, 52 and -147, are those
    // of lab_todaywin and lab_totalwin, so move them together. It is added first to lie behind the
    // labels, and is invisible at both ends of the slide.
    column.add(LayoutNode::sprite("panel_glow.png")
                   .name("result_glow")
                   .color({255, 200, 80})
                   .scale(2.2, 0.7)
                   .opacity(0)
                   .track("movedown", "position", {{0, Json::array({0, 52})}, {0.6, Json::array({0, -147})}})
                   .track("movedown", "opacity", {{0, 0}, {0.1, 200}, {0.5, 200}, {0.6, 0}}));
    column.add(caption("TODAY'S WIN", 95));
    column.add(LayoutNode::label("font_coins.fnt", "?").member("lab_todaywin").position(0, 52));
    column.add(caption("DAY MULTIPLIER", 0));
    // The "x" is anchored at its right end and the number at its left, 4 points apart, so a longer
    // number grows to the right and the "x" stays put.
    column.add(LayoutNode::label("font_coins.fnt", "x").anchor(1, 0.5).position(-8, -42));
    column.add(
        LayoutNode::label("font_coins.fnt", "?").member("lab_multip").anchor(0, 0.5).position(-4, -42));
    column.add(caption("TOTAL WIN", -95));
    column.add(
        LayoutNode::label("font_bigwin.fnt", "0").member("lab_totalwin").position(0, -147).scale(0.55));
    // Shared by the gem and its "+4" so they fade in together. Both start at opacity 0 and stay
    // hidden until "diamond" plays; their last scale keys equal their resting sizes, 0.5 and 1.
    const std::vector<Key> popIn = {{0, 0}, {0.2, 255}};
    column.add(LayoutNode::sprite("roulette_gem.png")
                   .position(-40, -207)
                   .scale(0.5)
                   .opacity(0)
                   .track("diamond", "opacity", popIn)
                   .track("diamond", "scale", {{0, 0, "out"}, {0.3, 0.65, "inOut"}, {0.6, 0.5}}));
    column.add(LayoutNode::label("font_coins.fnt", "+4")
                   .member("lab_rewardDiamond")
                   .anchor(0, 0.5)
                   .position(-2, -207)
                   .opacity(0)
                   .track("diamond", "opacity", popIn)
                   .track("diamond", "scale", {{0, 0.5, "out"}, {0.3, 1.25, "inOut"}, {0.6, 1}}));
    return column;
}

void writeScreen(AssetWriter& out) {
    LayoutNode root("Layer");
    root.className("DailyBonusLayer").size(1370, 768);
    // The dark overlay is larger than the layer so its edges stay out of view when the screen is
    // shown at 0.83. Its offset centres it on the layer: -515 + 1200 = 685 and -316 + 700 = 384.
    // It hangs on the root, so it fades without shrinking with the content.
    root.add(LayoutNode::layerColor({0, 0, 0}, 180, 2400, 1400)
                 .position(-515, -316)
                 .track("disappear", "opacity", {{0, 180}, {0.4, 0}}));
    LayoutNode res = LayoutNode::node();
    // Sits at the layer's middle, so the positions below it are offsets from the panel's centre.
    res.member("nodeRes").position(685, 384);
    LayoutNode content = LayoutNode::node();
    // The appear and disappear tracks act on this inner node, which leaves nodeRes's own scale and
    // opacity alone. It grows from 0.3, overshoots to 1.06 and settles at 1.
    content.name("content")
        .track("appear", "scale", {{0, 0.3, "out"}, {0.3, 1.06, "inOut"}, {0.45, 1}})
        .track("appear", "opacity", {{0, 0}, {0.2, 255}})
        .track("disappear", "scale", {{0, 1, "in"}, {0.4, 0.3}})
        .track("disappear", "opacity", {{0, 255}, {0.4, 0}});
    content.add(LayoutNode::sprite("daily_panel.png"));
    content.add(LayoutNode::sprite("daily_title.png").position(kResultsX - 15, 318).scale(0.4).z(2));
    content.add(calendar());
    // An empty node that only fixes the place and scale of the wheel, in the left half opposite
    // the results column.
    LayoutNode wheelPlace = LayoutNode::node();
    wheelPlace.member("bonus_rotary").position(-255, 30).scale(0.97);
    content.add(std::move(wheelPlace));
    content.add(results());
    LayoutNode menu("Menu");
    menu.member("menu").z(3);
    menu.add(LayoutNode("MenuItemImage")
                 .name("collect")
                 .tag(1)
                 .set("normal", "daily_collect_up.png")
                 .set("selected", "daily_collect_down.png")
                 .set("handler", "collect")
                 .position(kResultsX, kCollectY));
    content.add(std::move(menu));
    // z 4 puts the mask above the menu at z 3.
    content.add(
        LayoutNode::sprite("daily_collect_mask.png").member("btn_mask").position(kResultsX, kCollectY).z(4));
    res.add(std::move(content));
    root.add(std::move(res));

    // Each length equals the last key time of the tracks with that name, such as 0.45 for
    // "appear". A track made longer needs its timeline lengthened here too, and the names must
    // match exactly.
    Layout doc(std::move(root));
    doc.timeline("appear", 0.45);
    doc.timeline("showresult", 0.5);
    doc.timeline("movedown", 0.6);
    doc.timeline("diamond", 0.6);
    doc.timeline("disappear", 0.4);
    doc.write(out, kBaseFolder, "DailyBonusLayer");
}

// Around the middle of a 160 x 200 day slot: a warm glow and four sparks.
void writeDayEffect(AssetWriter& out) {
    LayoutNode root = LayoutNode::node();
    // The glow swells from 90 to 170 and returns to 90 at 1.6, so its end meets its beginning
    // without a jump.
    root.add(LayoutNode::sprite("panel_glow.png")
                 .color({255, 200, 80})
                 .scale(1.1)
                 .opacity(90)
                 .track("Default Timeline", "opacity", {{0, 90, "inOut"}, {0.8, 170, "inOut"}, {1.6, 90}}));
    // Read as pairs with ys, one spark near each corner of the slot, uneven so that they do not
    // form a neat rectangle.
    const double xs[] = {-62, 62, -58, 60};
    const double ys[] = {82, 70, -80, -86};
    for (int i = 0; i < 4; ++i) {
        // Each spark waits at scale 0, grows for 0.25 seconds and shrinks for 0.25. The starts are
        // 0, 0.35, 0.7 and 1.05, so the last is gone at 1.55, just inside the 1.6 timeline. A
        // fifth spark at this spacing would run past the end.
        const double start = 0.35 * i;
        root.add(LayoutNode::sprite("roulette_spark.png")
                     .position(xs[i], ys[i])
                     .scale(0)
                     .track("Default Timeline", "scale",
                            {{0, 0}, {start, 0, "out"}, {start + 0.25, 0.7, "in"}, {start + 0.5, 0}}));
    }
    Layout doc(std::move(root));
    doc.timeline(Timeline{"Default Timeline", 1.6, true, "Default Timeline"});
    doc.write(out, kBaseFolder, "DailyEffect");
}

} // namespace

// The layouts name their pictures by file name, so a picture renamed in writePictures must be
// renamed in writeScreen or calendar as well. The star trail goes to the effect folder, everything
// else here to the base folder.
void generateDailyBonus(AssetWriter& out) {
    writePictures(out);
    out.write(std::string(kEffectFolder) + "/star_biu2.plist", starTrail().toPlist());
    writeScreen(out);
    writeDayEffect(out);
}

} // namespace ag
