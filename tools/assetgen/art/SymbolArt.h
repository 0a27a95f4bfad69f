// The reel symbols of every machine, drawn with Cairo at build time.
// The asset pipeline asks which symbols a theme has, how big each one is and
// how many animation frames it has, then renders each frame into its atlas.
// Everything here is deterministic: the same call draws the same pixels.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace art {

struct SymbolBox {
    double width, height; // points (== pixels at content scale 1)
};

// Every symbol the theme draws, in reel order ("1".."9", "Wild", ...); empty for
// an unknown theme.
std::vector<std::string> symbolNames(std::string_view theme);

// How many animation frames the symbol has (>= 1); frame 0 is the rest picture.
int symbolFrameCount(std::string_view theme, std::string_view symbol);

// The size the symbol is drawn at: 190 x 190 on three-row machines (200 x 200
// cells), 190 x 142 on Richbaby's four rows, 200 x 600 for the reel-tall
// "Big_Wild" / "Big_Wild_1", 120 x 120 for Richbaby's flying vote "10".
// LightCherry's value plate "Special_Rase" (144 x 46) belongs centred on
// (95, 152) of a "Special_1".."Special_3" box, where their coins leave its slot.
// {0, 0} for an unknown symbol.
SymbolBox symbolBox(std::string_view theme, std::string_view symbol);

// Draws one animation frame of a symbol filling the box at the origin of cr
// (y down, Cairo's). Frames past the last wrap around; unknown names draw nothing.
void drawSymbol(cairo_t* cr, std::string_view theme, std::string_view symbol, int frame);

} // namespace art
