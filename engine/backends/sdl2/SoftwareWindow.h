#pragma once
// SoftwareWindow: a window drawn by the CPU, for machines whose only OpenGL is a software rasteriser
// (or that have none). A frame is drawn by SDL's software renderer into a picture in memory and copied
// into the window system's own picture of the window (shared memory where it offers that); no
// SDL_Renderer is bound to the window, so nothing is drawn a second time by a GL on the CPU.
//
// A frame scaled up is drawn at one pixel per design point and enlarged once by a BilinearScaler: the
// cost of drawing does not grow with the window. A frame at or under one pixel a point is drawn at the
// window's size. The bars around the area shown are black. Touches map as on any window: the area lands
// where the Viewport says.

#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/render/BilinearScaler.h"
#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"

#include <SDL.h>

#include <memory>

namespace eng {

class SoftwareWindow {
public:
    // The window must outlive this object, and no SDL_Renderer may draw on it meanwhile.
    explicit SoftwareWindow(SDL_Window* window);
    ~SoftwareWindow();
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;

    // Draws the frame where `viewport` places it and shows it.
    void present(const DrawList& frame, const Viewport& viewport);

    // The window's size in pixels.
    Size outputPixels() const;
    // The canvas the last frame was drawn on (null before the first).
    const SoftwareCanvas* getCanvas() const { return canvas_.get(); }

private:
    bool prepareCanvas(int width, int height);
    void copyToWindow(SDL_Surface* window, const Viewport& viewport, bool scaled);
    SDL_Surface* convertedLike(const SDL_Surface* window);

    SDL_Window* window_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    BilinearScaler scaler_;
    SDL_Surface* converted_ = nullptr; // the window's size in the canvas's format, when the window's differs
    bool warned_ = false;
};

} // namespace eng
