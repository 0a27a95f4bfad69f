// "WinFrame<theme>": the glowing frame over a winning cell. A bright rim in the
// theme's accent with a soft glow behind it that throbs, and two sparks that
// run round the rim in opposite corners ("Default Timeline", looping).
#include "tools/assetgen/core/Blur.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/gen/SymbolLayouts.h"

#include <cmath>

namespace ag {

namespace {

constexpr double kMargin = 8; // the frame overlaps the cell's edge by this
constexpr double kGlowMargin = 34;

Rgb8 rgb8(const Rgba& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

} // namespace

Canvas drawWinFrame(const ThemeInfo& t) {
    const double w = cellWidth(t) + 2 * kMargin, h = cellHeight(t) + 2 * kMargin;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = c.cr();
    const double in = 6, r = 22;
    roundedRect(cr, in, in, w - 2 * in, h - 2 * in, r);
    cairo_set_line_width(cr, 12);
    setSource(cr, t.deep.darker(0.3));
    cairo_stroke_preserve(cr);
    auto rim = linearGradient(0, 0, w, h,
                              {{0, t.accent.lighter(0.6)},
                               {0.3, t.accent},
                               {0.5, t.accent.lighter(0.5)},
                               {0.75, t.accent},
                               {1, t.accent.lighter(0.6)}});
    cairo_set_source(cr, rim.get());
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setSource(cr, Rgba{1, 1, 1, 0.85});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Gleaming studs at the corners.
    const double sx[] = {in + 4, w - in - 4}, sy[] = {in + 4, h - in - 4};
    for (double x : sx) {
        for (double y : sy) {
            star(cr, x, y, 11, 4, 4);
            setSource(cr, Rgba{1, 1, 1, 1});
            cairo_fill(cr);
        }
    }
    return c;
}

Canvas drawWinFrameGlow(const ThemeInfo& t) {
    const double w = cellWidth(t) + 2 * kGlowMargin, h = cellHeight(t) + 2 * kGlowMargin;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = c.cr();
    const double in = kGlowMargin - kMargin + 6;
    roundedRect(cr, in, in, w - 2 * in, h - 2 * in, 22);
    cairo_set_line_width(cr, 18);
    setSource(cr, Rgba{1, 1, 1, 0.9});
    cairo_stroke(cr);
    blur(c, 16);
    return c;
}

Layout winFrameLayout(const ThemeInfo& t) {
    const double d = 1.2;
    const double hw = cellWidth(t) / 2, hh = cellHeight(t) / 2;
    LayoutNode glow = LayoutNode::sprite(winFrameGlowName(t)).name("glow").color(rgb8(t.accent)).z(-1);
    glow.track("Default Timeline", "opacity", {{0, 110}, {d / 2, 255, "inOut"}, {d, 110, "inOut"}});
    glow.track("Default Timeline", "scale", {{0, 1}, {d / 2, 1.04, "inOut"}, {d, 1, "inOut"}});
    LayoutNode frame = LayoutNode::sprite(winFrameName(t)).name("frame");
    frame.track("Default Timeline", "opacity", {{0, 255}, {d / 2, 190, "inOut"}, {d, 255, "inOut"}});

    // Round the rim at an even speed: corner times follow the edge lengths.
    const double perimeter = 4 * (hw + hh);
    const double corners[4][2] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    LayoutNode root = LayoutNode::node();
    root.add(std::move(glow)).add(std::move(frame));
    for (int k = 0; k < 2; ++k) {
        // Runner k starts at corner 2k, opposite the other, and goes all the way round.
        std::vector<Key> path;
        double time = 0;
        for (int i = 0; i <= 4; ++i) {
            const int c = (2 * k + i) % 4;
            path.push_back({i == 4 ? d : time, Json::array({corners[c][0], corners[c][1]})});
            time += d * (c % 2 == 0 ? 2 * hw : 2 * hh) / perimeter;
        }
        root.add(LayoutNode::sprite(kSymbolSparkle)
                     .name("runner" + std::to_string(k + 1))
                     .scale(0.8)
                     .z(1)
                     .track("Default Timeline", "position", std::move(path))
                     .track("Default Timeline", "rotation", {{0, 0}, {d, 360}}));
    }
    Layout layout(std::move(root));
    layout.atlas(symbolAtlasName(t)).timeline({"Default Timeline", d, true, "Default Timeline"});
    return layout;
}

} // namespace ag
