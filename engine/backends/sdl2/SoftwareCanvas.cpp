/*
 * Draws frames into a surface in memory, which can then be read pixel by pixel or saved. create()
 * makes the surface first and the software renderer on top of it, and frees the surface again if
 * the renderer fails. draw() leaves its result in that surface, where pixelAt() and savePng() read
 * it directly.
 */
#include "engine/backends/sdl2/SoftwareCanvas.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

namespace eng {

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        logf(LogLevel::Error, "render", "cannot make a %d x %d picture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        logf(LogLevel::Error, "render", "cannot start the software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SoftwareCanvas>(new SoftwareCanvas(surface, renderer));
}

SoftwareCanvas::SoftwareCanvas(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), renderer_(renderer), drawer_(std::make_unique<SdlRenderer>(renderer)) {
    drawer_->setDirectTarget(surface);
}

SoftwareCanvas::~SoftwareCanvas() {
    drawer_.reset(); // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(const DrawList& frame, const Viewport& viewport) {
    drawer_->draw(frame, viewport);
    // SDL may batch its drawing; without the flush the surface could still lack part of the frame
    // when it is read.
    SDL_RenderFlush(renderer_);
}

Color4B SoftwareCanvas::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    // The pitch is in bytes and may exceed width * 4, so the row is found in bytes before it is
    // indexed in 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Color4B color;
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool SoftwareCanvas::savePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        logf(LogLevel::Error, "render", "%s: cannot write the PNG: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

} // namespace eng
