/*
 * Draws pill buttons and works out segment places and label scales for the bonus wheels. A
 * button's rim and its veil share one path helper, so they coincide when given the same width and
 * height. Nothing is kept between calls.
 */
#include "tools/assetgen/gen/BonusArt.h"

#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/gen/Palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag::bonus {

void writeArt(AssetWriter& out, const std::string& path, art::Size size,
              const std::function<void(cairo_t*)>& draw) {
    // Rounded up, so a fractional size does not lose its last column or row.
    Canvas c(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
    draw(c.cr());
    out.writePng(path, c.surface());
}

namespace {

void pillPath(cairo_t* cr, double width, double height, double dy) {
    // The bottom edge stays at height - 7 whatever dy is, which leaves room for the shadow; only
    // the top edge moves.
    roundedRect(cr, 5, 4 + dy, width - 10, height - 11 - dy, (height - 11) / 2);
}

} // namespace

Canvas drawWordButton(std::string_view words, ButtonColors colors, bool pressed, double width,
                      double height) {
    Canvas c(static_cast<int>(width), static_cast<int>(height));
    cairo_t* cr = c.cr();
    const double dy = pressed ? 3 : 0;
    softShadow(
        cr, [&](cairo_t* k) { pillPath(k, width, height, 0); }, Rgba{0, 0, 0, 0.5}, 5, 0, 4);
    pillPath(cr, width, height, 0);
    fillPreserve(cr,
                 linearGradient(0, 0, 0, height,
                                {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, Rgba::hex(0x8a4800)}}));
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x3a1800));
    cairo_stroke(cr);
    // The face sits 6 inside the rim. Pressing lowers its top but not its bottom: at height 90 it
    // spans 10 to 77 at rest, 13 to 77 pressed.
    roundedRect(cr, 11, 10 + dy, width - 22, height - 23 - dy, (height - 23) / 2);
    const Rgba top = pressed ? colors.top.darker(0.25) : colors.top;
    const Rgba bottom = pressed ? colors.bottom.darker(0.25) : colors.bottom;
    fillPreserve(cr, linearGradient(0, 10, 0, height - 13, {{0, top}, {1, bottom}}));
    setSource(cr, bottom.darker(0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    gloss(cr, 14, 12 + dy, width - 28, (height - 23) / 2, (height - 23) / 2, pressed ? 0.2 : 0.5);
    TextStyle text = palette::whiteText(height * 0.42, bottom.darker(0.55));
    paintTextCentered(cr, text, width / 2, height / 2 - 3 + dy, words, width - 50);
    return c;
}

Canvas drawButtonMask(double width, double height) {
    Canvas c(static_cast<int>(width), static_cast<int>(height));
    pillPath(c.cr(), width, height, 0);
    setSource(c.cr(), Rgba{0.05, 0.02, 0.1, 0.62});
    cairo_fill(c.cr());
    return c;
}

Polar segmentPlace(int segment, int segments, double radius) {
    const double degrees = 360.0 * segment / segments;
    const double a = degrees * std::numbers::pi / 180;
    // With y pointing up, growing angles run anticlockwise, hence the negated clockwise rotation:
    // segment 2 of 8 lies at (-radius, 0), turned by -90.
    return {-std::sin(a) * radius, std::cos(a) * radius, -degrees};
}

TextStyle wheelTextStyle() {
    TextStyle s = palette::whiteText(40, palette::kInk, Face::SansCondensedBold);
    s.outline = 3.5;
    s.shadowBlur = 3;
    s.shadowDy = 2;
    return s;
}

double fitScale(const TextStyle& style, std::initializer_list<std::string_view> texts, double length) {
    // Starts at 1 so that an empty list does not divide by zero.
    double widest = 1;
    for (std::string_view text : texts) {
        widest = std::max(widest, measureText(style, text).advance + 2 * style.reach());
    }
    // Only ever shrinks: a widest text of 200 in a length of 150 gives 0.75, while one of 100
    // stays at 1.
    return std::min(1.0, length / widest);
}

} // namespace ag::bonus
