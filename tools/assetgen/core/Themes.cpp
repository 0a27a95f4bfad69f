/*
 * Holds the fixed table of machine themes and answers lookups from it. The table is built on the
 * first call and lives until the program ends, so references to its entries can be kept.
 */
#include "tools/assetgen/core/Themes.h"

#include <stdexcept>

namespace ag {

const std::vector<ThemeInfo>& themes() {
    // Cells: 600-point reels of three rows, four on Richbaby; LightCherry's
    // reels are 456 points tall.
    static const std::vector<ThemeInfo> list = {
        {"GoldenDragon_v2", true, 200, Rgba::hex(0xffc21a), Rgba::hex(0x8a0f0f)},
        {"LightCherry", true, 152, Rgba::hex(0xff3dd8), Rgba::hex(0x2a0a5e)},
        {"Richbaby", true, 150, Rgba::hex(0xffd84a), Rgba::hex(0x5a7fd6)},
        {"Circus", false, 200, Rgba::hex(0xffe030), Rgba::hex(0xb01020)},
        {"Meow", false, 200, Rgba::hex(0xffa336), Rgba::hex(0x0e6f73)},
        {"Pharaoh", false, 200, Rgba::hex(0xffd257), Rgba::hex(0x1a3a8f)},
        {"Tarzan", false, 200, Rgba::hex(0xb8ff4a), Rgba::hex(0x4a2c12)},
        {"LittleRidingHood", false, 200, Rgba::hex(0xff5a4a), Rgba::hex(0x1d5a2a)},
    };
    return list;
}

// Matches the exact, case-sensitive name by a linear scan; an unknown name throws, so callers need
// not test the result.
const ThemeInfo& theme(std::string_view name) {
    for (const ThemeInfo& t : themes())
        if (t.name == name)
            return t;
    throw std::logic_error("unknown theme " + std::string(name));
}

// The packaged flag alone picks the root: Circus gives "packs/Level_Circus".
std::string themeFolder(const ThemeInfo& t) {
    return (t.packaged ? "hd/Level_" : "packs/Level_") + t.name;
}

} // namespace ag
