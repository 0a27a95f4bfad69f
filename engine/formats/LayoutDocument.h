#pragma once
// LayoutDocument: a scene-layout file (docs/layout-format.md) read into plain data and checked, so that
// the layout reader only builds nodes. Every rule of the format that can be checked without the engine
// is checked here: unknown keys and types, properties a node type does not have, value shapes and
// ranges, keyframes out of order or past their timeline, tracks of timelines that do not exist, a
// `next` that names no timeline, menu items outside a menu.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LayoutNodeType {
    Node,
    Layer,
    LayerColor,
    Sprite,
    Label,
    LabelAtlas,
    Menu,
    MenuItemImage,
    ParticleSystem
};
// Who a member, a handler or a timeline call-back is offered to.
enum class LayoutTarget { Root, Owner };
enum class LayoutAlignment { Left, Center, Right };
enum class LayoutProperty { Position, Scale, Rotation, Opacity, Color, Visible, Frame };
enum class LayoutEase { Linear, Instant, In, Out, InOut };

std::string_view layoutNodeTypeName(LayoutNodeType type);
std::string_view layoutPropertyName(LayoutProperty property);

struct LayoutKeyframe {
    float time = 0; // seconds from the timeline's start
    // Position and scale use [0] and [1], rotation and opacity [0], colour [0] to [2] (0 to 255).
    std::array<float, 3> numbers{};
    bool visible = false;
    std::string frame;
    LayoutEase ease = LayoutEase::Linear; // shapes the segment to the next keyframe
    float rate = 2;
};

struct LayoutTrack {
    LayoutProperty property = LayoutProperty::Position;
    std::vector<LayoutKeyframe> keyframes; // at least one, times not decreasing
};

struct LayoutNode {
    LayoutNodeType type = LayoutNodeType::Node;
    std::string className; // "" when the node is of its plain type
    std::string name;
    int tag = -1;
    std::string member; // "" when the node is not bound
    LayoutTarget memberTarget = LayoutTarget::Root;

    std::array<float, 2> position{};
    bool positionInPercent = false;
    std::optional<std::array<float, 2>> anchor; // unset: the type's default
    std::optional<std::array<float, 2>> size;   // unset: from the image or text, or the type's default
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    bool visible = true;
    std::uint8_t opacity = 255;
    std::array<std::uint8_t, 3> color{255, 255, 255};
    int z = 0;

    // Sprite: frame name or image file. MenuItemImage: normal, selected and disabled images.
    std::string frame, normalImage, selectedImage, disabledImage;
    // Label and LabelAtlas.
    std::string text;
    std::string font;
    LayoutAlignment alignment = LayoutAlignment::Center;
    float maxWidth = 0;
    std::string charMap;
    std::array<float, 2> glyphSize{};
    char firstChar = ' ';
    // Menu and MenuItemImage.
    bool enabled = true;
    std::string handler;
    LayoutTarget handlerTarget = LayoutTarget::Root;
    // ParticleSystem.
    std::string particleFile;
    bool active = true;
    bool autoRemove = false;

    std::vector<LayoutNode> children;
    std::map<std::string, std::vector<LayoutTrack>> tracks; // by timeline name
};

struct LayoutCallback {
    float time = 0;
    std::string handler;
    LayoutTarget target = LayoutTarget::Root;
};

struct LayoutTimeline {
    std::string name;
    float duration = 0;
    bool autoplay = false;
    std::string next;                      // "" for none
    std::vector<LayoutCallback> callbacks; // by time
};

struct LayoutDocument {
    static constexpr int kMaxNodeDepth = 64;

    std::vector<std::string> atlases;
    LayoutNode root;
    std::vector<LayoutTimeline> timelines;

    const LayoutTimeline* findTimeline(std::string_view name) const;
};

// On bad input logs one line naming `fileName` and the fault (with where in the file it is) and
// returns nothing.
std::optional<LayoutDocument> parseLayoutDocument(std::string_view fileName, std::string_view bytes);

} // namespace eng
