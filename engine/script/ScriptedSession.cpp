/*
 * Gives the script runner a closure that pumps events, advances the director and presents its draw
 * list, so the script and the loop that may follow it run the same frame code.
 */
#include "engine/script/ScriptedSession.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace eng {

int runScriptedSession(Backend& backend, Application& app, const BackendConfig& config, const Script& script,
                       ScriptHooks hooks, bool keepRunning) {
    if (!backend.open(config)) {
        logError("main", "the display driver could not start");
        return 1;
    }
    Director& director = *Director::getInstance();
    if (!app.applicationDidFinishLaunching()) {
        backend.close();
        return 1;
    }
    const auto step = [&]() -> std::optional<double> {
        if (!backend.pumpEvents(app)) {
            return std::nullopt;
        }
        const double delta = backend.nextFrameDelta();
        director.mainLoop(delta);
        backend.present(director.getDrawList());
        return delta;
    };
    ScriptRunner runner(script, step, std::move(hooks));
    const ScriptRunner::Outcome outcome = runner.run();
    if (outcome == ScriptRunner::Outcome::Finished && keepRunning) {
        // The loop tests whether a delta came back, not its value, so a frame of zero seconds does
        // not end it.
        while (step()) {
        }
    }
    director.reset();
    backend.close();
    // A window closed in mid-script counts as success too.
    return outcome == ScriptRunner::Outcome::Failed ? 1 : 0;
}

} // namespace eng
