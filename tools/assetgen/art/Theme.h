// What a theme contributes to its symbols: a palette and the painters of its
// own pictures. The shared layouts (card ranks, the Wild panel, the Scatter
// star, the tall Wild) combine them, so every theme reads as one family.
//
// Every painter draws into the 200 x 200 design square (y down) and keeps a
// margin of about 8 units for outlines and the halo; designSymbol() scales the
// square into the symbol's box.
#pragma once

#include "tools/assetgen/art/Paint.h"
#include "tools/assetgen/art/SymbolArt.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

constexpr double kDesign = 200; // side of the design square

struct Palette {
    Rgb ink;      // outlines of everything
    Rgb ranks[5]; // fills of "4" (10), "1" (J), "2" (Q), "3" (K), "5" (A)
    Rgb edge;     // the polished edge the ranks are set in: the theme's signature
    Metal metal;  // frames and stars
    Rgb panel;    // background of the Wild panels
    Rgb light;    // the light behind heroes, stars and prizes
    Rgb banner;   // cloth of the WILD, FREE SPINS and BONUS ribbons
    Rgb halo;     // under every symbol: a shadow, or a glow on neon themes
    double glow;  // 0 for a drop shadow, else the glow's strength
};

struct ThemeArt;
using Painter = void (*)(cairo_t* cr, const ThemeArt& theme);

struct ThemeArt {
    Palette palette;
    Painter icons[4]; // "6" (low) .. "9" (top)
    Painter hero;     // stands on the WILD banner
    Painter prize;    // the Bonus chest or gift
    Painter emblem;   // the motif at the heart of the Scatter star
};

// One drawable symbol: its name, box, frame count and how to draw a frame
// into the box at the origin.
struct Symbol {
    std::string name;
    SymbolBox box;
    int frames;
    std::function<void(cairo_t*, int frame)> draw;
};

// Shared layouts, drawn in the design square (the tall Wild in 200 x 600).
void drawCardRank(cairo_t* cr, const ThemeArt& theme, int rank); // rank 0..4: 10 J Q K A
void drawWild(cairo_t* cr, const ThemeArt& theme, int frame);
void drawScatter(cairo_t* cr, const ThemeArt& theme, int frame);
void drawBonus(cairo_t* cr, const ThemeArt& theme, int frame);
void drawBigWild(cairo_t* cr, const ThemeArt& theme, Painter hero, int frame);

constexpr int kWildFrames = 4;
constexpr int kScatterFrames = 4;
constexpr int kBonusFrames = 3;
constexpr int kBigWildFrames = 4;

// A symbol whose picture is drawn in the design square (or, for boxes far
// from square, a 200-wide design of the box's proportions), scaled into `box`
// and laid over the theme's halo.
Symbol designSymbol(const ThemeArt& theme, std::string name, SymbolBox box, int frames,
                    std::function<void(cairo_t*, int)> paint);

// "1".."9", "Wild" and "Scatter" in cells of `box`.
void addReelSymbols(std::vector<Symbol>& out, const ThemeArt& theme, SymbolBox box);

// The whole symbol set of each theme.
std::vector<Symbol> goldenDragonSymbols();
std::vector<Symbol> lightCherrySymbols();
std::vector<Symbol> richbabySymbols();
std::vector<Symbol> circusSymbols();
std::vector<Symbol> meowSymbols();
std::vector<Symbol> pharaohSymbols();
std::vector<Symbol> tarzanSymbols();
std::vector<Symbol> littleRidingHoodSymbols();

// The set of a base machine: reel symbols, "Bonus" and "Big_Wild".
std::vector<Symbol> baseMachineSymbols(const ThemeArt& theme);
Symbol bonusSymbol(const ThemeArt& theme);
Symbol bigWildSymbol(const ThemeArt& theme);

// Each theme's palette and painters, which the screens' pictures reuse.
const ThemeArt& goldenDragonArt();
const ThemeArt& lightCherryArt();
const ThemeArt& richbabyArt();
const ThemeArt& circusArt();
const ThemeArt& meowArt();
const ThemeArt& pharaohArt();
const ThemeArt& tarzanArt();
const ThemeArt& littleRidingHoodArt();

// Richbaby's boy (blue cap) or girl (pink bow), and its gold vote coin, in the design square.
void drawRichbabyBaby(cairo_t* cr, bool boyBaby);
void drawRichbabyVoteCoin(cairo_t* cr);

} // namespace art
