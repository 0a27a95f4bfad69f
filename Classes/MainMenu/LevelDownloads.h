#pragma once
// The lobby's side of machine-pack downloads: starting one for a theme, and reading the progress of the
// downloads in the player record's queue. The download itself (DownloadResourceClass: worker thread,
// main-thread poll, success and failure) belongs to the download code; these two functions are where
// the lobby meets it.

#include <optional>

namespace eng {
class Ref;
}

namespace LevelDownloads {

struct Progress {
    int theme = 0;
    int percent = 0; // 0 to 100
};

// Starts fetching and unpacking the theme's pack and appends the download to the player record's
// queue. False when this build cannot download.
bool start(int theme);

// The theme and percent of a download in the queue; nothing for an object that is not a download.
std::optional<Progress> progressOf(const eng::Ref* download);

} // namespace LevelDownloads
