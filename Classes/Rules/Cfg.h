#pragma once

// cfg: the game's static utility class. This file holds the machine catalogue,
// the reel geometry and the random draws; the number and time formatters are
// declared below them and defined with the player data.

#include <string>

class cfg {
public:
    // Machine catalogue: theme index 0 to 7 and the name that keys every per-theme
    // asset, package and stored value. A negative index reads theme 0; an index
    // above 7 yields "".
    static int getThemeCount();
    static std::string getThemeName(int index);

    // Reel geometry, the same on every machine (points).
    static int getReelColumnNum();
    static float getReelWidth();
    static float getReelHeight();

    // Weighted draw of a symbol index by g_symbolRates: 0 to 11 (three rows) or
    // 0 to 10 (four rows, by g_nRowCount).
    static int getRandomSymbol();
    // Weighted draw of a LightCherry special, 0 to 6, by g_specialRates.
    static int getRandomSpecial();

    // Uniform from a to b, both included: a + (arc4random() mod (b - a + 1)), one
    // draw even when a equals b. A range with b below a reads a without a draw.
    static int MyRandomIntegerBetween(int a, int b);

    // True when a is a non-zero multiple of b (a / b in float equals the
    // truncated quotient); the reel code uses it to act every b-th frame.
    // False when b is 0.
    static bool isNumber(int a, int b);

    // Number and time formatting.
};
