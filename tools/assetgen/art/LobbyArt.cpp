// The lobby's pictures: the backdrop behind the carousel, each machine's
// poster tile, the padlock of a locked machine and the download ring.
#include "tools/assetgen/art/Bulbs.h"
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Scenery.h"
#include "tools/assetgen/art/ScreenArt.h"

#include <cmath>
#include <string>

namespace art {
namespace {

constexpr Size kBackground{1400, 640};
// Many numbers in paintPoster are fitted to this size: the window is inset by 28 on each side, 28
// + 364 + 28 = 420. Changing the size means changing those as well.
constexpr Size kPoster{420, 560};
constexpr Size kLock{120, 140};
constexpr Size kRing{240, 240};
constexpr Rgb kInk = hex(0x1a0630);

// A coin lying at an angle: the lobby's scattered treasure.
void coin(cairo_t* cr, double cx, double cy, double r, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    // Every measure is a share of r, so the coin keeps its look at each size. For r 40 the rim is
    // 40 by 32 and the inner ring 27.2 by 21.6.
    ellipse(cr, 0, 0, r, r * 0.8);
    metal(cr, Metal::Gold, {hex(0x5a2400), r * 0.1}, 0.35);
    ellipse(cr, 0, 0, r * 0.68, r * 0.54);
    line(cr, hex(0xb56f06), r * 0.08);
    star(cr, 0, 0, r * 0.4, r * 0.18, 5, 0);
    flat(cr, hex(0xfff0a0), 0.9);
    cairo_restore(cr);
}

// A city of lights along the horizon: towers of varied height, their
// windows lit on a fixed pattern.
void skyline(cairo_t* cr, double w, double horizon) {
    // Starts left of the edge so that the first tower is cut by it. Sizes come from the tower's
    // index, not from chance, so each run gives the same city: tower 1 is 87 wide and 123 high.
    double x = -10;
    for (int i = 0; x < w; ++i) {
        const double bw = 50 + (i * 37) % 60, bh = 70 + (i * 53) % 130;
        cairo_rectangle(cr, x, horizon - bh, bw, bh);
        flat(cr, hex(0x1e0840));
        // Whether a window is lit follows from its position. In tower 0, with the horizon at
        // 473.6, the first window sums to 1232, and 1232 / 5 = 246 divides by 3, so it stays dark;
        // the next gives 1330, then 266, and is lit.
        for (double wy = horizon - bh + 12; wy < horizon - 10; wy += 18)
            for (double wx = x + 8; wx < x + bw - 10; wx += 14)
                if ((static_cast<int>(wx * 7 + wy * 3) / 5) % 3 != 0) {
                    cairo_rectangle(cr, wx, wy, 6, 8);
                    flat(cr, (i % 3) ? hex(0xffd86a) : hex(0xff8ae8), 0.55);
                }
        x += bw + 6;
    }
}

// Strings of lit bulbs sagging between posts across the top.
void festoon(cairo_t* cr, double w, double y) {
    constexpr double kSpan = 280;
    // Starting half a span outside puts the lowest point of the first string on the left edge. At
    // a width of 1400 the last string is centred on the right edge, so the row is symmetrical.
    for (double x0 = -kSpan / 2; x0 < w; x0 += kSpan) {
        cairo_move_to(cr, x0, y);
        cairo_curve_to(cr, x0 + kSpan * 0.3, y + 40, x0 + kSpan * 0.7, y + 40, x0 + kSpan, y);
        line(cr, kInk, 3);
        // The ends are left out, since neighbouring strings meet there.
        for (int i = 1; i < 7; ++i) {
            // The drop is the curve's own formula: with both control points 40 down it is 120t(1 -
            // t), which is 14.7 at the first bulb and at most 30 in the middle. The x is spaced
            // evenly, which is close to the curve but not exact.
            const double t = i / 7.0, bx = x0 + kSpan * t, by = y + 40 * 3 * t * (1 - t) * 1.0;
            bulb(cr, bx, by + 8, 7, i % 2 ? hex(0xffd84a) : hex(0xff6ad8), kInk, true);
        }
    }
}

// The poster's name, one line per '\n', in gold letters on a ribbon of the
// theme's cloth.
void posterTitle(cairo_t* cr, const Scenery& s) {
    std::string first(s.title), second;
    if (const size_t nl = first.find('\n'); nl != std::string::npos) {
        // The second line has to be taken before first is cut, as the cut drops it. Just the first
        // line break splits the title, and an empty second selects the one-line layout below.
        second = first.substr(nl + 1);
        first.resize(nl);
    }
    // One line gives a ribbon 70 high, from y 44 to 114; two lines give 120, down to 164.
    const double top = 44, lineH = second.empty() ? 0 : 50, bandH = 70 + lineH;
    const Ink ink{s.art.palette.ink, 4};
    cairo_move_to(cr, 28, top + 10);
    cairo_curve_to(cr, 120, top - 6, 300, top - 6, 392, top + 10);
    cairo_line_to(cr, 392, top + bandH);
    cairo_curve_to(cr, 300, top + bandH - 16, 120, top + bandH - 16, 28, top + bandH);
    cairo_close_path(cr);
    solid(cr, s.art.palette.banner, ink, 0.3);
    cairo_pattern_t* gold = metalRamp(Metal::Gold, top + 8, top + bandH - 8);
    const double size = second.empty() ? 58 : 46;
    // Both lines are added to one path and painted together, so the gold runs once over the whole
    // ribbon instead of starting anew on each line.
    textPath(cr, first, Face::Sans, size, 210, top + 38, 330);
    if (!second.empty())
        textPath(cr, second, Face::Sans, size, 210, top + 38 + lineH, 330);
    letters(cr, gold, {s.art.palette.ink, 4.5});
    cairo_pattern_destroy(gold);
}

// Works outwards from the back: cabinet, clipped picture, window rim, title, level plate, and the
// bulbs on top.
void paintPoster(cairo_t* cr, const Scenery& s) {
    const Palette& p = s.art.palette;
    const Ink ink{p.ink, 4};
    // The cabinet.
    roundedRect(cr, 8, 8, kPoster.width - 16, kPoster.height - 22, 40);
    // The sheen runs from 8 to 546, exactly the cabinet's top and bottom, so the two must change
    // together.
    cairo_pattern_t* body = sheenRamp(s.frame, 8, kPoster.height - 14);
    fillWith(cr, body, ink, 0);
    cairo_pattern_destroy(body);
    // The picture inside: the theme's sky, its light and its hero.
    constexpr Rect win{28, 28, 364, 498};
    cairo_save(cr);
    roundedRect(cr, win.x, win.y, win.width, win.height, 24);
    // Wallpapers, rays and glow may reach beyond the window; this clip cuts them to its rounded
    // shape.
    cairo_clip(cr);
    cairo_pattern_t* sky = verticalRamp(s.skyTop, s.skyBottom, win.y, win.y + win.height);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_save(cr);
    // A wallpaper draws from its own origin with the size it is given, so the origin moves to the
    // window's corner and back again before the rays, which use poster coordinates.
    cairo_translate(cr, win.x, win.y);
    s.wallpaper(cr, s, win.width, win.height);
    cairo_restore(cr);
    rays(cr, 210, 270, 330, 18, 0.1, s.light, 0.35);
    glow(cr, 210, 270, 190, s.light, 0.7);
    motif(cr, s.art, s.art.hero, 210, 280, 270);
    cairo_restore(cr);
    // The rim is drawn after the clip is lifted, because inside it the outer half of the stroke
    // would be lost. It also covers the edge of the picture.
    roundedRect(cr, win.x, win.y, win.width, win.height, 24);
    cairo_pattern_t* rim = metalRamp(p.metal, win.y, win.y + win.height);
    cord(cr, rim, 6, {p.ink, 2});
    cairo_pattern_destroy(rim);
    posterTitle(cr, s);
    // The dark plate the level label is written on, with two of the theme's
    // prizes at its ends.
    roundedRect(cr, 40, 412, 340, 104, 22);
    cairo_pattern_t* plate = verticalRamp(hex(0x1a0a30), hex(0x06020e), 412, 516);
    fillWith(cr, plate, {p.ink, 3}, 0.12);
    cairo_pattern_destroy(plate);
    roundedRect(cr, 40, 412, 340, 104, 22);
    cairo_pattern_t* gold = metalRamp(Metal::Gold, 412, 516);
    cord(cr, gold, 4, {p.ink, 1.5});
    cairo_pattern_destroy(gold);
    for (int i = 0; i < 5; ++i) {
        // Five faint stars from x 162 to 258, centred on 210, the middle of the poster.
        star(cr, 162 + i * 24, 464, 10, 4.5, 5, 0);
        flat(cr, hex(0xffd84a), 0.35);
    }
    // These indexes need a theme with at least four prizes. Both pictures stand 126 from the
    // middle.
    motif(cr, s.art, s.art.icons[3], 84, 464, 72);
    motif(cr, s.art, s.art.icons[2], 336, 464, 72);
    // Marquee lights round the cabinet.
    for (int i = 0; i < 10; ++i) {
        const double y = 60 + i * 48;
        // The last argument alternates along the row and is opposite on the facing side, so lit
        // and unlit bulbs alternate both along and across the cabinet.
        bulb(cr, 18, y, 6, s.bulb, p.ink, i % 2 == 0);
        bulb(cr, kPoster.width - 18, y, 6, s.bulb, p.ink, i % 2 == 1);
    }
    for (int i = 0; i < 8; ++i) {
        const double x = 70 + i * 40;
        bulb(cr, x, 18, 6, s.bulb, p.ink, i % 2 == 0);
        bulb(cr, x, kPoster.height - 24, 6, s.bulb, p.ink, i % 2 == 1);
    }
}

void paintLock(cairo_t* cr) {
    const Ink ink{kInk, 5};
    // The shackle: a thick bar bent over the body.
    cairo_move_to(cr, 30, 70);
    cairo_line_to(cr, 30, 46);
    // Angles grow clockwise on screen because y points down, so half a turn to a full one goes
    // over the top: from (30, 46) through (60, 16) to (90, 46).
    cairo_arc(cr, 60, 46, 30, kTau / 2, kTau);
    cairo_line_to(cr, 90, 70);
    cairo_pattern_t* steel = metalRamp(Metal::Silver, 10, 70);
    cord(cr, steel, 14, ink);
    cairo_pattern_destroy(steel);
    // The body starts at y 62 and so covers the ends of the shackle at 70.
    roundedRect(cr, 12, 62, 96, 68, 16);
    metal(cr, Metal::Gold, ink, 0.45);
    roundedRect(cr, 22, 72, 76, 48, 10);
    line(cr, hex(0xb56f06), 2.5);
    // The circle and the wedge overlap in one path. Both run clockwise, so Cairo's default winding
    // rule fills the overlap instead of leaving a hole.
    cairo_arc(cr, 60, 90, 10, 0, kTau);
    cairo_move_to(cr, 55, 94);
    cairo_line_to(cr, 65, 94);
    cairo_line_to(cr, 68, 112);
    cairo_line_to(cr, 52, 112);
    cairo_close_path(cr);
    flat(cr, kInk);
}

void paintRing(cairo_t* cr) {
    const double c = kRing.width / 2, r = 96;
    cairo_arc(cr, c, c, r, 0, kTau);
    // The ink is 34 wide and the green over it 24, which leaves a dark border of 5 on either side.
    // The outer edge is at 96 + 17 = 113 of the 120 available, keeping 7 for the halo.
    line(cr, kInk, 34);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, r, 0, kTau);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, c - r, 0, c + r);
    addStop(fill, 0, hex(0xb8ff6a));
    addStop(fill, 0.5, hex(0x3ad82a));
    addStop(fill, 1, hex(0x10901a));
    cairo_set_source(cr, fill);
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    cairo_pattern_destroy(fill);
    // A bright line along the ring's outer edge reads as gloss.
    cairo_arc(cr, c, c, r + 7, 0, kTau);
    line(cr, {1, 1, 1}, 3, 0.55);
}

} // namespace

Size lobbyBackgroundSize() {
    return kBackground;
}

// Painted from the far sky to the near coins, clipped to the backdrop so that strings, beams and
// towers may run past its edges.
void drawLobbyBackground(cairo_t* cr) {
    const double w = kBackground.width, h = kBackground.height, cx = w / 2, horizon = h * 0.74;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_radial(cx, h * 0.45, 40, cx, h * 0.45, w * 0.6);
    addStop(sky, 0, hex(0xa03ad0));
    addStop(sky, 0.45, hex(0x4a1690));
    addStop(sky, 1, hex(0x12042e));
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    rays(cr, cx, h * 0.45, w * 0.7, 28, 0.05, hex(0xffd86a), 0.22);
    // Searchlights sweeping up from behind the skyline.
    for (int i = 0; i < 4; ++i) {
        // The beams stand at x 168, 518, 868 and 1218 and lean left and right in turn. Each widens
        // from 24 at the horizon to 140 at the top. They come before the skyline so that its
        // towers stand in front of them.
        const double x = w * (0.12 + 0.25 * i), lean = (i % 2 ? 1 : -1) * 160;
        cairo_move_to(cr, x - 12, horizon);
        cairo_line_to(cr, x + lean - 70, 0);
        cairo_line_to(cr, x + lean + 70, 0);
        cairo_line_to(cr, x + 12, horizon);
        cairo_close_path(cr);
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, horizon, 0, 0);
        addStop(beam, 0, hex(0xfff0c0), 0.28);
        addStop(beam, 1, hex(0xfff0c0), 0);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }
    skyline(cr, w, horizon);
    // The stage floor in front, with the carousel's glow on it.
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    cairo_pattern_t* floor = verticalRamp(hex(0x3a0e6a), hex(0x0a0218), horizon, h);
    cairo_set_source(cr, floor);
    cairo_fill(cr);
    cairo_pattern_destroy(floor);
    cairo_move_to(cr, 0, horizon);
    cairo_line_to(cr, w, horizon);
    line(cr, hex(0xffc21a), 4, 0.9);
    cairo_save(cr);
    // The origin moves to the glow's centre before the scaling, so the squash does not shift it. A
    // radius of 200 becomes 640 across and 80 down, a flat pool of light on the floor.
    cairo_translate(cr, cx, horizon + 10);
    cairo_scale(cr, 3.2, 0.4);
    glow(cr, 0, 0, 200, hex(0xff6ae0), 0.5);
    cairo_restore(cr);
    festoon(cr, w, 74);
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        if (side == 1) {
            // Turns x into w - x, so the coin at 150 appears again at 1250. Both sides share one
            // list of positions.
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        coin(cr, 150, horizon + 22, 40, -0.4);
        coin(cr, 220, horizon + 40, 32, 0.3);
        coin(cr, 90, horizon + 44, 34, 0.5);
        sparkle(cr, 240, horizon - 30, 20);
        sparkle(cr, 110, h * 0.36, 16);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

Size lobbyPosterSize() {
    return kPoster;
}

void drawLobbyPoster(cairo_t* cr, std::string_view theme) {
    const Scenery* s = findScenery(theme);
    // An unknown theme draws nothing and reports nothing, so the caller's picture stays as it was.
    if (!s)
        return;
    drawWithHalos(cr, kPoster.width, kPoster.height, {{{0, 0, 0}, 0.75, 8, 0, 6}},
                  [s](cairo_t* lc) { paintPoster(lc, *s); });
}

Size lockSize() {
    return kLock;
}

void drawLock(cairo_t* cr) {
    // The lock depends on no theme, so its painter is passed directly.
    drawWithHalos(cr, kLock.width, kLock.height, {{{0, 0, 0}, 0.7, 6, 0, 4}}, paintLock);
}

Size downloadRingSize() {
    return kRing;
}

void drawDownloadRing(cairo_t* cr) {
    drawWithHalos(cr, kRing.width, kRing.height, {{hex(0x8aff5a), 0.8, 10, 0, 0}}, paintRing);
}

} // namespace art
