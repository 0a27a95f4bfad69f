/*
 * Runs the program from opening the driver to the exit status.
 */
#include "engine/platform/MainLoop.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace eng {

int runMainLoop(Backend& backend, Application& app, const BackendConfig& config) {
    if (!backend.open(config)) {
        logError("main", "the display driver could not start");
        return 1;
    }
    Director& director = *Director::getInstance();
    // The driver is already open here, so a failed launch has to close it before returning.
    if (!app.applicationDidFinishLaunching()) {
        backend.close();
        return 1;
    }
    while (backend.pumpEvents(app)) {
        director.mainLoop(backend.nextFrameDelta());
        backend.present(director.getDrawList());
    }
    // The director is reset while the driver is still open.
    director.reset();
    backend.close();
    return 0;
}

} // namespace eng
