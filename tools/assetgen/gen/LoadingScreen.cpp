// The loading screen, in hd: "Loading", laid out for 1370 x 768 and scaled by
// the game to cover the screen. The artwork "loading_art.png" over a deep
// violet ground, and a gold coin turning at each end of the plate where the
// game puts its tip ("Default Timeline", looping); and the progress bar the
// game puts under the plate: its track "loading_bar_track.png" and its gold
// fill "loading_bar_fill.png", the fill inset in the track by its rim.
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>

namespace ag {

namespace {

constexpr const char* kFolder = "hd";
constexpr double kWidth = 1370, kHeight = 768;
constexpr double kTurn = 0.6;     // seconds of one turn of a coin
constexpr double kPlateY = 0.3;   // the tip's plate in the artwork, from the bottom
constexpr double kPlateEnd = 465; // its ends, from the middle

LayoutNode turningCoin(double x) {
    // Face-on to edge-on and back, five frames each way.
    const int frames[] = {1, 2, 3, 4, 5, 4, 3, 2};
    std::vector<Key> keys;
    for (int i = 0; i < 8; ++i) {
        keys.push_back({i * kTurn / 8, "coind" + std::to_string(frames[i]) + ".png"});
    }
    return LayoutNode::sprite("coind1.png")
        .position(x, kHeight * kPlateY)
        .scale(0.55)
        .track("Default Timeline", "frame", std::move(keys));
}

constexpr double kBarWidth = 600, kBarHeight = 26, kBarRim = 5;

Canvas drawBarTrack() {
    Canvas c(static_cast<int>(kBarWidth), static_cast<int>(kBarHeight));
    cairo_t* cr = c.cr();
    roundedRect(cr, 1.5, 1.5, kBarWidth - 3, kBarHeight - 3, kBarHeight / 2 - 1.5);
    setSource(cr, Rgba{0.05, 0.0, 0.12, 0.85});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    return c;
}

Canvas drawBarFill() {
    const double w = kBarWidth - 2 * kBarRim, h = kBarHeight - 2 * kBarRim;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = c.cr();
    roundedRect(cr, 0, 0, w, h, h / 2);
    fillPreserve(
        cr, linearGradient(0, 0, 0, h,
                           {{0, Rgba::hex(0xfff2a0)}, {0.5, Rgba::hex(0xffc21a)}, {1, Rgba::hex(0xc07a00)}}));
    cairo_new_path(cr);
    return c;
}

} // namespace

void generateLoadingScreen(AssetWriter& out) {
    const art::Size size = art::loadingArtSize();
    Canvas art(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
    art::drawLoadingArt(art.cr());
    out.writePng(std::string(kFolder) + "/loading_art.png", art.surface());
    out.writePng(std::string(kFolder) + "/loading_bar_track.png", drawBarTrack().surface());
    out.writePng(std::string(kFolder) + "/loading_bar_fill.png", drawBarFill().surface());

    LayoutNode root = LayoutNode::node();
    root.name("loading").size(kWidth, kHeight).anchor(0.5, 0.5);
    root.add(LayoutNode::layerColor({34, 8, 60}, 255, kWidth, kHeight));
    root.add(LayoutNode::sprite("loading_art.png").position(kWidth / 2, kHeight / 2));
    root.add(turningCoin(kWidth / 2 - kPlateEnd));
    root.add(turningCoin(kWidth / 2 + kPlateEnd));
    Layout layout(std::move(root));
    layout.atlas("coinds.plist").timeline({"Default Timeline", kTurn, true, "Default Timeline"});
    layout.write(out, kFolder, "Loading");
}

} // namespace ag
