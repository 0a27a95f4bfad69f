// The daily bonus calendar's day slots: a plain slot for the days not yet
// reached, and the lit slot of the first day, of days two to four and of the
// fifth day on, each richer than the one before. The top band is left calm
// for the layout's day label.
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Prizes.h"
#include "tools/assetgen/art/ScreenArt.h"

namespace art {
namespace {

constexpr Size kSlot{160, 200};
constexpr Rgb kInk = hex(0x1a0630);
constexpr double kBand = 52; // the label's band along the top

struct SlotLook {
    Rgb top, bottom; // the card's ramp
    Metal rim;
    bool lit;
};

// Plain leaves the switch and takes the return below, as would a value outside the enum. The lit
// flag is read twice: paintSlot uses it for a stronger gloss, drawDaySlot to choose the halo.
SlotLook look(DaySlot slot) {
    switch (slot) {
    case DaySlot::FirstDay:
        return {hex(0x3ab0f0), hex(0x0a4a9a), Metal::Gold, true};
    case DaySlot::MiddleDay:
        return {hex(0xc04ae8), hex(0x4a0e8a), Metal::Gold, true};
    case DaySlot::FifthDay:
        return {hex(0xff6a3a), hex(0x9a0a1a), Metal::Gold, true};
    case DaySlot::Plain:
        break;
    }
    return {hex(0x3a3068), hex(0x181232), Metal::Silver, false};
}

void coin(cairo_t* cr, double cx, double cy, double r, double alpha) {
    // The coin is drawn solid into a group, then the finished picture is faded once. Giving each
    // shape its own alpha would let the disc show through the ring and star on the faint plain
    // slot.
    cairo_push_group(cr);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    metal(cr, Metal::Gold, {kInk, 3}, 0.4);
    cairo_arc(cr, cx, cy, r * 0.7, 0, kTau);
    line(cr, hex(0xb56f06), 2.5);
    star(cr, cx, cy, r * 0.45, r * 0.2, 5, 0);
    flat(cr, hex(0xfff0a0));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The base is the centre of the lowest coin, and later coins rise by 12, each covering part of the
// one below. Four coins from 162 end at 126.
void stack(cairo_t* cr, double cx, double base, int coins, double alpha) {
    cairo_push_group(cr);
    for (int i = 0; i < coins; ++i) {
        ellipse(cr, cx, base - i * 12, 34, 12);
        metal(cr, Metal::Gold, {kInk, 3}, 0.3);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void paintSlot(cairo_t* cr, DaySlot slot) {
    const SlotLook l = look(slot);
    const double w = kSlot.width, h = kSlot.height;
    roundedRect(cr, 5, 5, w - 10, h - 12, 18);
    cairo_pattern_t* card = verticalRamp(l.top, l.bottom, 5, h - 7);
    fillWith(cr, card, {kInk, 3}, l.lit ? 0.35 : 0.1);
    cairo_pattern_destroy(card);
    // The label band.
    roundedRect(cr, 14, 14, w - 28, kBand - 14, 10);
    flat(cr, {0, 0, 0}, 0.35);
    roundedRect(cr, 5, 5, w - 10, h - 12, 18);
    cairo_pattern_t* rim = metalRamp(l.rim, 5, h - 7);
    cord(cr, rim, 5, {kInk, 1.5});
    cairo_pattern_destroy(rim);
    // The prizes are centred in the space under the label band, not on the card: 52 + 148 / 2 puts
    // cy at 126.
    const double cx = w / 2, cy = kBand + (h - kBand) / 2;
    switch (slot) {
    case DaySlot::Plain:
        stack(cr, cx, cy + 30, 3, 0.3);
        coin(cr, cx, cy - 12, 30, 0.3);
        break;
    case DaySlot::FirstDay:
        glow(cr, cx, cy, 70, hex(0xfff0a0), 0.6);
        coin(cr, cx, cy, 38, 1);
        break;
    case DaySlot::MiddleDay:
        rays(cr, cx, cy, 80, 12, 0, hex(0xffe080), 0.35);
        glow(cr, cx, cy, 70, hex(0xfff0a0), 0.6);
        stack(cr, cx, cy + 36, 4, 1);
        coin(cr, cx, cy - 16, 30, 1);
        sparkle(cr, cx + 40, cy - 40, 14);
        break;
    case DaySlot::FifthDay:
        rays(cr, cx, cy, 90, 16, 0, hex(0xfff0a0), 0.5);
        glow(cr, cx, cy, 80, hex(0xfff0a0), 0.8);
        cairo_save(cr);
        // At a scale of 0.66, the shift of 66 and 62 brings the point (100, 94) of the chest's own
        // drawing onto (cx, cy). A new scale needs both shifts worked out again.
        cairo_translate(cr, cx - 66, cy - 62);
        cairo_scale(cr, 0.66, 0.66);
        paintChest(cr, hex(0xc02030), Metal::Gold, kInk);
        cairo_restore(cr);
        sparkle(cr, cx - 44, cy - 40, 16);
        sparkle(cr, cx + 46, cy - 30, 12);
        break;
    }
}

} // namespace

Size daySlotSize() {
    return kSlot;
}

// Lit slots get a gold halo with no offset, so it surrounds the card evenly; the plain slot gets a
// black one. Both pass the slot by value into a callback that paints on the context it is given.
void drawDaySlot(cairo_t* cr, DaySlot slot) {
    if (look(slot).lit)
        drawWithHalos(cr, kSlot.width, kSlot.height, {{hex(0xffd040), 0.8, 6, 0, 0}},
                      [slot](cairo_t* lc) { paintSlot(lc, slot); });
    else
        drawWithHalos(cr, kSlot.width, kSlot.height, {{{0, 0, 0}, 0.6, 4, 0, 4}},
                      [slot](cairo_t* lc) { paintSlot(lc, slot); });
}

} // namespace art
