/*
 * Plays a parsed script by sending touches and keys to the event dispatcher and advancing the
 * program frame by frame through step_. run gives each command to execute, and the first outcome
 * that comes back ends the session. The helpers return false once step_ yields no frame time,
 * which execute reports as Ended; fail logs the script line and reports Failed.
 */
#include "engine/script/ScriptRunner.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/script/SceneQuery.h"
#include "engine/touch/EventDispatcher.h"

namespace eng {

ScriptRunner::Outcome ScriptRunner::run() {
    for (const ScriptCommand& command : script_.getCommands()) {
        if (std::optional<Outcome> stop = execute(command)) {
            return *stop;
        }
    }
    return Outcome::Finished;
}

bool ScriptRunner::frame() {
    // Tests for presence, not value: a frame that took zero time still means the program is
    // running.
    return step_().has_value();
}

bool ScriptRunner::pass(double seconds, const std::function<void(double fraction)>& beforeFrame) {
    // Frames until the time is reached to within half a frame, so `wait 1` is exactly 60 frames.
    const double halfFrame = Director::getInstance()->getAnimationInterval() / 2;
    double passed = 0;
    // Time is summed from the deltas step_ reports. With an interval of 0.1 and frames of that
    // length, 0.24 seconds takes two frames, 0.26 takes three and 0.04 none.
    while (passed + halfFrame < seconds) {
        if (beforeFrame) {
            // The fraction reached at the end of the coming frame, one whole interval on. At an
            // interval of 0.1, 0.2 seconds gives 0.5 and then 1; the cap holds when the last frame
            // overshoots.
            beforeFrame(std::min(1.0, (passed + 2 * halfFrame) / seconds));
        }
        const std::optional<double> delta = step_();
        if (!delta) {
            return false;
        }
        passed += *delta;
    }
    return true;
}

// Queues the touch before stepping, so each phase gets a frame of its own. The shared touch id
// makes the phases belong to one finger.
bool ScriptRunner::touch(TouchPhase phase, Vec2 point) {
    Director::getInstance()->getEventDispatcher()->queueTouch(phase, kTouchId, point);
    return frame();
}

bool ScriptRunner::keyFrame(Key key, bool down) {
    Director::getInstance()->getEventDispatcher()->dispatchKey(key, down);
    return frame();
}

std::optional<ScriptRunner::Outcome> ScriptRunner::execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    const std::vector<double>& n = command.numbers;
    const auto at = [&n](size_t i) { return Vec2(static_cast<float>(n[i]), static_cast<float>(n[i + 1])); };
    bool running = true;
    switch (command.kind) {
    case Kind::Wait:
        running = pass(n[0]);
        break;
    case Kind::Tap:
        running = tap(at(0));
        break;
    case Kind::Press:
        running = touch(TouchPhase::Began, at(0));
        break;
    case Kind::Move:
        running = touch(TouchPhase::Moved, at(0));
        break;
    case Kind::Release:
        running = touch(TouchPhase::Ended, at(0));
        break;
    case Kind::Hold:
        // The && chain stops at the first step that finds the program ended, so no later input is
        // sent.
        running = touch(TouchPhase::Began, at(0)) && pass(n[2]) && touch(TouchPhase::Ended, at(0));
        break;
    case Kind::Drag: {
        const Vec2 from = at(0);
        const Vec2 to = at(2);
        EventDispatcher& input = *Director::getInstance()->getEventDispatcher();
        // The moves are queued directly because pass steps the frames itself; calling touch there
        // would add a frame per move. A short drag may get no frame from pass, so the move to the
        // end point is sent once more before the release.
        running = touch(TouchPhase::Began, from) &&
                  pass(n[4],
                       [&](double fraction) {
                           input.queueTouch(TouchPhase::Moved, kTouchId,
                                            from + (to - from) * static_cast<float>(fraction));
                       }) &&
                  touch(TouchPhase::Moved, to) && touch(TouchPhase::Ended, to);
        break;
    }
    case Kind::TapNode:
        return tapNode(command);
    case Kind::Key:
        running = keyFrame(*command.key, true) && keyFrame(*command.key, false);
        break;
    case Kind::KeyDown:
        running = keyFrame(*command.key, true);
        break;
    case Kind::KeyUp:
        running = keyFrame(*command.key, false);
        break;
    case Kind::HoldKey:
        running = keyFrame(*command.key, true) && pass(n[0]) && keyFrame(*command.key, false);
        break;
    case Kind::Screenshot:
        if (!hooks_.screenshot) {
            return fail(command, "this program cannot take screenshots");
        }
        if (!hooks_.screenshot(command.text)) {
            return fail(command, "cannot write the screenshot " + command.text);
        }
        break;
    case Kind::State:
        // Like the screenshot, this steps no frame, so the state written is the one the previous
        // command left.
        if (!writeState(command.text, hooks_.extendState)) {
            return fail(command, "cannot write the state " + command.text);
        }
        break;
    case Kind::Quit:
        return Outcome::Quit;
    }
    return running ? std::nullopt : std::optional(Outcome::Ended);
}

std::optional<ScriptRunner::Outcome> ScriptRunner::tapNode(const ScriptCommand& command) {
    Scene* scene = Director::getInstance()->getRunningScene();
    Node* node = scene ? findShownNode(*scene, command.text) : nullptr;
    if (!node) {
        return fail(command, "no visible node called '" + command.text + "'");
    }
    // Only the first node with the name is searched for the tag; a later one of the same name is
    // not tried.
    if (command.tag) {
        node = findShownDescendantWithTag(*node, *command.tag);
        if (!node) {
            return fail(command, "'" + command.text + "' has no visible node with the tag " +
                                     std::to_string(*command.tag));
        }
    }
    // A node that is not touchable itself (a button's holder, sized by its layout rather than by what it
    // holds) is tapped where the first touchable node inside it is.
    Node* target = node;
    // The first touchable node in tree order wins, even a disabled one. If there is none, target
    // is still the named node and its own centre is tapped.
    if (!isTouchable(*node)) {
        forEachShownNode(*node, [&target](Node& inside) {
            if (!isTouchable(inside)) {
                return true;
            }
            target = &inside;
            return false;
        });
    }
    return tap(worldRectOf(*target).center()) ? std::nullopt : std::optional(Outcome::Ended);
}

ScriptRunner::Outcome ScriptRunner::fail(const ScriptCommand& command, const std::string& what) {
    logf(LogLevel::Error, "script", "%s:%d: %s", script_.getSource().c_str(), command.line, what.c_str());
    return Outcome::Failed;
}

} // namespace eng
