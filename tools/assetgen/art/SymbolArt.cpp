/*
 * Looks up reel symbols by theme and name, and draws them. The themes' lists sit in one table,
 * built on first use and unchanged afterwards, so pointers into it stay valid. Frame counts, boxes
 * and drawing share one search, which returns the first match; an unknown name gives one frame, an
 * empty box or no drawing.
 */
#include "tools/assetgen/art/SymbolArt.h"

#include "tools/assetgen/art/Theme.h"

#include <algorithm>

namespace art {
namespace {

struct ThemeSymbols {
    std::string_view theme;
    std::vector<Symbol> symbols;
};

const std::vector<ThemeSymbols>& allThemes() {
    static const std::vector<ThemeSymbols> themes = {
        {"GoldenDragon_v2", goldenDragonSymbols()},
        {"LightCherry", lightCherrySymbols()},
        {"Richbaby", richbabySymbols()},
        {"Circus", circusSymbols()},
        {"Meow", meowSymbols()},
        {"Pharaoh", pharaohSymbols()},
        {"Tarzan", tarzanSymbols()},
        {"LittleRidingHood", littleRidingHoodSymbols()},
    };
    return themes;
}

const Symbol* find(std::string_view theme, std::string_view symbol) {
    for (const ThemeSymbols& t : allThemes()) {
        if (t.theme != theme)
            continue;
        for (const Symbol& s : t.symbols)
            if (s.name == symbol)
                return &s;
    }
    return nullptr;
}

} // namespace

std::vector<std::string> symbolNames(std::string_view theme) {
    std::vector<std::string> names;
    for (const ThemeSymbols& t : allThemes())
        if (t.theme == theme)
            for (const Symbol& s : t.symbols)
                names.push_back(s.name);
    return names;
}

int symbolFrameCount(std::string_view theme, std::string_view symbol) {
    const Symbol* s = find(theme, symbol);
    return s ? s->frames : 1;
}

SymbolBox symbolBox(std::string_view theme, std::string_view symbol) {
    const Symbol* s = find(theme, symbol);
    return s ? s->box : SymbolBox{0, 0};
}

void drawSymbol(cairo_t* cr, std::string_view theme, std::string_view symbol, int frame) {
    const Symbol* s = find(theme, symbol);
    if (!s)
        return;
    cairo_save(cr);
    // The remainder keeps the sign of the frame in C++, so adding the count and reducing again
    // brings negative frames into range: with 4 frames, -1 becomes 3. The count must not be zero.
    s->draw(cr, ((frame % s->frames) + s->frames) % s->frames);
    cairo_restore(cr);
}

} // namespace art
