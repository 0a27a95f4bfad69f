/*
 * Builds a scene document from chained calls, then checks and assembles it on request. Node
 * setters write straight into the node's JSON, and add() moves a child's JSON into its parent, so
 * a child must be complete before it is added. Names, key order and durations are checked only in
 * toJson(), so tracks may be written before their timelines are declared. toJson() changes a copy
 * of the tree, which leaves the Layout reusable.
 */
#include "tools/assetgen/core/Layout.h"

#include "tools/assetgen/core/AssetWriter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace ag {

namespace {

// 0.12345 becomes 0.123, and -0.0004 rounds to a negative zero that is replaced by 0.
double tidy(double v) {
    const double r = std::round(v * 1000) / 1000;
    return r == 0 ? 0 : r; // no "-0"
}

void tidyNumbers(Json& j) {
    if (j.is_number_float()) {
        const double v = tidy(j.get<double>());
        if (v == std::floor(v) && std::fabs(v) < 1e9)
            j = static_cast<long long>(v);
        else
            j = v;
    } else if (j.is_structured()) {
        for (auto& child : j)
            tidyNumbers(child);
    }
}

// Checks the node and then its children, throwing at the first bad track. Keys may share a time
// but not go backwards.
void checkTracks(const Json& node, const std::map<std::string, double>& durations) {
    if (node.contains("tracks")) {
        for (const auto& [timeline, properties] : node["tracks"].items()) {
            const auto it = durations.find(timeline);
            if (it == durations.end())
                throw std::logic_error("track of the undeclared timeline \"" + timeline + "\"");
            for (const auto& [property, keys] : properties.items()) {
                double last = -1;
                for (const auto& key : keys) {
                    const double t = key["time"].get<double>();
                    // The tolerance absorbs floating-point error: a key at 0.1 + 0.2 lies just
                    // above 0.3 but still fits a timeline of 0.3.
                    if (t < last || t > it->second + 1e-9)
                        throw std::logic_error("keyframe of " + property + " in \"" + timeline +
                                               "\" out of order or past the end");
                    last = t;
                }
            }
        }
    }
    if (node.contains("children"))
        for (const auto& child : node["children"])
            checkTracks(child, durations);
}

// The value a node shows when no timeline moves the property.
Json restValue(const Json& node, const std::string& property) {
    // The node's own setting wins; the values below are defaults for a property it does not set.
    if (node.contains(property))
        return node[property];
    if (property == "position")
        return Json::array({0, 0});
    if (property == "color")
        return Json::array({255, 255, 255});
    if (property == "opacity")
        return 255;
    if (property == "visible")
        return true;
    if (property == "scale")
        return 1;
    return 0; // rotation
}

// Gives each declared timeline a track for each property animated on the node. If "fade" moves
// opacity and "pop" moves scale, "fade" gains a scale key and "pop" an opacity key, both at time 0
// with the rest value. Nodes without tracks are left as they are.
void settleTracks(Json& node, const std::vector<Timeline>& timelines) {
    if (node.contains("tracks")) {
        // The names are collected first because the loop below inserts into the same objects,
        // which would invalidate iterators over them.
        std::vector<std::string> animated;
        for (const auto& [timeline, properties] : node["tracks"].items())
            for (const auto& [property, keys] : properties.items())
                if (std::find(animated.begin(), animated.end(), property) == animated.end())
                    animated.push_back(property);
        for (const Timeline& t : timelines) {
            for (const std::string& property : animated) {
                // operator[] inserts null for a missing entry, so null marks a track that has to
                // be filled; existing tracks stay untouched.
                Json& track = node["tracks"][t.name][property];
                if (track.is_null())
                    track = Json::array({{{"time", 0}, {"value", restValue(node, property)}}});
            }
        }
    }
    if (node.contains("children"))
        for (Json& child : node["children"])
            settleTracks(child, timelines);
}

} // namespace

LayoutNode::LayoutNode(std::string_view type) {
    json_["type"] = type;
}

LayoutNode LayoutNode::sprite(std::string_view frame) {
    LayoutNode n("Sprite");
    n.json_["frame"] = frame;
    return n;
}

LayoutNode LayoutNode::label(std::string_view font, std::string_view text) {
    LayoutNode n("Label");
    n.json_["font"] = font;
    n.json_["text"] = text;
    return n;
}

LayoutNode LayoutNode::labelAtlas(std::string_view charMap, int glyphWidth, int glyphHeight, char firstChar,
                                  std::string_view text) {
    LayoutNode n("LabelAtlas");
    n.json_["charMap"] = charMap;
    n.json_["glyphSize"] = {glyphWidth, glyphHeight};
    // Stored as a one-character string, since a plain char would become a number in the JSON.
    n.json_["firstChar"] = std::string(1, firstChar);
    n.json_["text"] = text;
    return n;
}

LayoutNode LayoutNode::layerColor(Rgb8 color, int opacity, double width, double height) {
    LayoutNode n("LayerColor");
    n.color(color).opacity(opacity).size(width, height);
    return n;
}

LayoutNode LayoutNode::particles(std::string_view file) {
    LayoutNode n("ParticleSystem");
    n.json_["file"] = file;
    return n;
}

LayoutNode& LayoutNode::name(std::string_view name) {
    json_["name"] = name;
    return *this;
}

LayoutNode& LayoutNode::className(std::string_view cls) {
    json_["class"] = cls;
    return *this;
}

LayoutNode& LayoutNode::tag(int tag) {
    json_["tag"] = tag;
    return *this;
}

LayoutNode& LayoutNode::member(std::string_view member, std::string_view target) {
    json_["member"] = member;
    // "root" is the default target and is left out of the document.
    if (target != "root")
        json_["memberTarget"] = target;
    return *this;
}

LayoutNode& LayoutNode::position(double x, double y) {
    json_["position"] = {x, y};
    return *this;
}

// Writes the same "position" key as position(), here as fractions marked by positionType.
LayoutNode& LayoutNode::percentPosition(double fx, double fy) {
    json_["position"] = {fx, fy};
    json_["positionType"] = "percent";
    return *this;
}

LayoutNode& LayoutNode::anchor(double ax, double ay) {
    json_["anchor"] = {ax, ay};
    return *this;
}

LayoutNode& LayoutNode::size(double width, double height) {
    json_["size"] = {width, height};
    return *this;
}

LayoutNode& LayoutNode::scale(double s) {
    json_["scale"] = s;
    return *this;
}

// Same key as the single-number form, but holding an array; the later call replaces the earlier
// one.
LayoutNode& LayoutNode::scale(double sx, double sy) {
    json_["scale"] = {sx, sy};
    return *this;
}

LayoutNode& LayoutNode::rotation(double degrees) {
    json_["rotation"] = degrees;
    return *this;
}

LayoutNode& LayoutNode::visible(bool visible) {
    json_["visible"] = visible;
    return *this;
}

LayoutNode& LayoutNode::opacity(int opacity) {
    json_["opacity"] = opacity;
    return *this;
}

LayoutNode& LayoutNode::color(Rgb8 color) {
    json_["color"] = Layout::color(color);
    return *this;
}

LayoutNode& LayoutNode::z(int z) {
    json_["z"] = z;
    return *this;
}

LayoutNode& LayoutNode::set(std::string_view key, Json value) {
    json_[std::string(key)] = std::move(value);
    return *this;
}

// The first child turns the missing "children" entry into an array; children keep the order in
// which they were added.
LayoutNode& LayoutNode::add(LayoutNode child) {
    json_["children"].push_back(std::move(child.json_));
    return *this;
}

// Creates the timeline and property levels as needed. Calling it again for the same pair replaces
// the earlier keys.
LayoutNode& LayoutNode::track(std::string_view timeline, std::string_view property, std::vector<Key> keys) {
    Json& list = json_["tracks"][std::string(timeline)][std::string(property)];
    // Without this an empty key list would leave null, which settleTracks takes for a missing
    // track.
    list = Json::array();
    for (Key& k : keys) {
        Json key = {{"time", k.time}, {"value", std::move(k.value)}};
        if (!k.ease.empty())
            key["ease"] = k.ease;
        if (k.rate != 0)
            key["rate"] = k.rate;
        list.push_back(std::move(key));
    }
    return *this;
}

Layout::Layout(LayoutNode root) : root_(std::move(root)) {}

Layout& Layout::atlas(std::string_view plist) {
    atlases_.emplace_back(plist);
    return *this;
}

Layout& Layout::timeline(Timeline t) {
    timelines_.push_back(std::move(t));
    return *this;
}

// Only sets a flag that toJson() reads, so timelines declared after this call are covered too.
Layout& Layout::startTimelinesFromRest() {
    fromRest_ = true;
    return *this;
}

Json Layout::toJson() const {
    std::map<std::string, double> durations;
    for (const Timeline& t : timelines_)
        if (!durations.emplace(t.name, t.duration).second)
            throw std::logic_error("timeline \"" + t.name + "\" declared twice");
    // Runs after all names are collected, so a timeline may chain to itself or to one declared
    // later.
    for (const Timeline& t : timelines_)
        if (!t.next.empty() && !durations.count(t.next))
            throw std::logic_error("timeline \"" + t.name + "\" chains to the undeclared \"" + t.next + "\"");
    // Checks the times as given, before rounding and before any rest keys are added.
    checkTracks(root_.json(), durations);

    Json doc;
    doc["format"] = "slot-layout";
    doc["version"] = 1;
    if (!atlases_.empty())
        doc["atlases"] = atlases_;
    // Copies the tree; the steps below change only this copy.
    doc["root"] = root_.json();
    if (fromRest_)
        settleTracks(doc["root"], timelines_);
    if (!timelines_.empty()) {
        Json& list = doc["timelines"] = Json::array();
        for (const Timeline& t : timelines_) {
            Json entry = {{"name", t.name}, {"duration", t.duration}};
            if (t.autoplay)
                entry["autoplay"] = true;
            if (!t.next.empty())
                entry["next"] = t.next;
            list.push_back(std::move(entry));
        }
    }
    // Comes last so that the rest values and the timeline durations are rounded as well.
    tidyNumbers(doc);
    return doc;
}

void Layout::write(AssetWriter& out, const std::string& folder, const std::string& baseName) const {
    try {
        out.writeJson(folder + "/" + baseName + ".layout.json", toJson());
    } catch (const std::logic_error& e) {
        // Adds the layout's name, since the checks know only timelines and properties. Exceptions
        // of other kinds pass through unchanged.
        throw std::logic_error("layout " + baseName + ": " + e.what());
    }
}

} // namespace ag
