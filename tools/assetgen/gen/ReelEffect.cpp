// "ReelEffect", in hd/effect: the glow over a reel that may still bring the
// third Scatter or Bonus. The machine layer puts the root at the reel strip's
// bottom-left corner lifted by 8 points, so the reel's 200 x 600 spans x 0 to
// 200 and y -8 to 592 here. A golden rim throbs round the reel, a warm light
// fills it, a bright band sweeps up through it and two sparks climb its
// edges: "Default Timeline", looping. Its pictures are frames of
// "reel_effect.plist".
#include "tools/assetgen/core/Blur.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/SymbolLayouts.h"

namespace ag {

namespace {

constexpr double kReelWidth = 200, kReelHeight = 600, kBottom = -8;
constexpr double kCentreX = kReelWidth / 2, kCentreY = kBottom + kReelHeight / 2;
constexpr int kGlowMargin = 34;
constexpr double kLoop = 0.8; // seconds

const Rgba kWarm = Rgba::hex(0xffd040);

Canvas drawRim() {
    const int w = static_cast<int>(kReelWidth) + 2 * kGlowMargin,
              h = static_cast<int>(kReelHeight) + 2 * kGlowMargin;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, kGlowMargin, kGlowMargin, kReelWidth, kReelHeight, 16);
    cairo_set_line_width(cr, 22);
    setSource(cr, kWarm.withAlpha(0.9));
    cairo_stroke(cr);
    blur(c, 14);
    roundedRect(cr, kGlowMargin, kGlowMargin, kReelWidth, kReelHeight, 16);
    cairo_set_line_width(cr, 7);
    setSource(cr, Rgba::hex(0xff9a00));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    setSource(cr, Rgba::hex(0xfffbe0));
    cairo_stroke(cr);
    return c;
}

// Warm light, strongest at the reel's edges and fading towards its middle.
Canvas drawLight() {
    Canvas c(static_cast<int>(kReelWidth), static_cast<int>(kReelHeight));
    auto across = linearGradient(0, 0, kReelWidth, 0,
                                 {{0, kWarm.withAlpha(0.45)},
                                  {0.3, kWarm.withAlpha(0.12)},
                                  {0.7, kWarm.withAlpha(0.12)},
                                  {1, kWarm.withAlpha(0.45)}});
    cairo_set_source(c.cr(), across.get());
    cairo_paint(c.cr());
    return c;
}

Canvas drawSweep() {
    Canvas c(static_cast<int>(kReelWidth), 160);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, kReelWidth / 2, 80);
    cairo_scale(cr, kReelWidth / 2, 80);
    auto band = radialGradient(
        0, 0, 0, 1, {{0, Rgba{1, 1, 0.9, 0.75}}, {0.5, kWarm.withAlpha(0.3)}, {1, kWarm.withAlpha(0)}});
    cairo_set_source(cr, band.get());
    cairo_paint(cr);
    cairo_restore(cr);
    return c;
}

Layout reelEffectLayout() {
    const std::string loop = "Default Timeline";
    LayoutNode root = LayoutNode::node();
    root.add(LayoutNode::sprite("reel_effect_light.png")
                 .name("light")
                 .position(kCentreX, kCentreY)
                 .track(loop, "opacity", {{0, 150}, {kLoop / 2, 255, "inOut"}, {kLoop, 150, "inOut"}}));
    // The band rises from below the reel to above it, showing only on the way.
    const double sweepFrom = kBottom + 40, sweepTo = kBottom + kReelHeight - 40;
    root.add(LayoutNode::sprite("reel_effect_sweep.png")
                 .name("sweep")
                 .position(kCentreX, sweepFrom)
                 .track(loop, "position",
                        {{0, Json::array({kCentreX, sweepFrom})}, {kLoop, Json::array({kCentreX, sweepTo})}})
                 .track(loop, "opacity", {{0, 0}, {kLoop * 0.25, 255}, {kLoop * 0.75, 255}, {kLoop, 0}}));
    root.add(LayoutNode::sprite("reel_effect_rim.png")
                 .name("rim")
                 .position(kCentreX, kCentreY)
                 .z(1)
                 .track(loop, "opacity", {{0, 255}, {kLoop / 2, 140, "inOut"}, {kLoop, 255, "inOut"}}));
    // Sparks climb the two edges, half a loop apart: the right one starts halfway up and wraps round.
    const double top = kBottom + kReelHeight, middle = kCentreY;
    auto at = [](double x, double y) { return Json::array({x, y}); };
    const std::vector<Key> climbs[2] = {
        {{0, at(0, kBottom)}, {kLoop, at(0, top)}},
        {{0, at(kReelWidth, middle)},
         {kLoop / 2, at(kReelWidth, top)},
         {kLoop / 2, at(kReelWidth, kBottom)},
         {kLoop, at(kReelWidth, middle)}},
    };
    for (int side = 0; side < 2; ++side)
        root.add(LayoutNode::sprite(kSymbolSparkle)
                     .name("spark" + std::to_string(side + 1))
                     .position(side * kReelWidth, side ? middle : kBottom)
                     .z(2)
                     .track(loop, "position", climbs[side])
                     .track(loop, "rotation", {{0, 0}, {kLoop, 180}}));
    Layout layout(std::move(root));
    layout.atlas("reel_effect.plist").timeline({loop, kLoop, true, loop});
    return layout;
}

} // namespace

void generateReelEffect(AssetWriter& out) {
    SpriteAtlas atlas;
    atlas.add("reel_effect_rim.png", drawRim());
    atlas.add("reel_effect_light.png", drawLight());
    atlas.add("reel_effect_sweep.png", drawSweep());
    atlas.write(out, kEffectFolder, "reel_effect");
    reelEffectLayout().write(out, kEffectFolder, "ReelEffect");
}

} // namespace ag
