// How a piece of display text is painted: face and size, a vertical gradient
// fill, up to two outlines, a soft drop shadow, a glow and a gloss. Used by the
// bitmap fonts, the character maps and every word drawn into a picture.
#pragma once

#include "tools/assetgen/core/Color.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Typeface.h"

#include <vector>

namespace ag {

struct TextStyle {
    Face face = Face::SansBold;
    double size = 32; // pixels per em

    // Fill from the cap line (0) to the baseline (1).
    std::vector<Stop> fill = {{0, Rgba{1, 1, 1}}, {1, Rgba{1, 1, 1}}};

    double outline = 0; // pixels outside the letter
    Rgba outlineColor{0, 0, 0};
    double outerOutline = 0; // a second rim outside the first
    Rgba outerOutlineColor{0, 0, 0};

    double shadowBlur = 0, shadowDx = 0, shadowDy = 0;
    Rgba shadowColor{0, 0, 0, 0.6};

    double glow = 0; // radius of a soft halo
    Rgba glowColor{1, 1, 1, 0.8};

    double gloss = 0; // strength of the white sheen over the upper half

    // How far the painted text reaches beyond the letters' ink, in pixels.
    double reach() const;
};

// Ink box of a text relative to its baseline origin, as Cairo measures it.
struct TextBox {
    double x, y, width, height, advance;
};

TextBox measureText(const TextStyle& style, std::string_view text);

// Paints text with its baseline origin at (x, y).
void paintText(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text);

// Paints text with its ink box centred on (cx, cy), shrunk to fit maxWidth if given.
void paintTextCentered(cairo_t* cr, TextStyle style, double cx, double cy, std::string_view text,
                       double maxWidth = 0);

} // namespace ag
