#pragma once
// runScriptedSession: the main loop of a program started with `--script FILE`. Like runMainLoop it
// opens the driver and launches the application; then the script's commands drive the frames. When
// the script has run to its end the program ends too, unless `keepRunning` (a window: the player may
// go on from where the script left off), in which case the ordinary loop runs until the window closes.
//
// Returns the exit status: 0 when the script ran to its end or quit; 1 when the driver could not open,
// the launch failed or a command failed (its line is in the log).

#include "engine/backends/Backend.h"
#include "engine/platform/Application.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptRunner.h"

namespace eng {

int runScriptedSession(Backend& backend, Application& app, const BackendConfig& config, const Script& script,
                       ScriptHooks hooks, bool keepRunning);

} // namespace eng
