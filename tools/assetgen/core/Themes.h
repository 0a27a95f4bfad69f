// The eight machine themes as the asset pipeline sees them: where each one's
// files go and the colours its frames and glows are drawn in.
#pragma once

#include "tools/assetgen/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace ag {

// Search-path folders of the packaged resources.
inline constexpr const char* kBaseFolder = "hd/base";
inline constexpr const char* kEffectFolder = "hd/effect";

struct ThemeInfo {
    std::string name;
    bool packaged;     // shipped with the game under hd/; the others are downloaded packs
    double cellHeight; // reel cells are 200 points wide and this tall
    Rgba accent;       // glow and win-frame colour
    Rgba deep;         // dark partner of the accent, for rims and backdrops
};

// In theme-table order.
const std::vector<ThemeInfo>& themes();
const ThemeInfo& theme(std::string_view name);

// "hd/Level_<name>" for a packaged theme, "packs/Level_<name>" for a pack.
std::string themeFolder(const ThemeInfo& t);

} // namespace ag
