// "freespin_banner.png", in hd/base: the ribbon the machine shows over the
// bottom bar's win box while free spins run, in the bar's 1370-wide space
// (470 x 96). A green glossy plate with a gold rim: "FREE SPINS" engraved on
// its left half over the spins-left figure, "TOTAL" on its right half over
// the series total; the machine puts both figures in the plate's lower half.
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

namespace ag {

namespace {

constexpr int kWidth = 470, kHeight = 96;
constexpr double kMargin = 6, kRadius = 26;
constexpr double kSplitX = 234; // between the two halves

Canvas drawBanner() {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    const double x = kMargin, y = kMargin, w = kWidth - 2 * kMargin, h = kHeight - 2 * kMargin;
    auto plate = [&](cairo_t* k) { roundedRect(k, x, y, w, h, kRadius); };
    softShadow(cr, plate, Rgba{0, 0, 0, 0.55}, 5, 0, 3);
    plate(cr);
    fillPreserve(cr, linearGradient(
                         0, y, 0, y + h,
                         {{0, Rgba::hex(0x8aff6a)}, {0.45, Rgba::hex(0x18a83a)}, {1, Rgba::hex(0x04461a)}}));
    cairo_set_line_width(cr, 5);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    gloss(cr, x, y, w, h, kRadius, 0.4);

    // Two recessed wells for the figures.
    for (double left : {x + 14, kSplitX + 8}) {
        const double wellW = (left < kSplitX ? kSplitX - 8 : x + w - 14) - left;
        roundedRect(cr, left, y + 36, wellW, 44, 14);
        setSource(cr, Rgba::hex(0x022a0e, 0.8));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        setSource(cr, Rgba::hex(0xffe27a, 0.7));
        cairo_stroke(cr);
    }
    TextStyle caption = palette::goldText(22);
    caption.outline = 2;
    caption.outerOutline = 1;
    paintTextCentered(cr, caption, (x + 14 + kSplitX - 8) / 2, y + 18, "FREE SPINS");
    paintTextCentered(cr, caption, (kSplitX + 8 + x + w - 14) / 2, y + 18, "TOTAL");
    return c;
}

} // namespace

void generateFreeSpinBanner(AssetWriter& out) {
    out.writePng(std::string(kBaseFolder) + "/freespin_banner.png", drawBanner().surface());
}

} // namespace ag
