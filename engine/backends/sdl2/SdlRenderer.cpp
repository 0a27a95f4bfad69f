#include "engine/backends/sdl2/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Texture2D.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace eng {
namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// SDL's software renderer takes two triangles that form an upright rectangle of one colour for a
// rectangle copy (or fill). The copy keeps only the texture corners at the top-left and bottom-right,
// so a rotated atlas frame comes out transposed and a mirrored one (a card turning over) vanishes; a
// texture span under one texel becomes a flat fill; a fill is always alpha-blended. For such a
// triangle, true when the copy would be wrong.
bool softwareRectCopyWouldMisdraw(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                  const SDL_Texture* texture, int textureWidth, int textureHeight,
                                  BlendMode blend) {
    if (!texture) {
        return blend != BlendMode::Alpha;
    }
    // The texture coordinates' change per output pixel across the triangle.
    const float e1x = b.position.x - a.position.x, e1y = b.position.y - a.position.y;
    const float e2x = c.position.x - a.position.x, e2y = c.position.y - a.position.y;
    const float det = e1x * e2y - e1y * e2x;
    if (det == 0) {
        return false; // no area: nothing to draw either way
    }
    const float f1u = b.tex_coord.x - a.tex_coord.x, f1v = b.tex_coord.y - a.tex_coord.y;
    const float f2u = c.tex_coord.x - a.tex_coord.x, f2v = c.tex_coord.y - a.tex_coord.y;
    const float duDx = (f1u * e2y - f2u * e1y) / det;
    const float duDy = (f2u * e1x - f1u * e2x) / det;
    const float dvDx = (f1v * e2y - f2v * e1y) / det;
    const float dvDy = (f2v * e1x - f1v * e2x) / det;
    const float tiny = 1e-7f;
    const bool upright = duDx > 0 && dvDy > 0 && std::fabs(duDy) < tiny && std::fabs(dvDx) < tiny;
    const auto span = [](float p, float q, float r) { return std::max({p, q, r}) - std::min({p, q, r}); };
    const bool underOneTexel = span(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x) * textureWidth < 1 ||
                               span(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y) * textureHeight < 1;
    return !upright || underOneTexel;
}

// The four distinct vertices of triangles first[0..5], when they have exactly four: a quad.
bool quadCorners(const int* first, int (&corners)[4]) {
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        if (std::find(corners, corners + count, first[i]) == corners + count) {
            if (count == 4) {
                return false;
            }
            corners[count++] = first[i];
        }
    }
    return count == 4;
}

// True when triangles first[0..5] are the two halves of one upright rectangle of opaque corners that
// covers the area from (0, 0) to `points` (design points).
bool coversAsOpaqueRect(const std::vector<Vertex>& vertices, const int* first, Size points) {
    int corners[4];
    if (!quadCorners(first, corners)) {
        return false;
    }
    float minX = vertices[corners[0]].position.x, maxX = minX;
    float minY = vertices[corners[0]].position.y, maxY = minY;
    for (int corner : corners) {
        const Vertex& v = vertices[corner];
        if (v.color.a != 255) {
            return false;
        }
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    int cornerMask = 0;
    for (int corner : corners) {
        const Vec2 p = vertices[corner].position;
        const bool atX = p.x == minX || p.x == maxX, atY = p.y == minY || p.y == maxY;
        if (!atX || !atY) {
            return false; // not upright
        }
        cornerMask |= 1 << ((p.x == maxX ? 1 : 0) + (p.y == maxY ? 2 : 0));
    }
    // The two triangles cover the rectangle when the corner only the first has and the corner only the
    // second has are opposite corners (they share the other diagonal).
    const auto inSecond = [&](int v) { return std::find(first + 3, first + 6, v) != first + 6; };
    const auto inFirst = [&](int v) { return std::find(first, first + 3, v) != first + 3; };
    int onlyFirst = -1, onlySecond = -1;
    for (int corner : corners) {
        onlyFirst = inFirst(corner) && !inSecond(corner) ? corner : onlyFirst;
        onlySecond = inSecond(corner) && !inFirst(corner) ? corner : onlySecond;
    }
    if (cornerMask != 0xF || onlyFirst < 0 || onlySecond < 0) {
        return false;
    }
    const Vec2 a = vertices[onlyFirst].position, b = vertices[onlySecond].position;
    constexpr float kSlack = 0.01f; // points
    return a.x != b.x && a.y != b.y && minX <= kSlack && minY <= kSlack && maxX >= points.width - kSlack &&
           maxY >= points.height - kSlack;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// An upright sprite as SDL's software renderer copies it: output pixels and texels, both whole.
struct UprightCopy {
    PixelBounds to;
    PixelBounds from;
};

// True when triangles first[0..5] are the two halves of one upright rectangle of one colour whose texture
// runs upright across it (neither turned nor mirrored): SDL's software renderer copies such a quad as a
// rectangle, and `copy` says which, as it rounds them (toward zero, sizes apart from corners).
bool asUprightCopy(const std::vector<SDL_Vertex>& vertices, const int* first, int textureWidth,
                   int textureHeight, UprightCopy& copy) {
    int corners[4];
    if (!quadCorners(first, corners)) {
        return false;
    }
    const SDL_Vertex& a = vertices[corners[0]];
    float minX = a.position.x, maxX = minX, minY = a.position.y, maxY = minY;
    for (int corner : corners) {
        const SDL_Vertex& v = vertices[corner];
        if (!sameColour(v.color, a.color)) {
            return false;
        }
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    // Each corner at its own corner of the bounds, u the same along each side edge, v along each
    // top and bottom one.
    const SDL_Vertex* at[4] = {};
    for (int corner : corners) {
        const SDL_Vertex& v = vertices[corner];
        const bool right = v.position.x == maxX, bottom = v.position.y == maxY;
        if ((!right && v.position.x != minX) || (!bottom && v.position.y != minY)) {
            return false;
        }
        at[(right ? 1 : 0) + (bottom ? 2 : 0)] = &v;
    }
    constexpr float kFar = 1e6f; // pixels: beyond any picture; a sprite reaching further is rasterised
    if (!at[0] || !at[1] || !at[2] || !at[3] || minX == maxX || minY == maxY || minX < -kFar ||
        minY < -kFar || maxX > kFar || maxY > kFar) {
        return false;
    }
    const SDL_FPoint tl = at[0]->tex_coord, tr = at[1]->tex_coord, bl = at[2]->tex_coord,
                     br = at[3]->tex_coord;
    if (tl.x != bl.x || tr.x != br.x || tl.y != tr.y || bl.y != br.y || tr.x <= tl.x || bl.y <= tl.y) {
        return false;
    }
    // The two triangles cover the rectangle when each has a corner the other lacks, and those are
    // opposite corners.
    const auto inFirst = [&](int v) { return std::find(first, first + 3, v) != first + 3; };
    const auto inSecond = [&](int v) { return std::find(first + 3, first + 6, v) != first + 6; };
    const SDL_Vertex *onlyFirst = nullptr, *onlySecond = nullptr;
    for (int corner : corners) {
        onlyFirst = inFirst(corner) && !inSecond(corner) ? &vertices[corner] : onlyFirst;
        onlySecond = inSecond(corner) && !inFirst(corner) ? &vertices[corner] : onlySecond;
    }
    if (!onlyFirst || !onlySecond || onlyFirst->position.x == onlySecond->position.x ||
        onlyFirst->position.y == onlySecond->position.y) {
        return false;
    }
    const int left = static_cast<int>(minX), top = static_cast<int>(minY);
    copy.to = {left, top, left + static_cast<int>(maxX - minX), top + static_cast<int>(maxY - minY)};
    // Texels whole toward zero, inside the texture.
    const auto texel = [](float at, int size) {
        return static_cast<int>(std::clamp(at * static_cast<float>(size), 0.0f, static_cast<float>(size)));
    };
    copy.from = {texel(tl.x, textureWidth), texel(tl.y, textureHeight), texel(br.x, textureWidth),
                 texel(br.y, textureHeight)};
    // A sliver under one texel is no copy (SDL's would be a flat fill): the triangles show its texel.
    return copy.from.left < copy.from.right && copy.from.top < copy.from.bottom;
}

SDL_Rect roundedRect(float left, float top, float right, float bottom) {
    // Edges round to the nearest pixel boundary, so rectangles that meet share an edge and leave no gap.
    const int l = static_cast<int>(std::lround(left)), t = static_cast<int>(std::lround(top));
    return {l, t, static_cast<int>(std::lround(right)) - l, static_cast<int>(std::lround(bottom)) - t};
}

} // namespace

SdlRenderer::~SdlRenderer() {
    if (target_) {
        SDL_DestroyTexture(target_);
    }
}

void SdlRenderer::draw(const DrawList& frame, const Viewport& viewport) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (drawAtDesignSize_ && viewport.scale > 1) {
        drawScaledFromDesignSize(frame, viewport);
    } else {
        drawFrame(frame, viewport);
    }
    textures_.endFrame();
    blitter_.endFrame();
}

void SdlRenderer::drawScaledFromDesignSize(const DrawList& frame, const Viewport& viewport) {
    const int width = static_cast<int>(std::ceil(viewport.points.width));
    const int height = static_cast<int>(std::ceil(viewport.points.height));
    SDL_Texture* target = designSizeTarget(width, height);
    if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
        drawFrame(frame, viewport); // sharp and slower, but drawn
        return;
    }
    drawFrame(frame, Viewport::atDesignSize(viewport.points));
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The texture's last column and row hold the part of a pixel beyond the area: cut off at its edge.
    const Rect shown = viewport.pixelRect();
    const SDL_Rect clip = roundedRect(shown.minX(), shown.minY(), shown.maxX(), shown.maxY());
    SDL_RenderSetClipRect(renderer_, &clip);
    const SDL_FRect to{viewport.origin.x, viewport.origin.y, static_cast<float>(width) * viewport.scale,
                       static_cast<float>(height) * viewport.scale};
    SDL_RenderCopyF(renderer_, target, nullptr, &to);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Texture* SdlRenderer::designSizeTarget(int width, int height) {
    if (target_ && targetWidth_ == width && targetHeight_ == height) {
        return target_;
    }
    if (target_) {
        SDL_DestroyTexture(target_);
    }
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target_) {
        logf(LogLevel::Warning, "render", "cannot draw at %d x %d and scale (%s): drawing every pixel", width,
             height, SDL_GetError());
        drawAtDesignSize_ = false;
        return nullptr;
    }
    targetWidth_ = width;
    targetHeight_ = height;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    return target_;
}

void SdlRenderer::drawFrame(const DrawList& frame, const Viewport& viewport) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clippedAway_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const Rect shown = viewport.pixelRect();
    area_ = roundedRect(shown.minX(), shown.minY(), shown.maxX(), shown.maxY());
    clip_ = area_;
    SDL_RenderSetClipRect(renderer_, &area_);

    const auto& source = frame.vertices();
    vertices_.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        const Vertex& v = source[i];
        const Vec2 pixel = viewport.toPixel(v.position);
        vertices_[i] = {{pixel.x, pixel.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
    }

    const auto& commands = frame.commands();
    for (size_t i = firstShownCommand(frame, viewport); i < commands.size(); ++i) {
        if (commands[i].type == DrawCommand::Type::Triangles) {
            drawTriangles(frame, commands[i]);
        } else {
            applyClip(commands[i], viewport);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

size_t SdlRenderer::firstShownCommand(const DrawList& frame, const Viewport& viewport) {
    // Commands before one outside every clip start with no clip in force, so skipping them is safe.
    size_t first = 0;
    bool clipped = false;
    const auto& commands = frame.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (command.type != DrawCommand::Type::Triangles) {
            clipped = command.type == DrawCommand::Type::PushClip || command.clipActive;
            continue;
        }
        if (clipped || command.blend != BlendMode::Alpha) {
            continue;
        }
        const int* indices = frame.indices().data() + command.firstIndex;
        for (std::uint32_t q = 0; q + 5 < command.indexCount; q += 6) {
            if (coversAsOpaqueRect(frame.vertices(), indices + q, viewport.points) &&
                (!command.texture || command.texture->isOpaque())) {
                first = i;
                break;
            }
        }
    }
    return first;
}

void SdlRenderer::drawTriangles(const DrawList& frame, const DrawCommand& command) {
    if (clippedAway_ || command.indexCount == 0) {
        return;
    }
    // Only the triangles that show: one whose corners are all transparent adds nothing in either blend.
    const int* first = frame.indices().data() + command.firstIndex;
    indices_.clear();
    bool solid = true;
    int low = INT_MAX;
    int high = -1;
    for (std::uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
        const std::uint8_t a = vertices_[first[i]].color.a, b = vertices_[first[i + 1]].color.a,
                           c = vertices_[first[i + 2]].color.a;
        if (a == 0 && b == 0 && c == 0) {
            continue;
        }
        solid = solid && a == 255 && b == 255 && c == 255;
        indices_.insert(indices_.end(), first + i, first + i + 3);
        low = std::min({low, first[i], first[i + 1], first[i + 2]});
        high = std::max({high, first[i], first[i + 1], first[i + 2]});
    }
    if (indices_.empty()) {
        return;
    }
    // Opaque pixels over the picture replace it: no need to read what is there to blend.
    const bool opaque =
        command.blend == BlendMode::Alpha && solid && (!command.texture || command.texture->isOpaque());
    if (drawsDirectly(command)) {
        drawDirectly(command, opaque); // from the engine's own pixels: SDL needs no copy
        return;
    }
    SDL_Texture* texture = command.texture ? textures_.get(*command.texture) : nullptr;
    if (command.texture && !texture) {
        return; // the cache has said why, once
    }
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : toSdl(command.blend);
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    if (software_) {
        keepOffRectCopies(command, texture);
    }
    // A command's triangles use one run of vertices; hand SDL only that run.
    for (int& index : indices_) {
        index -= low;
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices_.data() + low, high - low + 1, indices_.data(),
                           static_cast<int>(indices_.size())) != 0) {
        logf(LogLevel::Error, "render", "cannot draw %u triangles: %s", command.indexCount / 3,
             SDL_GetError());
    }
}

void SdlRenderer::keepOffRectCopies(const DrawCommand& command, SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    }
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        SDL_Vertex& a = vertices_[indices_[i]];
        if (softwareRectCopyWouldMisdraw(a, vertices_[indices_[i + 1]], vertices_[indices_[i + 2]], texture,
                                         width, height, command.blend)) {
            // The rectangle test compares corners exactly; a shift by 1/256 pixel fails it, invisibly. It is
            // diagonal so that the two triangles of a quad, shifting two corners, cannot keep a rectangle.
            a.position.x += 1.0f / 256;
            a.position.y += 1.0f / 256;
        }
    }
}

bool SdlRenderer::drawsDirectly(const DrawCommand& command) const {
    if (!direct_ || !software_ || !command.texture || SDL_GetRenderTarget(renderer_) != nullptr) {
        return false;
    }
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const SDL_Vertex &a = vertices_[indices_[i]], &b = vertices_[indices_[i + 1]],
                         &c = vertices_[indices_[i + 2]];
        if (!sameColour(a.color, b.color) || !sameColour(a.color, c.color)) {
            return false;
        }
    }
    return true;
}

void SdlRenderer::drawDirectly(const DrawCommand& command, bool opaque) {
    SDL_RenderFlush(renderer_); // what SDL holds is drawn first, under these
    if (clip_.w <= 0 || clip_.h <= 0 || SDL_LockSurface(direct_) != 0) {
        return;
    }
    const PixelPlane into{static_cast<std::uint32_t*>(direct_->pixels), direct_->w, direct_->h,
                          direct_->pitch};
    const PixelBounds clip{std::max(clip_.x, 0), std::max(clip_.y, 0),
                           std::min(clip_.x + clip_.w, direct_->w), std::min(clip_.y + clip_.h, direct_->h)};
    const Texture2D& texture = *command.texture;
    const TexelPlane texels{texture.getPixels().data(), texture.getWidth(), texture.getHeight()};
    const BlitMode mode = command.blend == BlendMode::Additive ? BlitMode::Add
                          : opaque                             ? BlitMode::Replace
                                                               : BlitMode::Blend;
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const SDL_Color colour = vertices_[indices_[i]].color;
        const RasterTint tint{colour.r, colour.g, colour.b, colour.a};
        UprightCopy copy;
        if (i + 5 < indices_.size() &&
            asUprightCopy(vertices_, indices_.data() + i, texels.width, texels.height, copy)) {
            blitter_.draw(into, clip, texels, texture.getId(), copy.from, copy.to, tint, mode);
            i += 3; // both halves
            continue;
        }
        RasterCorner corners[3];
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& v = vertices_[indices_[i + k]];
            corners[k] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
        }
        TriangleRasteriser::draw(into, clip, texels, corners, tint, mode == BlitMode::Add);
    }
    SDL_UnlockSurface(direct_);
}

void SdlRenderer::applyClip(const DrawCommand& command, const Viewport& viewport) {
    if (!command.clipActive) {
        clippedAway_ = false;
        clip_ = area_;
        SDL_RenderSetClipRect(renderer_, &area_);
        return;
    }
    const Rect& clip = command.clip;
    const Vec2 topLeft = viewport.toPixel({clip.minX(), clip.maxY()});
    const Vec2 bottomRight = viewport.toPixel({clip.maxX(), clip.minY()});
    const SDL_Rect wanted = roundedRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    // Renderers disagree on what an empty clip rectangle means (some clip nothing), so an empty clip
    // is kept here and draws nothing at all.
    SDL_Rect rect;
    clippedAway_ = !SDL_IntersectRect(&wanted, &area_, &rect);
    if (!clippedAway_) {
        clip_ = rect;
        SDL_RenderSetClipRect(renderer_, &rect);
    }
}

} // namespace eng
