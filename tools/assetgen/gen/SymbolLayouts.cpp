/*
 * Builds the animated layout of one reel symbol and paints the glow and sparkle pictures that such
 * layouts share. symbolLayout() derives a Geometry from the symbol's box, creates the picture, the
 * glow and the sparkles, and passes them to the add...Tracks functions, which attach keys under a
 * timeline name. Only then are the nodes moved into the tree and the timelines registered, so
 * tracks must be added before the moves. A track's timeline name has to match a registered one,
 * and its keys should end within that timeline's length.
 */
#include "tools/assetgen/gen/SymbolLayouts.h"

#include "tools/assetgen/core/Paint.h"

#include <algorithm>
#include <cmath>

namespace ag {

namespace {

constexpr double kGlowImage = 256; // pixels of kSymbolGlow
constexpr double kSparkleImage = 64;

// Turns components from 0 to 1 into 0 to 255, rounding to nearest: 0.5 gives 127.5 and so 128.
// Alpha is dropped, and values outside the range are not clamped.
Rgb8 rgb8(const Rgba& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

bool isWholeReel(const std::string& symbol) {
    return symbol.starts_with("Big_Wild");
}

bool landsWithSparkle(const std::string& symbol) {
    return symbol == "Scatter" || symbol == "Bonus" ||
           (symbol.starts_with("Special_") && symbol != "Special_Rase");
}

// "Special_Rase" shares the prefix but is the value plate, not a symbol that lands or hops, so it
// is left out here and in landsWithSparkle().
bool isHeldSpecial(const std::string& symbol) {
    return symbol.starts_with("Special_") && symbol != "Special_Rase";
}

Json xy(double x, double y) {
    return Json::array({x, y});
}

// Frame changes every `step` seconds over [0, duration], cycling the symbol's pictures.
std::vector<Key> frameCycle(const ThemeInfo& t, const SymbolInfo& s, double duration, double step) {
    std::vector<Key> keys;
    int i = 0;
    // The small margin keeps rounding in the summed time from adding a key a hair before the
    // closing one. For 1.2 seconds in steps of 0.12 this gives ten keys, from 0 to 1.08.
    for (double time = 0; time < duration - 1e-9; time += step, ++i)
        keys.push_back({time, symbolFrameName(t, s.name, i % s.frames)});
    // Ends on picture 0, the one the cycle starts with, so a looping timeline restarts without a
    // visible change.
    keys.push_back({duration, symbolFrameName(t, s.name, 0)});
    return keys;
}

// The pieces every symbol layout shares and where they sit.
struct Geometry {
    double artY;             // centre of the picture above the root
    double glowSx, glowSy;   // glow scale at rest
    double spreadX, spreadY; // where the sparkles twinkle, from the picture's centre
};

Geometry geometryOf(const ThemeInfo& t, const SymbolInfo& s) {
    // Zeroed first, so artY stays 0 for ordinary symbols and their picture is centred on the root.
    Geometry g{};
    if (isWholeReel(s.name)) {
        // Raises the picture so that its lower edge meets that of the cell around the root. With
        // cells 100 high and a box of 300, artY is 100 and the picture spans -50 to 250.
        g.artY = (s.box.height - cellHeight(t)) / 2;
        g.glowSx = s.box.width * 1.5 / kGlowImage;
        g.glowSy = s.box.height * 1.15 / kGlowImage;
    } else {
        // Ordinary symbols get a round glow sized by the longer side: a box of 128 gives 128 * 1.4
        // / 256 = 0.7, a glow about 179 wide.
        g.glowSx = g.glowSy = std::max(s.box.width, s.box.height) * 1.4 / kGlowImage;
    }
    g.spreadX = s.box.width * 0.38;
    g.spreadY = s.box.height * 0.38;
    return g;
}

constexpr int kSparkles = 4;
// Multiplied by spreadX and spreadY, one row per sparkle. The uneven values keep the sparkles from
// forming a perfect rectangle.
const double kSparkleDir[kSparkles][2] = {{-1, 1}, {1, 0.6}, {0.8, -1}, {-0.7, -0.8}};

// Lies behind the picture through its z of -1 and is invisible until a timeline raises its
// opacity. The glow image is white, so the theme's accent colour tints it.
LayoutNode glowNode(const ThemeInfo& t, const Geometry& g) {
    return LayoutNode::sprite(kSymbolGlow)
        .name("glow")
        .position(0, g.artY)
        .scale(g.glowSx, g.glowSy)
        .color(rgb8(t.accent))
        .opacity(0)
        .z(-1);
}

// Single keys at time 0 that state the resting pose: full picture at its place, glow and sparkles
// invisible. The sparkles' position and scale need no keys here, since nothing of them shows at
// opacity 0.
void addRestTracks(LayoutNode& art, LayoutNode& glow, std::vector<LayoutNode>& sparkles, const ThemeInfo& t,
                   const SymbolInfo& s, const Geometry& g, const std::string& timeline) {
    art.track(timeline, "scale", {{0, 1}});
    art.track(timeline, "opacity", {{0, 255}});
    art.track(timeline, "position", {{0, xy(0, g.artY)}});
    // Symbols with a single picture get no frame track in any timeline.
    if (s.frames > 1)
        art.track(timeline, "frame", {{0, symbolFrameName(t, s.name, 0)}});
    glow.track(timeline, "opacity", {{0, 0}});
    for (LayoutNode& sp : sparkles)
        sp.track(timeline, "opacity", {{0, 0}});
}

// The win: the picture pulses, the glow throbs behind it and sparkles twinkle
// in turn. Loops seamlessly (it ends where it starts).
void addWinTracks(LayoutNode& art, LayoutNode& glow, std::vector<LayoutNode>& sparkles, const ThemeInfo& t,
                  const SymbolInfo& s, const Geometry& g, const std::string& timeline, double d) {
    // A whole-reel picture is much taller, so the same factor would push its edges much further;
    // it gets a gentler pulse.
    const double big = isWholeReel(s.name) ? 1.06 : 1.16;
    // Two beats, the second at 60% of the first one's growth: with big = 1.16 it reaches 1 + 0.16
    // * 0.6 = 1.096. The dip to 0.97 separates them.
    art.track(timeline, "scale",
              {{0, 1},
               {d * 0.18, big, "out"},
               {d * 0.4, 0.97, "inOut"},
               {d * 0.58, 1 + (big - 1) * 0.6, "inOut"},
               {d * 0.8, 1, "inOut"},
               {d, 1}});
    art.track(timeline, "opacity", {{0, 255}});
    art.track(timeline, "position", {{0, xy(0, g.artY)}});
    if (s.frames > 1)
        art.track(timeline, "frame", frameCycle(t, s, d, 0.12));
    // Starts and ends at 70 instead of 0, so the glow never goes out while the win repeats.
    glow.track(timeline, "opacity",
               {{0, 70}, {d * 0.18, 255, "out"}, {d * 0.45, 110}, {d * 0.6, 220}, {d, 70}});
    glow.track(timeline, "scale",
               {{0, xy(g.glowSx, g.glowSy)},
                {d * 0.18, xy(g.glowSx * 1.15, g.glowSy * 1.08), "out"},
                {d * 0.6, xy(g.glowSx * 1.05, g.glowSy * 1.03)},
                {d, xy(g.glowSx, g.glowSy)}});
    for (int i = 0; i < kSparkles; ++i) {
        // Starts are a quarter of the timeline apart, but each twinkle lasts 0.3 of it, so
        // neighbours overlap. With d = 1.2 the second runs from 0.3 to 0.66; the last would end at
        // 1.26 and is cut to 1.2 to keep its keys inside the timeline.
        const double t0 = d * i / kSparkles, t1 = t0 + d * 0.15, t2 = std::min(t0 + d * 0.3, d);
        const double size = 0.7 + 0.15 * (i % 2);
        sparkles[i].track(timeline, "opacity", {{0, 0}, {t0, 0}, {t1, 255}, {t2, 0}, {d, 0}});
        sparkles[i].track(timeline, "scale", {{0, 0.1}, {t0, 0.1}, {t1, size, "out"}, {t2, 0.1}, {d, 0.1}});
        // The turn ends at 120 degrees and restarts at 0. The jump cannot be seen, because the
        // sparkle's opacity is 0 at both ends.
        sparkles[i].track(timeline, "rotation", {{0, 0}, {t0, 0}, {t2, 120}, {d, 120}});
    }
}

// The landing: the symbol thumps down with a flash and sparks fly out.
void addLandingTracks(LayoutNode& art, LayoutNode& glow, std::vector<LayoutNode>& sparkles, const Geometry& g,
                      const std::string& timeline, double d) {
    // The picture has settled at 0.55 of the length; the glow and the sparks run on after it.
    art.track(timeline, "scale",
              {{0, 1.28}, {d * 0.2, 0.9, "out"}, {d * 0.38, 1.07, "inOut"}, {d * 0.55, 1, "inOut"}});
    art.track(timeline, "opacity", {{0, 255}});
    art.track(timeline, "position", {{0, xy(0, g.artY)}});
    glow.track(timeline, "opacity", {{0, 255}, {d, 0, "in"}});
    glow.track(timeline, "scale",
               {{0, xy(g.glowSx * 0.8, g.glowSy * 0.8)}, {d, xy(g.glowSx * 1.45, g.glowSy * 1.3), "out"}});
    for (int i = 0; i < kSparkles; ++i) {
        // The spread is 0.38 of the box, so 1.5 times that is 0.57, which takes full-direction
        // sparks just past the picture's edge at 0.5.
        const double dx = kSparkleDir[i][0] * g.spreadX * 1.5, dy = kSparkleDir[i][1] * g.spreadY * 1.5;
        sparkles[i].track(
            timeline, "position",
            {{0, xy(0, g.artY)}, {d * 0.8, xy(dx, g.artY + dy), "out"}, {d, xy(dx, g.artY + dy)}});
        sparkles[i].track(timeline, "opacity", {{0, 255}, {d * 0.5, 255}, {d * 0.8, 0}, {d, 0}});
        sparkles[i].track(timeline, "scale", {{0, 0.3}, {d * 0.3, 1.0, "out"}, {d * 0.8, 0.2}, {d, 0.2}});
        sparkles[i].track(timeline, "rotation", {{0, 0}, {d * 0.8, 240}, {d, 240}});
    }
}

// A whole-reel Wild arriving: it grows out of a flash, then settles.
void addArrivalTracks(LayoutNode& art, LayoutNode& glow, std::vector<LayoutNode>& sparkles, const Geometry& g,
                      const std::string& timeline, double d) {
    art.track(timeline, "scale",
              {{0, 0.3}, {d * 0.45, 1.08, "out"}, {d * 0.7, 0.97, "inOut"}, {d, 1, "inOut"}});
    art.track(timeline, "opacity", {{0, 0}, {d * 0.3, 255}});
    art.track(timeline, "position", {{0, xy(0, g.artY)}});
    // Ends at opacity 120 and, below, at the resting scale. These are the values
    // addStandingTracks() starts from, so the hand-over shows no step; keep them equal.
    glow.track(timeline, "opacity", {{0, 0}, {d * 0.35, 255, "out"}, {d, 120}});
    glow.track(timeline, "scale",
               {{0, xy(g.glowSx * 0.5, g.glowSy * 0.5)},
                {d * 0.45, xy(g.glowSx * 1.2, g.glowSy * 1.1), "out"},
                {d, xy(g.glowSx, g.glowSy)}});
    for (int i = 0; i < kSparkles; ++i) {
        const double dx = kSparkleDir[i][0] * g.spreadX * 1.4, dy = kSparkleDir[i][1] * g.spreadY * 1.1;
        sparkles[i].track(
            timeline, "position",
            {{0, xy(0, g.artY)}, {d * 0.7, xy(dx, g.artY + dy), "out"}, {d, xy(dx, g.artY + dy)}});
        sparkles[i].track(timeline, "opacity", {{0, 0}, {d * 0.2, 255}, {d * 0.7, 0}, {d, 0}});
        sparkles[i].track(timeline, "scale", {{0, 0.3}, {d * 0.35, 1.2, "out"}, {d * 0.7, 0.2}, {d, 0.2}});
    }
}

// A whole-reel Wild standing on the reel: it breathes and shimmers.
void addStandingTracks(LayoutNode& art, LayoutNode& glow, std::vector<LayoutNode>& sparkles,
                       const ThemeInfo& t, const SymbolInfo& s, const Geometry& g,
                       const std::string& timeline, double d) {
    // First and last keys match, here and in the glow's opacity, because this timeline follows
    // itself for as long as the Wild stands.
    art.track(timeline, "scale", {{0, 1}, {d / 2, 1.03, "inOut"}, {d, 1, "inOut"}});
    art.track(timeline, "opacity", {{0, 255}});
    if (s.frames > 1)
        art.track(timeline, "frame", frameCycle(t, s, d, 0.2));
    glow.track(timeline, "opacity", {{0, 120}, {d / 2, 210, "inOut"}, {d, 120, "inOut"}});
    glow.track(timeline, "scale", {{0, xy(g.glowSx, g.glowSy)}});
    for (int i = 0; i < kSparkles; ++i) {
        // Each twinkle lasts exactly a quarter of the timeline, so one ends as the next begins.
        // With d = 1.6 the third runs from 0.8 to 1.2.
        const double t0 = d * i / kSparkles, t1 = t0 + d * 0.12, t2 = std::min(t0 + d * 0.25, d);
        // Puts the sparkles back at their twinkling spots, since the arrival has thrown them
        // outwards.
        sparkles[i].track(timeline, "position",
                          {{0, xy(kSparkleDir[i][0] * g.spreadX, g.artY + kSparkleDir[i][1] * g.spreadY)}});
        sparkles[i].track(timeline, "opacity", {{0, 0}, {t0, 0}, {t1, 230}, {t2, 0}, {d, 0}});
        sparkles[i].track(timeline, "scale", {{0, 0.1}, {t0, 0.1}, {t1, 0.8, "out"}, {t2, 0.1}, {d, 0.1}});
    }
}

// Held LightCherry specials hop ("jump") and flare ("jump2").
void addHopTracks(LayoutNode& art, LayoutNode& glow, const Geometry& g, double d) {
    // With d = 0.5 the symbol is 18 units up at 0.2 seconds and down again at 0.375; the rest is
    // left for the squash to relax.
    art.track("jump", "position",
              {{0, xy(0, g.artY)},
               {d * 0.4, xy(0, g.artY + 18), "out"},
               {d * 0.75, xy(0, g.artY), "in"},
               {d, xy(0, g.artY)}});
    // Narrow and tall at the top of the hop, wide and flat on touching down. Its key times must
    // follow those of the position track.
    art.track("jump", "scale",
              {{0, 1}, {d * 0.4, xy(0.95, 1.08), "out"}, {d * 0.75, xy(1.08, 0.92), "in"}, {d, 1, "out"}});
    art.track("jump", "opacity", {{0, 255}});
    glow.track("jump", "opacity", {{0, 0}, {d * 0.4, 160}, {d, 0}});
    // The flare stays in place: the picture swells to 1.25 while the glow flashes to full opacity
    // and 1.3 times its size.
    art.track("jump2", "scale", {{0, 1}, {d * 0.3, 1.25, "out"}, {d * 0.6, 0.95, "inOut"}, {d, 1, "inOut"}});
    art.track("jump2", "opacity", {{0, 255}});
    art.track("jump2", "position", {{0, xy(0, g.artY)}});
    glow.track("jump2", "opacity", {{0, 0}, {d * 0.3, 255, "out"}, {d, 0}});
    glow.track("jump2", "scale",
               {{0, xy(g.glowSx, g.glowSy)},
                {d * 0.3, xy(g.glowSx * 1.3, g.glowSy * 1.3), "out"},
                {d, xy(g.glowSx, g.glowSy)}});
}

} // namespace

// The gradient reaches zero alpha at half the image's width, so no square edge shows when the glow
// is scaled up. Pure white lets the node's colour decide the tint.
Canvas drawSymbolGlow() {
    Canvas c(static_cast<int>(kGlowImage), static_cast<int>(kGlowImage));
    const double r = kGlowImage / 2;
    auto glow = radialGradient(r, r, 0, r,
                               {{0, Rgba{1, 1, 1, 0.95}},
                                {0.45, Rgba{1, 1, 1, 0.55}},
                                {0.75, Rgba{1, 1, 1, 0.15}},
                                {1, Rgba{1, 1, 1, 0}}});
    cairo_set_source(c.cr(), glow.get());
    cairo_paint(c.cr());
    return c;
}

Canvas drawSymbolSparkle() {
    const double n = kSparkleImage, h = n / 2;
    Canvas c(static_cast<int>(n), static_cast<int>(n));
    cairo_t* cr = c.cr();
    auto halo = radialGradient(
        h, h, 0, h, {{0, Rgba{1, 1, 0.9, 0.9}}, {0.3, Rgba{1, 0.95, 0.6, 0.4}}, {1, Rgba{1, 0.9, 0.5, 0}}});
    // The halo is painted first, so that the two stars filled after it stay on top.
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);
    star(cr, h, h, h - 1, 4, 4);
    setSource(cr, Rgba{1, 1, 1, 1});
    cairo_fill(cr);
    star(cr, h, h, h * 0.5, 3, 4, 45);
    setSource(cr, Rgba{1, 1, 0.85, 0.9});
    cairo_fill(cr);
    return c;
}

std::string symbolAtlasName(const ThemeInfo& t) {
    return "symbols_" + t.name + ".plist";
}

// For a theme named "T", picture 0 of "Scatter" is "T_Scatter_0.png". Layouts refer to pictures by
// this name, so whatever packs the atlas must use the same function.
std::string symbolFrameName(const ThemeInfo& t, const std::string& symbol, int frame) {
    return t.name + "_" + symbol + "_" + std::to_string(frame) + ".png";
}

std::string winFrameName(const ThemeInfo& t) {
    return t.name + "_winframe.png";
}

std::string winFrameGlowName(const ThemeInfo& t) {
    return t.name + "_winframe_glow.png";
}

Layout symbolLayout(const ThemeInfo& t, const SymbolInfo& s) {
    const Geometry g = geometryOf(t, s);
    LayoutNode glow = glowNode(t, g);
    LayoutNode art = LayoutNode::sprite(symbolFrameName(t, s.name, 0)).name("art").position(0, g.artY);
    std::vector<LayoutNode> sparkles;
    // Sparkles begin at their twinkling spots, tiny and invisible. The win timeline sets no
    // positions and relies on these.
    for (int i = 0; i < kSparkles; ++i)
        sparkles.push_back(
            LayoutNode::sprite(kSymbolSparkle)
                .name("sparkle" + std::to_string(i + 1))
                .position(kSparkleDir[i][0] * g.spreadX, g.artY + kSparkleDir[i][1] * g.spreadY)
                .opacity(0)
                .scale(0.1)
                .z(1));

    std::vector<Timeline> timelines;
    addRestTracks(art, glow, sparkles, t, s, g, "idleframe");
    timelines.push_back({"idleframe", 0.1});
    // Passed both to the tracks and to the timeline, so key times and length cannot drift apart.
    const double win = isWholeReel(s.name) ? 1.6 : 1.2;
    addWinTracks(art, glow, sparkles, t, s, g, "actionframe", win);
    // Names itself as successor, so the win repeats until something else is played.
    timelines.push_back({"actionframe", win, false, "actionframe"});
    if (landsWithSparkle(s.name)) {
        addLandingTracks(art, glow, sparkles, g, "buling", 0.8);
        timelines.push_back({"buling", 0.8});
    }
    // The arrival plays once and leads into "idleframe1", which then follows itself.
    if (isWholeReel(s.name)) {
        addArrivalTracks(art, glow, sparkles, g, "actionframe2", 0.8);
        addStandingTracks(art, glow, sparkles, t, s, g, "idleframe1", 1.6);
        timelines.push_back({"actionframe2", 0.8, false, "idleframe1"});
        timelines.push_back({"idleframe1", 1.6, false, "idleframe1"});
    }
    if (isHeldSpecial(s.name)) {
        addHopTracks(art, glow, g, 0.5);
        timelines.push_back({"jump", 0.5});
        timelines.push_back({"jump2", 0.5});
    }

    // The pictures sit in a body scaled to the cell; code looks only at the root's direct children.
    const double fit =
        isWholeReel(s.name) ? 1.0 : std::min({1.0, cellWidth(t) / s.box.width, cellHeight(t) / s.box.height});
    LayoutNode body = LayoutNode::node().name("body");
    // Rounded down, so the picture never exceeds the cell: a box of 300 in a cell of 200 gives
    // 0.666 and 199.8, where 0.667 would give 200.1. A fit of 1 means no scaling, as small
    // pictures are not enlarged.
    if (fit < 1)
        body.scale(std::floor(fit * 1000) / 1000);
    LayoutNode root = LayoutNode::node();
    if (s.name == "Special_Rase") {
        // The value plate: the game writes the amount into the label tagged
        // 1234 and plays "scale" when it changes.
        const std::vector<Key> pop = {{0, 1}, {0.12, 1.3, "out"}, {0.3, 1, "inOut"}};
        // Has to come before the picture is moved into the body. The plate and its label share the
        // same keys and so grow together.
        art.track("scale", "scale", pop);
        // Added to the root rather than the body, so code searching the root's direct children by
        // tag finds it.
        root.add(LayoutNode::label("font_plate.fnt", "")
                     .name("value")
                     .tag(1234)
                     .z(2)
                     .track("scale", "scale", pop));
        timelines.push_back({"scale", 0.3});
    }
    body.add(std::move(glow)).add(std::move(art));
    for (LayoutNode& sp : sparkles)
        body.add(std::move(sp));
    root.add(std::move(body));
    // The slot is a child of the root, outside the scaled body, so the fit is applied to its
    // offset and scale by hand. With a box 200 high and a fit of 0.5 it sits at -0.3 * 200 * 0.5 =
    // -30.
    if (s.name == "Special_1") {
        // The slot the value plate ("Special_Rase") goes into, where the coin
        // leaves room for it; the game fills it and shows it.
        root.add(LayoutNode::node()
                     .name("plate_slot")
                     .tag(1234)
                     .position(0, -0.3 * s.box.height * fit)
                     .scale(std::floor(fit * 1000) / 1000)
                     .visible(false)
                     .z(2));
    }

    Layout layout(std::move(root));
    layout.atlas(symbolAtlasName(t)).startTimelinesFromRest();
    // The timelines were gathered in a list because the Layout can only be made once the root is
    // complete.
    for (Timeline& tl : timelines)
        layout.timeline(std::move(tl));
    return layout;
}

} // namespace ag
