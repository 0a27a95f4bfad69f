#pragma once
// PlayInProgress: what a machine still owes the player's eyes or hands after its coins have moved. A
// spin is paid into the wallet the moment it is drawn; until the screen has counted it into the bar it
// is "unshown", and a free-spin series or a bonus game it set off is still to be played. Saved with
// every spin, so a run that ends mid-spin (home, window closed, a crash) can be completed: the unshown
// win is told to the player, the series resumes and the bonus game opens again on that machine.

#include <cstdint>
#include <string>

struct PlayInProgress {
    std::string theme;           // the machine; empty when nothing is under way
    int betStep = 0;             // the bet of the spin that set it off
    std::int64_t unshownWin = 0; // coins already in the wallet that the bar has not counted yet
    int freeSpinsLeft = 0;
    std::int64_t freeSpinTotal = 0; // coins the series has won so far (already in the wallet)
    bool bonusPending = false;      // a bonus game was set off and has not paid yet
    // Richbaby's series: the baby picked for it (-1 before the pick) and the votes its spins have drawn.
    int babyPick = -1;
    int girlVotes = 0;
    int boyVotes = 0;

    bool idle() const { return unshownWin == 0 && freeSpinsLeft == 0 && !bonusPending; }
    // Resumable on a machine: a series or a bonus game waits there.
    bool waitsOn(const std::string& machine) const {
        return theme == machine && (freeSpinsLeft > 0 || bonusPending);
    }

    // One line of JSON, and back; text that is not a play reads as nothing under way.
    std::string toText() const;
    static PlayInProgress fromText(const std::string& text);
};
