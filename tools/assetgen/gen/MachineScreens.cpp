// The machine screen of every theme, in the theme's folder:
//   "GameScreen<theme>Bg"  root class "game_screen_bg": the themed background,
//                          1400 x 640 (every screen from 4:3 to 19.5:9 at 640
//                          points high), centred on the screen
//   "GameScreen<theme>"    root class "game_screen": the reel window's drums
//                          ("reel_unit0".."reel_unit4"), the dividers between
//                          them and the frame over them
// The machine layer is a screen-sized layer (W x 640) that the game scene
// scales by 0.815 (0.75 near 4:3) and lifts by 18 points. It puts its reel
// strips, 200 x 600 each, at x = W/2 - 506 + 203 i, y = 20, inside a clipping
// window, at z order 0. So the root scales about the screen's centre (anchor
// (0.5, 0.5) at the middle), the drums hang off a node at the centre under the
// window and the frame stands over it: its hole is the 1000 x 600 around the
// reels, which hides the strips' outer 6 points. The frame comes in four
// pieces round its hole: the empty middle would take 2 MB of texture memory.
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Parallel.h"
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/RichbabyFeature.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace ag {

namespace {

constexpr int kReels = 5;
constexpr int kReelWidth = 200, kReelHeight = 600, kReelPitch = 203;
constexpr int kReelsWidth = kReelPitch * (kReels - 1) + kReelWidth; // 1012: the strips, end to end
constexpr int kBackdropOffset = (kReelsWidth - 1000) / 2;           // the art's window starts 6 in
constexpr int kFrameZ = 50;    // over the reel window (0), under the reel effects (100)
constexpr int kBackdropZ = -1; // under the reel window

std::string backgroundName(const ThemeInfo& t) {
    return t.name + "_machine_bg.png";
}
std::string atlasName(const ThemeInfo& t) {
    return "machine_" + t.name; // .plist, .png
}
std::string framePieceName(const ThemeInfo& t, const char* side) {
    return t.name + "_reel_frame_" + side + ".png";
}
std::string drumName(const ThemeInfo& t, int reel) {
    return t.name + "_reel_" + std::to_string(reel) + ".png";
}
std::string dividerName(const ThemeInfo& t, int gap) {
    return t.name + "_reel_gap_" + std::to_string(gap) + ".png";
}

Canvas drawPicture(art::Size size, const std::function<void(cairo_t*)>& draw) {
    Canvas c(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
    draw(c.cr());
    return c;
}

// The drums and the dividers between them, cut from one backdrop picture laid
// under the five strips, so together they show it whole.
void addReelPictures(SpriteAtlas& atlas, const ThemeInfo& t) {
    Canvas backdrop(kReelsWidth, kReelHeight);
    cairo_translate(backdrop.cr(), kBackdropOffset, 0);
    art::drawReelBackdrop(backdrop.cr(), t.name);
    for (int i = 0; i < kReels; ++i) {
        atlas.add(drumName(t, i), backdrop.cropped({kReelPitch * i, 0, kReelWidth, kReelHeight}));
        if (i + 1 < kReels)
            atlas.add(dividerName(t, i), backdrop.cropped({kReelPitch * i + kReelWidth, 0,
                                                           kReelPitch - kReelWidth, kReelHeight}));
    }
}

// The frame's four sides, cut from the whole picture; each reaches kFrameInset
// into the hole for the rim and the shadow it casts on the reels.
struct FramePiece {
    const char* side;
    PixelBox box; // in the frame's picture, y down
};
constexpr int kFrameInset = 24;

std::vector<FramePiece> framePieces() {
    const art::Size size = art::reelFrameSize();
    const art::Rect hole = art::reelWindowInFrame();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    const int left = static_cast<int>(hole.x) + kFrameInset, top = static_cast<int>(hole.y) + kFrameInset;
    const int right = static_cast<int>(hole.x + hole.width) - kFrameInset;
    const int bottom = static_cast<int>(hole.y + hole.height) - kFrameInset;
    return {{"top", {0, 0, w, top}},
            {"bottom", {0, bottom, w, h - bottom}},
            {"left", {0, top, left, bottom - top}},
            {"right", {right, top, w - right, bottom - top}}};
}

void addFramePictures(SpriteAtlas& atlas, const ThemeInfo& t) {
    Canvas frame = drawPicture(art::reelFrameSize(), [&](cairo_t* cr) { art::drawReelFrame(cr, t.name); });
    const std::vector<FramePiece> pieces = framePieces();
    const PixelBox middle{pieces[2].box.width, pieces[0].box.height, pieces[3].box.x - pieces[2].box.width,
                          pieces[1].box.y - pieces[0].box.height};
    if (frame.cropped(middle).opaqueBounds().width != 0)
        throw std::logic_error("the reel frame of " + t.name +
                               " paints further into its hole than its pieces reach");
    for (const FramePiece& piece : pieces)
        atlas.add(framePieceName(t, piece.side), frame.cropped(piece.box));
}

Layout backgroundLayout(const ThemeInfo& t) {
    LayoutNode root("Layer");
    root.className("game_screen_bg");
    root.add(LayoutNode::sprite(backgroundName(t)).name("background").percentPosition(0.5, 0.5));
    return Layout(std::move(root));
}

// LightCherry's reels are 456 points high, which leaves a band of 72 inside the frame's hole above
// them, for the jackpot panel with its four meters (Grand, Major, Minor, Mini: tags 102 to 105 in the
// holder 106), and one below, for the middle bar the game fills during the special stage. The stage's
// overlay hangs off "node_addwild", 6 points under the reels' centre, over the reels and under the frame.
void addLightCherryNodes(LayoutNode& root) {
    constexpr double band = 264;
    LayoutNode holder = LayoutNode::node().tag(106).position(0, band);
    holder.add(LayoutNode::sprite("LightCherry_jackpot_panel.png"));
    for (int i = 0; i < 4; ++i)
        holder.add(LayoutNode::label("font_coins.fnt", "0")
                       .tag(102 + i)
                       .scale(0.55)
                       .position(-500 + 250 * i + 150, -10)
                       .z(1));
    root.add(LayoutNode::node()
                 .member("jackpotLayer")
                 .percentPosition(0.5, 0.5)
                 .z(kFrameZ + 5)
                 .add(std::move(holder)));
    root.add(
        LayoutNode::node().member("node_middlebar").percentPosition(0.5, (320 - band) / 640).z(kFrameZ + 5));
    root.add(
        LayoutNode::node().member("node_addwild").percentPosition(0.5, (320 - 6) / 640.0).z(kFrameZ - 10));
}

// Richbaby's free spins: the holder the machine puts its reel window in ("npclayer", under the frame),
// the vote panel's holder over the foot of reel 5 ("voteNumNode") and the collect box the votes fly
// into, at the top right of reel 5: where the machine aims them (the top cell's centre on reel 5 plus
// 100 across, less 40 both ways). Hidden until its "show"; "collect0_0" bounces it as the votes land,
// "removeBox" takes it away.
constexpr double kBoxShow = 0.5, kBoxCollect = 0.5, kBoxRemove = 0.4;
constexpr int kFeatureZ = 60; // over the frame

void addRichbabyFeature(LayoutNode& root) {
    constexpr double kReel5 = -kReelsWidth / 2.0 + kReelPitch * (kReels - 1) + kReelWidth / 2.0; // its centre
    constexpr double kRowHeight = kReelHeight / 4.0;
    constexpr double kTopCellY = kReelHeight / 2.0 - kRowHeight / 2;
    root.add(LayoutNode::node().member("npclayer"));
    LayoutNode feature = LayoutNode::node().name("richbaby_feature").percentPosition(0.5, 0.5).z(kFeatureZ);
    feature.add(
        LayoutNode::node().member("voteNumNode").position(kReel5, -kReelHeight / 2.0 + kRowHeight / 2 + 4));
    const double boxX = kReel5 + kReelWidth / 2.0 - 40, boxY = kTopCellY - 40;
    feature.add(LayoutNode::node().member("voteFlyNode").position(boxX, boxY));
    feature.add(LayoutNode::sprite(kCollectBoxFrame)
                    .name("collect_box")
                    .position(boxX, boxY)
                    .visible(false)
                    .track("show", "visible", {{0, true}})
                    .track("show", "scale", {{0, 0.1}, {0.35, 1.15, "out"}, {kBoxShow, 1}})
                    .track("collect0_0", "scale", {{0, 1}, {0.15, 1.25, "out"}, {kBoxCollect, 1, "inOut"}})
                    .track("removeBox", "scale", {{0, 1}, {kBoxRemove, 0.1, "in"}})
                    .track("removeBox", "visible", {{0, true}, {kBoxRemove, false}}));
    root.add(std::move(feature));
}

Layout machineLayout(const ThemeInfo& t) {
    // Offsets from the reel window's centre; the drums stand on their bottom-left corners, as the strips do.
    const double left = -kReelsWidth / 2.0, bottom = -kReelHeight / 2.0;
    LayoutNode drums = LayoutNode::node().name("reels").percentPosition(0.5, 0.5).z(kBackdropZ);
    for (int i = 0; i < kReels; ++i) {
        drums.add(LayoutNode::sprite(drumName(t, i))
                      .member("reel_unit" + std::to_string(i))
                      .anchor(0, 0)
                      .position(left + kReelPitch * i, bottom));
        if (i + 1 < kReels)
            drums.add(LayoutNode::sprite(dividerName(t, i))
                          .anchor(0, 0)
                          .position(left + kReelPitch * i + kReelWidth, bottom));
    }
    LayoutNode root("Layer");
    root.className("game_screen").anchor(0.5, 0.5).percentPosition(0.5, 0.5);
    root.add(std::move(drums));
    const art::Size frameSize = art::reelFrameSize();
    LayoutNode frame = LayoutNode::node()
                           .name("frame")
                           .size(frameSize.width, frameSize.height)
                           .anchor(0.5, 0.5)
                           .percentPosition(0.5, 0.5)
                           .z(kFrameZ);
    for (const FramePiece& piece : framePieces())
        frame.add(LayoutNode::sprite(framePieceName(t, piece.side))
                      .anchor(0, 0)
                      .position(piece.box.x, frameSize.height - piece.box.y - piece.box.height));
    root.add(std::move(frame));
    if (t.name == "LightCherry")
        addLightCherryNodes(root);
    if (t.name == "Richbaby")
        addRichbabyFeature(root);
    Layout layout(std::move(root));
    layout.atlas(atlasName(t) + ".plist");
    if (t.name == "Richbaby") {
        layout.atlas(kRichbabyFeatureAtlas);
        layout.timeline("show", kBoxShow)
            .timeline("collect0_0", kBoxCollect)
            .timeline("removeBox", kBoxRemove);
    }
    return layout;
}

void generateTheme(AssetWriter& out, const ThemeInfo& t) {
    const std::string folder = themeFolder(t);
    out.writePng(folder + "/" + backgroundName(t),
                 drawPicture(art::machineBackgroundSize(), [&](cairo_t* cr) {
                     art::drawMachineBackground(cr, t.name);
                 }).surface());
    SpriteAtlas atlas;
    addFramePictures(atlas, t);
    addReelPictures(atlas, t);
    atlas.write(out, folder, atlasName(t));
    backgroundLayout(t).write(out, folder, "GameScreen" + t.name + "Bg");
    machineLayout(t).write(out, folder, "GameScreen" + t.name);
}

} // namespace

void generateMachineScreens(AssetWriter& out) {
    const std::vector<ThemeInfo>& all = themes();
    parallelFor(all.size(), 3, [&](size_t i) { generateTheme(out, all[i]); });
}

} // namespace ag
