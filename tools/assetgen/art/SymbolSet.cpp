// Building a theme's symbol list from its painters and the shared layouts.
#include "tools/assetgen/art/Halo.h"
#include "tools/assetgen/art/Theme.h"

#include <algorithm>

namespace art {
namespace {

constexpr SymbolBox kCell{190, 190};
constexpr SymbolBox kTallWild{200, 600};

// Card ranks in reel-name order: "1" J, "2" Q, "3" K, "4" 10, "5" A.
constexpr int kRankOfName[5] = {1, 2, 3, 0, 4};

} // namespace

// Wraps a painter that works in design units into a symbol that fits `box`. The returned closure
// copies the box, palette and painter, but anything the painter itself refers to must outlive the
// symbol.
Symbol designSymbol(const ThemeArt& theme, std::string name, SymbolBox box, int frames,
                    std::function<void(cairo_t*, int)> paint) {
    const Palette& p = theme.palette;
    auto draw = [box, p, paint](cairo_t* cr, int frame) {
        // Near-square boxes take the design square; long ones (the tall Wild,
        // the value plate) a 200-wide design of their own proportions.
        const double aspect = box.height / box.width;
        // Richbaby's 190 x 142 has an aspect of 0.75, so it keeps the square: the scale is 0.71
        // and 24 units stay free on each side. The 200 x 600 wild has an aspect of 3 and gets a
        // 600-high design at scale 1.
        const double designHeight = aspect > 1.5 || aspect < 1 / 1.5 ? kDesign * aspect : kDesign;
        const double scale = std::min(box.width / kDesign, box.height / designHeight);
        auto picture = [&](cairo_t* lc) {
            cairo_translate(lc, (box.width - kDesign * scale) / 2, (box.height - designHeight * scale) / 2);
            cairo_scale(lc, scale, scale);
            paint(lc, frame);
        };
        // Multiplying by scale keeps the shadow in proportion to the picture on small and large
        // boxes alike.
        const Halo shadow{p.halo, 0.65, 6 * scale, 0, 4 * scale};
        if (p.glow > 0)
            drawWithHalos(cr, box.width, box.height, {{p.halo, p.glow, 12 * scale, 0, 0}, shadow}, picture);
        else
            drawWithHalos(cr, box.width, box.height, {shadow}, picture);
    };
    return {std::move(name), box, frames, draw};
}

// Appends "1" to "9", "Wild" and "Scatter", in the order that name listings later show. The
// painters hold `theme` by reference, so it must live as long as the symbols do; a temporary would
// leave them dangling.
void addReelSymbols(std::vector<Symbol>& out, const ThemeArt& theme, SymbolBox box) {
    for (int i = 0; i < 5; ++i) {
        // Name "4" maps to rank 0, the ten, so names and ranks do not run in step.
        const int rank = kRankOfName[i];
        out.push_back(designSymbol(theme, std::to_string(i + 1), box, 1,
                                   [&theme, rank](cairo_t* cr, int) { drawCardRank(cr, theme, rank); }));
    }
    for (int i = 0; i < 4; ++i) {
        const Painter icon = theme.icons[i];
        out.push_back(designSymbol(theme, std::to_string(i + 6), box, 1,
                                   [&theme, icon](cairo_t* cr, int) { icon(cr, theme); }));
    }
    out.push_back(designSymbol(theme, "Wild", box, kWildFrames,
                               [&theme](cairo_t* cr, int frame) { drawWild(cr, theme, frame); }));
    out.push_back(designSymbol(theme, "Scatter", box, kScatterFrames,
                               [&theme](cairo_t* cr, int frame) { drawScatter(cr, theme, frame); }));
}

Symbol bonusSymbol(const ThemeArt& theme) {
    return designSymbol(theme, "Bonus", kCell, kBonusFrames,
                        [&theme](cairo_t* cr, int frame) { drawBonus(cr, theme, frame); });
}

Symbol bigWildSymbol(const ThemeArt& theme) {
    return designSymbol(theme, "Big_Wild", kTallWild, kBigWildFrames,
                        [&theme](cairo_t* cr, int frame) { drawBigWild(cr, theme, theme.hero, frame); });
}

// Gives thirteen symbols: the eleven reel symbols, then "Bonus" and "Big_Wild".
std::vector<Symbol> baseMachineSymbols(const ThemeArt& theme) {
    std::vector<Symbol> out;
    addReelSymbols(out, theme, kCell);
    out.push_back(bonusSymbol(theme));
    out.push_back(bigWildSymbol(theme));
    return out;
}

} // namespace art
