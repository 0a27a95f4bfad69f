// slot: the game. Opens a window (or, with --headless, plays a script with no window at all), launches
// GameApp and runs frames until the window closes or the script ends.

#include "Classes/MainMenu/GameApp.h"
#include "Classes/Platform/AdProvider.h"
#include "Classes/Platform/DesktopAdProvider.h"
#include "Classes/Platform/DesktopHost.h"
#include "Classes/Platform/Host.h"
#include "apps/command-line/CommandLine.h"
#include "apps/desktop/DataFolderLock.h"
#include "apps/desktop/DesktopKeys.h"
#include "apps/desktop/DisplayCheck.h"
#include "apps/desktop/FrameStatsBackend.h"
#include "apps/desktop/GameState.h"
#include "apps/desktop/Options.h"
#include "engine/backends/CreateBackend.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/MainLoop.h"
#include "engine/script/ScriptedSession.h"
#include "engine/storage/UserDefault.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The assets this build drew (tools/assetgen), compiled in by the build.
constexpr const char* kResourceRoot = SLOT_RESOURCE_ROOT;

// Where the player's data lives, made if missing; false (said why) when it cannot be.
bool prepareDataFolder(const Options& options) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    if (!options.dataDir.empty()) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(options.dataDir, error);
        files.setWritablePath(folder.string());
    }
    if (!files.createDirectory(files.getWritablePath())) {
        std::fprintf(stderr, "slot: cannot make the data folder %s\n", files.getWritablePath().c_str());
        return false;
    }
    return true;
}

// A window needs a display; say so plainly instead of running a window nobody sees.
bool hasDisplay() {
    const std::string problem = displayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr,
                     "slot: no display to open a window on (%s).\n"
                     "      Without a display, play a scripted session: slot --headless --script FILE\n",
                     problem.c_str());
    }
    return problem.empty();
}

int run(const Options& options) {
    // Everything that can refuse to start is asked before the data folder is made.
    if (!options.headless && !hasDisplay()) {
        return 1;
    }
    std::optional<eng::Script> script;
    if (!options.script.empty() && !(script = eng::Script::load(options.script))) {
        return 1; // the reason is in the log
    }
    eng::FileUtils::getInstance().setResourceRoot(kResourceRoot);
    if (!prepareDataFolder(options)) {
        return 1;
    }
    std::string problem;
    const std::optional<DataFolderLock> folderLock =
        DataFolderLock::claim(eng::FileUtils::getInstance().getWritablePath(), problem);
    if (!folderLock) {
        std::fprintf(stderr, "slot: %s\n", problem.c_str());
        return 1;
    }

    GameSettings settings;
    settings.download.contentUrl = options.contentUrl; // "": the packs beside the resource root
    settings.download.caBundle = options.caBundle;
    settings.seed = options.seed;
    GameApp app(settings);

    std::unique_ptr<eng::Backend> backend =
        eng::createBackend(options.headless ? eng::BackendKind::Headless : eng::BackendKind::Sdl2);
    if (!backend) {
        return 1;
    }
    if (!options.frameStats.empty()) {
        backend = std::make_unique<FrameStatsBackend>(std::move(backend), options.frameStats);
    }
    installAdProvider(std::make_unique<DesktopAdProvider>());
    DesktopHost::Settings host;
    if (!options.headless) {
        host.openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    }
    installHost(std::make_unique<DesktopHost>(std::move(host)));
    DesktopKeys keys; // a window's keys, or a script's
    const eng::BackendConfig config{"Slot", options.window};
    int status = 0;
    if (script) {
        eng::ScriptHooks hooks;
        hooks.screenshot = [](const std::string& path) {
            return eng::writeScreenshot(eng::Director::getInstance()->getDrawList(), path);
        };
        hooks.extendState = describeGame;
        status = eng::runScriptedSession(*backend, app, config, *script, std::move(hooks), !options.headless);
    } else {
        status = eng::runMainLoop(*backend, app, config);
    }
    installHost(nullptr);
    installAdProvider(nullptr);
    eng::UserDefault::closeShared();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options =
        OptionParser::parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fputs(CommandLine::errorReport("slot", error).c_str(), stderr);
        return 2;
    }
    if (options->help) {
        std::fputs(OptionParser::usage().c_str(), stdout);
        return 0;
    }
    return run(*options);
}
