#pragma once
// HeadlessBackend: the engine's driver without a window. It is a first-class driver, not a mock: the
// director runs the same frames as on screen, builds the same draw list and the game makes the same
// decisions; only nothing is shown or heard.
//
// What it is for: the test suite, benchmarks, scripted sessions and demos on machines without a display.
// Its clock is virtual: every frame advances the director's animation interval (1/60 s) at once, so
// three seconds of game run in as long as the computer needs; only while background work the game
// waits for is pending (BackgroundWork.h) are frames paced at real time. Input does not come from a device:
// the test harness or a script queues touches with the director's event dispatcher, and calls enterBackground
// / enterForeground to play the window being minimised and restored. Sound goes to a RecordingAudioPlayer,
// message boxes to a RecordingMessageBox.

#include "engine/backends/Backend.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace eng {

class HeadlessBackend : public Backend {
public:
    bool open(const BackendConfig& config) override;
    bool pumpEvents(Application& app) override;
    double nextFrameDelta() override;
    void present(const DrawList& frame) override;
    void close() override;

    // pumpEvents answers false from now on.
    void requestQuit() { quit_ = true; }
    // pumpEvents answers false once this many frames have been presented (0: no limit).
    void setFrameLimit(std::uint64_t frames) { frameLimit_ = frames; }
    // The window being minimised / restored: calls the application's hooks, as a windowed driver does.
    void enterBackground(Application& app);
    void enterForeground(Application& app);
    // A new window size in pixels (a resize).
    void resize(Size pixels);

    std::uint64_t getPresentedFrames() const { return presented_; }
    size_t getLastTriangleCount() const { return lastTriangles_; }

private:
    bool quit_ = false;
    std::uint64_t frameLimit_ = 0;
    std::uint64_t presented_ = 0;
    size_t lastTriangles_ = 0;
    // While frames are paced: the real time the last frame was due.
    std::optional<std::chrono::steady_clock::time_point> pacedSince_;
};

} // namespace eng
