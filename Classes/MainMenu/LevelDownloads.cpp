/*
 * Declines each request: start logs the theme and returns false, and progressOf gives nothing for
 * whatever object it receives.
 */
#include "Classes/MainMenu/LevelDownloads.h"

#include "engine/core/Log.h"

namespace LevelDownloads {

bool start(int theme) {
    eng::logf(eng::LogLevel::Info, "lobby", "DownloadResourceClass not available yet (theme %d)", theme);
    return false;
}

std::optional<Progress> progressOf(const eng::Ref* /*download*/) {
    return std::nullopt;
}

} // namespace LevelDownloads
