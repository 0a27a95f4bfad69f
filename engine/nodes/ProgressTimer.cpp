/*
 * Draws part of a sprite's picture as a fan of triangles. Each draw reads the sprite's texture,
 * frame and colour afresh, builds an outline in fractions of the picture (0 to 1, t upwards),
 * either a rectangle or a wedge, and only then turns each outline point into a world position and
 * a texture coordinate. The shape code therefore knows nothing of trimming, atlas rotation or the
 * node's transform. A successful init must come before draw, which uses the sprite unchecked.
 */
#include "engine/nodes/ProgressTimer.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace eng {

namespace {

// The sprite's picture as drawn: its rectangle in the sprite's space and how a point of it, given as
// fractions (s from the left, t from the bottom), maps into the texture.
struct Picture {
    const Texture2D* texture = nullptr;
    Rect local;
    Vec2 uvBottomLeft, uvBottomRight, uvTopLeft;

    Vertex vertex(Vec2 st, const AffineTransform& toWorld, Color4B color) const {
        Vec2 position(local.minX() + st.x * local.size.width, local.minY() + st.y * local.size.height);
        Vec2 uv = uvBottomLeft + (uvBottomRight - uvBottomLeft) * st.x + (uvTopLeft - uvBottomLeft) * st.y;
        return {toWorld.apply(position), color, uv};
    }
};

// The picture is centred in the content size and then shifted by the frame's offset, which puts a
// trimmed frame where it sat in its untrimmed source. Without a usable texture the coordinates
// stay at their defaults, which avoids a division by zero.
Picture pictureOf(const Sprite& sprite) {
    Picture picture;
    picture.texture = sprite.getTexture();
    const Rect& rect = sprite.getTextureRect();
    const Size content = sprite.getContentSize();
    const Vec2 offset = sprite.getSpriteFrame() ? sprite.getSpriteFrame()->getOffset() : Vec2();
    picture.local = Rect({(content.width - rect.size.width) / 2 + offset.x,
                          (content.height - rect.size.height) / 2 + offset.y},
                         rect.size);
    if (!picture.texture || picture.texture->getWidth() <= 0 || picture.texture->getHeight() <= 0)
        return picture;
    const float w = static_cast<float>(picture.texture->getWidth());
    const float h = static_cast<float>(picture.texture->getHeight());
    const float left = rect.minX() / w, top = rect.minY() / h;
    if (!sprite.isTextureRectRotated()) {
        picture.uvBottomLeft = {left, rect.maxY() / h};
        picture.uvBottomRight = {rect.maxX() / w, rect.maxY() / h};
        picture.uvTopLeft = {left, top};
    } else { // stored turned clockwise: the picture's left edge runs along the region's top
        // The rectangle keeps its unturned size, so width and height swap in the texture: a 40x10
        // picture takes a region 10 wide and 40 tall. Moving right in the picture moves down the
        // texture, and moving up moves right.
        picture.uvBottomLeft = {left, top};
        picture.uvBottomRight = {left, (rect.minY() + rect.size.width) / h};
        picture.uvTopLeft = {(rect.minX() + rect.size.height) / w, top};
    }
    return picture;
}

// Where a ray from `from` (inside the unit square) in direction `dir` leaves the square.
Vec2 exitPoint(Vec2 from, Vec2 dir) {
    // Each axis gives the distance to the side the ray heads for, and the nearest side wins. From
    // (0.5, 0.5) towards (1, 0) t is 0.5 and the exit is (1, 0.5).
    float t = std::numeric_limits<float>::max();
    if (dir.x > 0)
        t = std::min(t, (1 - from.x) / dir.x);
    if (dir.x < 0)
        t = std::min(t, -from.x / dir.x);
    if (dir.y > 0)
        t = std::min(t, (1 - from.y) / dir.y);
    if (dir.y < 0)
        t = std::min(t, -from.y / dir.y);
    return from + dir * t;
}

// Clockwise angle from twelve o'clock, in [0, 360).
float clockAngle(Vec2 from, Vec2 to) {
    // Passing x before y to atan2 puts zero at straight up and makes angles grow clockwise: from
    // the centre, corner (1, 1) is at 45 degrees and (1, 0) at 135.
    float degrees = std::atan2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

// The outline of the wedge (fractions of the picture), centre first.
std::vector<Vec2> wedge(Vec2 centre, float percentage) {
    const float sweep = percentage * 3.6f;
    std::vector<Vec2> points{centre, {centre.x, 1}};
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)})
        corners.emplace_back(clockAngle(centre, corner), corner);
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Corners the sweep has passed go in by angle, so the outline follows the square's edge. At 25
    // percent from the centre the sweep is 90 degrees: only (1, 1) is added, between the start
    // (0.5, 1) and the end (1, 0.5). A corner at angle 0 lies on the starting ray and is skipped.
    for (const auto& [angle, corner] : corners)
        if (angle > 0 && angle < sweep)
            points.push_back(corner);
    const float radians = sweep * std::numbers::pi_v<float> / 180;
    points.push_back(exitPoint(centre, {std::sin(radians), std::cos(radians)}));
    return points;
}

} // namespace

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite)
        return false;
    sprite_ = sprite;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) {
    if (percentage_ <= 0 || !sprite_->getTexture())
        return;
    const Picture picture = pictureOf(*sprite_);
    const Color3B tint = sprite_->getColor();
    const Color4B color(static_cast<std::uint8_t>(displayed.r * tint.r / 255),
                        static_cast<std::uint8_t>(displayed.g * tint.g / 255),
                        static_cast<std::uint8_t>(displayed.b * tint.b / 255),
                        static_cast<std::uint8_t>(displayed.a * sprite_->getOpacity() / 255));
    // The setter stores the midpoint as given, but exitPoint needs a start inside the square.
    const Vec2 mid(std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(midpoint_.y, 0.0f, 1.0f));
    std::vector<Vec2> outline;
    // A full radial sweep would end where it began, so it is drawn as the whole rectangle: f is 1,
    // which makes fx and fy 1 whatever the change rate.
    if (type_ == Type::Bar || percentage_ >= 100) {
        const float f = type_ == Type::Bar ? percentage_ / 100 : 1;
        // A rate of 0 keeps the axis at full extent and 1 scales it with the percentage. With
        // midpoint (0, 0.5), rate (1, 0) and 25 percent, fx is 0.25 and fy is 1, giving the
        // corners (0, 0) and (0.25, 1).
        const float fx = barChangeRate_.x * f + (1 - barChangeRate_.x);
        const float fy = barChangeRate_.y * f + (1 - barChangeRate_.y);
        const Vec2 low(mid.x * (1 - fx), mid.y * (1 - fy));
        const Vec2 high(mid.x + (1 - mid.x) * fx, mid.y + (1 - mid.y) * fy);
        outline = {low, {high.x, low.y}, high, {low.x, high.y}};
    } else {
        outline = wedge(mid, percentage_);
    }
    std::vector<Vertex> vertices;
    for (Vec2 point : outline)
        vertices.push_back(picture.vertex(point, nodeToWorld, color));
    std::vector<int> indices;
    // The triangles all share point 0. For a wedge that is its centre, so the fan stays right even
    // past 180 degrees, where the outline is no longer convex.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    list.addTriangles(picture.texture, vertices, indices);
}

} // namespace eng
