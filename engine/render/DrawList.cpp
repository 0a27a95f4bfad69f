/*
 * Collects geometry into shared vertex and index arrays, with a command list that says how to draw
 * each run of indices. Quads become triangles, and triangles extend the last command when it has
 * the same texture and blend mode. Clip changes are commands too, so they keep their place among
 * the triangles and end the current run. The clip stack serves only to work out each new clip,
 * which is copied into its command.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Texture2D.h"

#include <cassert>

namespace eng {

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clips_.clear();
}

// The returned reference points into commands_, so it holds only until another command is added.
DrawCommand& DrawList::batchFor(const Texture2D* texture, BlendMode blend) {
    if (commands_.empty() || commands_.back().type != DrawCommand::Type::Triangles ||
        commands_.back().texture != texture || commands_.back().blend != blend) {
        DrawCommand command;
        command.texture = texture;
        command.blend = blend;
        // Taken before the caller appends its indices, so the new run starts at the first of them.
        command.firstIndex = static_cast<std::uint32_t>(indices_.size());
        commands_.push_back(command);
    }
    return commands_.back();
}

void DrawList::addTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, BlendMode blend) {
    assert(indices.size() % 3 == 0);
    if (indices.empty()) {
        return;
    }
    DrawCommand& command = batchFor(texture, blend);
    // Indices count from this call's first vertex and are shifted to the shared array: with 4
    // vertices already stored, index 2 becomes 6.
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int index : indices) {
        assert(index >= 0 && static_cast<size_t>(index) < vertices.size());
        indices_.push_back(base + index);
    }
    command.indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::addQuad(const Texture2D* texture, const AffineTransform& toWorld, const Rect& localRect,
                       const Rect& textureRect, bool rotated, Color4B color, BlendMode blend) {
    // A null or empty texture skips the division by its size and leaves the coordinates as
    // constructed.
    Vec2 uvBL, uvBR, uvTL, uvTR;
    if (texture && texture->getWidth() > 0 && texture->getHeight() > 0) {
        const float w = static_cast<float>(texture->getWidth());
        const float h = static_cast<float>(texture->getHeight());
        const float left = textureRect.minX() / w;
        const float top = textureRect.minY() / h;
        if (!rotated) {
            const float right = textureRect.maxX() / w;
            const float bottom = textureRect.maxY() / h;
            uvBL = {left, bottom};
            uvBR = {right, bottom};
            uvTL = {left, top};
            uvTR = {right, top};
        } else {
            // Turned 90 degrees clockwise in the atlas: the picture's left edge lies along the region's
            // top, its bottom edge along the region's left.
            const float right = (textureRect.minX() + textureRect.size.height) / w;
            const float bottom = (textureRect.minY() + textureRect.size.width) / h;
            // A 30 by 50 picture stored at (10, 20) of a 100 by 100 texture covers 0.1 to 0.6
            // across and 0.2 to 0.5 down; its top left corner is found at (0.6, 0.2).
            uvBL = {left, top};
            uvBR = {left, bottom};
            uvTL = {right, top};
            uvTR = {right, bottom};
        }
    }
    const Vertex quad[4] = {
        {toWorld.apply({localRect.minX(), localRect.minY()}), color, uvBL},
        {toWorld.apply({localRect.maxX(), localRect.minY()}), color, uvBR},
        {toWorld.apply({localRect.minX(), localRect.maxY()}), color, uvTL},
        {toWorld.apply({localRect.maxX(), localRect.maxY()}), color, uvTR},
    };
    // The triangles share the edge from bottom right to top left and wind the same way.
    static constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
    addTriangles(texture, quad, kQuadIndices, blend);
}

void DrawList::pushClip(const Rect& worldRect) {
    // Intersecting with the top entry alone is enough, since that one is already narrowed by those
    // beneath it.
    const Rect clip = clips_.empty() ? worldRect : clips_.back().intersection(worldRect);
    clips_.push_back(clip);
    DrawCommand command;
    command.type = DrawCommand::Type::PushClip;
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    command.clip = clip;
    command.clipActive = true;
    commands_.push_back(command);
}

void DrawList::popClip() {
    assert(!clips_.empty() && "popClip without pushClip");
    // Where asserts are compiled out, an unmatched pop adds no command.
    if (clips_.empty()) {
        return;
    }
    clips_.pop_back();
    DrawCommand command;
    command.type = DrawCommand::Type::PopClip;
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    command.clipActive = !clips_.empty();
    if (command.clipActive) {
        command.clip = clips_.back();
    }
    commands_.push_back(command);
}

} // namespace eng
