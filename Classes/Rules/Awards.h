#pragma once

// The pay table: what a run of a symbol along a payline awards, as a multiple of
// the line bet (bet value / 30, or / 50 on the four-row machine); for "Scatter",
// the number of free spins for 3, 4 or 5 Scatters anywhere.

#include <string>

class Awards {
public:
    // The award of a run of `runLength` (3 to 5; any other length awards 0) from the
    // table of g_nRowCount (four rows, else three). A symbol that the table lacks is
    // a programming error and throws std::out_of_range, whatever the run length.
    static int getAward(const std::string& symbol, int runLength);
    // The same from the table of `rows`.
    static int getAward(const std::string& symbol, int runLength, int rows);
};
