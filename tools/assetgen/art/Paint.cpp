/*
 * Supplies the drawing vocabulary that the art is built from, on top of cairo. Shape helpers such
 * as `ellipse` and `star` only add to the current path; painters such as `solid`, `metal`, `line`
 * and `cord` then paint that path and leave it empty, so a caller who needs it twice must copy it
 * first. Nearly all the filled looks go through `fillWith`, which adds the outline and gloss. The
 * ramp functions return a new pattern that the caller must destroy. Colours, pens and clips are
 * set between a save and a restore, but cairo keeps the path outside that state.
 */
#include "tools/assetgen/art/Paint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {
namespace {

constexpr Rgb kWhite{1, 1, 1};

struct Stop {
    double offset;
    std::uint32_t color;
};

// Bright band, darker core, a second reflection and a deep lower edge: reads
// as polished metal at any size.
constexpr Stop kGold[] = {{0.0, 0xfff6c4},  {0.2, 0xffd84f},  {0.46, 0xeaa414},
                          {0.56, 0xb56f06}, {0.78, 0xffd650}, {1.0, 0x9c5a00}};
constexpr Stop kSilver[] = {{0.0, 0xffffff},  {0.2, 0xe6ecf3},  {0.46, 0xa3b0be},
                            {0.56, 0x6f7c8b}, {0.78, 0xdce3ea}, {1.0, 0x56606d}};
constexpr Stop kBronze[] = {{0.0, 0xffe3c4},  {0.2, 0xf0a566},  {0.46, 0xc26f31},
                            {0.56, 0x853f14}, {0.78, 0xe39553}, {1.0, 0x62300c}};

// Face, options and size belong to the saved state, so the save and restore in `textPath` keep
// them from leaking to the caller.
void selectFace(cairo_t* cr, Face face) {
    cairo_set_font_face(cr, boldFace(face));
    // Outlines only, never hinted: the same curves at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so the corner arcs can't overlap: a box 8 high
    // asked for r = 6 gets 4 and becomes a capsule.
    r = std::min({r, w / 2, h / 2});
    // Cuts the link to an earlier current point. This lets `paintFrame` put two boxes in one path
    // and fill the band between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kTau / 4, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kTau / 4);
    cairo_arc(cr, x + r, y + h - r, r, kTau / 4, kTau / 2);
    cairo_arc(cr, x + r, y + r, r, kTau / 2, kTau * 3 / 4);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Both radii must be non-zero: a zero scale puts the context into an error state and later
    // drawing does nothing.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_close_path(cr);
    // Restoring before anyone strokes keeps the pen round; under the stretched scale the line
    // would vary in thickness.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn taken off puts the first outer point straight up when `turn` is 0. With
        // 4 points there are 8 corners, 45 degrees apart, the even ones on the outer radius.
        const double a = turn + kTau * i / (points * 2) - kTau / 4;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Bumps and central disc share one path and overlap, so they merge into a single shape under the
// winding rule; even-odd would leave holes where they cross.
void fluff(cairo_t* cr, double cx, double cy, double r, int bumps, double bump, double turn) {
    for (int i = 0; i < bumps; ++i) {
        const double a = turn + kTau * i / bumps;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), bump, 0, kTau);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, kTau);
}

void fillWith(cairo_t* cr, cairo_pattern_t* fill, Ink ink, double gloss) {
    double x0, y0, x1, y1;
    // Measured first, since the clip further down uses up the path. With gloss, the path must have
    // both width and height, as these become the radii of the highlight.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (ink.width > 0) {
        setColor(cr, ink.color);
        // Twice the width, because the fill painted next hides the inner half: ink 4.5 strokes 9
        // and shows 4.5 outside the shape.
        cairo_set_line_width(cr, ink.width * 2);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    if (gloss > 0) {
        const double w = x1 - x0, h = y1 - y0;
        cairo_clip(cr);
        // The highlight is held inside the shape by the clip. It ends at 0.2 + 0.24 = 0.44 of the
        // height, exactly where its gradient reaches zero, so it has no lower edge.
        ellipse(cr, x0 + w * 0.46, y0 + h * 0.2, w * 0.44, h * 0.24);
        cairo_pattern_t* shine = cairo_pattern_create_linear(0, y0, 0, y0 + h * 0.44);
        addStop(shine, 0, kWhite, gloss);
        addStop(shine, 1, kWhite, 0);
        cairo_set_source(cr, shine);
        cairo_fill(cr);
        cairo_pattern_destroy(shine);
    }
    // Without gloss the path is still there after the preserving fill, and the restore wouldn't
    // remove it; the caller's next shape would be added to it.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void solid(cairo_t* cr, Rgb base, Ink ink, double gloss) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    // Light comes from the upper left, placed by the path's bounding box. For a ball boxed at 40
    // to 168 by 32 to 160, the bright centre is near (84, 68) and the plain base colour lies 58
    // units out.
    cairo_pattern_t* p = cairo_pattern_create_radial(x0 + w * 0.34, y0 + h * 0.28, 0, x0 + w * 0.34,
                                                     y0 + h * 0.28, std::max(w, h));
    addStop(p, 0, lighten(base, 0.45));
    addStop(p, 0.45, base);
    addStop(p, 1, darken(base, 0.45));
    fillWith(cr, p, ink, gloss);
    cairo_pattern_destroy(p);
}

cairo_pattern_t* metalRamp(Metal m, double y0, double y1) {
    // Whatever is neither gold nor silver gets bronze.
    const Stop* stops = m == Metal::Gold ? kGold : m == Metal::Silver ? kSilver : kBronze;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    // Six is the length of all three tables; one with another length would need this loop changed
    // too.
    for (int i = 0; i < 6; ++i)
        addStop(p, stops[i].offset, hex(stops[i].color));
    return p;
}

cairo_pattern_t* sheenRamp(Rgb c, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    // Light and dark bands at the same offsets as the metal tables, derived from one colour, so a
    // painted body takes the light as the metal parts do.
    addStop(p, 0, lighten(c, 0.75));
    addStop(p, 0.2, lighten(c, 0.3));
    addStop(p, 0.46, c);
    addStop(p, 0.56, darken(c, 0.35));
    addStop(p, 0.78, lighten(c, 0.35));
    addStop(p, 1, darken(c, 0.45));
    return p;
}

void metal(cairo_t* cr, Metal m, Ink ink, double gloss) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // The ramp spans the path's own height, so a small bell shows the same full set of bands as a
    // large crown.
    cairo_pattern_t* p = metalRamp(m, y0, y1);
    fillWith(cr, p, ink, gloss);
    cairo_pattern_destroy(p);
}

cairo_pattern_t* verticalRamp(Rgb top, Rgb bottom, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    return p;
}

void flat(cairo_t* cr, Rgb c, double alpha) {
    cairo_save(cr);
    setColor(cr, c, alpha);
    // The whole path is filled in one go, so where its parts overlap a translucent colour doesn't
    // build up.
    cairo_fill(cr);
    cairo_restore(cr);
}

void line(cairo_t* cr, Rgb c, double width, double alpha) {
    cairo_save(cr);
    setColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void cord(cairo_t* cr, Rgb c, double width, Ink ink) {
    cairo_path_t* path = cairo_copy_path(cr);
    // The ink goes under the cord and sticks out on both sides: width 5 with ink 2.5 strokes 10
    // and then 5 on top. It rounds the ends as well, since `line` uses round caps.
    line(cr, ink.color, width + 2 * ink.width);
    cairo_append_path(cr, path);
    line(cr, c, width);
    cairo_path_destroy(path);
}

void cord(cairo_t* cr, cairo_pattern_t* fill, double width, Ink ink) {
    cairo_path_t* path = cairo_copy_path(cr);
    line(cr, ink.color, width + 2 * ink.width);
    cairo_append_path(cr, path);
    cairo_save(cr);
    // `line` takes only a plain colour, so its pen settings are repeated here for the pattern. The
    // pattern stays the caller's: `paintFrame` uses one rim for two cords before destroying it.
    cairo_set_source(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

void eye(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb iris, Ink ink) {
    ellipse(cr, cx, cy, rx, ry);
    solid(cr, {1, 1, 1}, ink, 0);
    // Sized by the smaller radius, so the iris fits a narrow eye too. The fish's 9 by 9 eye gets
    // an iris of 6.1, a pupil of 3.2 and a glint of 2.
    const double r = std::min(rx, ry);
    cairo_arc(cr, cx + rx * 0.12, cy + ry * 0.1, r * 0.68, 0, kTau);
    solid(cr, iris, {ink.color, 0}, 0);
    cairo_arc(cr, cx + rx * 0.12, cy + ry * 0.1, r * 0.36, 0, kTau);
    flat(cr, ink.color);
    cairo_arc(cr, cx - rx * 0.12, cy - ry * 0.22, r * 0.22, 0, kTau);
    flat(cr, {1, 1, 1});
}

void rays(cairo_t* cr, double cx, double cy, double radius, int count, double turn, Rgb c, double alpha) {
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        const double a = turn + kTau * i / count;
        cairo_move_to(cr, cx, cy);
        // Each ray fills half its slot: 24 rays have slots of 15 degrees and are 7.5 wide, leaving
        // equal gaps.
        cairo_arc(cr, cx, cy, radius, a, a + kTau / count / 2);
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, c, alpha);
    addStop(p, 0.6, c, alpha * 0.55);
    addStop(p, 1, c, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, c, alpha);
    addStop(p, 0.4, c, alpha * 0.45);
    // Zero at the radius where the disc ends, so the glow has no visible edge.
    addStop(p, 1, c, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha) {
    glow(cr, cx, cy, size * 0.8, kWhite, 0.7 * alpha);
    cairo_save(cr);
    star(cr, cx, cy, size, size * 0.14, 4, 0);
    flat(cr, kWhite, alpha);
    // An eighth of a turn sets the four small arms between the large ones.
    star(cr, cx, cy, size * 0.45, size * 0.1, 4, kTau / 8);
    flat(cr, kWhite, 0.8 * alpha);
    cairo_restore(cr);
}

void leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb c, Ink ink) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
    cairo_close_path(cr);
    solid(cr, c, ink, 0.3);
    cairo_move_to(cr, length * 0.08, 0);
    cairo_curve_to(cr, length * 0.4, -width * 0.1, length * 0.7, -width * 0.05, length * 0.9, 0);
    // The vein is 0.12 of the width but at least 1.5, a floor that applies to leaves narrower than
    // 12.5.
    line(cr, darken(c, 0.35), std::max(1.5, width * 0.12));
    cairo_restore(cr);
}

void textPath(cairo_t* cr, std::string_view text, Face face, double size, double cx, double cy,
              double maxWidth) {
    // A string view needn't end in a zero byte, which cairo's text calls rely on.
    const std::string s(text);
    cairo_save(cr);
    selectFace(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Text is only ever shrunk: 300 wide at size 40 with a limit of 240 becomes size 32. It is
    // then measured again, because the bearings used for centring change with the size.
    if (e.width > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / e.width);
        cairo_text_extents(cr, s.c_str(), &e);
    }
    // Centres the visible ink, not the pen position: with a bearing of 2 and a width of 50,
    // centring on 100 starts the pen at 73 and the ink runs from 75 to 125.
    cairo_move_to(cr, cx - (e.x_bearing + e.width / 2), cy - (e.y_bearing + e.height / 2));
    cairo_text_path(cr, s.c_str());
    cairo_restore(cr);
}

void letters(cairo_t* cr, cairo_pattern_t* fill, Ink ink) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, ink.color);
    cairo_set_line_width(cr, ink.width * 2);
    cairo_stroke_preserve(cr);
    // A light rim between the ink and the fill.
    setColor(cr, kWhite, 0.45);
    // Half of this stroke is hidden by the fill. With ink 4 it is 2.8 wide, so 1.4 shows as a
    // light rim and 2.6 of plain ink remains outside it.
    cairo_set_line_width(cr, std::max(1.5, ink.width * 0.7));
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, y0, 0, y0 + (y1 - y0) * 0.5);
    addStop(shine, 0, kWhite, 0.55);
    addStop(shine, 0.999, kWhite, 0.08);
    // Two stops almost together make a hard edge at mid-height. Without the last one, its
    // neighbour's 0.08 white would carry on over the lower half.
    addStop(shine, 1, kWhite, 0);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgb cloth, Ink ink, std::string_view text) {
    // Top and bottom edges follow the same curve, h apart, so the band keeps its height: the ends
    // hang 1.2 bends below the middle.
    const double bend = h * 0.18;
    // Tails behind the band, each with a notch at its outer end.
    const double ty = y + h * 0.42, th = h * 0.8, tail = h * 0.45;
    for (int side = 0; side < 2; ++side) {
        const double edge = side == 0 ? x : x + w, out = side == 0 ? -1 : 1;
        // The tail starts 0.3 h inside the band, which is painted later and covers that end. For h
        // = 50 it reaches 22.5 out, with the notch cut back to about 12.
        cairo_move_to(cr, edge - out * h * 0.3, ty);
        cairo_line_to(cr, edge + out * tail, ty);
        cairo_line_to(cr, edge + out * tail * 0.55, ty + th / 2);
        cairo_line_to(cr, edge + out * tail, ty + th);
        cairo_line_to(cr, edge - out * h * 0.3, ty + th);
        cairo_close_path(cr);
        solid(cr, darken(cloth, 0.3), ink, 0);
    }
    cairo_move_to(cr, x, y + bend);
    cairo_curve_to(cr, x + w * 0.3, y - bend * 0.6, x + w * 0.7, y - bend * 0.6, x + w, y + bend);
    cairo_line_to(cr, x + w, y + h + bend);
    cairo_curve_to(cr, x + w * 0.7, y + h - bend * 0.6, x + w * 0.3, y + h - bend * 0.6, x, y + h + bend);
    cairo_close_path(cr);
    solid(cr, cloth, ink, 0.3);
    textPath(cr, text, Face::Sans, h * 0.74, x + w / 2, y + h / 2 + bend * 0.1, w * 0.86);
    // Spans the ribbon's height and not that of the letters, so the gold bands fall at the same
    // level whatever the text.
    cairo_pattern_t* gold = metalRamp(Metal::Gold, y + h * 0.1, y + h * 0.9);
    letters(cr, gold, {ink.color, ink.width * 0.7});
    cairo_pattern_destroy(gold);
}

} // namespace art
