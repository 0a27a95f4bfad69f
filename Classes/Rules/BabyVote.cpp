#include "Classes/Rules/BabyVote.h"

BabyVote::Decision BabyVote::decide(int girlVotes, int boyVotes, int pick) {
    if (girlVotes > boyVotes) {
        return {kGirl, pick == kGirl};
    }
    if (boyVotes > girlVotes) {
        return {kBoy, pick == kBoy};
    }
    // A tie goes to the player's baby; without a girl's pick the boy shows.
    return {pick == kGirl ? kGirl : kBoy, true};
}
