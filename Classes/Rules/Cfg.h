#pragma once

// cfg: the game's static utility class. This file holds the machine catalogue,
// the reel geometry and the random draws; the number and time formatters are
// declared below them and defined with the player data.

#include <cstdint>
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

    // Number and time formatting (defined with the player data, in Classes/Data).

    // The amount in decimal with a comma between each group of three digits,
    // counted from the right: 1234567 -> "1,234,567", -1234 -> "-1,234".
    static std::string formatTo3digitsValue(std::int64_t amount);
    // A short form for narrow places: above 1,000,000,000 in B, from 1,000,001 in M,
    // from 1,001 in K, with one decimal unless the division is exact (1500 -> "1.5K",
    // 2000 -> "2K", 1000 -> "1000", 1000000 -> "1000K"); negative amounts as they are.
    static std::string formatToShrink(std::int64_t amount);

    // The device's time as seconds since the Unix epoch (whole seconds, not rounded)
    // and as milliseconds, read from the installed wall clock (Classes/Data/WallClock.h).
    static std::int64_t getNowTime();
    static std::int64_t getNowMillis();
    // Calendar days from time b to time a (seconds since the epoch) on the device's
    // local calendar: (year a - year b) * 365 + (day of year a - day of year b). Every
    // year counts 365 days, so 31 December of a leap year and the next 1 January are 0
    // apart. Positive when a is on a later day; the time of day does not matter.
    static int getDiffDays(std::int64_t a, std::int64_t b);
};
