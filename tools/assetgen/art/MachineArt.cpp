// The machine screen's themed pictures: the background, the reel frame and
// the reels' backdrop. One layout for every theme; the Scenery supplies the
// colours and the painters.
#include "tools/assetgen/art/Bulbs.h"
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Scenery.h"
#include "tools/assetgen/art/ScreenArt.h"

#include <cmath>

namespace art {
namespace {

constexpr Size kBackground{1400, 640};
constexpr Size kFrame{1100, 660};
constexpr Rect kWindow{50, 30, 1000, 600};
constexpr double kSide = 330;      // width of each side's scenery
constexpr double kReelPitch = 203; // reel i's strip starts at 203 i - 6
constexpr double kFirstReel = 94;  // centre of the first strip

// The light that the frame seems to cast, and the darker, quieter field
// behind the reels themselves.
void reelLight(cairo_t* cr, const Scenery& s, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.7, 1);
    glow(cr, 0, 0, 400, s.light, 0.45);
    cairo_pattern_t* calm = cairo_pattern_create_radial(0, 0, 0, 0, 0, 330);
    addStop(calm, 0, {0, 0, 0}, 0.6);
    addStop(calm, 0.75, {0, 0, 0}, 0.45);
    addStop(calm, 1, {0, 0, 0}, 0);
    cairo_set_source(cr, calm);
    cairo_arc(cr, 0, 0, 330, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(calm);
    cairo_restore(cr);
}

// Top and bottom fade to dark under the bars.
void barShade(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(p, 0, {0, 0, 0}, 0.55);
    addStop(p, 0.16, {0, 0, 0}, 0);
    addStop(p, 0.84, {0, 0, 0}, 0);
    addStop(p, 1, {0, 0, 0}, 0.6);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void corner(cairo_t* cr, const Scenery& s, double cx, double cy) {
    const Ink ink{s.art.palette.ink, 3};
    cairo_arc(cr, cx, cy, 27, 0, kTau);
    metal(cr, s.art.palette.metal, ink, 0.4);
    cairo_arc(cr, cx, cy, 20, 0, kTau);
    solid(cr, s.art.palette.panel, ink, 0.2);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, 20, 0, kTau);
    cairo_clip(cr);
    cairo_translate(cr, cx - 19, cy - 19);
    cairo_scale(cr, 38 / kDesign, 38 / kDesign);
    s.art.emblem(cr, s.art);
    cairo_restore(cr);
}

void paintFrame(cairo_t* cr, const Scenery& s) {
    const Palette& p = s.art.palette;
    const Ink ink{p.ink, 3.5};
    const Rect w = kWindow;
    // The body: the outer rounded box less the window.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, 5, 5, kFrame.width - 10, kFrame.height - 10, 34);
    roundedRect(cr, w.x - 4, w.y - 4, w.width + 8, w.height + 8, 12);
    cairo_path_t* band = cairo_copy_path(cr);
    cairo_pattern_t* body = sheenRamp(s.frame, 5, kFrame.height - 5);
    fillWith(cr, body, ink, 0);
    cairo_pattern_destroy(body);
    // The trim, strip by strip: painting it only where the body is keeps the
    // frame quick to draw.
    const double top = w.y + 6, left = w.x + 6;
    const Rect strips[] = {{0, 0, kFrame.width, top},
                           {0, kFrame.height - top, kFrame.width, top},
                           {0, top, left, kFrame.height - 2 * top},
                           {kFrame.width - left, top, left, kFrame.height - 2 * top}};
    for (const Rect& strip : strips) {
        cairo_save(cr);
        cairo_append_path(cr, band);
        cairo_clip(cr);
        cairo_rectangle(cr, strip.x, strip.y, strip.width, strip.height);
        cairo_clip(cr);
        cairo_translate(cr, strip.x, strip.y);
        s.trim(cr, s, strip.width, strip.height);
        cairo_restore(cr);
    }
    cairo_path_destroy(band);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A polished rim on both edges of the body.
    cairo_pattern_t* rim = metalRamp(p.metal, 0, kFrame.height);
    roundedRect(cr, 12, 12, kFrame.width - 24, kFrame.height - 24, 28);
    cord(cr, rim, 5, {p.ink, 1.5});
    roundedRect(cr, w.x - 5, w.y - 5, w.width + 10, w.height + 10, 13);
    cord(cr, rim, 8, {p.ink, 2});
    cairo_pattern_destroy(rim);
    // Marquee lights down the sides and along the top and bottom, every
    // other one lit.
    const double sideX[] = {w.x / 2 + 3, kFrame.width - w.x / 2 - 3};
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 11; ++i)
            bulb(cr, sideX[side], 88 + i * 48.4, 8, s.bulb, p.ink, (i + side) % 2 == 0);
    for (int i = 0; i < 17; ++i) {
        const double x = 110 + i * 55;
        bulb(cr, x, w.y / 2 + 2, 6, s.bulb, p.ink, i % 2 == 1);
        bulb(cr, x, kFrame.height - w.y / 2 - 2, 6, s.bulb, p.ink, i % 2 == 0);
    }
    corner(cr, s, 30, 30);
    corner(cr, s, kFrame.width - 30, 30);
    corner(cr, s, 30, kFrame.height - 30);
    corner(cr, s, kFrame.width - 30, kFrame.height - 30);
}

} // namespace

Size machineBackgroundSize() {
    return kBackground;
}

void drawMachineBackground(cairo_t* cr, std::string_view theme) {
    const Scenery* s = findScenery(theme);
    if (!s)
        return;
    const double w = kBackground.width, h = kBackground.height;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_pattern_t* sky = verticalRamp(s->skyTop, s->skyBottom, 0, h);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    s->wallpaper(cr, *s, w, h);
    rays(cr, w / 2, h / 2, w * 0.6, 24, 0.07, s->light, 0.16);
    reelLight(cr, *s, w / 2, h / 2);
    s->side(cr, *s, kSide, h);
    cairo_save(cr);
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    s->side(cr, *s, kSide, h);
    cairo_restore(cr);
    barShade(cr, w, h);
    cairo_restore(cr);
}

Size reelFrameSize() {
    return kFrame;
}

Rect reelWindowInFrame() {
    return kWindow;
}

void drawReelFrame(cairo_t* cr, std::string_view theme) {
    const Scenery* s = findScenery(theme);
    if (!s)
        return;
    // The frame's shadow falls inward too, onto the reels: they sit recessed.
    drawWithHalos(cr, kFrame.width, kFrame.height, {{{0, 0, 0}, 0.7, 10, 0, 5}},
                  [s](cairo_t* lc) { paintFrame(lc, *s); });
}

Size reelBackdropSize() {
    return {kWindow.width, kWindow.height};
}

void drawReelBackdrop(cairo_t* cr, std::string_view theme) {
    const Scenery* s = findScenery(theme);
    if (!s)
        return;
    const double w = kWindow.width, h = kWindow.height;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    setColor(cr, darken(s->reelEdge, 0.55));
    cairo_paint(cr);
    for (int i = 0; i < 5; ++i) {
        const double x = kFirstReel + kReelPitch * i - 100;
        // Drum shading: lit in the middle row, rolling away to the edges.
        cairo_pattern_t* drum = cairo_pattern_create_linear(0, 0, 0, h);
        addStop(drum, 0, darken(s->reelEdge, 0.2));
        addStop(drum, 0.22, s->reelEdge);
        addStop(drum, 0.5, s->reelMiddle);
        addStop(drum, 0.78, s->reelEdge);
        addStop(drum, 1, darken(s->reelEdge, 0.2));
        cairo_rectangle(cr, x, 0, 200, h);
        cairo_set_source(cr, drum);
        cairo_fill(cr);
        cairo_pattern_destroy(drum);
        // A soft vertical sheen down the left of each drum.
        cairo_pattern_t* sheen = cairo_pattern_create_linear(x, 0, x + 200, 0);
        addStop(sheen, 0, {1, 1, 1}, 0);
        addStop(sheen, 0.3, {1, 1, 1}, 0.09);
        addStop(sheen, 0.6, {1, 1, 1}, 0);
        addStop(sheen, 1, {0, 0, 0}, 0.18);
        cairo_rectangle(cr, x, 0, 200, h);
        cairo_set_source(cr, sheen);
        cairo_fill(cr);
        cairo_pattern_destroy(sheen);
    }
    // Polished dividers in the gaps between the strips.
    for (int i = 0; i < 4; ++i) {
        const double x = kFirstReel + kReelPitch * (i + 0.5);
        cairo_rectangle(cr, x - 2.5, 0, 5, h);
        cairo_pattern_t* bar = cairo_pattern_create_linear(x - 2.5, 0, x + 2.5, 0);
        addStop(bar, 0, darken(s->reelEdge, 0.6));
        addStop(bar, 0.5, lighten(s->reelMiddle, 0.4));
        addStop(bar, 1, darken(s->reelEdge, 0.6));
        cairo_set_source(cr, bar);
        cairo_fill(cr);
        cairo_pattern_destroy(bar);
    }
    // Richbaby's four rows: faint seams between the cells of each drum.
    if (theme == "Richbaby") {
        for (int i = 0; i < 5; ++i) {
            const double x = kFirstReel + kReelPitch * i - 100;
            for (int row = 1; row < 4; ++row) {
                cairo_move_to(cr, x + 14, h * row / 4);
                cairo_line_to(cr, x + 186, h * row / 4);
            }
        }
        line(cr, lighten(s->reelMiddle, 0.3), 2, 0.35);
    }
    cairo_restore(cr);
}

} // namespace art
