// Builds scene-layout documents in the format of docs/layout-format.md: a node
// tree plus named timelines whose keyframes live in the nodes' tracks.
//
//   LayoutNode root("Node");
//   root.add(LayoutNode::sprite("Circus_Wild_0.png").name("symbol")
//                .track("actionframe", "scale", {{0, 1}, {0.3, 1.2, "out"}, {0.6, 1}}));
//   Layout doc(std::move(root));
//   doc.atlas("symbols_Circus.plist").timeline("actionframe", 0.6);
//   doc.write(out, "packs/Level_Circus", "Socre_Circus_Wild");
//
// Numbers are rounded to 1/1000 so the files stay readable. toJson() checks
// that every track names a declared timeline and stays within its duration.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace ag {

class AssetWriter;
using Json = nlohmann::ordered_json;

struct Key {
    double time;
    Json value;
    std::string ease = ""; // "", "linear", "instant", "in", "out", "inOut"
    double rate = 0;       // 0 leaves the reader's default
};

struct Rgb8 {
    int r, g, b;
};

class LayoutNode {
public:
    explicit LayoutNode(std::string_view type);

    static LayoutNode node() { return LayoutNode("Node"); }
    static LayoutNode sprite(std::string_view frame);
    static LayoutNode label(std::string_view font, std::string_view text);
    static LayoutNode labelAtlas(std::string_view charMap, int glyphWidth, int glyphHeight, char firstChar,
                                 std::string_view text);
    static LayoutNode layerColor(Rgb8 color, int opacity, double width, double height);
    static LayoutNode particles(std::string_view file);

    LayoutNode& name(std::string_view name);
    LayoutNode& className(std::string_view cls);
    LayoutNode& tag(int tag);
    LayoutNode& member(std::string_view member, std::string_view target = "root");
    LayoutNode& position(double x, double y);
    LayoutNode& percentPosition(double fx, double fy);
    LayoutNode& anchor(double ax, double ay);
    LayoutNode& size(double width, double height);
    LayoutNode& scale(double s);
    LayoutNode& scale(double sx, double sy);
    LayoutNode& rotation(double degrees);
    LayoutNode& visible(bool visible);
    LayoutNode& opacity(int opacity);
    LayoutNode& color(Rgb8 color);
    LayoutNode& z(int z);
    // Any other property of the node's type ("alignment", "handler", "enabled"...).
    LayoutNode& set(std::string_view key, Json value);

    LayoutNode& add(LayoutNode child);
    LayoutNode& track(std::string_view timeline, std::string_view property, std::vector<Key> keys);

    const Json& json() const { return json_; }

private:
    Json json_;
};

struct Timeline {
    std::string name;
    double duration;
    bool autoplay = false;
    std::string next = ""; // its own name loops it
};

class Layout {
public:
    explicit Layout(LayoutNode root);

    Layout& atlas(std::string_view plist);
    Layout& timeline(Timeline t);
    Layout& timeline(std::string_view name, double duration) {
        return timeline(Timeline{std::string(name), duration});
    }

    // From now on every timeline also sets, at its start, each property that
    // any other timeline animates on the same node, to the node's own value:
    // whichever timeline ran before, a timeline always starts from rest.
    Layout& startTimelinesFromRest();

    Json toJson() const;
    // Writes <folder>/<baseName>.layout.json.
    void write(AssetWriter& out, const std::string& folder, const std::string& baseName) const;

    static Json color(Rgb8 c) { return Json::array({c.r, c.g, c.b}); }

private:
    LayoutNode root_;
    std::vector<std::string> atlases_;
    std::vector<Timeline> timelines_;
    bool fromRest_ = false;
};

} // namespace ag
