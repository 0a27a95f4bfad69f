// The loading screen's picture: the game's title over three lucky sevens,
// a calm band for the tip and the Wilds of all eight machines along the foot.
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/art/SymbolArt.h"

#include <algorithm>

namespace art {
namespace {

constexpr Size kArt{1370, 768};
constexpr Rgb kInk = hex(0x1a0630);
constexpr double kTipY = 768 * 0.7; // the tip label's centre, 30% from the bottom

const char* const kMachines[] = {"GoldenDragon_v2", "LightCherry", "Richbaby",        "Circus", "Meow",
                                 "Pharaoh",         "Tarzan",      "LittleRidingHood"};

void title(cairo_t* cr) {
    auto path = [cr] { archedText(cr, "SLOT", Face::Sans, 250, kArt.width / 2, 262, 26, 900); };
    path();
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, hex(0xe0106a));
    cairo_set_line_width(cr, 44);
    cairo_stroke_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 52);
    cairo_stroke(cr);
    cairo_restore(cr);
    path();
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, hex(0xff3a9a));
    cairo_set_line_width(cr, 40);
    cairo_stroke(cr);
    cairo_restore(cr);
    path();
    cairo_pattern_t* gold = metalRamp(Metal::Gold, 80, 280);
    letters(cr, gold, {kInk, 9});
    cairo_pattern_destroy(gold);
}

void sevens(cairo_t* cr) {
    for (int i = -1; i <= 1; ++i) {
        const double cx = kArt.width / 2 + i * 176, cy = 392;
        roundedRect(cr, cx - 80, cy - 80, 160, 160, 22);
        cairo_pattern_t* rim = metalRamp(Metal::Gold, cy - 80, cy + 80);
        fillWith(cr, rim, {kInk, 4}, 0);
        cairo_pattern_destroy(rim);
        roundedRect(cr, cx - 68, cy - 68, 136, 136, 14);
        cairo_pattern_t* drum = cairo_pattern_create_linear(0, cy - 68, 0, cy + 68);
        addStop(drum, 0, hex(0x2a0a50));
        addStop(drum, 0.5, hex(0x5a2aa0));
        addStop(drum, 1, hex(0x2a0a50));
        fillWith(cr, drum, {kInk, 2}, 0);
        cairo_pattern_destroy(drum);
        cairo_save(cr);
        cairo_translate(cr, cx - 64, cy - 64);
        cairo_scale(cr, 128 / 190.0, 128 / 190.0);
        drawSymbol(cr, "LightCherry", "9", 0);
        cairo_restore(cr);
    }
}

void tipBand(cairo_t* cr) {
    roundedRect(cr, 185, kTipY - 36, 1000, 72, 36);
    cairo_pattern_t* band = verticalRamp(hex(0x12042a), hex(0x050110), kTipY - 36, kTipY + 36);
    cairo_save(cr);
    cairo_set_source(cr, band);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(band);
    cairo_pattern_t* rim = metalRamp(Metal::Gold, kTipY - 36, kTipY + 36);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_restore(cr);
}

void paint(cairo_t* cr) {
    const double w = kArt.width, cx = w / 2;
    cairo_pattern_t* sky = cairo_pattern_create_radial(cx, 300, 30, cx, 300, w * 0.62);
    addStop(sky, 0, hex(0xc84ae8));
    addStop(sky, 0.4, hex(0x5a18a8));
    addStop(sky, 1, hex(0x0e0228));
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    rays(cr, cx, 300, w * 0.75, 32, 0.03, hex(0xffd86a), 0.3);
    glow(cr, cx, 240, 380, hex(0xffc8f0), 0.45);
    title(cr);
    sevens(cr);
    const double twinkles[][3] = {
        {300, 140, 34}, {1080, 120, 28}, {390, 330, 22}, {990, 360, 26}, {700, 70, 20}};
    for (const auto& t : twinkles)
        sparkle(cr, t[0], t[1], t[2]);
    tipBand(cr);
    // The eight machines' Wilds along the foot, each picture 112 points high. A Wild's picture is a
    // square centred in its box and as big as the box's shorter side (Richbaby's four-row box is wider
    // than high), so that side sets the scale.
    for (int i = 0; i < 8; ++i) {
        const SymbolBox box = symbolBox(kMachines[i], "Wild");
        const double scale = 112 / std::min(box.width, box.height);
        cairo_save(cr);
        cairo_translate(cr, cx + (i - 3.5) * 124 - box.width * scale / 2, 668 - box.height * scale / 2);
        cairo_scale(cr, scale, scale);
        drawSymbol(cr, kMachines[i], "Wild", 0);
        cairo_restore(cr);
    }
}

} // namespace

Size loadingArtSize() {
    return kArt;
}

void drawLoadingArt(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kArt.width, kArt.height);
    cairo_clip(cr);
    paint(cr);
    cairo_restore(cr);
}

} // namespace art
