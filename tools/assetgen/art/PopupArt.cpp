// The celebration pop-ups' pictures: the glowing panel, the two light
// bursts turning behind it and the big title words.
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/ScreenArt.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr Size kBurst{800, 800};
constexpr double kTitleHeight = 200, kTitleMaxWidth = 1200;
constexpr double kTitleSize = 132, kTitleMargin = 40, kTitleBend = 22;
constexpr Rgb kInk = hex(0x1a0630);
constexpr Rgb kPanelInk = hex(0x3a1800);

struct TitleColors {
    std::string_view words;
    Rgb top, middle, bottom; // the letters' fill, top to bottom
    Rgb glow;
};

// Each celebration its own colours; other words are gold.
constexpr TitleColors kTitles[] = {
    {"BIG WIN", hex(0xfffbd0), hex(0xffc21a), hex(0xe05a00), hex(0xff8a00)},
    {"FIVE OF A KIND", hex(0xffd8ff), hex(0xff3ad8), hex(0x8a10c8), hex(0xff3ad8)},
    {"FREE SPINS", hex(0xe8ffd0), hex(0x5ae02a), hex(0x0a8a30), hex(0x7aff3a)},
    {"LEVEL UP", hex(0xe0f8ff), hex(0x3ab8ff), hex(0x1040c8), hex(0x3ad0ff)},
    {"YOU WON", hex(0xfff6c4), hex(0xffd84f), hex(0xc87000), hex(0xffc030)},
    {"BONUS GAME", hex(0xffe8c8), hex(0xff7a1a), hex(0xd01020), hex(0xff5a1a)},
};
constexpr TitleColors kGoldTitle{"", hex(0xfff6c4), hex(0xffd84f), hex(0xc87000), hex(0xffc030)};

// The match is exact, including case and spaces, so "Big Win" would get the gold colours. The
// result refers to a constant that lives as long as the program.
const TitleColors& titleColors(std::string_view words) {
    for (const TitleColors& t : kTitles)
        if (t.words == words)
            return t;
    return kGoldTitle;
}

constexpr PanelColors kVioletPanel{hex(0x9a4ae8), hex(0x4a1490), hex(0x1a0640), hex(0xff2a6a), hex(0xffb020)};

// w and h include the margin for the glow: the panel itself is inset by kPanelGlow on each side,
// and the body by a further 14 for the gold frame. Both must be large enough to leave something
// after these insets; drawPopupPanel() enforces a minimum.
void paintPanel(cairo_t* cr, double w, double h, const PanelColors& colors) {
    const double g = kPanelGlow, x = g, y = g, pw = w - 2 * g, ph = h - 2 * g;
    // The radius is capped at a quarter of the panel's height, so low panels do not turn into
    // pills: a height of 120 gives 30, and from 160 upward it stays 40.
    const double r = std::min(40.0, ph / 4), frame = 14;
    roundedRect(cr, x, y, pw, ph, r);
    metal(cr, Metal::Gold, {kPanelInk, 3}, 0.3);
    const double ix = x + frame, iy = y + frame, iw = pw - 2 * frame, ih = ph - 2 * frame;
    roundedRect(cr, ix, iy, iw, ih, r - frame / 2);
    // Kept because fillWith() clears the path and the same shape is needed again as the clip for
    // the weave and sheen.
    cairo_path_t* inside = cairo_copy_path(cr);
    // The light sits 30 percent down from the top, not in the centre. The radius follows the
    // longer side, so a wide panel still shades gradually toward its ends.
    cairo_pattern_t* body = cairo_pattern_create_radial(ix + iw / 2, iy + ih * 0.3, 10, ix + iw / 2,
                                                        iy + ih * 0.3, std::max(iw, ih) * 0.75);
    addStop(body, 0, colors.light);
    addStop(body, 0.5, colors.middle);
    addStop(body, 1, colors.rim);
    fillWith(cr, body, {kPanelInk, 2.5}, 0);
    cairo_pattern_destroy(body);
    cairo_save(cr);
    cairo_append_path(cr, inside);
    cairo_clip(cr);
    // A faint diamond weave, a glassy light along the top and shade at the foot.
    for (double d = -ih; d < iw + ih; d += 36) {
        cairo_move_to(cr, ix + d, iy);
        cairo_line_to(cr, ix + d + ih, iy + ih);
        cairo_move_to(cr, ix + d, iy + ih);
        cairo_line_to(cr, ix + d + ih, iy);
    }
    line(cr, {1, 1, 1}, 2, 0.05);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, iy, 0, iy + ih);
    addStop(sheen, 0, {1, 1, 1}, 0.25);
    addStop(sheen, 0.3, {1, 1, 1}, 0);
    addStop(sheen, 0.75, {0, 0, 0}, 0);
    addStop(sheen, 1, {0, 0, 0}, 0.35);
    cairo_set_source(cr, sheen);
    // cairo_paint covers the whole clip, so it has to run before the restore; afterwards it would
    // tint the frame and the glow margin too.
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    cairo_path_destroy(inside);
    // Rubies at the corners.
    for (double cx : {x + frame / 2 + 2, x + pw - frame / 2 - 2})
        for (double cy : {y + frame / 2 + 2, y + ph - frame / 2 - 2}) {
            // Each setting is centred 9 in from the panel's corner. The gem's radius of 10 equals
            // the star's inner radius, so just the gold tips show around it.
            star(cr, cx, cy, 17, 10, 4, kTau / 8);
            metal(cr, Metal::Gold, {kPanelInk, 2}, 0.3);
            cairo_arc(cr, cx, cy, 10, 0, kTau);
            solid(cr, colors.gem, {kPanelInk, 2.5}, 0.6);
        }
}

// Rays of light from the middle, fading outwards, with a bright core.
void paintBurst(cairo_t* cr, int rays, double rayShare, Rgb ray, double rayAlpha, double coreAlpha) {
    const double c = kBurst.width / 2, r = c;
    for (int i = 0; i < rays; ++i) {
        // rayShare is the lit part of each ray's sector. With 14 rays and 0.55, a sector is about
        // 25.7 degrees and a wedge about 14.1; a share of 1 or more would merge the rays into a
        // disc.
        const double a = kTau * i / rays, half = kTau / rays * rayShare / 2;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, r, a - half, a + half);
        cairo_close_path(cr);
    }
    // The last stop is fully transparent at r, half the picture's width, so the rays fade out
    // before the edge instead of ending in a visible arc.
    cairo_pattern_t* fill = cairo_pattern_create_radial(c, c, 0, c, c, r);
    addStop(fill, 0, lighten(ray, 0.7), rayAlpha);
    addStop(fill, 0.45, ray, rayAlpha * 0.6);
    addStop(fill, 1, ray, 0);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    glow(cr, c, c, r * 0.5, hex(0xfff4c0), coreAlpha);
}

} // namespace

void drawPopupPanel(cairo_t* cr, double width, double height) {
    drawPopupPanel(cr, width, height, kVioletPanel);
}

void drawPopupPanel(cairo_t* cr, double width, double height, const PanelColors& colors) {
    // Sizes below 200 by 160 are raised to that, so the drawing can be larger than what was asked
    // for and the caller's surface must allow for it.
    const double w = std::max(width, 200.0), h = std::max(height, 160.0);
    drawWithHalos(cr, w, h, {{colors.glow, 0.85, kPanelGlow * 0.55, 0, 0}, {{0, 0, 0}, 0.5, 8, 0, 6}},
                  [w, h, &colors](cairo_t* lc) { paintPanel(lc, w, h, colors); });
}

Size lightBurstSize() {
    return kBurst;
}

// Variants 0 and 1 are a few broad rays and many thin ones. Any other number draws nothing and
// raises no error.
void drawLightBurst(cairo_t* cr, int variant) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kBurst.width, kBurst.height);
    cairo_clip(cr);
    if (variant == 0)
        paintBurst(cr, 14, 0.55, hex(0xffc030), 0.9, 0.8);
    else if (variant == 1)
        paintBurst(cr, 36, 0.3, hex(0xfff0a0), 0.75, 0.4);
    cairo_restore(cr);
}

// The width includes the margin on both sides and is capped at 1200: lettering 500 wide gives 580,
// while 1300 gives 1200. drawTitleWords() relies on the same size, so a surface made from it fits
// the picture. Empty words give a zero size, which makes drawing return at once.
Size titleWordsSize(std::string_view words) {
    if (words.empty())
        return {0, 0};
    const double w = textWidth(words, Face::Sans, kTitleSize) + 2 * kTitleMargin;
    return {std::ceil(std::min(w, kTitleMaxWidth)), kTitleHeight};
}

void drawTitleWords(cairo_t* cr, std::string_view words) {
    const Size size = titleWordsSize(words);
    if (size.width == 0)
        return;
    const TitleColors& c = titleColors(words);
    auto paint = [&](cairo_t* lc) {
        // Puts the baseline below the middle so the capitals straddle it, then backs off half the
        // bend: 100 + 47.52 - 11 = 136.52.
        const double baseline = kTitleHeight / 2 + kTitleSize * 0.36 - kTitleBend / 2;
        // The outline is built afresh for each pass because stroking consumes it. Text too long
        // for the capped width is limited to the space between the margins, at most 1120.
        auto path = [&] {
            archedText(lc, words, Face::Sans, kTitleSize, size.width / 2, baseline, kTitleBend,
                       size.width - 2 * kTitleMargin);
        };
        // A gold rim outside the dark ink, then the lettering itself.
        path();
        cairo_pattern_t* rim = metalRamp(Metal::Gold, 30, kTitleHeight - 30);
        cairo_save(lc);
        // Round joins matter at this width: mitred ones would throw long spikes from the letters'
        // sharp corners.
        cairo_set_line_join(lc, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source(lc, rim);
        // Half of the 30 falls outside the letters. The dark ink painted next covers the inner 8
        // of those 15, which leaves a gold rim 7 wide.
        cairo_set_line_width(lc, 30);
        cairo_stroke(lc);
        cairo_restore(lc);
        cairo_pattern_destroy(rim);
        path();
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, 40, 0, kTitleHeight - 40);
        addStop(fill, 0, c.top);
        addStop(fill, 0.5, c.middle);
        addStop(fill, 1, c.bottom);
        letters(lc, fill, {kInk, 8});
        cairo_pattern_destroy(fill);
    };
    drawWithHalos(cr, size.width, size.height, {{c.glow, 0.9, 14, 0, 0}, {{0, 0, 0}, 0.6, 6, 0, 6}}, paint);
}

} // namespace art
