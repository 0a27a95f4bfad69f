/*
 * Paints two prizes, a treasure chest and a wrapped gift, as stacks of simple shapes in fixed
 * coordinates around x = 100, so position and size come from cr's transform. The caller supplies
 * the colours, and lids and knots are lightened from them. Each picture is built back to front,
 * with later pieces hiding the joints of earlier ones, so the order of the steps matters.
 */
#include "tools/assetgen/art/Prizes.h"

#include <cmath>

namespace art {

void paintChest(cairo_t* cr, Rgb body, Metal trim, Rgb ink) {
    const Ink outline{ink, 4.5};
    // Treasure spilling from under the lid.
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, 56 + i * 22, 74 - (i % 2) * 6, 13, 0, kTau);
        metal(cr, Metal::Gold, {ink, 3}, 0.3);
    }
    roundedRect(cr, 34, 78, 132, 64, 8);
    solid(cr, body, outline, 0.15);
    // The lid, thrown back a little so the glow shows.
    cairo_move_to(cr, 30, 80);
    cairo_line_to(cr, 32, 52);
    cairo_curve_to(cr, 40, 22, 160, 22, 168, 52);
    cairo_line_to(cr, 170, 80);
    cairo_close_path(cr);
    solid(cr, lighten(body, 0.12), outline, 0.35);
    // The straps run over lid and body alike, and the band across y = 72 to 88 follows to cover
    // the seam between the two.
    for (double x : {50.0, 136.0}) {
        cairo_rectangle(cr, x, 34, 14, 106);
        metal(cr, trim, {ink, 3}, 0.2);
    }
    roundedRect(cr, 26, 72, 148, 16, 4);
    metal(cr, trim, outline, 0.4);
    roundedRect(cr, 86, 82, 28, 34, 6);
    metal(cr, trim, outline, 0.4);
    // Circle and slot overlap and wind the same way, so one fill joins them into a keyhole;
    // reversing one would punch a hole where they cross.
    cairo_arc(cr, 100, 94, 5, 0, kTau);
    cairo_move_to(cr, 97, 96);
    cairo_line_to(cr, 103, 96);
    cairo_line_to(cr, 105, 108);
    cairo_line_to(cr, 95, 108);
    cairo_close_path(cr);
    flat(cr, ink);
}

void paintGift(cairo_t* cr, Rgb paper, Rgb band, Rgb ink) {
    const Ink outline{ink, 4.5};
    roundedRect(cr, 40, 78, 120, 64, 6);
    solid(cr, paper, outline, 0.2);
    roundedRect(cr, 32, 60, 136, 24, 6);
    solid(cr, lighten(paper, 0.1), outline, 0.35);
    cairo_rectangle(cr, 90, 60, 20, 82);
    solid(cr, band, {ink, 3}, 0.3);
    // The bow: two loops and their tails around a knot.
    for (int side = -1; side <= 1; side += 2) {
        // Both loops start and end at (100, 58), a point the knot covers when it is painted last.
        cairo_move_to(cr, 100, 58);
        cairo_curve_to(cr, 100 + side * 20, 20, 100 + side * 62, 24, 100 + side * 46, 52);
        cairo_curve_to(cr, 100 + side * 38, 62, 100 + side * 18, 62, 100, 58);
        cairo_close_path(cr);
        solid(cr, band, outline, 0.4);
        cairo_move_to(cr, 100 + side * 24, 46);
        cairo_curve_to(cr, 100 + side * 34, 36, 100 + side * 44, 38, 100 + side * 40, 50);
        line(cr, darken(band, 0.35), 3);
    }
    ellipse(cr, 100, 56, 13, 11);
    solid(cr, lighten(band, 0.1), outline, 0.4);
}

} // namespace art
