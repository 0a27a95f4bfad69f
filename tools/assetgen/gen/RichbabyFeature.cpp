// Richbaby's free-spin feature, in hd/Level_Richbaby, with its pictures in the
// atlas "richbaby_feature":
//   "RichbabyChoiceLayer"  class "choice_layer": the pick. The game scales it
//                          by 0.6 about the screen's centre, so it is drawn at
//                          1 / 0.6 of its size on screen. The boy's card is
//                          "touch_node_1", the girl's "touch_node_2"; the cards
//                          bob ("Default Timeline", looping) until "hide"
//                          shrinks the panel away and lifts the shade.
//   "RichVoteCount"        class "RichVoteCount": the vote panel, 240 x 170,
//                          centred on the machine's "voteNumNode" at 0.8;
//                          "lblVote1" the boy's votes (left), "lblVote2" the
//                          girl's; "show" pops it in, "hide" shrinks it.
//   "RichWinGirl", "RichWinBoy"  class "win_layer": the winner of a series,
//                          scaled by 0.65 about the centre; the game puts its
//                          verdict 310 points above "first_node"; "show" pops
//                          the winner in.
// The collect box of the machine screen is drawn here too; the machine layout
// (MachineScreens) places it.
#include "tools/assetgen/gen/RichbabyFeature.h"
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"

#include <cmath>
#include <functional>

namespace ag {

namespace {

constexpr const char* kFolder = "hd/Level_Richbaby";
constexpr double kChoiceScale = 0.6, kWinScale = 0.65;
constexpr Rgb8 kShade{6, 8, 30};
constexpr const char* kTitleWords = "PICK YOUR BABY";
constexpr const char* kHint = "More votes for your baby: your free spins pay double!";
constexpr const char* kPanelFrame = "Richbaby_feature_panel.png";
constexpr const char* kTitleFrame = "Richbaby_feature_title.png";
constexpr const char* kVotePanelFrame = "Richbaby_feature_votes.png";

std::string cardFrame(bool boy) {
    return boy ? "Richbaby_feature_card_boy.png" : "Richbaby_feature_card_girl.png";
}
std::string winnerFrame(bool boy) {
    return boy ? "Richbaby_feature_winner_boy.png" : "Richbaby_feature_winner_girl.png";
}

Canvas draw(art::Size size, const std::function<void(cairo_t*)>& paint) {
    Canvas c(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
    paint(c.cr());
    return c;
}

// The panel behind the cards, drawn at its size on screen (it is stretched back by 1 / 0.6).
constexpr art::Size kPanelOnScreen{820, 560};

void addPictures(SpriteAtlas& atlas) {
    for (bool boy : {true, false}) {
        atlas.add(cardFrame(boy),
                  draw(art::babyCardSize(), [boy](cairo_t* cr) { art::drawBabyCard(cr, boy); }));
        atlas.add(winnerFrame(boy),
                  draw(art::babyWinnerSize(), [boy](cairo_t* cr) { art::drawBabyWinner(cr, boy); }));
    }
    const art::PanelColors navy{art::hex(0x3a5ab8), art::hex(0x1a2a66), art::hex(0x0a1030),
                                art::hex(0xf46aa8), art::hex(0x8ccaf8)};
    atlas.add(kPanelFrame, draw(kPanelOnScreen, [&navy](cairo_t* cr) {
                  art::drawPopupPanel(cr, kPanelOnScreen.width, kPanelOnScreen.height, navy);
              }));
    atlas.add(kTitleFrame, draw(art::titleWordsSize(kTitleWords),
                                [](cairo_t* cr) { art::drawTitleWords(cr, kTitleWords); }));
    atlas.add(kVotePanelFrame, draw(art::votePanelSize(), art::drawVotePanel));
    atlas.add(kCollectBoxFrame, draw(art::collectBoxSize(), art::drawCollectBox));
}

// A full-screen shade under a scaled layer: large enough for the widest screen at that scale.
LayoutNode shade(int opacity) {
    return LayoutNode::layerColor(kShade, opacity, 2800, 1400).name("shade").position(-1400, -700);
}

Layout choiceLayout() {
    LayoutNode panel = LayoutNode::node().name("panel");
    panel.add(LayoutNode::sprite(kPanelFrame).scale(1 / kChoiceScale));
    panel.add(LayoutNode::sprite(kTitleFrame).position(0, 390).scale(0.9));
    // The two cards breathe in turn, inviting a touch.
    const struct {
        bool boy;
        double x, rest, swell;
    } cards[] = {{true, -270, 1.0, 1.05}, {false, 270, 1.05, 1.0}};
    for (const auto& c : cards) {
        panel.add(LayoutNode::sprite(cardFrame(c.boy))
                      .member(c.boy ? "touch_node_1" : "touch_node_2")
                      .name(c.boy ? "boy" : "girl")
                      .position(c.x, -20)
                      .track("Default Timeline", "scale",
                             {{0, c.rest, "inOut"}, {0.8, c.swell, "inOut"}, {1.6, c.rest}})
                      .track("hide", "scale", {{0, 1}, {0.15, 1.12, "out"}}));
    }
    panel.add(LayoutNode::label("level_font2.fnt", kHint).position(0, -355).scale(0.9));
    panel.track("hide", "scale", {{0, 1}, {0.15, 1.05, "out"}, {0.45, 0.05, "in"}});

    LayoutNode content = LayoutNode::node().name("content").percentPosition(0.5, 0.5);
    content.add(shade(170).track("hide", "opacity", {{0, 170}, {0.45, 0}}));
    content.add(std::move(panel));
    LayoutNode root("Layer");
    root.className("choice_layer").anchor(0.5, 0.5).percentPosition(0.5, 0.5);
    root.add(std::move(content));
    Layout layout(std::move(root));
    layout.atlas("richbaby_feature.plist");
    layout.timeline(Timeline{"Default Timeline", 1.6, true, "Default Timeline"});
    layout.timeline("hide", 0.45);
    return layout;
}

Layout votePanelLayout() {
    const art::Size size = art::votePanelSize();
    LayoutNode body = LayoutNode::node().name("body").position(size.width / 2, size.height / 2);
    body.add(LayoutNode::sprite(kVotePanelFrame));
    body.add(LayoutNode::label("level_font2.fnt", "0").member("lblVote1").position(-50, -37).scale(0.8));
    body.add(LayoutNode::label("level_font2.fnt", "0").member("lblVote2").position(50, -37).scale(0.8));
    body.track("show", "scale", {{0, 0.4}, {0.2, 1.12, "out"}, {0.3, 1}});
    body.track("hide", "scale", {{0, 1}, {0.3, 0.4, "in"}});
    LayoutNode root("Layer");
    root.className("RichVoteCount").size(size.width, size.height).anchor(0.5, 0.5);
    root.add(std::move(body));
    Layout layout(std::move(root));
    layout.atlas("richbaby_feature.plist");
    layout.timeline("show", 0.3);
    layout.timeline("hide", 0.3);
    return layout;
}

Layout winLayout(bool boy) {
    LayoutNode first = LayoutNode::node().member("first_node");
    first.add(LayoutNode::sprite("light_burst1.png")
                  .position(0, -60)
                  .scale(1.3)
                  .color({255, 236, 170})
                  .opacity(170)
                  .track("show", "rotation", {{0, 0}, {0.6, 40}}));
    first.add(LayoutNode::sprite(winnerFrame(boy)).position(0, -80).scale(0.85));
    first.track("show", "scale", {{0, 0.3}, {0.4, 1.1, "out"}, {0.6, 1}});
    LayoutNode content = LayoutNode::node().name("content").percentPosition(0.5, 0.5);
    content.add(shade(150));
    content.add(std::move(first));
    LayoutNode root("Layer");
    root.className("win_layer").anchor(0.5, 0.5).percentPosition(0.5, 0.5);
    root.add(std::move(content));
    Layout layout(std::move(root));
    layout.atlas("richbaby_feature.plist");
    layout.timeline("show", 0.6);
    return layout;
}

} // namespace

void generateRichbabyFeature(AssetWriter& out) {
    SpriteAtlas atlas;
    addPictures(atlas);
    atlas.write(out, kFolder, "richbaby_feature");
    choiceLayout().write(out, kFolder, "RichbabyChoiceLayer");
    votePanelLayout().write(out, kFolder, "RichVoteCount");
    winLayout(false).write(out, kFolder, "RichWinGirl");
    winLayout(true).write(out, kFolder, "RichWinBoy");
}

} // namespace ag
