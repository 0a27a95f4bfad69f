#pragma once

// Which rules each theme plays: its symbol list, rows and paylines, and which
// features its symbols set off. The machine screen and the simulator read the
// same entry, so both play the same machine.

#include "Classes/Rules/SymbolList.h"

#include <optional>
#include <string>
#include <vector>

struct MachineRules {
    std::string theme;
    int themeIndex;
    const SymbolList* symbols;
    int rows;
    int lineCount; // also the divisor of the line bet: a line pays bet x award / lineCount
    // The base machine's free spins (a random whole-reel Wild each spin). Richbaby
    // plays its own series instead: a baby is picked first and the series' votes
    // may double what it won.
    bool baseFreeSpins;
    // The symbol list holds "Bonus", so bonus games can open (not on Richbaby).
    bool bonusGames;
    // Specials with values and jackpots, linked into the special stage (LightCherry).
    bool linkedSpecials = false;
    // The reel (1-based) that is Wild on every free spin, or 0 when each free spin
    // draws its own (FreeSpinWild).
    int freeSpinWildReel = 0;
    // Free spins count the landed "9" and "8" as votes for the girl and the boy (BabyVote).
    bool babyVotes = false;
};

class Machines {
public:
    // The rules of the base machine for `theme`: three rows, 30 lines, free spins and bonus games.
    static MachineRules base(const std::string& theme);
    // Richbaby: four rows, 50 lines, no Bonus; free spins with reel 5 Wild that count baby votes.
    static MachineRules richbaby();
    // The rules of `theme`'s own machine, or nothing when the name is unknown; `why`,
    // when given, then says so.
    static std::optional<MachineRules> forTheme(const std::string& theme, std::string* why);
    // Every theme it can play, in theme order.
    static std::vector<MachineRules> all();
};
