#pragma once
// SdlRenderer: draws the engine's DrawList with an SDL_Renderer, on a window or on a software surface.
//
// Design points (origin bottom-left, y up) become output pixels (origin top-left, y down) through one
// scale, the window pixels per design point. Each triangle command is one SDL_RenderGeometry call with
// its texture and blend mode; clip rectangles become SDL_RenderSetClipRect. Textures are uploaded once
// and kept in an SdlTextureCache. The SDL_Renderer is not owned and must outlive this object.

#include "engine/backends/sdl2/SdlTextureCache.h"
#include "engine/render/DrawList.h"

#include <SDL.h>

#include <vector>

namespace eng {

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

    // Clears the output to opaque black, then draws the frame. `pointsToPixels`: output pixels per
    // design point.
    void draw(const DrawList& frame, float pointsToPixels);

    SDL_Renderer* getSdlRenderer() const { return renderer_; }
    const SdlTextureCache& getTextureCache() const { return textures_; }

private:
    void drawTriangles(const DrawList& frame, const DrawCommand& command);
    // On the software renderer, keeps triangles that SDL would misdraw as rectangle copies off that path.
    void keepOffRectCopies(const DrawCommand& command, SDL_Texture* texture, const int* indices);
    void applyClip(const DrawCommand& command, float pointsToPixels, int outputHeight);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    std::vector<SDL_Vertex> vertices_; // the frame's vertices in output pixels
    std::vector<int> indices_;         // one command's indices, from its first vertex
    bool clippedAway_ = false;         // the clip in force is empty: draw nothing
    bool software_ = false;            // drawing with SDL's software renderer
};

} // namespace eng
