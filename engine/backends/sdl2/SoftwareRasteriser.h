#pragma once
// Whether an SDL_Renderer draws with the CPU: SDL's own software renderer, or OpenGL on a software
// rasteriser (mesa's llvmpipe, softpipe or swrast, as virtual machines, remote desktops and machines
// without a GPU driver give). Such a renderer pays for every pixel of every frame.

#include <SDL.h>

#include <string>

namespace eng {

// True for a software renderer; `description` names the renderer either way ("opengl: llvmpipe ...").
bool isSoftwareRasteriser(SDL_Renderer* renderer, std::string* description);

// True when `renderer` is OpenGL on a software rasteriser, where SDL's own software renderer draws
// cheaper (a quarter of the CPU a frame, and more frames), unless SDL_RENDER_DRIVER names a renderer.
bool preferSdlSoftwareRenderer(SDL_Renderer* renderer, std::string* description);

} // namespace eng
