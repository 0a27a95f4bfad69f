#pragma once
// DrawList: one frame's picture as textured, coloured triangles plus clip rectangles.
//
// Nodes add their geometry while the scene is visited (Node::draw); a backend then walks the commands
// in order. Positions are world design points (y up); uv coordinates are 0..1 with v = 0 at the top row
// of the texture's pixels; a null texture means a solid colour. Consecutive triangles of one texture and
// blend mode share one command. Clip rectangles nest: pushClip narrows the clip to its intersection
// with the current one, popClip restores the previous one. Texture pointers are valid while the frame
// is being drawn (the nodes that drew them hold their textures).

#include "engine/core/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class Texture2D;

struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

enum class BlendMode : std::uint8_t {
    Alpha,    // source over
    Additive, // source added (glows, particles)
};

struct DrawCommand {
    enum class Type : std::uint8_t { Triangles, PushClip, PopClip };
    Type type = Type::Triangles;
    BlendMode blend = BlendMode::Alpha;
    const Texture2D* texture = nullptr;
    std::uint32_t firstIndex = 0; // into indices()
    std::uint32_t indexCount = 0;
    Rect clip; // PushClip: the clip now in force (already intersected); PopClip: the one restored
    bool clipActive = false; // PopClip: false when no clip remains
};

class DrawList {
public:
    void clear();

    // Triangles (indices in threes) of one texture; indices refer to `vertices` of this call.
    void addTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices, BlendMode blend = BlendMode::Alpha);
    // A rectangle of a node: `localRect` in node space mapped to the world by `toWorld`, showing
    // `textureRect` (texture pixels, origin top-left). `rotated`: the texture holds that region turned
    // 90 degrees clockwise (as atlas packers store rotated frames), so it is textureRect.height wide and
    // textureRect.width tall there.
    void addQuad(const Texture2D* texture, const AffineTransform& toWorld, const Rect& localRect,
                 const Rect& textureRect, bool rotated, Color4B color, BlendMode blend = BlendMode::Alpha);

    void pushClip(const Rect& worldRect);
    void popClip();
    // The clip in force, or null when none.
    const Rect* currentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t triangleCount() const { return indices_.size() / 3; }

private:
    DrawCommand& batchFor(const Texture2D* texture, BlendMode blend);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<Rect> clips_;
};

} // namespace eng
