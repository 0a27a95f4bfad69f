#include "tools/assetgen/art/SymbolArt.h"

#include <algorithm>

namespace art {
namespace {

bool isBaseTheme(std::string_view theme) {
    static const std::string_view kBase[] = {"GoldenDragon_v2", "Circus", "Meow",
                                             "Pharaoh",         "Tarzan", "LittleRidingHood"};
    return std::find(std::begin(kBase), std::end(kBase), theme) != std::end(kBase);
}

bool hasSymbol(std::string_view theme, std::string_view symbol) {
    const auto names = symbolNames(theme);
    return std::find(names.begin(), names.end(), symbol) != names.end();
}

} // namespace

std::vector<std::string> symbolNames(std::string_view theme) {
    std::vector<std::string> names = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "Wild", "Scatter"};
    if (isBaseTheme(theme)) {
        names.insert(names.end(), {"Bonus", "Big_Wild"});
    } else if (theme == "LightCherry") {
        names.insert(names.end(),
                     {"Special_1", "Special_2", "Special_3", "Special_Jackpot_Mini", "Special_Jackpot_Minor",
                      "Special_Jackpot_Major", "Special_Jackpot_Grand", "Special_Rase"});
    } else if (theme == "Richbaby") {
        names.insert(names.end(), {"Big_Wild", "Big_Wild_1", "10"});
    } else {
        names.clear();
    }
    return names;
}

int symbolFrameCount(std::string_view, std::string_view) {
    return 1;
}

SymbolBox symbolBox(std::string_view theme, std::string_view symbol) {
    const bool richbaby = theme == "Richbaby";
    if (symbol == "Big_Wild" || symbol == "Big_Wild_1")
        return {200, 600};
    return richbaby ? SymbolBox{200, 150} : SymbolBox{190, 190};
}

void drawSymbol(cairo_t* cr, std::string_view theme, std::string_view symbol, int) {
    if (!hasSymbol(theme, symbol))
        return;
    const SymbolBox box = symbolBox(theme, symbol);
    cairo_save(cr);
    cairo_rectangle(cr, 8, 8, box.width - 16, box.height - 16);
    cairo_set_source_rgb(cr, 0.9, 0.7, 0.1);
    cairo_fill(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 24);
    cairo_move_to(cr, 14, box.height / 2);
    cairo_set_source_rgb(cr, 0.1, 0.05, 0.2);
    cairo_show_text(cr, std::string(symbol).c_str());
    cairo_restore(cr);
}

} // namespace art
