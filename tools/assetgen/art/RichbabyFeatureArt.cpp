// The pictures of Richbaby's free-spin feature: the babies' cards on the
// pick screen, the vote panel, the collect box and the winner's portrait, in
// the machine's navy nursery colours with pink for the girl and blue for the
// boy, gold trim and thick ink outlines like the symbols.
#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/art/Theme.h"

namespace art {
namespace {

constexpr Rgb kInk = hex(0x1c1040);
constexpr Rgb kNavy = hex(0x1a2a66);
constexpr Rgb kNight = hex(0x0c1438);
constexpr Rgb kBoyBlue = hex(0x3d9be6);
constexpr Rgb kGirlPink = hex(0xf46aa8);
constexpr Rgb kCream = hex(0xfff4dc);

Rgb babyColour(bool boyBaby) {
    return boyBaby ? kBoyBlue : kGirlPink;
}

// The baby's head, drawn in its 200-point design square, centred on (cx, cy) at `size` points.
void babyAt(cairo_t* cr, bool boyBaby, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 200, size / 200);
    drawRichbabyBaby(cr, boyBaby);
    cairo_restore(cr);
}

void words(cairo_t* cr, std::string_view text, double size, double cx, double cy, double maxWidth, Rgb top,
           Rgb bottom, double ink) {
    textPath(cr, text, Face::Sans, size, cx, cy, maxWidth);
    cairo_pattern_t* fill = verticalRamp(top, bottom, cy - size / 2, cy + size / 2);
    letters(cr, fill, {kInk, ink});
    cairo_pattern_destroy(fill);
}

void starField(cairo_t* cr, double x, double y, double w, double h, int count, double alpha) {
    for (int i = 0; i < count; ++i) {
        // A fixed scatter: the golden angle spreads the stars evenly without randomness.
        const double u = (i * 0.618034) - static_cast<int>(i * 0.618034);
        const double v = (i + 0.5) / count;
        star(cr, x + u * w, y + v * h, 5 + (i % 3) * 2.5, 2 + (i % 3), 5, 0.3 * i);
        flat(cr, hex(0xfff2b0), alpha);
    }
}

} // namespace

Size babyCardSize() {
    return {480, 600};
}

void drawBabyCard(cairo_t* cr, bool boyBaby) {
    const Rgb colour = babyColour(boyBaby);
    glow(cr, 240, 290, 250, colour, 0.55);
    // The card: gold rim round a night-sky window.
    roundedRect(cr, 24, 24, 432, 552, 48);
    metal(cr, Metal::Gold, {kInk, 6}, 0.3);
    roundedRect(cr, 44, 44, 392, 512, 34);
    cairo_pattern_t* sky = verticalRamp(kNavy, darken(colour, 0.35), 44, 556);
    fillWith(cr, sky, {kInk, 3}, 0);
    cairo_pattern_destroy(sky);
    cairo_save(cr);
    roundedRect(cr, 44, 44, 392, 512, 34);
    cairo_clip(cr);
    starField(cr, 60, 60, 360, 300, 18, 0.7);
    // A crescent moon in the corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 372, 112, 34, 0, kTau);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 388, 100, 30, kTau, 0);
    flat(cr, hex(0xfff2b0), 0.95);
    // A soft cloud the baby sits on.
    for (int i = 0; i < 5; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 100 + i * 70, 470 - (i % 2) * 18, 62, 0, kTau);
    }
    cairo_rectangle(cr, 40, 470, 400, 100);
    solid(cr, kCream, {kInk, 0}, 0.2);
    cairo_restore(cr);
    glow(cr, 240, 290, 170, lighten(colour, 0.4), 0.5);
    babyAt(cr, boyBaby, 240, 286, 340);
    // The name plate.
    roundedRect(cr, 100, 478, 280, 76, 30);
    solid(cr, colour, {kInk, 5}, 0.5);
    words(cr, boyBaby ? "BOY" : "GIRL", 54, 240, 516, 240, {1, 1, 1}, lighten(colour, 0.55), 5);
    sparkle(cr, 84, 96, 20);
    sparkle(cr, 404, 420, 16);
}

Size votePanelSize() {
    return {240, 170};
}

void drawVotePanel(cairo_t* cr) {
    roundedRect(cr, 8, 8, 224, 154, 26);
    metal(cr, Metal::Gold, {kInk, 4}, 0.3);
    roundedRect(cr, 18, 18, 204, 134, 20);
    cairo_pattern_t* body = verticalRamp(kNavy, kNight, 18, 152);
    fillWith(cr, body, {kInk, 2}, 0);
    cairo_pattern_destroy(body);
    words(cr, "VOTES", 26, 120, 36, 120, hex(0xfff6c4), hex(0xffb020), 3);
    for (int side = 0; side < 2; ++side) {
        const bool boyBaby = side == 0;
        const double cx = 70 + side * 100;
        roundedRect(cr, cx - 44, 54, 88, 90, 16);
        solid(cr, darken(babyColour(boyBaby), 0.15), {kInk, 3}, 0.35);
        babyAt(cr, boyBaby, cx, 78, 56);
        // The count's well; the label sits on it.
        roundedRect(cr, cx - 36, 106, 72, 32, 12);
        flat(cr, kNight, 0.85);
    }
}

Size collectBoxSize() {
    return {150, 150};
}

void drawCollectBox(cairo_t* cr) {
    glow(cr, 75, 80, 75, hex(0xffd84a), 0.5);
    // The crib: a navy basket with gold rails, open at the top.
    cairo_move_to(cr, 18, 62);
    cairo_line_to(cr, 132, 62);
    cairo_curve_to(cr, 128, 110, 112, 134, 75, 134);
    cairo_curve_to(cr, 38, 134, 22, 110, 18, 62);
    cairo_close_path(cr);
    solid(cr, kNavy, {kInk, 5}, 0.45);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 34 + i * 20.5, 66);
        cairo_line_to(cr, 38 + i * 18.5, 124);
        line(cr, hex(0xffcf4a), 4);
    }
    roundedRect(cr, 10, 52, 130, 18, 9);
    metal(cr, Metal::Gold, {kInk, 4}, 0.4);
    cairo_save(cr);
    cairo_translate(cr, 75, 40);
    cairo_move_to(cr, 0, 22);
    cairo_curve_to(cr, -34, 0, -22, -28, 0, -12);
    cairo_curve_to(cr, 22, -28, 34, 0, 0, 22);
    cairo_close_path(cr);
    solid(cr, kGirlPink, {kInk, 4}, 0.5);
    cairo_restore(cr);
    sparkle(cr, 124, 30, 12);
}

Size babyWinnerSize() {
    return {760, 760};
}

void drawBabyWinner(cairo_t* cr, bool boyBaby) {
    const Rgb colour = babyColour(boyBaby);
    rays(cr, 380, 330, 380, 24, 0.1, hex(0xfff2b0), 0.35);
    glow(cr, 380, 330, 300, colour, 0.7);
    cairo_arc(cr, 380, 320, 220, 0, kTau);
    metal(cr, Metal::Gold, {kInk, 8}, 0.3);
    cairo_arc(cr, 380, 320, 196, 0, kTau);
    cairo_pattern_t* sky = verticalRamp(kNavy, darken(colour, 0.3), 124, 516);
    fillWith(cr, sky, {kInk, 3}, 0);
    cairo_pattern_destroy(sky);
    cairo_save(cr);
    cairo_arc(cr, 380, 320, 196, 0, kTau);
    cairo_clip(cr);
    starField(cr, 190, 130, 380, 220, 14, 0.75);
    cairo_restore(cr);
    babyAt(cr, boyBaby, 380, 340, 360);
    // The winner's crown.
    cairo_move_to(cr, 300, 168);
    cairo_line_to(cr, 290, 92);
    cairo_line_to(cr, 338, 128);
    cairo_line_to(cr, 380, 70);
    cairo_line_to(cr, 422, 128);
    cairo_line_to(cr, 470, 92);
    cairo_line_to(cr, 460, 168);
    cairo_close_path(cr);
    metal(cr, Metal::Gold, {kInk, 6}, 0.45);
    ribbon(cr, 110, 560, 540, 110, colour, {kInk, 6}, boyBaby ? "THE BOY WINS" : "THE GIRL WINS");
    for (int i = 0; i < 6; ++i)
        sparkle(cr, 130 + i * 100, 60 + (i % 2) * 460, 18 + (i % 3) * 6);
}

} // namespace art
