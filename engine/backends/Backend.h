#pragma once
// Backend: everything a driver of the engine provides. Each driver implements this interface:
//   backends/headless   no window, virtual clock in fixed steps (tests, benchmarks, scripted sessions)
//   backends/sdl2       a desktop window, real time, mouse as the finger, SDL_mixer audio
// A program picks its driver in one place, createBackend (backends/CreateBackend.h), and runs it with
// runMainLoop (engine/platform/MainLoop.h); nothing else in the engine or the game knows which it is.

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"
#include "engine/render/DrawList.h"

#include <string>

namespace eng {

struct BackendConfig {
    std::string title;
    Size windowPixels{1136, 640};
};

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the window (or its stand-in) with the size asked for, tells the director its frame size and
    // installs the driver's platform services (audio, message box). False when that fails.
    virtual bool open(const BackendConfig& config) = 0;
    // Moves the platform's pending events into the engine: touches into the director's input queue,
    // window resizes into the director's frame size, minimise / restore into the application's
    // background / foreground hooks. Returns false when the program should end.
    virtual bool pumpEvents(Application& app) = 0;
    // The time the next frame advances the clock by, in seconds (waits for the frame's moment first
    // when the driver runs in real time).
    virtual double nextFrameDelta() = 0;
    // Shows the frame the director has just built.
    virtual void present(const DrawList& frame) = 0;
    // Closes the window and puts back the recording services.
    virtual void close() = 0;
};

} // namespace eng
