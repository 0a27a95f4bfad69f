#pragma once
// The main loop every program runs, whatever its driver: open the driver, launch the application, then
// frame after frame pump events, run the director and present, until the driver says stop.

#include "engine/backends/Backend.h"
#include "engine/platform/Application.h"

namespace eng {

// Returns the program's exit status: 0, or 1 when the driver could not open or the launch failed.
int runMainLoop(Backend& backend, Application& app, const BackendConfig& config);

} // namespace eng
