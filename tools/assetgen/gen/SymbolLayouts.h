// The layouts around the reel symbols of one theme: the symbol cells
// "Socre_<theme>_<symbol>" with their timelines, the win frame
// "WinFrame<theme>" and the review sheet "SymbolSheet<theme>". The pictures
// themselves are frames of the theme's atlas "symbols_<theme>.plist".
#pragma once

#include "tools/assetgen/art/SymbolArt.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Themes.h"

#include <string>
#include <vector>

namespace ag {

// Shared by every symbol layout, in hd/effect: a white glow tinted per theme
// and a four-pointed sparkle.
inline constexpr const char* kSymbolGlow = "symbol_glow.png";
inline constexpr const char* kSymbolSparkle = "symbol_sparkle.png";
Canvas drawSymbolGlow();
Canvas drawSymbolSparkle();

std::string symbolAtlasName(const ThemeInfo& t); // "symbols_Circus.plist"
std::string symbolFrameName(const ThemeInfo& t, const std::string& symbol, int frame); // "Circus_Wild_0.png"
std::string winFrameName(const ThemeInfo& t);     // "Circus_winframe.png"
std::string winFrameGlowName(const ThemeInfo& t); // "Circus_winframe_glow.png"

struct SymbolInfo {
    std::string name;
    art::SymbolBox box;
    int frames;
};

// The symbol cell layout. Its root sits at the centre of the cell the symbol
// stands in; a whole-reel symbol ("Big_Wild") rises from its bottom cell. A
// picture larger than the theme's cell is scaled down to fit it.
Layout symbolLayout(const ThemeInfo& t, const SymbolInfo& symbol);

// The win frame's two pictures (the frame, its glow), cell-sized for the theme.
Canvas drawWinFrame(const ThemeInfo& t);
Canvas drawWinFrameGlow(const ThemeInfo& t);
Layout winFrameLayout(const ThemeInfo& t);

Layout symbolSheetLayout(const ThemeInfo& t, const std::vector<SymbolInfo>& symbols);

// Cell size of the theme's reels, in points.
inline double cellWidth(const ThemeInfo&) {
    return 200;
}
inline double cellHeight(const ThemeInfo& t) {
    return t.cellHeight;
}

} // namespace ag
