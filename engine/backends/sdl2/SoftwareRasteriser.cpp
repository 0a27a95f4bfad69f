/*
 * Tells from SDL's renderer info, and for OpenGL from the name the driver gives itself, whether
 * the CPU does the drawing. preferSdlSoftwareRenderer() first rules out the cases where a switch
 * is unwanted or pointless and leaves the rest to isSoftwareRasteriser(), so the description is
 * written only when it gets that far.
 */
#include "engine/backends/sdl2/SoftwareRasteriser.h"

#include <array>
#include <string_view>

namespace eng {
namespace {

// What the current OpenGL context says it draws with (GL_RENDERER), "" when it says nothing.
std::string openGlRenderer() {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up through SDL at run time, so no GL library has to be linked for this one call.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

} // namespace

bool isSoftwareRasteriser(SDL_Renderer* renderer, std::string* description) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        *description = "unknown";
        return false;
    }
    *description = info.name;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return true;
    }
    // Searching back from position 0 tests the prefix: opengl, opengles and opengles2 go on to the
    // driver check.
    if (std::string_view(info.name).rfind("opengl", 0) != 0) {
        return false;
    }
    const std::string gl = openGlRenderer(); // the renderer's context is current on this thread
    *description += ": " + gl;
    constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                           "Software Rasterizer"};
    for (std::string_view name : kSoftware) {
        if (gl.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool preferSdlSoftwareRenderer(SDL_Renderer* renderer, std::string* description) {
    SDL_RendererInfo info;
    if (SDL_getenv("SDL_RENDER_DRIVER") || SDL_GetRendererInfo(renderer, &info) != 0 ||
        (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return false;
    }
    return isSoftwareRasteriser(renderer, description);
}

} // namespace eng
