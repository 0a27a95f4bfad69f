/*
 * Turns the JSON text of a scene layout into a LayoutDocument, or logs one fault with the path of
 * the offending value and gives nothing. nlohmann::json first builds a value tree; LayoutParser
 * then walks it, checking each value as it copies it out, and throws at the first one that breaks
 * a rule. Timelines are read before the nodes, because a node's tracks refer to timelines by name
 * and are bounded by their durations. The tables near the top tie enum values to their names in
 * the file and drive both the parsing and the name functions at the end.
 */
#include "engine/formats/LayoutDocument.h"

#include "engine/formats/FormatLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <set>

namespace eng {

namespace {

using Json = nlohmann::json;

// Thrown inside the parser only; parseLayoutDocument turns it into the log line.
struct LayoutFault {
    // The path to the value, such as root.children[2].size. It is empty for the top level, and the
    // log line then leaves out the prefix.
    std::string where;
    std::string what;
};

constexpr float kTimeSlack = 1e-4f; // keyframes may sit a rounding error past the end

// Keys that checkNodeKeys accepts on every node type. "class" and "size" are listed although some
// types may not have them, because readNode refuses those with a clearer message. A new key needs
// an entry here and code in readCommonProperties or readNode that reads it.
constexpr std::string_view kCommonKeys[] = {
    "type", "class", "name",     "tag",     "member",  "memberTarget", "position", "positionType", "anchor",
    "size", "scale", "rotation", "visible", "opacity", "color",        "z",        "children",     "tracks"};

// Ties a node type to its name in the file and to the keys it takes beyond the common ones.
struct TypeInfo {
    LayoutNodeType type;
    std::string_view name;
    std::vector<std::string_view> ownKeys;
};

// A new node type needs a row here, and a case in readOwnProperties if it has keys of its own. A
// key may belong to several types, as "enabled" does.
const TypeInfo kTypes[] = {
    {LayoutNodeType::Node, "Node", {}},
    {LayoutNodeType::Layer, "Layer", {}},
    {LayoutNodeType::LayerColor, "LayerColor", {}},
    {LayoutNodeType::Sprite, "Sprite", {"frame"}},
    {LayoutNodeType::Label, "Label", {"font", "text", "alignment", "maxWidth"}},
    {LayoutNodeType::LabelAtlas, "LabelAtlas", {"charMap", "glyphSize", "firstChar", "text"}},
    {LayoutNodeType::Menu, "Menu", {"enabled"}},
    {LayoutNodeType::MenuItemImage,
     "MenuItemImage",
     {"normal", "selected", "disabled", "handler", "handlerTarget", "enabled"}},
    {LayoutNodeType::ParticleSystem, "ParticleSystem", {"file", "active", "autoRemove"}},
};

// Used in both directions: readTrack goes from name to property, layoutPropertyName from property
// to name.
constexpr std::pair<LayoutProperty, std::string_view> kProperties[] = {
    {LayoutProperty::Position, "position"}, {LayoutProperty::Scale, "scale"},
    {LayoutProperty::Rotation, "rotation"}, {LayoutProperty::Opacity, "opacity"},
    {LayoutProperty::Color, "color"},       {LayoutProperty::Visible, "visible"},
    {LayoutProperty::Frame, "frame"},
};

// The fault text in readKeyframe spells out these names, so the two must change together.
constexpr std::pair<LayoutEase, std::string_view> kEases[] = {
    {LayoutEase::Linear, "linear"}, {LayoutEase::Instant, "instant"}, {LayoutEase::In, "in"},
    {LayoutEase::Out, "out"},       {LayoutEase::InOut, "inOut"},
};

// The type must have a row in kTypes, because the search result is dereferenced without a test for
// the end.
const TypeInfo& typeInfo(LayoutNodeType type) {
    return *std::find_if(std::begin(kTypes), std::end(kTypes),
                         [&](const TypeInfo& info) { return info.type == type; });
}

// Types a loader can make without further input: the reader sets the rest through setters.
bool takesCustomClass(LayoutNodeType type) {
    return type == LayoutNodeType::Node || type == LayoutNodeType::Layer ||
           type == LayoutNodeType::LayerColor || type == LayoutNodeType::Sprite ||
           type == LayoutNodeType::Menu;
}

// For the types excluded here a "size" key is a fault in readNode; it is not silently ignored.
bool takesSize(LayoutNodeType type) {
    return type != LayoutNodeType::Sprite && type != LayoutNodeType::Label &&
           type != LayoutNodeType::LabelAtlas && type != LayoutNodeType::MenuItemImage;
}

// std::begin and std::end let one template serve the fixed array, the vectors and the initializer
// lists used in this parser.
template <typename Keys> bool contains(const Keys& keys, std::string_view key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// Walks the JSON tree for one document. Its helpers throw on bad input, so a value they return has
// already passed its check and the callers need no error paths. Optional keys that are absent
// leave the defaults of the layout structs in place.
class LayoutParser {
public:
    LayoutDocument parse(const Json& file) {
        const std::string where; // the top level
        requireObject(file, where);
        // Unknown keys are refused first, so a misspelt key is named as such and not reported as a
        // missing one.
        allowOnly(file, where, {"format", "version", "atlases", "root", "timelines"});
        // contains comes before the [] access here and below, because [] on a const JSON object
        // requires the key to exist.
        if (!file.contains("format") || file["format"] != "slot-layout")
            fault(where, "\"format\" must be \"slot-layout\"");
        // The integer test refuses 1.0, which would compare equal to 1.
        if (!file.contains("version") || !file["version"].is_number_integer() || file["version"] != 1)
            fault(where, "\"version\" must be 1");
        LayoutDocument document;
        if (file.contains("atlases")) {
            const Json& atlases = file["atlases"];
            if (!atlases.is_array())
                fault("atlases", "must be a list of sheet names");
            for (size_t i = 0; i < atlases.size(); ++i)
                document.atlases.push_back(nonEmptyString(atlases[i], "atlases[" + std::to_string(i) + "]"));
        }
        if (file.contains("timelines"))
            readTimelines(file["timelines"], document.timelines);
        // readTracks looks timelines up through this pointer, so it must be set after the list is
        // complete and before the nodes are read. It points into the local document and is not
        // used once the nodes are done.
        timelines_ = &document.timelines;
        if (!file.contains("root"))
            fault(where, "there is no \"root\" node");
        // The root is level 1 and has no parent, so it cannot be a MenuItemImage.
        document.root = readNode(file["root"], "root", 1, nullptr);
        return document;
    }

private:
    // --- timelines ---------------------------------------------------------------------------------

    void readTimelines(const Json& list, std::vector<LayoutTimeline>& timelines) {
        if (!list.is_array())
            fault("timelines", "must be a list");
        std::set<std::string> names;
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = "timelines[" + std::to_string(i) + "]";
            LayoutTimeline timeline = readTimeline(list[i], where);
            if (!names.insert(timeline.name).second)
                fault(where, "a second timeline is named \"" + timeline.name + "\"");
            timelines.push_back(std::move(timeline));
        }
        // A second pass, because "next" may name a timeline further down the list, or the timeline
        // itself. The autoplay fault points at the second timeline that sets the flag, where the
        // count passes 1.
        int autoplaying = 0;
        for (size_t i = 0; i < timelines.size(); ++i) {
            const LayoutTimeline& timeline = timelines[i];
            autoplaying += timeline.autoplay ? 1 : 0;
            if (autoplaying > 1)
                fault("timelines[" + std::to_string(i) + "]", "only one timeline may autoplay");
            if (!timeline.next.empty() && !names.count(timeline.next))
                fault("timelines[" + std::to_string(i) + "].next",
                      "no timeline is named \"" + timeline.next + "\"");
        }
    }

    LayoutTimeline readTimeline(const Json& object, const std::string& where) {
        requireObject(object, where);
        allowOnly(object, where, {"name", "duration", "autoplay", "next", "callbacks"});
        LayoutTimeline timeline;
        timeline.name = nonEmptyString(required(object, "name", where), where + ".name");
        // Read before the callbacks, whose times must lie within it. A duration of 0 is accepted.
        timeline.duration = number(required(object, "duration", where), where + ".duration");
        if (timeline.duration < 0)
            fault(where + ".duration", "must not be negative");
        if (object.contains("autoplay"))
            timeline.autoplay = boolean(object["autoplay"], where + ".autoplay");
        if (object.contains("next"))
            timeline.next = nonEmptyString(object["next"], where + ".next");
        if (object.contains("callbacks")) {
            const Json& list = object["callbacks"];
            if (!list.is_array())
                fault(where + ".callbacks", "must be a list");
            for (size_t i = 0; i < list.size(); ++i)
                timeline.callbacks.push_back(readCallback(
                    list[i], where + ".callbacks[" + std::to_string(i) + "]", timeline.duration));
            // Callbacks may stand in any order in the file and come out sorted by time. The stable
            // sort keeps those with equal times in file order. Keyframes differ: readTrack refuses
            // them when they are out of order.
            std::stable_sort(
                timeline.callbacks.begin(), timeline.callbacks.end(),
                [](const LayoutCallback& a, const LayoutCallback& b) { return a.time < b.time; });
        }
        return timeline;
    }

    LayoutCallback readCallback(const Json& object, const std::string& where, float duration) {
        requireObject(object, where);
        allowOnly(object, where, {"time", "handler", "target"});
        LayoutCallback callback;
        callback.time = timeWithin(required(object, "time", where), where + ".time", duration);
        callback.handler = nonEmptyString(required(object, "handler", where), where + ".handler");
        // Without the key the callback keeps the default target of LayoutCallback.
        if (object.contains("target"))
            callback.target = target(object["target"], where + ".target");
        return callback;
    }

    // --- nodes -------------------------------------------------------------------------------------

    LayoutNode readNode(const Json& object, const std::string& where, int depth, const LayoutNode* parent) {
        // Bounds the recursion, and with it the stack that a deeply nested file can use. With the
        // root at level 1, a node at exactly kMaxNodeDepth is still accepted.
        if (depth > LayoutDocument::kMaxNodeDepth)
            fault(where,
                  "nodes nest deeper than " + std::to_string(LayoutDocument::kMaxNodeDepth) + " levels");
        requireObject(object, where);
        LayoutNode node;
        // The type comes first because the accepted keys and the checks below depend on it.
        node.type = nodeType(required(object, "type", where), where + ".type");
        checkNodeKeys(object, where, node.type);
        // The parent is still being filled when its children are read. Its type is already set by
        // then, and nothing else of it is used here.
        bool inMenu = parent && parent->type == LayoutNodeType::Menu;
        // The two tests together make a Menu and its MenuItemImage children exclusive to each
        // other: an item outside a menu fails, and so does any other node inside one.
        if (node.type == LayoutNodeType::MenuItemImage && !inMenu)
            fault(where, "a MenuItemImage must be a child of a Menu");
        if (node.type != LayoutNodeType::MenuItemImage && inMenu)
            fault(where, "a Menu holds only MenuItemImage children");

        if (object.contains("class") && !takesCustomClass(node.type))
            fault(where,
                  "a " + std::string(typeInfo(node.type).name) +
                      " cannot have a custom class (only a Node, Layer, LayerColor, Sprite or Menu can)");
        if (object.contains("size") && !takesSize(node.type))
            fault(where,
                  "a " + std::string(typeInfo(node.type).name) + " takes its size from its picture or text");
        readCommonProperties(object, where, node);
        readOwnProperties(object, where, node);
        // The tracks need the node's type, since only a Sprite may animate its frame.
        if (object.contains("tracks"))
            readTracks(object["tracks"], where + ".tracks", node);
        if (object.contains("children")) {
            const Json& children = object["children"];
            if (!children.is_array())
                fault(where + ".children", "must be a list");
            // Children keep their file order. The address of node stays valid while its list of
            // children grows, because node is a local of this call.
            for (size_t i = 0; i < children.size(); ++i)
                node.children.push_back(
                    readNode(children[i], where + ".children[" + std::to_string(i) + "]", depth + 1, &node));
        }
        return node;
    }

    void checkNodeKeys(const Json& object, const std::string& where, LayoutNodeType type) {
        const TypeInfo& info = typeInfo(type);
        for (const auto& [key, value] : object.items()) {
            if (contains(kCommonKeys, key) || contains(info.ownKeys, key))
                continue;
            // The key is already refused at this point; this search only chooses the message.
            // "font" on a Sprite is reported as not a property of a Sprite, while "fnt", which no
            // type has, is an unknown key.
            for (const TypeInfo& other : kTypes)
                if (contains(other.ownKeys, key))
                    fault(where, "\"" + key + "\" is not a property of a " + std::string(info.name));
            fault(where, "unknown key \"" + key + "\"");
        }
    }

    // Fills in the values that any type can have, leaving the defaults of LayoutNode where a key
    // is absent. It expects readNode to have refused the keys that do not suit the type.
    void readCommonProperties(const Json& object, const std::string& where, LayoutNode& node) {
        if (object.contains("class"))
            node.className = nonEmptyString(object["class"], where + ".class");
        // A name may be empty, unlike a class or a member.
        if (object.contains("name"))
            node.name = string(object["name"], where + ".name");
        if (object.contains("tag"))
            node.tag = integer(object["tag"], where + ".tag");
        if (object.contains("member"))
            node.member = nonEmptyString(object["member"], where + ".member");
        if (object.contains("memberTarget"))
            node.memberTarget = target(object["memberTarget"], where + ".memberTarget");
        if (object.contains("position"))
            node.position = pair(object["position"], where + ".position");
        // Only two spellings are accepted and they reduce to one flag; "points" gives the same
        // result as false.
        if (object.contains("positionType")) {
            std::string type = string(object["positionType"], where + ".positionType");
            if (type != "points" && type != "percent")
                fault(where + ".positionType", "must be \"points\" or \"percent\"");
            node.positionInPercent = type == "percent";
        }
        if (object.contains("anchor"))
            node.anchor = pair(object["anchor"], where + ".anchor");
        if (object.contains("size")) {
            node.size = pair(object["size"], where + ".size");
            if ((*node.size)[0] < 0 || (*node.size)[1] < 0)
                fault(where + ".size", "must not be negative");
        }
        if (object.contains("scale")) {
            std::array<float, 2> scale = scalePair(object["scale"], where + ".scale");
            node.scaleX = scale[0];
            node.scaleY = scale[1];
        }
        if (object.contains("rotation"))
            node.rotation = number(object["rotation"], where + ".rotation");
        if (object.contains("visible"))
            node.visible = boolean(object["visible"], where + ".visible");
        // A fraction rounds to the nearest whole value, halves upwards: 127.5 becomes 128. The
        // range check in opacity makes the cast to a byte fit.
        if (object.contains("opacity"))
            node.opacity =
                static_cast<std::uint8_t>(std::lround(opacity(object["opacity"], where + ".opacity")));
        if (object.contains("color")) {
            // The three parts pass the same 0 to 255 check as opacity before they are rounded to
            // bytes.
            std::array<float, 3> rgb = color(object["color"], where + ".color");
            for (int i = 0; i < 3; ++i)
                node.color[i] = static_cast<std::uint8_t>(std::lround(rgb[i]));
        }
        if (object.contains("z"))
            node.z = integer(object["z"], where + ".z");
    }

    // Fills in the values that belong to one node type. checkNodeKeys has already refused keys of
    // other types, so each case handles only its own.
    void readOwnProperties(const Json& object, const std::string& where, LayoutNode& node) {
        // These two helpers read an optional key and leave the field alone when it is absent. text
        // accepts an empty string; keys that must not be empty go through nonEmptyString.
        auto text = [&](const char* key, std::string& out) {
            if (object.contains(key))
                out = string(object[key], where + "." + key);
        };
        auto flag = [&](const char* key, bool& out) {
            if (object.contains(key))
                out = boolean(object[key], where + "." + key);
        };
        switch (node.type) {
        case LayoutNodeType::Sprite:
            text("frame", node.frame);
            break;
        case LayoutNodeType::Label:
            node.font = nonEmptyString(required(object, "font", where), where + ".font");
            text("text", node.text);
            if (object.contains("alignment"))
                node.alignment = alignment(object["alignment"], where + ".alignment");
            // Zero is accepted; only a negative width is a fault.
            if (object.contains("maxWidth")) {
                node.maxWidth = number(object["maxWidth"], where + ".maxWidth");
                if (node.maxWidth < 0)
                    fault(where + ".maxWidth", "must not be negative");
            }
            break;
        case LayoutNodeType::LabelAtlas:
            readCharMap(object, where, node);
            text("text", node.text);
            break;
        case LayoutNodeType::Menu:
            flag("enabled", node.enabled);
            break;
        case LayoutNodeType::MenuItemImage:
            // Only the normal picture is required. The other pictures and the handler may be
            // absent or empty.
            node.normalImage = nonEmptyString(required(object, "normal", where), where + ".normal");
            text("selected", node.selectedImage);
            text("disabled", node.disabledImage);
            text("handler", node.handler);
            if (object.contains("handlerTarget"))
                node.handlerTarget = target(object["handlerTarget"], where + ".handlerTarget");
            flag("enabled", node.enabled);
            break;
        case LayoutNodeType::ParticleSystem:
            node.particleFile = nonEmptyString(required(object, "file", where), where + ".file");
            flag("active", node.active);
            flag("autoRemove", node.autoRemove);
            break;
        // Node, Layer and LayerColor have no keys of their own, so the common properties are all
        // they take.
        default:
            break;
        }
    }

    // Reads the three keys that a LabelAtlas cannot do without; its text is optional and is read
    // by the caller.
    void readCharMap(const Json& object, const std::string& where, LayoutNode& node) {
        node.charMap = nonEmptyString(required(object, "charMap", where), where + ".charMap");
        node.glyphSize = pair(required(object, "glyphSize", where), where + ".glyphSize");
        if (node.glyphSize[0] < 1 || node.glyphSize[1] < 1)
            fault(where + ".glyphSize", "must be at least 1 x 1");
        std::string first = string(required(object, "firstChar", where), where + ".firstChar");
        // size counts bytes, so a character outside ASCII, which takes two or more bytes in UTF-8,
        // fails the length test. The range from ' ' to '~' then leaves out control characters.
        if (first.size() != 1 || first[0] < ' ' || first[0] > '~')
            fault(where + ".firstChar", "must be one printable ASCII character");
        node.firstChar = first[0];
    }

    // --- tracks ------------------------------------------------------------------------------------

    void readTracks(const Json& object, const std::string& where, LayoutNode& node) {
        // Tracks are grouped by timeline name and then by property, as in {"open": {"scale":
        // [...]}}. The timeline must exist in the document, and its duration limits the keyframe
        // times.
        requireObject(object, where);
        for (const auto& entry : object.items()) {
            const std::string& timelineName = entry.key();
            const Json& properties = entry.value();
            std::string timelineWhere = where + "." + timelineName;
            auto timeline = std::find_if(timelines_->begin(), timelines_->end(),
                                         [&](const LayoutTimeline& t) { return t.name == timelineName; });
            if (timeline == timelines_->end())
                fault(timelineWhere, "no timeline is named \"" + timelineName + "\"");
            requireObject(properties, timelineWhere);
            // The entry is created even when the timeline's object holds no properties, which
            // leaves an empty list of tracks.
            std::vector<LayoutTrack>& tracks = node.tracks[timelineName];
            // nlohmann::json keeps object keys unique and sorted, so a property has at most one
            // track per timeline and the tracks come out by property name, not in file order.
            for (const auto& [propertyName, keyframes] : properties.items())
                tracks.push_back(readTrack(propertyName, keyframes, timelineWhere + "." + propertyName,
                                           node.type, timeline->duration));
        }
    }

    // Builds one track with at least one keyframe, its times in ascending order, so code that uses
    // a parsed track can rely on both.
    LayoutTrack readTrack(const std::string& propertyName, const Json& list, const std::string& where,
                          LayoutNodeType type, float duration) {
        auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&](const auto& entry) { return entry.second == propertyName; });
        if (known == std::end(kProperties))
            fault(where, "\"" + propertyName + "\" cannot be animated");
        if (known->first == LayoutProperty::Frame && type != LayoutNodeType::Sprite)
            fault(where, "only a Sprite animates \"frame\"");
        if (!list.is_array() || list.empty())
            fault(where, "must be a list of keyframes");
        LayoutTrack track;
        track.property = known->first;
        for (size_t i = 0; i < list.size(); ++i) {
            std::string keyWhere = where + "[" + std::to_string(i) + "]";
            LayoutKeyframe key = readKeyframe(list[i], keyWhere, track.property, duration);
            // Equal times are accepted, so a value can jump at one moment. The times compared are
            // those already cut to the duration: with a duration of 1, keys at 1.00005 and 1 both
            // count as 1 and pass.
            if (!track.keyframes.empty() && key.time < track.keyframes.back().time)
                fault(keyWhere + ".time", "comes before the keyframe above it");
            track.keyframes.push_back(std::move(key));
        }
        return track;
    }

    // The property decides which field takes the value and what shape it must have. Numeric values
    // go into numbers from index 0: two for position and scale, one for rotation and opacity,
    // three for color. Visible and frame have fields of their own.
    LayoutKeyframe readKeyframe(const Json& object, const std::string& where, LayoutProperty property,
                                float duration) {
        requireObject(object, where);
        allowOnly(object, where, {"time", "value", "ease", "rate"});
        LayoutKeyframe key;
        key.time = timeWithin(required(object, "time", where), where + ".time", duration);
        const Json& value = required(object, "value", where);
        std::string valueWhere = where + ".value";
        switch (property) {
        case LayoutProperty::Position: {
            std::array<float, 2> xy = pair(value, valueWhere);
            key.numbers = {xy[0], xy[1], 0};
            break;
        }
        case LayoutProperty::Scale: {
            std::array<float, 2> xy = scalePair(value, valueWhere);
            key.numbers = {xy[0], xy[1], 0};
            break;
        }
        case LayoutProperty::Rotation:
            key.numbers[0] = number(value, valueWhere);
            break;
        // Opacity and color keep their fractions in a keyframe, whereas the node's own values are
        // rounded to bytes.
        case LayoutProperty::Opacity:
            key.numbers[0] = opacity(value, valueWhere);
            break;
        case LayoutProperty::Color:
            key.numbers = color(value, valueWhere);
            break;
        case LayoutProperty::Visible:
            key.visible = boolean(value, valueWhere);
            break;
        case LayoutProperty::Frame:
            key.frame = nonEmptyString(value, valueWhere);
            break;
        }
        if (object.contains("ease")) {
            std::string name = string(object["ease"], where + ".ease");
            auto ease = std::find_if(std::begin(kEases), std::end(kEases),
                                     [&](const auto& entry) { return entry.second == name; });
            if (ease == std::end(kEases))
                fault(where + ".ease", "must be \"linear\", \"instant\", \"in\", \"out\" or \"inOut\"");
            key.ease = ease->first;
        }
        // The rate is checked whatever the ease is, so a rate of 0 is a fault even on a linear
        // keyframe.
        if (object.contains("rate")) {
            key.rate = number(object["rate"], where + ".rate");
            if (key.rate <= 0)
                fault(where + ".rate", "must be above 0");
        }
        return key;
    }

    // --- values ------------------------------------------------------------------------------------

    [[noreturn]] static void fault(const std::string& where, const std::string& what) {
        // Ends the whole parse; parseLayoutDocument catches it. Since the function is marked
        // [[noreturn]], alignment and nodeType can end with a call to it and need no return after
        // it.
        throw LayoutFault{where, what};
    }

    // Comes before any use of a value's keys. A list would otherwise get a misleading fault about
    // its keys instead of being named as the wrong kind.
    static void requireObject(const Json& value, const std::string& where) {
        if (!value.is_object())
            fault(where, "must be an object");
    }

    // The reference points into the JSON tree, which parseLayoutDocument keeps alive until the
    // parser is done.
    static const Json& required(const Json& object, const char* key, const std::string& where) {
        if (!object.contains(key))
            fault(where, std::string("has no \"") + key + "\"");
        return object[key];
    }

    // Stops at the first key that is not in the list, so a misspelt optional key is reported and
    // does not quietly leave a default.
    static void allowOnly(const Json& object, const std::string& where,
                          std::initializer_list<std::string_view> keys) {
        for (const auto& [key, value] : object.items())
            if (!contains(keys, key))
                fault(where, "unknown key \"" + key + "\"");
    }

    static float number(const Json& value, const std::string& where) {
        if (!value.is_number())
            fault(where, "must be a number");
        // Read as a double so that the range is tested before the value is narrowed. The float
        // keeps about seven digits: 16777217 becomes 16777216.
        double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > 1e9)
            fault(where, "is out of range");
        return static_cast<float>(number);
    }

    static int integer(const Json& value, const std::string& where) {
        // Refuses a number written with a fraction, even 2.0.
        if (!value.is_number_integer())
            fault(where, "must be a whole number");
        // The library stores non-negative whole numbers from a file as unsigned and negative ones
        // as signed, so each is compared in its own type. Read as signed, 18446744073709551615
        // would turn into -1 and pass.
        if (value.is_number_unsigned()
                ? value.get<std::uint64_t>() > INT_MAX
                : value.get<std::int64_t>() > INT_MAX || value.get<std::int64_t>() < INT_MIN)
            fault(where, "is out of range");
        return value.get<int>();
    }

    static bool boolean(const Json& value, const std::string& where) {
        if (!value.is_boolean())
            fault(where, "must be true or false");
        return value.get<bool>();
    }

    static std::string string(const Json& value, const std::string& where) {
        if (!value.is_string())
            fault(where, "must be a string");
        return value.get<std::string>();
    }

    static std::string nonEmptyString(const Json& value, const std::string& where) {
        std::string text = string(value, where);
        if (text.empty())
            fault(where, "must not be empty");
        return text;
    }

    static std::array<float, 2> pair(const Json& value, const std::string& where) {
        if (!value.is_array() || value.size() != 2)
            fault(where, "must be a pair of numbers [a, b]");
        // The braces evaluate from left to right, so when both numbers are bad the fault names
        // [0].
        return {number(value[0], where + "[0]"), number(value[1], where + "[1]")};
    }

    // A single number applies to both axes: 1.5 gives {1.5, 1.5}.
    static std::array<float, 2> scalePair(const Json& value, const std::string& where) {
        if (value.is_number()) {
            float scale = number(value, where);
            return {scale, scale};
        }
        return pair(value, where);
    }

    // Also checks each part of a color, so its fault text must suit both uses. The result is not
    // rounded here.
    static float opacity(const Json& value, const std::string& where) {
        float alpha = number(value, where);
        if (alpha < 0 || alpha > 255)
            fault(where, "must lie within 0 to 255");
        return alpha;
    }

    static std::array<float, 3> color(const Json& value, const std::string& where) {
        if (!value.is_array() || value.size() != 3)
            fault(where, "must be a colour [r, g, b]");
        std::array<float, 3> rgb{};
        for (size_t i = 0; i < 3; ++i)
            rgb[i] = opacity(value[i], where + "[" + std::to_string(i) + "]");
        return rgb;
    }

    // With a duration of 2, a time of 2.00005 lies within the slack and is stored as 2, while 2.1
    // is a fault. Cutting to the duration means no stored time lies past the end of its timeline.
    static float timeWithin(const Json& value, const std::string& where, float duration) {
        float time = number(value, where);
        if (time < 0 || time > duration + kTimeSlack)
            fault(where,
                  faultNumber(time) + " lies outside the timeline (0 to " + faultNumber(duration) + ")");
        return std::min(time, duration);
    }

    static LayoutTarget target(const Json& value, const std::string& where) {
        std::string name = string(value, where);
        if (name != "root" && name != "owner")
            fault(where, "must be \"root\" or \"owner\"");
        return name == "root" ? LayoutTarget::Root : LayoutTarget::Owner;
    }

    static LayoutAlignment alignment(const Json& value, const std::string& where) {
        std::string name = string(value, where);
        if (name == "left")
            return LayoutAlignment::Left;
        if (name == "center")
            return LayoutAlignment::Center;
        if (name == "right")
            return LayoutAlignment::Right;
        fault(where, "must be \"left\", \"center\" or \"right\"");
    }

    // Names are matched exactly, including upper and lower case.
    static LayoutNodeType nodeType(const Json& value, const std::string& where) {
        std::string name = string(value, where);
        for (const TypeInfo& info : kTypes)
            if (info.name == name)
                return info.type;
        fault(where, "\"" + name + "\" is not a node type");
    }

    // Borrowed from the document that parse is building; null until the timelines have been read.
    const std::vector<LayoutTimeline>* timelines_ = nullptr;
};

} // namespace

// The view refers to text in the static table, so it stays valid after the call.
std::string_view layoutNodeTypeName(LayoutNodeType type) {
    return typeInfo(type).name;
}

std::string_view layoutPropertyName(LayoutProperty property) {
    for (const auto& [known, name] : kProperties)
        if (known == property)
            return name;
    return "?";
}

// Null when no timeline has the name. The pointer refers into the timelines list, so it no longer
// holds once that list grows or the document goes away.
const LayoutTimeline* LayoutDocument::findTimeline(std::string_view name) const {
    for (const LayoutTimeline& timeline : timelines)
        if (timeline.name == name)
            return &timeline;
    return nullptr;
}

// Works in two guarded steps, so the log tells text that is not JSON from JSON that is not a valid
// layout. A LayoutFault is always turned into a log line here and does not reach the caller.
std::optional<LayoutDocument> parseLayoutDocument(std::string_view fileName, std::string_view bytes) {
    Json file;
    try {
        file = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& error) { // parse_error, or out_of_range for a number like 1e400
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without the prefix.
        std::string text = error.what();
        // The search finds the end of the bracketed prefix, and adding 2 skips the bracket and the
        // space. A message without such a prefix is logged whole.
        size_t start = text.find("] ");
        logBadFile(fileName, "not JSON: " + (start == std::string::npos ? text : text.substr(start + 2)));
        return std::nullopt;
    }
    try {
        return LayoutParser().parse(file);
    } catch (const LayoutFault& fault) {
        logBadFile(fileName, fault.where.empty() ? fault.what : fault.where + ": " + fault.what);
        return std::nullopt;
    } catch (const Json::exception& error) { // a shape the checks above missed
        logBadFile(fileName, error.what());
        return std::nullopt;
    }
}

} // namespace eng
