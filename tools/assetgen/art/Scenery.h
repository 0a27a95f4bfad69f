// How a theme dresses its screens beyond the reel symbols: the colours of
// its machine background, reel frame and reels, the name on its lobby
// poster, and the painters of its backdrop. The machine screen and the lobby
// poster combine them in one shared layout, so every theme reads as one
// family.
#pragma once

#include "tools/assetgen/art/Theme.h"

#include <string_view>

namespace art {

struct Scenery;
// Paints into a w x h box at the origin.
using SceneryPainter = void (*)(cairo_t* cr, const Scenery& scenery, double w, double h);

struct Scenery {
    const ThemeArt& art;      // the palette and motifs of the theme's symbols
    std::string_view title;   // the poster's name; '\n' splits it into lines
    Rgb skyTop, skyBottom;    // the backdrop's vertical ramp
    Rgb light;                // the glow behind the reels and the poster's hero
    Rgb frame;                // body of the reel frame and the poster's cabinet
    Rgb bulb;                 // the frame's marquee lights
    Rgb reelEdge, reelMiddle; // a reel column, dark at the top and bottom edges
    // The whole backdrop's faint repeating motif, over the ramp.
    SceneryPainter wallpaper;
    // The pattern on the reel frame's body, painted over one straight strip
    // of it at a time (w x h, lengthwise along its longer side).
    SceneryPainter trim;
    // The scenery standing at the left edge of a box `w` wide (a side of the
    // screen, about 320 points); the right side is its mirror image.
    SceneryPainter side;
};

const Scenery& goldenDragonScenery();
const Scenery& lightCherryScenery();
const Scenery& richbabyScenery();
const Scenery& circusScenery();
const Scenery& meowScenery();
const Scenery& pharaohScenery();
const Scenery& tarzanScenery();
const Scenery& littleRidingHoodScenery();

// The theme's scenery; null for an unknown theme.
const Scenery* findScenery(std::string_view theme);

// Draws one of the theme's motifs (a painter of the 200 x 200 design square)
// `size` points wide centred on (cx, cy), turned by `turn` radians, over a
// soft drop shadow.
void motif(cairo_t* cr, const ThemeArt& art, Painter painter, double cx, double cy, double size,
           double turn = 0);

} // namespace art
