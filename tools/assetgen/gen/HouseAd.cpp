// The desktop ad SDK's house ad, in hd/base, shown by AdOverlayLayer over the
// whole screen (1136 x 640 design points):
//   house_ad.png   960 x 540: the Pharaoh machine advertised, its scenery
//                  behind its lobby poster, its name, three of its symbols and
//                  a "PLAY NOW" call; an "AD" badge in the top-left corner
//   ad_close.png   72 x 72 round close button: a white cross in a white ring
//                  on a dark disc, readable over any ad
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/art/SymbolArt.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <algorithm>
#include <cmath>

namespace ag {

namespace {

constexpr const char* kTheme = "Pharaoh";
constexpr int kWidth = 960, kHeight = 540;
constexpr double kRadius = 28;

// Draws `paint` (a picture of `size`) scaled by `scale` with its top-left corner at (x, y).
template <class Paint> void place(cairo_t* cr, double x, double y, double scale, Paint paint) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    paint(cr);
    cairo_restore(cr);
}

void paintScenery(cairo_t* cr) {
    const art::Size bg = art::machineBackgroundSize();
    const double scale = std::max(kWidth / bg.width, kHeight / bg.height);
    place(cr, (kWidth - bg.width * scale) / 2, (kHeight - bg.height * scale) / 2, scale,
          [](cairo_t* k) { art::drawMachineBackground(k, kTheme); });
    // Darker towards the right, where the words stand.
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    fillPreserve(cr, linearGradient(0, 0, kWidth, 0,
                                    {{0, Rgba::hex(0x000000, 0.1)},
                                     {0.45, Rgba::hex(0x060a2a, 0.55)},
                                     {1, Rgba::hex(0x060a2a, 0.8)}}));
    cairo_new_path(cr);
}

void paintPlayButton(cairo_t* cr, double cx, double cy) {
    const double w = 300, h = 84, x = cx - w / 2, y = cy - h / 2;
    auto shape = [&](cairo_t* k) { roundedRect(k, x, y, w, h, h / 2); };
    softShadow(cr, shape, Rgba{0, 0, 0, 0.6}, 8, 0, 5);
    shape(cr);
    fillPreserve(
        cr, linearGradient(0, y, 0, y + h,
                           {{0, Rgba::hex(0x9aff7a)}, {0.5, Rgba::hex(0x22b83a)}, {1, Rgba::hex(0x0a6a1e)}}));
    cairo_set_line_width(cr, 5);
    setSource(cr, Rgba::hex(0xfff2a0));
    cairo_stroke(cr);
    gloss(cr, x, y, w, h, h / 2, 0.45);
    paintTextCentered(cr, palette::whiteText(44, Rgba::hex(0x0a4a14)), cx, cy, "PLAY NOW");
}

void paintBadge(cairo_t* cr) {
    roundedRect(cr, 18, 18, 76, 40, 10);
    setSource(cr, Rgba::hex(0xffd400));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setSource(cr, Rgba::hex(0x2a1a00));
    cairo_stroke(cr);
    TextStyle ad = palette::whiteText(26, Rgba::hex(0x2a1a00));
    ad.fill = {{0, Rgba::hex(0x2a1a00)}, {1, Rgba::hex(0x2a1a00)}};
    ad.outline = 0;
    ad.shadowBlur = 0;
    paintTextCentered(cr, ad, 56, 38, "AD");
}

Canvas drawHouseAd() {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    roundedRect(cr, 0, 0, kWidth, kHeight, kRadius);
    cairo_clip(cr);
    paintScenery(cr);

    const art::Size poster = art::lobbyPosterSize();
    // Below the badge.
    const double posterScale = (kHeight - 90) / poster.height;
    place(cr, 40, 70, posterScale, [](cairo_t* k) { art::drawLobbyPoster(k, kTheme); });

    // The words and the call on the right.
    const double right = 40 + poster.width * posterScale, cx = (right + kWidth) / 2;
    const art::Size title = art::titleWordsSize("PHARAOH");
    const double titleScale = std::min(0.75, (kWidth - right - 40) / title.width);
    place(cr, cx - title.width * titleScale / 2, 40, titleScale,
          [](cairo_t* k) { art::drawTitleWords(k, "PHARAOH"); });
    paintTextCentered(cr, palette::whiteText(26), cx, 205, "Unearth the pharaoh's gold!",
                      kWidth - right - 40);

    const char* symbols[] = {"7", "Wild", "9"};
    for (int i = 0; i < 3; ++i) {
        const art::SymbolBox box = art::symbolBox(kTheme, symbols[i]);
        const double scale = 118 / box.width;
        place(cr, cx + (i - 1) * 132 - 59, 240, scale,
              [&](cairo_t* k) { art::drawSymbol(k, kTheme, symbols[i], 0); });
    }
    paintPlayButton(cr, cx, 430);
    TextStyle note = palette::captionText();
    paintTextCentered(cr, note, cx, 494, "Free in the lobby");

    cairo_reset_clip(cr);
    roundedRect(cr, 2, 2, kWidth - 4, kHeight - 4, kRadius);
    cairo_set_line_width(cr, 4);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    paintBadge(cr);
    return c;
}

Canvas drawCloseButton() {
    constexpr double kSide = 72, kMiddle = kSide / 2;
    Canvas c(static_cast<int>(kSide), static_cast<int>(kSide));
    cairo_t* cr = c.cr();
    auto disc = [&](cairo_t* k) { circle(k, kMiddle, kMiddle, kMiddle - 6); };
    softShadow(cr, disc, Rgba{0, 0, 0, 0.6}, 4, 0, 2);
    disc(cr);
    setSource(cr, Rgba::hex(0x141428, 0.92));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    setSource(cr, Rgba{1, 1, 1});
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    const double arm = 13;
    cairo_move_to(cr, kMiddle - arm, kMiddle - arm);
    cairo_line_to(cr, kMiddle + arm, kMiddle + arm);
    cairo_move_to(cr, kMiddle + arm, kMiddle - arm);
    cairo_line_to(cr, kMiddle - arm, kMiddle + arm);
    cairo_stroke(cr);
    return c;
}

} // namespace

void generateHouseAd(AssetWriter& out) {
    const std::string dir = std::string(kBaseFolder) + "/";
    out.writePng(dir + "house_ad.png", drawHouseAd().surface());
    out.writePng(dir + "ad_close.png", drawCloseButton().surface());
}

} // namespace ag
