#include "engine/backends/sdl2/SoftwareWindow.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

PixelPlane planeOf(SDL_Surface* surface) {
    return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
}

// True when `surface` keeps its pixels as the canvas does (32 bits, alpha or nothing on top, then red,
// green, blue), so the canvas's pixels can be written into it as they are.
bool sameLayout(const SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

} // namespace

SoftwareWindow::SoftwareWindow(SDL_Window* window) : window_(window) {
    // Left to itself, SDL may keep the window's picture in a texture of an accelerated renderer and draw
    // it there at every present: on a software GL that costs more than the whole frame (1920 x 1080 on
    // two cores: half the CPU). SDL_FRAMEBUFFER_ACCELERATION, when set, still decides.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SoftwareWindow::~SoftwareWindow() {
    SDL_FreeSurface(converted_);
}

Size SoftwareWindow::outputPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool SoftwareWindow::prepareCanvas(int width, int height) {
    if (canvas_ && canvas_->getWidth() == width && canvas_->getHeight() == height) {
        return true;
    }
    canvas_ = SoftwareCanvas::create(width, height); // its textures go with it: uploaded again
    if (canvas_) {
        SDL_SetSurfaceBlendMode(canvas_->getSurface(), SDL_BLENDMODE_NONE); // copied as it is
    }
    return canvas_ != nullptr;
}

void SoftwareWindow::present(const DrawList& frame, const Viewport& viewport) {
    SDL_Surface* window = SDL_GetWindowSurface(window_); // a new one after every resize
    if (!window) {
        if (!warned_) {
            logf(LogLevel::Error, "window", "cannot draw into the window: %s", SDL_GetError());
            warned_ = true;
        }
        return;
    }
    const bool scaled = viewport.scale > 1;
    const int width = scaled ? static_cast<int>(std::ceil(viewport.points.width)) : window->w;
    const int height = scaled ? static_cast<int>(std::ceil(viewport.points.height)) : window->h;
    if (!prepareCanvas(width, height)) {
        return;
    }
    canvas_->draw(frame, scaled ? Viewport::atDesignSize(viewport.points) : viewport);
    copyToWindow(window, viewport, scaled);
    SDL_UpdateWindowSurface(window_);
}

void SoftwareWindow::copyToWindow(SDL_Surface* window, const Viewport& viewport, bool scaled) {
    SDL_Surface* canvas = canvas_->getSurface();
    if (!scaled) {
        SDL_BlitSurface(canvas, nullptr, window, nullptr); // same size: a copy
        return;
    }
    SDL_Surface* into = sameLayout(window) ? window : convertedLike(window);
    if (!into) {
        return;
    }
    // The area's edges round to whole pixels, as the renderer's clip does; the rest are bars.
    const Rect shown = viewport.pixelRect();
    const int left = std::clamp(static_cast<int>(std::lround(shown.minX())), 0, into->w);
    const int top = std::clamp(static_cast<int>(std::lround(shown.minY())), 0, into->h);
    const int right = std::clamp(static_cast<int>(std::lround(shown.maxX())), left, into->w);
    const int bottom = std::clamp(static_cast<int>(std::lround(shown.maxY())), top, into->h);
    const SDL_Rect bars[] = {{0, 0, into->w, top},
                             {0, bottom, into->w, into->h - bottom},
                             {0, top, left, bottom - top},
                             {right, top, into->w - right, bottom - top}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_FillRect(into, &bar, SDL_MapRGB(into->format, 0, 0, 0));
        }
    }
    SDL_LockSurface(into);
    scaler_.scale(planeOf(canvas), planeOf(into), left, top, right - left, bottom - top, viewport.origin.x,
                  viewport.origin.y, viewport.scale);
    SDL_UnlockSurface(into);
    if (into != window) {
        SDL_BlitSurface(into, nullptr, window, nullptr);
    }
}

SDL_Surface* SoftwareWindow::convertedLike(const SDL_Surface* window) {
    if (!converted_ || converted_->w != window->w || converted_->h != window->h) {
        SDL_FreeSurface(converted_);
        converted_ = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (converted_) {
            SDL_SetSurfaceBlendMode(converted_, SDL_BLENDMODE_NONE);
        }
    }
    return converted_;
}

} // namespace eng
