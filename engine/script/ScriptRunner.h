#pragma once
// ScriptRunner: plays a Script against the running program, frame by frame.
//
// The program lends it a frame step: one frame of its main loop (pump input, run the director, present)
// that answers the game time the frame advanced, or nothing when the program must end (its window was
// closed). Headless, every step advances 1/60 s at once, so `wait 60` takes as long as the computer
// needs; in a window the steps run in real time and the player watches.
//
// Touches are those of one finger (kTouchId, apart from the mouse's and real fingers'). Each touch
// phase is delivered in a frame of its own: `tap` is a press frame and a release frame, `hold` and
// `drag` add the frames of their time in between (a drag moves the finger a step each frame along the
// straight line). Keys take the path the desktop driver's real keys take: each going down or coming up
// is passed to the director's key handler (EventDispatcher::dispatchKey) before a frame of its own, so
// `key space` is a down frame and an up frame, and `hold-key` adds the frames of its time in between.
// A command that cannot be done (no node to tap, a file that cannot be written) stops
// the script with a log line naming the script's line.

#include "engine/core/Geometry.h"
#include "engine/script/Script.h"
#include "engine/script/StateDump.h"
#include "engine/touch/Touch.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {

struct ScriptHooks {
    // Writes the frame last presented as PNG (the program passes eng::writeScreenshot); without it
    // `screenshot` fails.
    std::function<bool(const std::string& path)> screenshot;
    // The program's own part of `state`.
    StateExtension extendState;
};

class ScriptRunner {
public:
    static constexpr int kTouchId = 1000;

    using FrameStep = std::function<std::optional<double>()>;
    enum class Outcome {
        Finished, // every command ran
        Quit,     // the script said quit
        Ended,    // the program ended first (its window was closed)
        Failed,   // a command could not be done
    };

    ScriptRunner(const Script& script, FrameStep step, ScriptHooks hooks)
        : script_(script), step_(std::move(step)), hooks_(std::move(hooks)) {}

    Outcome run();

private:
    // False when the program ended.
    bool frame();
    // Runs frames for `seconds` of game time. Before each, `beforeFrame` is told the fraction of the
    // time that will have passed when the frame has run.
    bool pass(double seconds, const std::function<void(double fraction)>& beforeFrame = {});
    bool touch(TouchPhase phase, Vec2 point);
    bool tap(Vec2 point) { return touch(TouchPhase::Began, point) && touch(TouchPhase::Ended, point); }
    bool keyFrame(Key key, bool down);
    std::optional<Outcome> execute(const ScriptCommand& command);
    std::optional<Outcome> tapNode(const ScriptCommand& command);
    Outcome fail(const ScriptCommand& command, const std::string& what);

    const Script& script_;
    FrameStep step_;
    ScriptHooks hooks_;
};

} // namespace eng
