#pragma once

// What the double-up gamble returns per coin staked, for the machines' information page. Each
// choice is its pay times the odds of winning it: the card's colour pays x2 and comes up one time
// in two, its suit pays x4 and comes up one time in four, so both return the whole stake on
// average. This is the one place the figures table takes the gamble's value from.

#include <string>
#include <vector>

struct GambleValue {
    std::string choice; // "colour", "suit"
    int pays;           // times the stake
    double odds;        // of winning
    double expectedReturn() const { return pays * odds; }
};

class GambleValues {
public:
    static std::vector<GambleValue> doubleUp();
};
