#include "engine/backends/sdl2/SdlRenderer.h"

#include "engine/core/Log.h"

#include <algorithm>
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

} // namespace

void SdlRenderer::draw(const DrawList& frame, float pointsToPixels) {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;

    SDL_RenderSetClipRect(renderer_, nullptr);
    clippedAway_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const auto& source = frame.vertices();
    vertices_.resize(source.size());
    const float height = static_cast<float>(outputHeight);
    for (size_t i = 0; i < source.size(); ++i) {
        const Vertex& v = source[i];
        vertices_[i] = {{v.position.x * pointsToPixels, height - v.position.y * pointsToPixels},
                        {v.color.r, v.color.g, v.color.b, v.color.a},
                        {v.uv.x, v.uv.y}};
    }

    for (const DrawCommand& command : frame.commands()) {
        if (command.type == DrawCommand::Type::Triangles) {
            drawTriangles(frame, command);
        } else {
            applyClip(command, pointsToPixels, outputHeight);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.endFrame();
}

void SdlRenderer::drawTriangles(const DrawList& frame, const DrawCommand& command) {
    if (clippedAway_ || command.indexCount == 0) {
        return;
    }
    SDL_Texture* texture = nullptr;
    if (command.texture) {
        texture = textures_.get(*command.texture);
        if (!texture) {
            return; // the cache has said why, once
        }
        SDL_SetTextureBlendMode(texture, toSdl(command.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, toSdl(command.blend));
    }
    // A command's triangles use one run of vertices; hand SDL only that run.
    const int* first = frame.indices().data() + command.firstIndex;
    const auto [low, high] = std::minmax_element(first, first + command.indexCount);
    indices_.resize(command.indexCount);
    for (std::uint32_t i = 0; i < command.indexCount; ++i) {
        indices_[i] = first[i] - *low;
    }
    if (software_) {
        keepOffRectCopies(command, texture, first);
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices_.data() + *low, *high - *low + 1, indices_.data(),
                           static_cast<int>(indices_.size())) != 0) {
        logf(LogLevel::Error, "render", "cannot draw %u triangles: %s", command.indexCount / 3,
             SDL_GetError());
    }
}

void SdlRenderer::keepOffRectCopies(const DrawCommand& command, SDL_Texture* texture, const int* indices) {
    int width = 0;
    int height = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    }
    for (std::uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
        SDL_Vertex& a = vertices_[indices[i]];
        if (softwareRectCopyWouldMisdraw(a, vertices_[indices[i + 1]], vertices_[indices[i + 2]], texture,
                                         width, height, command.blend)) {
            // The rectangle test compares corners exactly; a shift by 1/256 pixel fails it, invisibly. It is
            // diagonal so that the two triangles of a quad, shifting two corners, cannot keep a rectangle.
            a.position.x += 1.0f / 256;
            a.position.y += 1.0f / 256;
        }
    }
}

void SdlRenderer::applyClip(const DrawCommand& command, float pointsToPixels, int outputHeight) {
    if (!command.clipActive) {
        clippedAway_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges round to the nearest pixel boundary, so clips that meet share an edge and leave no gap.
    const Rect& clip = command.clip;
    const int left = static_cast<int>(std::lround(clip.minX() * pointsToPixels));
    const int right = static_cast<int>(std::lround(clip.maxX() * pointsToPixels));
    const int top = outputHeight - static_cast<int>(std::lround(clip.maxY() * pointsToPixels));
    const int bottom = outputHeight - static_cast<int>(std::lround(clip.minY() * pointsToPixels));
    // Renderers disagree on what an empty clip rectangle means (some clip nothing), so an empty clip
    // is kept here and draws nothing at all.
    clippedAway_ = right <= left || bottom <= top;
    if (!clippedAway_) {
        const SDL_Rect rect{left, top, right - left, bottom - top};
        SDL_RenderSetClipRect(renderer_, &rect);
    }
}

} // namespace eng
