// "SymbolSheet<theme>": every symbol of a theme in a grid on a dark backdrop,
// its name under it, for the layout viewer. Symbols with several pictures
// cycle through them ("Default Timeline").
#include "tools/assetgen/gen/SymbolLayouts.h"

#include "tools/assetgen/gen/Palette.h"

#include <algorithm>
#include <cmath>

namespace ag {

namespace {

// The title takes a strip of kTitle at the top of the sheet, and kCaption is kept free at the foot
// of each grid cell for the name.
constexpr double kWidth = 1136, kHeight = 640, kTitle = 70, kCaption = 26;

} // namespace

// Needs at least one symbol, because the row count divides by cols; generateTheme throws on an
// empty list before it gets here.
Layout symbolSheetLayout(const ThemeInfo& t, const std::vector<SymbolInfo>& symbols) {
    const int n = static_cast<int>(symbols.size());
    const int cols = std::min(n, 7);
    // Integer division rounded up: 10 symbols give 7 columns and (10 + 6) / 7 = 2 rows, so cells
    // of about 162 by 285.
    const int rows = (n + cols - 1) / cols;
    const double cw = kWidth / cols, ch = (kHeight - kTitle) / rows;
    const double d = 1.2;

    const Rgba back = t.deep.darker(0.55);
    LayoutNode root("Layer");
    root.size(kWidth, kHeight);
    root.add(LayoutNode::layerColor({static_cast<int>(back.r * 255), static_cast<int>(back.g * 255),
                                     static_cast<int>(back.b * 255)},
                                    255, kWidth, kHeight)
                 .name("backdrop"));
    root.add(
        LayoutNode::label("font_coins.fnt", t.name).name("title").position(kWidth / 2, kHeight - kTitle / 2));
    for (int i = 0; i < n; ++i) {
        const SymbolInfo& s = symbols[i];
        const double cx = cw * (i % cols + 0.5);
        const double top = kHeight - kTitle - ch * (i / cols);
        const double room = ch - kCaption - 8;
        // The tighter of width and height decides, and 1.0 keeps small pictures from being
        // enlarged. With 7 columns a symbol 200 wide gets (162.29 - 12) / 200 = 0.7514, cut to
        // 0.751 below; cutting rather than rounding means the picture never outgrows its room.
        const double scale = std::min({1.0, (cw - 12) / s.box.width, room / s.box.height});
        LayoutNode art = LayoutNode::sprite(symbolFrameName(t, s.name, 0))
                             .name(s.name)
                             .position(cx, top - 4 - room / 2)
                             .scale(std::floor(scale * 1000) / 1000);
        if (s.frames > 1) {
            std::vector<Key> keys;
            // Frames share the loop evenly: three of them start at 0, 0.4 and 0.8, and the last
            // holds until the loop restarts at 1.2. Symbols with more pictures therefore change
            // faster.
            for (int f = 0; f < s.frames; ++f)
                keys.push_back({d * f / s.frames, symbolFrameName(t, s.name, f)});
            art.track("Default Timeline", "frame", std::move(keys));
        }
        root.add(std::move(art));
        // Long names shrink to their cell rather than run into the next one.
        const double width = measureText(palette::captionText(), s.name).advance;
        root.add(LayoutNode::label("font_small.fnt", s.name)
                     .position(cx, top - ch + kCaption / 2 + 2)
                     .scale(std::min(1.0, std::floor((cw - 10) / width * 100) / 100)));
    }
    Layout layout(std::move(root));
    layout.atlas(symbolAtlasName(t)).timeline({"Default Timeline", d, true, "Default Timeline"});
    return layout;
}

} // namespace ag
