#pragma once
// SoftwareCanvas: a picture in memory drawn by SDL's software renderer with the same SdlRenderer as the
// window. It needs no window, no video driver and no display, so screenshots work on CI and over SSH.
// The screenshot tests and the render benchmark draw on one too. The canvas owns its surface and
// renderer; textures SDL draws stay uploaded between frames, as on a window.

#include "engine/backends/sdl2/SdlRenderer.h"
#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace eng {

class SoftwareCanvas {
public:
    // A canvas of width x height pixels; null (and a log line) when SDL cannot make one.
    static std::unique_ptr<SoftwareCanvas> create(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // Clears to black and draws the frame; every pixel is final when this returns.
    void draw(const DrawList& frame, const Viewport& viewport);
    // See SdlRenderer::setDrawAtDesignSize.
    void setDrawAtDesignSize(bool atDesignSize) { drawer_->setDrawAtDesignSize(atDesignSize); }
    // The pixel at (x, y), origin top-left, as in the PNG.
    Color4B pixelAt(int x, int y) const;
    // Writes the picture as PNG; false (and a log line naming the file) when it cannot.
    bool savePng(const std::string& path) const;

    int getWidth() const { return surface_->w; }
    int getHeight() const { return surface_->h; }
    const SdlRenderer& getRenderer() const { return *drawer_; }
    // The picture itself (ARGB8888), to copy from.
    SDL_Surface* getSurface() const { return surface_; }

private:
    SoftwareCanvas(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderer> drawer_;
};

} // namespace eng
