#pragma once
// SdlMessageBox: the platform's modal notice as SDL's message box, in front of the game's window. It
// waits for the player's OK. When no box can be shown (no display), the notice goes to the log, so the
// player's message is never silently lost.

#include "engine/platform/MessageBox.h"

#include <SDL.h>

namespace eng {

class SdlMessageBox : public MessageBox {
public:
    // `parent` (may be null) is not owned and must outlive the box.
    explicit SdlMessageBox(SDL_Window* parent) : parent_(parent) {}
    void show(const std::string& text, const std::string& title) override;

private:
    SDL_Window* parent_;
};

} // namespace eng
