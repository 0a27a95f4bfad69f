// Richbaby's vote: which symbols vote for whom, and who wins a series.

#include "Classes/Rules/BabyVote.h"
#include "Classes/Rules/FastSource.h"
#include "Classes/Rules/MachineSpin.h"
#include "tests/Rules/GridScript.h"
#include "tests/Rules/RowCountGuard.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// These numbers serve as the player's pick, the baby shown and the vote passed to the callback, so
// they must match the values BabyVote uses.
constexpr int kGirl = 0;
constexpr int kBoy = 1;

TEST(BabyVoteTest, TheBabyWithMoreVotesWinsAndATieGoesToThePlayer) {
    const struct {
        int girl, boy, pick;
        int shown;
        bool won;
    } cases[] = {
        {7, 4, kGirl, kGirl, true}, {7, 4, kBoy, kGirl, false}, {4, 7, kBoy, kBoy, true},
        {4, 7, kGirl, kBoy, false}, {0, 0, kBoy, kBoy, true},   {3, 3, kGirl, kGirl, true},
        {3, 3, kBoy, kBoy, true},
    };
    for (const auto& c : cases) {
        // With 7 to 4 and the boy picked, the girl is shown and the player loses. At 3 to 3 the
        // pick itself is shown, so either choice wins.
        const BabyVote::Decision d = BabyVote::decide(c.girl, c.boy, c.pick);
        EXPECT_EQ(d.shown, c.shown) << c.girl << " to " << c.boy << ", pick " << c.pick;
        EXPECT_EQ(d.playerWon, c.won) << c.girl << " to " << c.boy << ", pick " << c.pick;
    }
}

TEST(BabyVoteTest, NinesVoteForTheGirlAndEightsForTheBoyInGridOrder) {
    Grid grid(SymbolList::richbaby(), 4);
    // Nines and eights alternate so that visiting all votes of one baby first would give a
    // different order. The cells left alone must yield no vote.
    const std::vector<std::pair<int, const char*>> cells{{2, "9"}, {7, "8"}, {12, "9"}, {16, "8"}, {18, "9"}};
    for (const auto& [entry, name] : cells) {
        grid[entry] = *SymbolList::richbaby().find(name);
    }
    std::vector<std::pair<int, int>> votes;
    BabyVote::forEachVote(grid, [&](int entry, int baby) { votes.emplace_back(entry, baby); });
    const std::vector<std::pair<int, int>> expected{
        {2, kGirl}, {7, kBoy}, {12, kGirl}, {16, kBoy}, {18, kGirl}};
    EXPECT_EQ(votes, expected);
}

// Richbaby's free spins draw no Wild reel: reel 5 is Wild on every one, and its votes are counted.
TEST(BabyVoteTest, RichbabyFreeSpinsHaveReelFiveWildAndCountTheirVotes) {
    RowCountGuard rows(4);
    const MachineSpin spin(Machines::richbaby(), 50000);
    rnd::ScriptedSource source;
    // The script holds four 9s and four 8s. With four symbols to a reel, the last four, 8, 9, 8
    // and 9, belong to reel 5 and lie under its Wild, which leaves two votes for each baby.
    gridscript::push(source, SymbolList::richbaby(), 4, {"9", "8", "9", "1", "7", "2", "3", "4", "7", "5",
                                                         "6", "8", "7", "1", "2", "3", "8", "9", "8", "9"});
    // The scripted source must be in place before the spin, so that the draw takes these symbols
    // instead of random ones.
    rnd::ScopedSource scope(source);
    const SpinOutcome outcome = spin.drawFreeSpin();
    EXPECT_EQ(outcome.wildReel, 5);
    EXPECT_EQ(outcome.girlVotes, 2) << "the 9 under reel 5's Wild is no vote";
    EXPECT_EQ(outcome.boyVotes, 2);
    // All scripted values are used up by the twenty cells.
    EXPECT_EQ(source.remaining(), 0u) << "no draw for the Wild reel";
}

} // namespace
