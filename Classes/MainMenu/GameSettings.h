#pragma once
// GameSettings: what the program that starts the game tells it (the `slot` command line). GameApp owns
// the one copy; the rest of the game reads it through GameApp::settings().

#include "Classes/Download/DownloadSettings.h"

#include <cstdint>
#include <optional>
#include <string>

struct GameSettings {
    // Where machine packs are fetched from and which certificates vouch for the server; handed to the
    // download code at launch.
    DownloadSettings download;
    // With a seed every draw of the game comes from a seeded generator, so a scripted session plays
    // the same grids and tips every time. Without one the system's generator is used.
    std::optional<std::uint64_t> seed;
};
