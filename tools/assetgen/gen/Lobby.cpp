// The lobby behind its bar: the backdrop with its twinkling lights and the
// machine carousel with its tiles, in hd/levelmachine (every machine's tile
// is packaged, downloaded or not):
//   lobby_bg.png            1400 x 640 backdrop, wide enough for 19.5:9
//   lvl_<theme>.png         420 x 560 poster of each machine (shown at 0.65)
//   level_lock.png          the padlock of a level-locked machine
//   download_jindu.png      the ring a download's progress sweeps
//   MainMenuSceneBg1        the backdrop; "actionframe" twinkles its lights
//   MainMenuSceneScrollLayer1  eight empty slots, tags 1 to 8, that carry
//                           the tiles 250 points apart
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"

#include <algorithm>
#include <cmath>

namespace ag {

namespace {

constexpr const char* kFolder = "hd/levelmachine";

// The carousel: slot 1 where the layout puts it, the rest to its right. The tiles (anchored a fifth up)
// stand just above the bottom bar and reach up to the lights, so no empty stage shows under them.
constexpr double kSlotHomeX = 193;
constexpr double kSlotY = 172;
constexpr double kSlotSpacing = 290;
constexpr int kSlots = 8;

// The backdrop's twinkles: where (fractions of the screen) and when (seconds
// into the 3-second loop) each one flares.
struct Twinkle {
    double x, y, at, size;
};
constexpr Twinkle kTwinkles[] = {
    {0.08, 0.80, 0.0, 0.9}, {0.27, 0.86, 1.1, 0.6}, {0.46, 0.78, 2.2, 0.8}, {0.63, 0.88, 0.6, 0.7},
    {0.81, 0.79, 1.7, 0.9}, {0.95, 0.85, 2.6, 0.6}, {0.17, 0.30, 1.4, 0.5}, {0.88, 0.32, 0.3, 0.5},
};
constexpr double kLoop = 3.0;
constexpr double kFlare = 0.6;

template <class Draw> void writeArt(AssetWriter& out, const std::string& name, art::Size size, Draw draw) {
    Canvas canvas(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
    draw(canvas.cr());
    out.writePng(std::string(kFolder) + "/" + name, canvas.surface());
}

LayoutNode twinkle(const Twinkle& t) {
    const double peak = std::min(t.at + kFlare / 2, kLoop);
    const double end = std::min(t.at + kFlare, kLoop);
    return LayoutNode::sprite("particle_spark.png")
        .percentPosition(t.x, t.y)
        .scale(0)
        .track("actionframe", "scale", {{0, 0}, {t.at, 0}, {peak, t.size * 1.6, "out"}, {end, 0, "in"}})
        .track("actionframe", "rotation", {{0, 0}, {t.at, 0}, {end, 90}});
}

void writeBackground(AssetWriter& out) {
    LayoutNode root("Layer");
    root.className("main_menu_scene_bg");
    root.add(LayoutNode::sprite("lobby_bg.png").name("backdrop").percentPosition(0.5, 0.5));
    // A soft spotlight behind the middle of the carousel that breathes.
    root.add(
        LayoutNode::sprite("panel_glow.png")
            .name("spotlight")
            .percentPosition(0.5, 0.5)
            .scale(4.2, 2.0)
            .color({255, 200, 255})
            .opacity(70)
            .track("actionframe", "opacity", {{0, 70}, {kLoop / 2, 130, "inOut"}, {kLoop, 70, "inOut"}}));
    for (const Twinkle& t : kTwinkles) {
        root.add(twinkle(t));
    }
    Layout layout(std::move(root));
    layout.timeline({"actionframe", kLoop, false, "actionframe"});
    layout.write(out, kFolder, "MainMenuSceneBg1");
}

void writeCarousel(AssetWriter& out) {
    LayoutNode root("Layer");
    root.className("main_menu_scene_scroll_layer");
    for (int k = 1; k <= kSlots; ++k) {
        root.add(LayoutNode::node()
                     .name("slot" + std::to_string(k))
                     .tag(k)
                     .position(kSlotHomeX + (k - 1) * kSlotSpacing, kSlotY));
    }
    Layout(std::move(root)).write(out, kFolder, "MainMenuSceneScrollLayer1");
}

} // namespace

void generateLobby(AssetWriter& out) {
    writeArt(out, "lobby_bg.png", art::lobbyBackgroundSize(),
             [](cairo_t* cr) { art::drawLobbyBackground(cr); });
    for (const ThemeInfo& t : themes()) {
        writeArt(out, "lvl_" + t.name + ".png", art::lobbyPosterSize(),
                 [&t](cairo_t* cr) { art::drawLobbyPoster(cr, t.name); });
    }
    writeArt(out, "level_lock.png", art::lockSize(), [](cairo_t* cr) { art::drawLock(cr); });
    writeArt(out, "download_jindu.png", art::downloadRingSize(),
             [](cairo_t* cr) { art::drawDownloadRing(cr); });
    writeBackground(out);
    writeCarousel(out);
}

} // namespace ag
