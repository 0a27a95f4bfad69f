#pragma once
// AutoSpinChoice: how the player wants auto-spin to run, chosen in AutoSpinSettingsLayer and kept in
// the player's store: how many spins (or until stopped), whether a feature (free spins, a bonus game)
// ends it, and the single win and the loss since it began, both counted in bets, that end it.
//
// The default choice is auto-spin as the hold on the spin button has always started it: until stopped,
// ended by a feature, no win or loss limit.

#include <array>

struct AutoSpinChoice {
    static constexpr int kUntilStopped = 0;
    static constexpr int kNoLimit = 0;
    static constexpr std::array<int, 5> kSpinCounts{10, 25, 50, 100, kUntilStopped};
    static constexpr std::array<int, 5> kWinBets{kNoLimit, 10, 25, 50, 100};
    static constexpr std::array<int, 5> kLossBets{kNoLimit, 10, 25, 50, 100};

    int spins = kUntilStopped;
    bool stopOnFeature = true;
    int winBets = kNoLimit;  // a single win of this many bets or more ends auto-spin
    int lossBets = kNoLimit; // the balance this many bets below where it began ends auto-spin

    // The stored choice; a value that is not one of the offered ones reads as its default.
    static AutoSpinChoice load();
    // Stores and flushes the choice.
    void save() const;

    bool operator==(const AutoSpinChoice&) const = default;
};
