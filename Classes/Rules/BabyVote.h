#pragma once

// Richbaby's vote: during its free spins every landed "9" is a vote for the girl
// and every "8" one for the boy; when the series ends the baby with more votes
// wins, and the series pays twice over when that is the baby the player picked.

#include "Classes/Rules/Grid.h"

#include <string_view>

class BabyVote {
public:
    // Baby codes: the pick of the player and the winner of a series.
    static constexpr int kGirl = 0;
    static constexpr int kBoy = 1;
    static constexpr int kNoPick = -1;
    // What a won series pays, as a multiple of what it won.
    static constexpr int kWonFactor = 2;

    // The baby a symbol votes for, or kNoPick.
    static int voteOf(std::string_view symbol) {
        return symbol == "9" ? kGirl : symbol == "8" ? kBoy : kNoPick;
    }

    // Calls onVote(entry, baby) for each vote of a scored free-spin grid, in grid
    // order over entries 1 to cells - 1 (the last reel is Wild and holds none).
    template <class OnVote> static void forEachVote(const Grid& scored, OnVote&& onVote) {
        for (int entry = 1; entry < scored.cellCount(); ++entry) {
            const int baby = voteOf(scored.name(entry));
            if (baby != kNoPick) {
                onVote(entry, baby);
            }
        }
    }

    struct Decision {
        int shown;      // the baby whose result layer shows: kGirl or kBoy
        bool playerWon; // the player's baby won (a tie counts as won)
    };
    // The series' result from its vote totals and the player's pick.
    static Decision decide(int girlVotes, int boyVotes, int pick);
};
