/*
 * Draws the card suits as filled cairo paths, placed by a centre and scaled by one size. fill()
 * sets the colour once, then lets heart(), stem() or circle() lay down one part and fills it
 * before the next begins. As cairo_fill clears the path, each part starts afresh while the colour
 * stays set.
 */
#include "tools/assetgen/gen/SuitPips.h"

#include "tools/assetgen/core/Paint.h"

namespace ag::suits {

namespace {

// A heart pointing down (or, flipped, the body of a spade), in a box s high.
void heart(cairo_t* cr, double cx, double cy, double s, bool pointUp) {
    // Mirrors the shape vertically; cairo's y grows downwards. With cy = 0 and s = 100 the tip is
    // at 50, below the centre, and when flipped at -50, above it.
    const double d = pointUp ? -1 : 1;
    const double top = cy - d * s * 0.30, tip = cy + d * s * 0.50;
    cairo_move_to(cr, cx, tip);
    cairo_curve_to(cr, cx - s * 0.25, cy + d * s * 0.25, cx - s * 0.52, cy + d * s * 0.05, cx - s * 0.50,
                   top);
    cairo_curve_to(cr, cx - s * 0.48, cy - d * s * 0.55, cx - s * 0.06, cy - d * s * 0.58, cx,
                   cy - d * s * 0.28);
    cairo_curve_to(cr, cx + s * 0.06, cy - d * s * 0.58, cx + s * 0.48, cy - d * s * 0.55, cx + s * 0.50,
                   top);
    cairo_curve_to(cr, cx + s * 0.52, cy + d * s * 0.05, cx + s * 0.25, cy + d * s * 0.25, cx, tip);
    cairo_close_path(cr);
}

// The flared foot of the black suits.
void stem(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.05, cy + s * 0.10);
    cairo_curve_to(cr, cx - s * 0.06, cy + s * 0.32, cx - s * 0.14, cy + s * 0.42, cx - s * 0.24,
                   cy + s * 0.50);
    cairo_line_to(cr, cx + s * 0.24, cy + s * 0.50);
    cairo_curve_to(cr, cx + s * 0.14, cy + s * 0.42, cx + s * 0.06, cy + s * 0.32, cx + s * 0.05,
                   cy + s * 0.10);
    cairo_close_path(cr);
}

} // namespace

void fill(cairo_t* cr, Suit suit, double cx, double cy, double s, const Rgba& color) {
    setSource(cr, color);
    const auto part = [cr] { cairo_fill(cr); };
    switch (suit) {
    case Suit::Heart:
        heart(cr, cx, cy - s * 0.02, s, false);
        part();
        break;
    case Suit::Spade:
        // The smaller, raised body has its notch at about cy + 0.11 s, and the stem starts at cy +
        // 0.10 s, so the two overlap slightly and leave no gap.
        heart(cr, cx, cy - s * 0.12, s * 0.82, true);
        part();
        stem(cr, cx, cy, s);
        part();
        break;
    case Suit::Club:
        // The leaf with dx = 0 goes on top, the other two lower at the sides. The exact comparison
        // works because dx comes straight from the literals.
        for (const double dx : {0.0, -0.25, 0.25}) {
            circle(cr, cx + s * dx, cy + (dx == 0 ? -s * 0.26 : s * 0.04), s * 0.22);
            part();
        }
        // Plugs the hole between the three leaves, which do not reach the middle.
        circle(cr, cx, cy - s * 0.02, s * 0.12);
        part();
        stem(cr, cx, cy, s);
        part();
        break;
    case Suit::Diamond:
        cairo_move_to(cr, cx, cy - s * 0.5);
        cairo_curve_to(cr, cx + s * 0.12, cy - s * 0.28, cx + s * 0.26, cy - s * 0.12, cx + s * 0.38, cy);
        cairo_curve_to(cr, cx + s * 0.26, cy + s * 0.12, cx + s * 0.12, cy + s * 0.28, cx, cy + s * 0.5);
        cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.28, cx - s * 0.26, cy + s * 0.12, cx - s * 0.38, cy);
        cairo_curve_to(cr, cx - s * 0.26, cy - s * 0.12, cx - s * 0.12, cy - s * 0.28, cx, cy - s * 0.5);
        cairo_close_path(cr);
        part();
        break;
    }
}

bool isRed(Suit suit) {
    return suit == Suit::Heart || suit == Suit::Diamond;
}

} // namespace ag::suits
