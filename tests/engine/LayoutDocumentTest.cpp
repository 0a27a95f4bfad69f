/*
 * Checks the parser that turns the text of a layout file into a LayoutDocument. It is handed a
 * name and the bytes, so no files are written and the images and fonts a document names need not
 * exist. One test reads a rich document field by field, another feeds in many documents with one
 * fault each, and the last two pin the wording of a fault and the defaults of a minimal document.
 * A refused document gives an empty optional and one logged error that starts with the name passed
 * in.
 */
#include "engine/formats/LayoutDocument.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using eng::LayoutDocument;
using eng::LayoutEase;
using eng::LayoutNode;
using eng::LayoutNodeType;
using eng::LayoutProperty;
using eng::LayoutTarget;
using eng::parseLayoutDocument;

namespace {

// A document that mixes given and omitted keys, so that the test below can check values and
// defaults together. Its tracks are named after timelines at the bottom, and their keyframes stay
// within those durations: 0.4 for "show" and 0.25 for "hide". A change to one of these has to keep
// the others in step, or the parser refuses the whole text.
const char* kPopup = R"({
  "format": "slot-layout", "version": 1,
  "atlases": ["coinds.plist"],
  "root": {
    "type": "Layer", "class": "popup_layer", "size": [1370, 768],
    "children": [
      { "type": "Sprite", "name": "panel", "member": "spr_panel", "frame": "panel.png",
        "position": [0.5, 0.5], "positionType": "percent", "scale": [1.5, 0.5], "rotation": -15,
        "opacity": 127.6, "color": [255, 200, 0], "z": 3, "tag": 7,
        "tracks": {
          "show": {
            "scale": [ { "time": 0, "value": 0.2 }, { "time": 0.3, "value": 1.1, "ease": "out", "rate": 3 },
                       { "time": 0.4, "value": [1, 1] } ],
            "frame": [ { "time": 0, "value": "panel.png" }, { "time": 0.2, "value": "panel_lit.png" } ]
          },
          "hide": { "visible": [ { "time": 0.25, "value": false } ] }
        } },
      { "type": "Label", "member": "lab_win", "memberTarget": "owner", "font": "32_S.fnt", "text": "0",
        "alignment": "right", "maxWidth": 400 },
      { "type": "LabelAtlas", "charMap": "download_num.png", "glyphSize": [22, 36], "firstChar": "0", "text": "0:" },
      { "type": "Menu", "member": "menu", "children": [
        { "type": "MenuItemImage", "tag": 2, "normal": "btn_ok.png", "selected": "btn_ok_down.png",
          "handler": "button", "handlerTarget": "owner" } ] },
      { "type": "ParticleSystem", "file": "follow_mouse.plist", "active": false, "autoRemove": true }
    ]
  },
  "timelines": [
    { "name": "show", "duration": 0.4, "autoplay": true, "next": "idle",
      "callbacks": [ { "time": 0.4, "handler": "onShown" }, { "time": 0.1, "handler": "onBling", "target": "owner" } ] },
    { "name": "idle", "duration": 1, "next": "idle" },
    { "name": "hide", "duration": 0.25 }
  ]
})";

// Walks the parsed tree in the order of the text above. The ASSERT lines guard the indexing that
// follows them: a wrong count ends the test there instead of reading past the end of a vector.
TEST(LayoutDocumentTest, ReadsNodesPropertiesTracksAndTimelines) {
    std::optional<LayoutDocument> document = parseLayoutDocument("Popup.layout.json", kPopup);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->atlases, std::vector<std::string>{"coinds.plist"});

    const LayoutNode& root = document->root;
    EXPECT_EQ(root.type, LayoutNodeType::Layer);
    EXPECT_EQ(root.className, "popup_layer");
    EXPECT_EQ((*root.size)[0], 1370);
    // An anchor that is not given stays unset rather than becoming some default point, so later
    // code can tell the two apart. The size is optional in the same way.
    EXPECT_FALSE(root.anchor);
    ASSERT_EQ(root.children.size(), 5u);

    const LayoutNode& panel = root.children[0];
    EXPECT_EQ(panel.type, LayoutNodeType::Sprite);
    EXPECT_EQ(panel.member, "spr_panel");
    // The panel names a member but no target, which means the root; the label further down asks
    // for the owner.
    EXPECT_EQ(panel.memberTarget, LayoutTarget::Root);
    EXPECT_EQ(panel.frame, "panel.png");
    // The flag records how to read the position; the numbers themselves stay fractions, as the
    // parser has no parent size to apply them to.
    EXPECT_TRUE(panel.positionInPercent);
    EXPECT_EQ(panel.position[0], 0.5f);
    EXPECT_EQ(panel.scaleX, 1.5f);
    EXPECT_EQ(panel.scaleY, 0.5f);
    EXPECT_EQ(panel.rotation, -15);
    // The file says 127.6: opacity is rounded to the nearest whole number, not cut down to 127.
    EXPECT_EQ(panel.opacity, 128);
    EXPECT_EQ(panel.color[1], 200);
    EXPECT_EQ(panel.z, 3);
    EXPECT_EQ(panel.tag, 7);

    // Tracks are grouped by the timeline they belong to, then split by property: "show" moves
    // scale and frame, hence two.
    const std::vector<eng::LayoutTrack>& show = panel.tracks.at("show");
    ASSERT_EQ(show.size(), 2u);
    // The order of the two tracks is left open, so the scale track is picked by its property.
    const eng::LayoutTrack& scale = show[0].property == LayoutProperty::Scale ? show[0] : show[1];
    ASSERT_EQ(scale.keyframes.size(), 3u);
    // The expected value needs its f suffix: 0.2 has no exact binary form, and the double 0.2
    // differs from the float.
    EXPECT_EQ(scale.keyframes[0].numbers[0], 0.2f);
    EXPECT_EQ(scale.keyframes[0].numbers[1], 0.2f); // one number scales both ways
    EXPECT_EQ(scale.keyframes[1].ease, LayoutEase::Out);
    EXPECT_EQ(scale.keyframes[1].rate, 3);
    // The last keyframe names no ease, which means linear.
    EXPECT_EQ(scale.keyframes[2].ease, LayoutEase::Linear);
    // A visibility keyframe carries its value in a field of its own, apart from the numbers used
    // for scale.
    EXPECT_FALSE(panel.tracks.at("hide")[0].keyframes[0].visible);

    const LayoutNode& label = root.children[1];
    EXPECT_EQ(label.memberTarget, LayoutTarget::Owner);
    EXPECT_EQ(label.font, "32_S.fnt");
    EXPECT_EQ(label.alignment, eng::LayoutAlignment::Right);
    EXPECT_EQ(label.maxWidth, 400);
    // The file gives the first character as a text of length one; it is stored as a single
    // character.
    EXPECT_EQ(root.children[2].firstChar, '0');
    EXPECT_EQ(root.children[2].glyphSize[1], 36);
    const LayoutNode& item = root.children[3].children[0];
    EXPECT_EQ(item.handler, "button");
    EXPECT_EQ(item.handlerTarget, LayoutTarget::Owner);
    // An image left out is an empty name, not a fault.
    EXPECT_EQ(item.disabledImage, "");
    EXPECT_FALSE(root.children[4].active);
    EXPECT_TRUE(root.children[4].autoRemove);

    const eng::LayoutTimeline* timeline = document->findTimeline("show");
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->autoplay);
    EXPECT_EQ(timeline->next, "idle");
    // The file lists onShown at 0.4 before onBling at 0.1; parsing sorts them, so onBling comes
    // first.
    ASSERT_EQ(timeline->callbacks.size(), 2u); // in time order
    EXPECT_EQ(timeline->callbacks[0].handler, "onBling");
    EXPECT_EQ(timeline->callbacks[0].target, LayoutTarget::Owner);
    EXPECT_EQ(timeline->callbacks[1].target, LayoutTarget::Root);
    // An unknown name gives null, so callers can ask without knowing which timelines exist.
    EXPECT_EQ(document->findTimeline("missing"), nullptr);
}

// Each case replaces one piece of an otherwise valid document.
std::string withRoot(const std::string& root,
                     const std::string& timelines = R"([{"name": "t", "duration": 1}])") {
    // The default timeline "t" lasts one second. Cases about tracks rely on it: they name "t", and
    // a keyframe at 1.5 is a fault because it lies beyond 1.
    return R"({"format": "slot-layout", "version": 1, "root": )" + root + R"(, "timelines": )" + timelines +
           "}";
}

TEST(LayoutDocumentTest, RefusesDocumentsThatBreakTheFormat) {
    // Each pass wraps the previous node in another, so 70 passes nest 71 nodes. This must stay
    // above the parser's depth limit for the "too deep" case to hold.
    std::string deep = R"({"type": "Node"})";
    for (int i = 0; i < 70; ++i)
        deep = R"({"type": "Node", "children": [)" + deep + "]}";
    // Each entry pairs a description, shown when the case fails, with a document that should break
    // one rule. Keep the rest of the document valid: the loop checks that there is one error but
    // not which, so a second mistake could hide that the intended rule is no longer enforced. Two
    // entries are refused before any layout rule applies: 1e400 exceeds the largest double, about
    // 1.8e308, and the byte 0xff cannot occur in UTF-8.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"format\": "},
        {"not an object", "[1, 2]"},
        {"number beyond double", withRoot(R"({"type": "Node", "position": [1e400, 0]})")},
        {"wrong format", R"({"format": "ccb", "version": 1, "root": {"type": "Node"}})"},
        {"wrong version", R"({"format": "slot-layout", "version": 2, "root": {"type": "Node"}})"},
        {"no root", R"({"format": "slot-layout", "version": 1})"},
        {"unknown top-level key",
         R"({"format": "slot-layout", "version": 1, "root": {"type": "Node"}, "x": 1})"},
        {"unknown type", withRoot(R"({"type": "Button"})")},
        {"no type", withRoot(R"({"name": "a"})")},
        {"typo in a key", withRoot(R"({"type": "Node", "postion": [0, 0]})")},
        {"property of another type", withRoot(R"({"type": "Node", "frame": "a.png"})")},
        {"position of one number", withRoot(R"({"type": "Node", "position": [1]})")},
        {"position as text", withRoot(R"({"type": "Node", "position": ["1", "2"]})")},
        {"opacity above 255", withRoot(R"({"type": "Node", "opacity": 300})")},
        {"colour of two", withRoot(R"({"type": "Node", "color": [1, 2]})")},
        {"fractional tag", withRoot(R"({"type": "Node", "tag": 1.5})")},
        {"huge tag", withRoot(R"({"type": "Node", "tag": 99999999999})")},
        {"negative size", withRoot(R"({"type": "Node", "size": [-1, 5]})")},
        {"bad memberTarget", withRoot(R"({"type": "Node", "member": "m", "memberTarget": "parent"})")},
        {"label without font", withRoot(R"({"type": "Label", "text": "x"})")},
        {"char map without glyph size",
         withRoot(R"({"type": "LabelAtlas", "charMap": "a.png", "firstChar": "0"})")},
        {"first char of two", withRoot(R"({"type": "LabelAtlas", "charMap": "a.png", "glyphSize": [2, 2],
                                           "firstChar": "01"})")},
        {"item outside a menu", withRoot(R"({"type": "MenuItemImage", "normal": "a.png"})")},
        {"sprite inside a menu", withRoot(R"({"type": "Menu", "children": [{"type": "Sprite"}]})")},
        {"particles without file", withRoot(R"({"type": "ParticleSystem"})")},
        {"custom class on a label", withRoot(R"({"type": "Label", "class": "x", "font": "a.fnt"})")},
        {"size of a sprite", withRoot(R"({"type": "Sprite", "size": [4, 4]})")},
        {"too deep", withRoot(deep)},
        {"track of a missing timeline", withRoot(R"({"type": "Node", "tracks": {"x": {"scale": [{"time": 0,
                                                    "value": 1}]}}})")},
        {"unknown property",
         withRoot(R"({"type": "Node", "tracks": {"t": {"skew": [{"time": 0, "value": 1}]}}})")},
        {"frame track off a sprite", withRoot(R"({"type": "Node", "tracks": {"t": {"frame": [{"time": 0,
                                                 "value": "a"}]}}})")},
        {"empty track", withRoot(R"({"type": "Node", "tracks": {"t": {"scale": []}}})")},
        {"keyframes out of order", withRoot(R"({"type": "Node", "tracks": {"t": {"rotation": [{"time": 0.5,
                                               "value": 1}, {"time": 0.2, "value": 2}]}}})")},
        {"keyframe past the end", withRoot(R"({"type": "Node", "tracks": {"t": {"rotation": [{"time": 1.5,
                                              "value": 1}]}}})")},
        {"keyframe value of the wrong shape",
         withRoot(R"({"type": "Node", "tracks": {"t": {"visible": [{"time": 0,
                                                         "value": 1}]}}})")},
        {"unknown ease", withRoot(R"({"type": "Node", "tracks": {"t": {"scale": [{"time": 0, "value": 1,
                                     "ease": "bounce"}]}}})")},
        {"zero rate", withRoot(R"({"type": "Node", "tracks": {"t": {"scale": [{"time": 0, "value": 1,
                                  "rate": 0}]}}})")},
        {"timeline without duration", withRoot(R"({"type": "Node"})", R"([{"name": "t"}])")},
        {"two timelines of one name",
         withRoot(R"({"type": "Node"})", R"([{"name": "t", "duration": 1}, {"name": "t", "duration": 2}])")},
        {"two autoplays", withRoot(R"({"type": "Node"})", R"([{"name": "a", "duration": 1, "autoplay": true},
                                                             {"name": "b", "duration": 1, "autoplay": true}])")},
        {"next names nothing",
         withRoot(R"({"type": "Node"})", R"([{"name": "a", "duration": 1, "next": "b"}])")},
        {"callback past the end", withRoot(R"({"type": "Node"})", R"([{"name": "a", "duration": 1,
                                            "callbacks": [{"time": 2, "handler": "h"}]}])")},
        {"callback without handler", withRoot(R"({"type": "Node"})", R"([{"name": "a", "duration": 1,
                                               "callbacks": [{"time": 0}]}])")},
        {"invalid UTF-8", withRoot("{\"type\": \"Node\", \"name\": \"\xff\"}")},
    };
    slot::test::LogCapture log;
    log.silence("Bad.layout.json: ");
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // The counts below are per case, so lines from the case before must go.
        log.clear();
        EXPECT_FALSE(parseLayoutDocument("Bad.layout.json", bytes));
        // Together the two checks say that the one line logged is an error under the file's name.
        // A parser that went on after the first fault and reported its consequences too would fail
        // here.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(eng::LogLevel::Error, "Bad.layout.json: "), 1);
    }
}

// The path in the message leads from the root through keys and zero-based indexes: children[1] is
// the Sprite, the second child. Its opacity of 256 is the first whole number above the range, so
// this also pins the upper bound.
TEST(LayoutDocumentTest, FaultsSayWhereInTheFileTheyAre) {
    slot::test::LogCapture log;
    log.silence("Deep.layout.json");
    const char* document = R"({"format": "slot-layout", "version": 1,
        "root": {"type": "Node", "children": [{"type": "Node"}, {"type": "Sprite", "opacity": 256}]}})";
    EXPECT_FALSE(parseLayoutDocument("Deep.layout.json", document));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].tag, "formats");
    // The whole message is compared, so a change of wording in the parser has to be made here too.
    EXPECT_EQ(log.lines()[0].message, "Deep.layout.json: root.children[1].opacity: must lie within 0 to 255");
}

// Format, version and a root with a type are enough. Timelines and children may be left out, and a
// node without a tag gets -1.
TEST(LayoutDocumentTest, AcceptsTheSmallestDocument) {
    std::optional<LayoutDocument> document = parseLayoutDocument(
        "Empty.layout.json", R"({"format": "slot-layout", "version": 1, "root": {"type": "Node"}})");
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->timelines.empty());
    EXPECT_TRUE(document->root.children.empty());
    EXPECT_EQ(document->root.tag, -1);
}

} // namespace
