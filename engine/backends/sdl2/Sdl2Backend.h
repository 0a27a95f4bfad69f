#pragma once
// Sdl2Backend: the engine's desktop driver. A resizable SDL2 window titled as the game asks, drawn by
// SdlRenderer; the left mouse button (and touch-screen fingers) as touches; real time; sound through
// SDL_mixer (silent, with the recording player, when there is no sound device); SDL's message box.
// Space and Escape go to the director's key handler as they go down and come up (EventDispatcher.h).
//
// Frames are drawn at the window's full resolution by an accelerated SDL_Renderer. Where OpenGL is a
// software rasteriser (see SoftwareRasteriser.h) or there is none, a SoftwareWindow draws them instead,
// at the design size, scaled once; SDL_RENDER_DRIVER, when set, keeps SDL's choice (a software GL then
// still draws at the design size and scales).
//
// Window events: a resize gives the director its new frame size, which re-applies the design
// resolution policy for the next screen (the one shown is scaled to fit, see Director); minimising calls the
// application's background hook (after cancelling touches that were down), restoring calls its foreground
// hook. Closing the window ends the program. It needs a display: without one SDL either refuses (open() fails
// with its reason in the log) or makes a window in memory that nobody sees (a warning says so, unless
// SDL_VIDEODRIVER asked for it).

#include "engine/backends/Backend.h"
#include "engine/backends/sdl2/SdlRenderer.h"
#include "engine/backends/sdl2/SdlTouchInput.h"
#include "engine/backends/sdl2/SoftwareWindow.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class Sdl2Backend : public Backend {
public:
    // The longest step of game time one frame may take: after a stall (a dragged window, a debugger)
    // the game slows down rather than jumping ahead.
    static constexpr double kMaxFrameDelta = 0.1;

    Sdl2Backend();
    ~Sdl2Backend() override;

    bool open(const BackendConfig& config) override;
    bool pumpEvents(Application& app) override;
    double nextFrameDelta() override;
    void present(const DrawList& frame) override;
    void close() override;

    SDL_Window* getWindow() const { return window_; }

private:
    void warnIfNobodySees() const;
    void handleWindowEvent(const SDL_WindowEvent& event, Application& app);
    void enterBackground(Application& app);
    void enterForeground(Application& app);
    Size windowPixels() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;          // with an SDL_Renderer
    std::unique_ptr<SoftwareWindow> softwareWindow_; // or without one
    SdlTouchInput touches_;
    std::string title_;
    bool videoStarted_ = false;
    bool minimised_ = false;
    std::uint64_t lastFrameTicks_ = 0;
};

} // namespace eng
