#pragma once
// EngineHarness: a fresh, headless engine for one test.
//
// Construction resets every engine singleton (director with its scheduler, action manager and touch
// dispatcher; texture and sprite-frame caches; notification centre; search paths and writable path;
// audio and message-box services) and opens the headless driver at the window size given, with the
// game's design resolution (1136 x 640, fixed height). Destruction resets them again, so nothing leaks
// from one test into the next and LeakSanitizer stays quiet.
//
// Time only moves when the test says so: step() runs frames of 1/60 s, advance(s) runs as many as fit
// in s seconds. Touches are in design points and go through the same frame path as real input: each
// touch phase is queued and one frame is run to deliver it (so a tap takes two frames).

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Geometry.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/RecordingAudioPlayer.h"
#include "tests/support/LogCapture.h"

#include <string>

namespace eng {
class Node;
class Scene;
} // namespace eng

namespace slot::test {

class EngineHarness {
public:
    explicit EngineHarness(eng::Size windowPixels = {1136, 640});
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // Runs the scene (a new empty one when null), replacing the running one, and steps one frame so it
    // has entered. Returns it.
    eng::Scene* runScene(eng::Scene* scene = nullptr);

    void step(int frames = 1);
    // Whole frames of 1/60 s, as many as the time rounds to.
    void advance(double seconds);

    void press(eng::Vec2 point);
    void move(eng::Vec2 point);
    void release(eng::Vec2 point);
    void cancel();
    void tap(eng::Vec2 point);
    // The centre of the node's rectangle, in design points of the screen.
    static eng::Vec2 centreOf(const eng::Node* node);
    void tapNode(const eng::Node* node) { tap(centreOf(node)); }

    eng::HeadlessBackend& backend() { return backend_; }
    eng::RecordingAudioPlayer& audio();
    eng::RecordingMessageBox& messageBox();
    LogCapture& log() { return log_; }

    // The build tree's generated assets (SLOT_ASSET_DIR), or "" when unknown.
    static std::string assetDir();
    // A new empty folder for this test (ending in '/'), removed with the harness.
    std::string makeTempDir();

private:
    void touch(int phase, eng::Vec2 point);

    LogCapture log_;
    eng::HeadlessBackend backend_;
    eng::Vec2 lastTouch_;
    std::vector<std::string> tempDirs_;
};

// Back to a fresh engine (what the harness does on construction and destruction).
void resetEngine();

} // namespace slot::test
