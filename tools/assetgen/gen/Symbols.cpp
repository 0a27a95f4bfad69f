// The reels' symbols for every theme: the pictures of the symbol-art library
// packed into "symbols_<theme>.plist" with the win frame, and the layouts that
// animate them (see SymbolLayouts.h), all in the theme's folder.
#include "tools/assetgen/art/SymbolArt.h"
#include "tools/assetgen/core/Parallel.h"
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/SymbolLayouts.h"

#include <cmath>
#include <stdexcept>

namespace ag {

namespace {

// The box may be fractional, so the canvas is rounded up to whole pixels: a width of 180.4 gives
// 181, and the last column is not cut off.
Canvas drawSymbolFrame(const ThemeInfo& t, const SymbolInfo& s, int frame) {
    Canvas c(static_cast<int>(std::ceil(s.box.width)), static_cast<int>(std::ceil(s.box.height)));
    art::drawSymbol(c.cr(), t.name, s.name, frame);
    // A cairo context keeps its first error and ignores later drawing calls, so one check after
    // the whole drawing catches a failure anywhere in it.
    if (cairo_status(c.cr()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing " + t.name + " " + s.name +
                                 " failed: " + cairo_status_to_string(cairo_status(c.cr())));
    return c;
}

// Gathers the symbol list once and uses it for the atlas, the cell layouts and the sheet, so they
// agree on boxes and frame counts. Layouts refer to pictures by name only, which is why both sides
// take the names from symbolFrameName and the winFrame name functions.
void generateTheme(AssetWriter& out, const ThemeInfo& t) {
    std::vector<SymbolInfo> symbols;
    // A frame count below 1 is raised to 1, so that each symbol has the frame 0 which the sheet
    // shows.
    for (const std::string& name : art::symbolNames(t.name))
        symbols.push_back(
            {name, art::symbolBox(t.name, name), std::max(1, art::symbolFrameCount(t.name, name))});
    if (symbols.empty())
        throw std::runtime_error("the symbol art has no symbols for " + t.name);

    const std::string folder = themeFolder(t);
    SpriteAtlas atlas;
    for (const SymbolInfo& s : symbols)
        for (int f = 0; f < s.frames; ++f)
            atlas.add(symbolFrameName(t, s.name, f), drawSymbolFrame(t, s, f));
    atlas.add(winFrameName(t), drawWinFrame(t));
    atlas.add(winFrameGlowName(t), drawWinFrameGlow(t));
    const std::string plist = symbolAtlasName(t);
    // Cuts the six characters of ".plist": "symbols_Circus.plist" is written under the name
    // "symbols_Circus".
    atlas.write(out, folder, plist.substr(0, plist.size() - 6));

    for (const SymbolInfo& s : symbols)
        symbolLayout(t, s).write(out, folder, "Socre_" + t.name + "_" + s.name);
    winFrameLayout(t).write(out, folder, "WinFrame" + t.name);
    symbolSheetLayout(t, symbols).write(out, folder, "SymbolSheet" + t.name);
}

} // namespace

void generateSymbols(AssetWriter& out) {
    // The two shared pictures belong to no theme, so they are written once here, not in
    // generateTheme.
    out.writePng(std::string(kEffectFolder) + "/" + kSymbolGlow, drawSymbolGlow().surface());
    out.writePng(std::string(kEffectFolder) + "/" + kSymbolSparkle, drawSymbolSparkle().surface());
    // Each call builds its own symbol list and atlas; the writer `out` is what the parallel calls
    // share.
    parallelFor(themes().size(), 4, [&](size_t i) { generateTheme(out, themes()[i]); });
}

} // namespace ag
