#pragma once
// SdlRenderer: draws the engine's DrawList with an SDL_Renderer, on a window or on a software surface.
//
// Design points (origin bottom-left, y up) become output pixels (origin top-left, y down) through a
// Viewport; nothing is drawn outside the area it shows. Each triangle command is one SDL_RenderGeometry
// call with its texture and blend mode; clip rectangles become SDL_RenderSetClipRect. Textures are
// uploaded once and kept in an SdlTextureCache. The SDL_Renderer is not owned and must outlive this
// object.
//
// What cannot show is not drawn, because a software rasteriser pays for every pixel it touches: the
// commands under the last opaque rectangle that covers the whole area (a screen's background) and
// triangles whose corners are all transparent; opaque pixels are written without blending.
//
// On a software renderer that draws into a surface the engine can reach (setDirectTarget), a command of
// textured triangles of one tint each is drawn straight into that surface: upright sprites by a
// SpriteBlitter (SDL's rectangle copy, linear stretch and blend without its scratch surface for every
// scaled sprite), turned, skewed or mirrored ones by a TriangleRasteriser (nearest texel, as SDL's own
// triangle path takes). Both are a few times cheaper than SDL, which a line win's enlarged symbols and
// a turning light burst covering the screen need. They read the engine's own pixels: SDL then holds no
// copy of those textures at all.

#include "engine/backends/sdl2/SdlTextureCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteBlitter.h"
#include "engine/render/TriangleRasteriser.h"
#include "engine/render/Viewport.h"

#include <SDL.h>

#include <vector>

namespace eng {

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the output to opaque black, then draws the frame where `viewport` places it.
    void draw(const DrawList& frame, const Viewport& viewport);
    // Where every output pixel costs (a software rasteriser), a frame scaled up is drawn at one pixel per
    // design point into a texture that is then scaled onto the output once: the cost of a frame no
    // longer grows with the window. Off (every pixel drawn sharp) until asked for.
    void setDrawAtDesignSize(bool atDesignSize) { drawAtDesignSize_ = atDesignSize; }
    // The surface the renderer draws on when no target texture is set (null: SDL draws everything).
    void setDirectTarget(SDL_Surface* surface) { direct_ = surface; }
    // See SdlTextureCache::setUploadAhead.
    void setUploadAhead(bool uploadAhead) { textures_.setUploadAhead(uploadAhead); }

    SDL_Renderer* getSdlRenderer() const { return renderer_; }
    const SdlTextureCache& getTextureCache() const { return textures_; }

private:
    void drawScaledFromDesignSize(const DrawList& frame, const Viewport& viewport);
    void drawFrame(const DrawList& frame, const Viewport& viewport);
    SDL_Texture* designSizeTarget(int width, int height);
    size_t firstShownCommand(const DrawList& frame, const Viewport& viewport);
    void drawTriangles(const DrawList& frame, const DrawCommand& command);
    // On the software renderer, keeps triangles that SDL would misdraw as rectangle copies off that path.
    void keepOffRectCopies(const DrawCommand& command, SDL_Texture* texture);
    bool drawsDirectly(const DrawCommand& command) const;
    void drawDirectly(const DrawCommand& command, bool opaque);
    void applyClip(const DrawCommand& command, const Viewport& viewport);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SpriteBlitter blitter_;
    std::vector<SDL_Vertex> vertices_; // the frame's vertices in output pixels
    std::vector<int> indices_;         // one command's shown triangles
    SDL_Rect area_{};                  // the output pixels the viewport shows
    SDL_Rect clip_{};                  // the clip in force, inside area_
    SDL_Surface* direct_ = nullptr;
    bool clippedAway_ = false; // the clip in force is empty: draw nothing
    bool software_ = false;    // drawing with SDL's software renderer
    bool drawAtDesignSize_ = false;
    SDL_Texture* target_ = nullptr; // the frame at design size, when drawn so
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

} // namespace eng
