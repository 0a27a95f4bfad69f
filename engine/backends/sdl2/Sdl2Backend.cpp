/*
 * Runs the engine in an SDL window. After a successful open exactly one of renderer_ and
 * softwareWindow_ exists, and windowPixels and present choose their path by it. Each turn of the
 * loop, pumpEvents passes input and window changes on, nextFrameDelta waits and measures the time,
 * and present shows the frame. minimised_ links the three: while it is set, touches are dropped,
 * nothing is drawn and the loop mostly sleeps. close undoes open, and also serves the destructor
 * and an open that fails halfway.
 */
#include "engine/backends/sdl2/Sdl2Backend.h"

#include "engine/backends/sdl2/MixerAudioPlayer.h"
#include "engine/backends/sdl2/SdlMessageBox.h"
#include "engine/backends/sdl2/SoftwareRasteriser.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/touch/EventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace eng {
namespace {

// The engine's key for an SDL key, or nothing for keys the engine does not pass on.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_F2:
        return Key::F2;
    default:
        return std::nullopt;
    }
}

// A key going down or coming up reaches the program once; the system's repeats of a held key do not.
void passKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    if (key && event.repeat == 0) {
        Director::getInstance()->getEventDispatcher()->dispatchKey(*key, event.type == SDL_KEYDOWN);
    }
}

} // namespace

Sdl2Backend::Sdl2Backend()
    : touches_([](TouchPhase phase, int id, Vec2 pixel) {
          Director& director = *Director::getInstance();
          // The pixel is converted before it is queued, so a touch is placed by the frame size in
          // force when its event was read, even if a resize follows in the same batch.
          director.getEventDispatcher()->queueTouch(phase, id, director.convertFramePixelToPoint(pixel));
      }) {}

Sdl2Backend::~Sdl2Backend() {
    close();
}

bool Sdl2Backend::open(const BackendConfig& config) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        logf(LogLevel::Error, "window", "cannot start the display: %s", SDL_GetError());
        return false;
    }
    // Set before the steps that can fail, because close does nothing without it.
    videoStarted_ = true;
    warnIfNobodySees();
    title_ = config.title;
    window_ =
        SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(std::lround(config.windowPixels.width)),
                         static_cast<int>(std::lround(config.windowPixels.height)), SDL_WINDOW_RESIZABLE);
    if (window_) {
        // A null renderer does not fail open: the window is then drawn through SoftwareWindow.
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdlRenderer_) {
            logf(LogLevel::Info, "window", "no accelerated renderer (%s); drawing in software",
                 SDL_GetError());
        }
    }
    if (!window_) {
        logf(LogLevel::Error, "window", "cannot open the window: %s", SDL_GetError());
        close();
        return false;
    }
    std::string rendererName;
    if (sdlRenderer_ && preferSdlSoftwareRenderer(sdlRenderer_, &rendererName)) {
        // Auto-spin at 1920 x 1080 on four cores: 56 fps at 16 ms of CPU a frame this way, 34 fps at
        // 59 ms through the software GL, whose threads cost more than they share.
        logf(LogLevel::Info, "window", "%s: drawing with SDL's software renderer instead",
             rendererName.c_str());
        // The renderer must be gone before SoftwareWindow takes the window over. The null pointer
        // selects that branch below and keeps close from destroying the renderer a second time.
        SDL_DestroyRenderer(sdlRenderer_);
        sdlRenderer_ = nullptr;
    }
    if (sdlRenderer_) {
        renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
        renderer_->setUploadAhead(true);
        if (isSoftwareRasteriser(sdlRenderer_, &rendererName)) {
            // Every pixel costs here: draw at the design size and scale the picture once.
            logf(LogLevel::Info, "window",
                 "%s draws in software: frames are drawn at the design size and scaled",
                 rendererName.c_str());
            renderer_->setDrawAtDesignSize(true);
        }
    } else {
        softwareWindow_ = std::make_unique<SoftwareWindow>(window_);
    }

    Director& director = *Director::getInstance();
    director.setWindowTitle(title_);
    // Comes after the drawing path is chosen, since windowPixels asks whichever of the two is in
    // use. The real size may differ from the one asked for.
    director.setFrameSize(windowPixels());
    std::unique_ptr<MixerAudioPlayer> mixer = MixerAudioPlayer::open();
    installAudio(std::move(mixer)); // null keeps the recording player
    installMessageBox(std::make_unique<SdlMessageBox>(window_));
    minimised_ = false;
    // Started last, so the first frame's delta leaves out the time spent opening the window and
    // the sound device.
    lastFrameTicks_ = SDL_GetPerformanceCounter();
    return true;
}

void Sdl2Backend::warnIfNobodySees() const {
    // With no display SDL falls back to windows in memory: the game runs, but nobody sees it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // When SDL_VIDEODRIVER is set, the driver was asked for by name, so no warning is given.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        logf(LogLevel::Warning, "window",
             "no display: the window is drawn off screen where nobody sees it (--headless runs without one)");
    }
}

Size Sdl2Backend::windowPixels() const {
    if (softwareWindow_) {
        return softwareWindow_->outputPixels();
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool Sdl2Backend::pumpEvents(Application& app) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // Leaves at once; events behind the quit stay unread in SDL's queue.
            return false;
        }
        if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window, app);
        } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            passKey(event.key);
        } else if (!minimised_) {
            // Keys are passed on even while minimised, touches are not: enterBackground has
            // already cancelled the open ones.
            touches_.handle(event, windowPixels());
        }
    }
    // The game names its window after launching (the director's title); follow it.
    const std::string& wanted = Director::getInstance()->getWindowTitle();
    // Comparing with the last title set spares a call to SDL on every frame; an empty title leaves
    // the window's name alone.
    if (!wanted.empty() && wanted != title_) {
        title_ = wanted;
        SDL_SetWindowTitle(window_, title_.c_str());
    }
    return true;
}

void Sdl2Backend::handleWindowEvent(const SDL_WindowEvent& event, Application& app) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // A size with a zero side is ignored, so the director keeps its last usable frame size.
        if (event.data1 > 0 && event.data2 > 0) {
            Director::getInstance()->setFrameSize(windowPixels());
        }
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        enterBackground(app);
        break;
    // One return of the window can send several of these, and SHOWN also comes when it first
    // opens. enterForeground acts only if the window was minimised, so the application's hook runs
    // once.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        enterForeground(app);
        break;
    default:
        break;
    }
}

void Sdl2Backend::enterBackground(Application& app) {
    if (minimised_) {
        return;
    }
    minimised_ = true;
    // Later touch events are dropped while minimised, so without this a finger still down would
    // never be seen to lift.
    touches_.cancelAll();
    // The cancels reach their listeners before the game stops its loop.
    Director::getInstance()->getEventDispatcher()->deliverQueuedTouches();
    app.applicationDidEnterBackground();
}

void Sdl2Backend::enterForeground(Application& app) {
    if (!minimised_) {
        return;
    }
    minimised_ = false;
    app.applicationWillEnterForeground();
}

double Sdl2Backend::nextFrameDelta() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto secondsSince = [&](std::uint64_t ticks) {
        return static_cast<double>(SDL_GetPerformanceCounter() - ticks) / frequency;
    };
    if (minimised_) {
        // With a null event SDL leaves what arrived in the queue for pumpEvents to read. If
        // nothing arrives, the loop turns about ten times a second.
        SDL_WaitEventTimeout(nullptr, 100); // nothing to draw: sleep until the window comes back
    } else {
        // At 1/60 s a frame, a call 10 ms after the last one leaves 6.67 ms, and the cast asks for
        // 6. A frame that already took longer than the interval does not wait.
        const double wait = Director::getInstance()->getAnimationInterval() - secondsSince(lastFrameTicks_);
        if (wait > 0) {
            SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
    // Measured after the wait, so the delta holds the time that really passed, oversleeping
    // included.
    const double delta = secondsSince(lastFrameTicks_);
    lastFrameTicks_ = SDL_GetPerformanceCounter();
    // After a long stall the game moves on by kMaxFrameDelta at most. The rest is dropped, not
    // carried over, as the clock has already been restarted.
    return std::min(delta, kMaxFrameDelta);
}

void Sdl2Backend::present(const DrawList& frame) {
    if (minimised_) {
        return;
    }
    if (softwareWindow_) {
        softwareWindow_->present(frame, Director::getInstance()->getViewport());
        return;
    }
    renderer_->draw(frame, Director::getInstance()->getViewport());
    SDL_RenderPresent(sdlRenderer_);
}

void Sdl2Backend::close() {
    if (!videoStarted_) {
        return;
    }
    // Cleared first, so a second call, such as the destructor's after an explicit close, returns
    // early.
    videoStarted_ = false;
    installAudio(nullptr);
    installMessageBox(nullptr);
    // What draws through the SDL renderer or the window is let go before them, and the renderer
    // before its window.
    renderer_.reset();
    softwareWindow_.reset();
    if (sdlRenderer_) {
        SDL_DestroyRenderer(sdlRenderer_);
        sdlRenderer_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // Names the same subsystems open started. Sound is not among them, because the mixer player
    // starts and quits its own.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

} // namespace eng
