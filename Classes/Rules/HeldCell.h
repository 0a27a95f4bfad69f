#pragma once

// One cell of LightCherry's special stage: whether a special is held there, and
// what it will pay.

#include "Classes/Rules/SymbolList.h"

struct HeldCell {
    // Special kinds: 1 to 3 the coin specials ("Special_1" to "Special_3"), then the jackpots.
    static constexpr int kMini = 4;
    static constexpr int kMinor = 5;
    static constexpr int kMajor = 6;
    static constexpr int kGrand = 7;

    int position = 0;    // cell + 1 while a special is held here, else 0
    SymbolId symbol = 0; // the special that landed
    int value = 0;       // above 0: part of the linked group, paying value x bet (a jackpot: its jackpot)
    int kind = 0;        // what it pays as: a jackpot that joins the group later pays as coin kind 1
    bool fresh = false;  // its value changed since it was last drawn

    bool held() const { return position != 0; }
    bool pays() const { return value > 0; }
    bool isJackpot() const { return kind >= kMini; }
};
