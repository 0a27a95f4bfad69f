#include "apps/desktop/DisplayCheck.h"

#include <SDL.h>

namespace {

// Starts SDL's video with the driver its hint names (or SDL's own choice), and stops it again; false
// with SDL's reason when it does not start.
bool videoStarts(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = SDL_GetError();
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

} // namespace

std::string displayProblem() {
    std::string problem;
    if (SDL_getenv("SDL_VIDEODRIVER")) {
        return videoStarts(problem) ? "" : problem; // a driver asked for by name, off-screen ones too
    }
    constexpr struct {
        const char* variable;
        const char* driver;
    } kDisplays[] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};
    problem = "no X11 or Wayland display is set";
    for (const auto& display : kDisplays) {
        const char* name = SDL_getenv(display.variable);
        if (!name || !*name) {
            continue;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, display.driver);
        if (videoStarts(problem)) {
            return "";
        }
        problem = std::string(display.variable) + "=" + name + ": " + problem;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    return problem;
}
