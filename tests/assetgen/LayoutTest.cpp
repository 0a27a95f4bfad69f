/*
 * Builds small layouts in memory with the LayoutNode and Layout builders and checks the JSON that
 * toJson returns for them. Each test finishes the node tree first, moves it into the Layout,
 * declares the timelines and only then calls toJson. Tracks are held against the declared
 * timelines in that last call, so the order in which nodes and timelines are added does not matter
 * until then.
 */
#include "tools/assetgen/core/Layout.h"

#include <gtest/gtest.h>

#include <stdexcept>

using ag::Json;
using ag::Layout;
using ag::LayoutNode;

TEST(LayoutTest, WritesTheDocumentFormat) {
    LayoutNode root("Layer");
    root.className("game_screen").size(1136, 640);
    root.add(LayoutNode::sprite("coind1.png")
                 .name("coin")
                 .tag(7)
                 .position(10.00004, 20)
                 .track("Default Timeline", "scale", {{0, 1}, {0.3, 1.25, "out", 3}, {0.6, 1}}));
    Layout layout(std::move(root));
    layout.atlas("coinds.plist").timeline({"Default Timeline", 0.6, true, "Default Timeline"});
    const Json doc = layout.toJson();

    EXPECT_EQ(doc["format"], "slot-layout");
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["atlases"], Json::array({"coinds.plist"}));
    EXPECT_EQ(doc["root"]["class"], "game_screen");
    const Json& coin = doc["root"]["children"][0];
    EXPECT_EQ(coin["frame"], "coind1.png");
    EXPECT_EQ(coin["tag"], 7);
    // 10.00004 rounds to 10.000 at three decimals. JSON numbers compare by value here, so an
    // integer and a floating 10 are equal.
    EXPECT_EQ(coin["position"], Json::array({10, 20})) << "numbers are kept to 1/1000";
    const Json& keys = coin["tracks"]["Default Timeline"]["scale"];
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[1]["value"], 1.25);
    EXPECT_EQ(keys[1]["ease"], "out");
    EXPECT_EQ(keys[1]["rate"], 3);
    EXPECT_FALSE(keys[0].contains("ease"));
    EXPECT_EQ(doc["timelines"][0], (Json{{"name", "Default Timeline"},
                                         {"duration", 0.6},
                                         {"autoplay", true},
                                         {"next", "Default Timeline"}}));
}

TEST(LayoutTest, RefusesTracksThatNoTimelineOwns) {
    struct Case {
        const char* what;
        std::vector<ag::Key> keys;
        const char* timeline;
    };
    // "idleframe" lasts 0.5 s, so each row breaks one rule: "jump" is never declared, 0.75 lies
    // past 0.5, and 0.05 before 0.01 is in range but runs backwards.
    const std::vector<Case> cases = {
        {"an undeclared timeline", {{0, 1}}, "jump"},
        {"a keyframe past the end", {{0, 1}, {0.75, 2}}, "idleframe"},
        {"keyframes out of order", {{0.05, 1}, {0.01, 2}}, "idleframe"},
    };
    for (const Case& c : cases) {
        LayoutNode root = LayoutNode::node();
        root.add(LayoutNode::sprite("x.png").track(c.timeline, "scale", c.keys));
        Layout layout(std::move(root));
        layout.timeline("idleframe", 0.5);
        EXPECT_THROW(layout.toJson(), std::logic_error) << c.what;
    }
    Layout chained(LayoutNode::node());
    chained.timeline({"idleframe", 0.5, false, "missing"});
    EXPECT_THROW(chained.toJson(), std::logic_error) << "a chain to an undeclared timeline";
}

TEST(LayoutTest, TimelinesCanStartFromRest) {
    LayoutNode root = LayoutNode::node();
    root.add(LayoutNode::sprite("glow.png")
                 .opacity(0)
                 .position(0, 50)
                 .track("win", "opacity", {{0, 80}, {1, 255}})
                 .track("land", "position", {{0, Json::array({0, 0})}, {1, Json::array({30, 40})}}));
    Layout layout(std::move(root));
    layout.timeline("win", 1).timeline("land", 1).timeline("rest", 0.1).startTimelinesFromRest();
    // Taken by value because toJson returns a temporary: a reference into it would dangle after
    // this statement.
    const Json tracks = layout.toJson()["root"]["children"][0]["tracks"];

    // Each timeline sets what the others animate, at the node's own value.
    EXPECT_EQ(tracks["win"]["position"][0]["value"], Json::array({0, 50}));
    // The node's own opacity is 0, and that is what "land" starts from, not the 255 that "win"
    // ends on.
    EXPECT_EQ(tracks["land"]["opacity"][0]["value"], 0);
    EXPECT_EQ(tracks["rest"]["opacity"][0]["value"], 0);
    EXPECT_EQ(tracks["rest"]["position"][0]["value"], Json::array({0, 50}));
    // What a timeline animates itself is left alone.
    EXPECT_EQ(tracks["win"]["opacity"].size(), 2u);
    // No track animates scale in this layout, so there is nothing to reset and no key is added.
    EXPECT_FALSE(tracks["win"].contains("scale"));
}
