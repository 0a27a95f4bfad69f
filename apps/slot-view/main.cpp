// slot-view: opens a layout file in a window, or draws it without one (--screenshot), plays its
// timelines by name and lists what it offers the code (--list). See docs/slot-view.md.

#include "apps/command-line/CommandLine.h"
#include "apps/slot-view/LayoutListing.h"
#include "apps/slot-view/ViewerApp.h"
#include "apps/slot-view/ViewerOptions.h"
#include "engine/backends/CreateBackend.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/formats/LayoutDocument.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/platform/MainLoop.h"
#include "engine/script/ScriptedSession.h"

#include <cmath>
#include <cstdio>

namespace {

// Reads and parses the file without opening a backend or building nodes. Each step passes on an
// empty optional when the one before it failed, so one test at the end covers a missing file, an
// unreadable one and a bad document.
int list(const ViewerOptions& options) {
    const std::string file = configureAssetSearch(options);
    const auto bytes = file.empty() ? std::nullopt : eng::FileUtils::getInstance().getStringFromFile(file);
    const auto document = bytes ? eng::parseLayoutDocument(file, *bytes) : std::nullopt;
    if (!document) {
        return 1;
    }
    std::fputs(listLayout(file, *document).c_str(), stdout);
    return 0;
}

int screenshot(ViewerApp& app, const eng::BackendConfig& config) {
    auto backend = eng::createBackend(eng::BackendKind::Headless);
    // The backend is opened before the app launches, and a failed open skips the launch.
    if (!backend->open(config) || !app.applicationDidFinishLaunching()) {
        backend->close();
        return 1;
    }
    eng::Director& director = *eng::Director::getInstance();
    // Waiting is counted in frames: 2 seconds at an interval of 1/60 makes 120. At least one frame
    // runs even for a wait of 0, because the picture is taken from the draw list that a frame
    // fills.
    const auto frames = std::max(1L, std::lround(app.getOptions().wait / director.getAnimationInterval()));
    for (long i = 0; i < frames; ++i) {
        director.mainLoop(backend->nextFrameDelta());
        backend->present(director.getDrawList());
    }
    // Written before the reset, while the director still holds the last frame's draw list. The
    // result is kept so that cleanup runs whether or not the write worked.
    const bool written = eng::writeScreenshot(director.getDrawList(), app.getOptions().screenshot);
    director.reset();
    backend->close();
    return written ? 0 : 1;
}

// Exits with 1 when the script cannot be loaded, before any backend is created; otherwise the
// session's own result is the exit code.
int script(ViewerApp& app, const eng::BackendConfig& config) {
    const auto script = eng::Script::load(app.getOptions().script);
    if (!script) {
        return 1;
    }
    const bool headless = app.getOptions().headless;
    auto backend = eng::createBackend(headless ? eng::BackendKind::Headless : eng::BackendKind::Sdl2);
    eng::ScriptHooks hooks;
    hooks.screenshot = [](const std::string& path) {
        return eng::writeScreenshot(eng::Director::getInstance()->getDrawList(), path);
    };
    // Adds the layout and its running timeline to the session's state. The root is null until
    // launch has read a layout, and a layout may have no player, so both cases report an empty
    // timeline name.
    hooks.extendState = [&app](nlohmann::json& state) {
        const eng::TimelinePlayer* player = app.getRoot() ? eng::TimelinePlayer::of(app.getRoot()) : nullptr;
        state["layout"] = app.getOptions().layout;
        state["timeline"] = player ? player->getRunningName() : "";
    };
    return eng::runScriptedSession(*backend, app, config, *script, hooks, !headless);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ViewerOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fputs(CommandLine::errorReport("slot-view", error).c_str(), stderr);
        // Wrong arguments exit with 2, while failures to find or draw a layout exit with 1, so a
        // calling script can tell them apart.
        return 2;
    }
    if (options->help) {
        std::fputs(ViewerOptions::usage().c_str(), stdout);
        return 0;
    }
    // The order of these tests is the precedence: help, then list, then screenshot, then script.
    // With --list and --screenshot together only the listing is made. Screenshot and script never
    // meet here, as parsing refuses the pair.
    if (options->list) {
        return list(*options);
    }
    ViewerApp app(*options);
    // Shared by all the modes below, so --window also sets the size handed to the backend for a
    // screenshot.
    const eng::BackendConfig config{"slot-view", options->window};
    if (!options->screenshot.empty()) {
        return screenshot(app, config);
    }
    if (!options->script.empty()) {
        return script(app, config);
    }
    auto backend =
        eng::createBackend(options->headless ? eng::BackendKind::Headless : eng::BackendKind::Sdl2);
    return eng::runMainLoop(*backend, app, config);
}
