/*
 * Shows a notice through SDL's blocking message box, falling back to a logged warning when SDL
 * reports failure.
 */
#include "engine/backends/sdl2/SdlMessageBox.h"

#include "engine/core/Log.h"

namespace eng {

void SdlMessageBox::show(const std::string& text, const std::string& title) {
    // Nonzero means no box was shown; a null parent_ is valid and gives a box without a parent
    // window.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), parent_) != 0) {
        logf(LogLevel::Warning, "message", "%s: %s (no message box: %s)", title.c_str(), text.c_str(),
             SDL_GetError());
    }
}

} // namespace eng
