// Richbaby's free-spin feature through its real screen: the pick, the series with reel 5 the picked
// baby's big Wild, the votes of every landed "8" and "9", the result that pays the series once or twice
// through the win pop-up, and the doubling that neither a kill nor a second look pays twice.

#include "Classes/Celebration/FreeSpinNum.h"
#include "Classes/Celebration/YouWon.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/Richbaby/RichbabyVoteCountLayer.h"
#include "Classes/Richbaby/RichbabyWinLayer.h"
#include "Classes/Rules/BabyVote.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "tests/Game/RichbabyTest.h"

#include <cctype>
#include <ostream>

namespace slot::test {
namespace {

// The pick travels as these codes: pickBaby() touches the boy for 1 and the girl for any other
// value, and the select_baby post and the saved play carry the same numbers.
constexpr int kGirl = 0;
constexpr int kBoy = 1;

class RichbabyFeatureTest : public RichbabyTest {
protected:
    // Searches by type on each call, because the result leaves the level background while a test
    // is running; a pointer kept across advance() could outlive the layer.
    RichbabyWinLayer* resultLayer() const {
        for (eng::Node* child : levelBg().getChildren()) {
            if (auto* result = dynamic_cast<RichbabyWinLayer*>(child)) {
                return result;
            }
        }
        return nullptr;
    }
    YouWon* winPopup() const {
        for (eng::Node* child : levelBg().getChildren()) {
            if (auto* popup = dynamic_cast<YouWon*>(child)) {
                return popup;
            }
        }
        return nullptr;
    }
    // Finds the one symbol node tagged as the big Wild in the reel window. The fallback is static
    // because the function returns a reference, which must stay valid after the call when no big
    // Wild is there.
    const std::string& bigWildName() const {
        static const std::string none;
        auto* wild = machine().getReelWindow()->getChildByTag<SymbolSpriteUnit>(GameMainLayer::kBigWildTag);
        return wild ? wild->getSymbolName() : none;
    }
    // A series of five free spins: the first three "7" on the top row (25,000) with `votes` on reel 4,
    // the others nothing.
    void planSeries(const std::vector<std::string>& votes) {
        // The votes overwrite only the "4" cells of reel 4, so the run of "7" still ends at reel 3
        // and the spin pays 50,000 x 25 / 50 = 25,000 whatever the votes are. The four kNoWin
        // grids pay nothing even under the big Wild, as reels 1 and 2 share no symbol.
        planRichSpin(withVotes(richgrids::kTopSevens, votes));
        for (int i = 0; i < 4; ++i) {
            planRichSpin(richgrids::kNoWin);
        }
    }
};

TEST_F(RichbabyFeatureTest, ThreeScattersOpenThePickTwoAndAHalfSecondsLaterAndNoFreeSpinRunsBeforeIt) {
    openRichbaby(richgrids::kThreeScatters);
    const std::int64_t before = record().getCoins();
    spinAndStop(); // the result came 0.07 s ago
    EXPECT_TRUE(machine().isFreeSpinMode());
    EXPECT_EQ(machine().getFreeSpinsLeft(), 5);
    EXPECT_EQ(popupCount<FreeSpinNum>(), 1);
    EXPECT_EQ(soundCount("scatter"), 1);
    // This grid has no paying line, so the only change is the bet of the paid spin.
    EXPECT_EQ(record().getCoins(), before - 50000);

    // With the 0.07 s already gone this is 2.42 s after the result, and the 0.15 s below makes it
    // 2.57 s: the two checks close in on the 2.5 s delay from both sides.
    advance(2.35);
    EXPECT_EQ(choiceLayer(), nullptr);
    tapSpin(); // refused: nothing runs before the pick
    advance(0.15);
    ASSERT_NE(choiceLayer(), nullptr);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_EQ(machine().getFreeSpinsLeft(), 5);
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsStopped);
    // Still the one paid spin that brought the Scatters: the tap made before the pick neither
    // charged a bet nor used up a free spin.
    EXPECT_EQ(machine().getPaidSpinCount(), 1);
}

TEST_F(RichbabyFeatureTest, ThePickPostsSelectBabyWhenItsLayerHasClosedAndTakesOneTouchOnly) {
    openRichbaby(richgrids::kThreeScatters);
    spinAndStop();
    // pickBaby() returns right after the touch, so the layer is still on screen and its closing
    // can be watched from here.
    pickBaby(kGirl);
    RichbabyChoiceLayer* choice = choiceLayer();
    ASSERT_NE(choice, nullptr) << "the layer closes first";
    EXPECT_EQ(choice->getPick(), kGirl);
    EXPECT_EQ(spy.count("select_baby"), 0);
    // A second touch, on the other baby. Were it taken, the post below would carry 1 instead of 0,
    // or there would be two posts.
    harness.tapNode(choice->getBoy()); // refused while it closes
    ASSERT_TRUE(advanceUntil([&] { return choiceLayer() == nullptr; }, 3));
    ASSERT_EQ(spy.count("select_baby"), 1);
    for (const auto& post : spy.posts()) {
        if (post.name == "select_baby") {
            EXPECT_EQ(post.integer(), kGirl);
        }
    }
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(richbaby().getChosenBaby(), kGirl);
}

TEST_F(RichbabyFeatureTest, TheSeriesRunsWithReelFiveThePickedBabysBigWild) {
    openRichbaby(richgrids::kThreeScatters);
    startSeries(kBoy);
    // Free spins start by themselves, so the grid has to be planned before nextFreeSpin() lets
    // time run.
    planRichSpin(richgrids::kTopSevens);
    const std::int64_t before = record().getCoins();
    nextFreeSpin();
    EXPECT_EQ(machine().getFreeSpinsLeft(), 4);
    // Entries count from 1, reel by reel with four rows each: reel 5 begins at 4 x 4 + 1 = 17 and
    // ends at 20.
    for (int entry = 17; entry <= 20; ++entry) {
        EXPECT_EQ(machine().getGrid().name(entry), "Wild") << "entry " << entry;
    }
    EXPECT_EQ(bigWildName(), "Big_Wild");
    EXPECT_EQ(soundCount("sound_goldendragon_v2_bigwild"), 1);
    // 7, 7, 7, 4, Wild: reel 5 counts as Wild, but the run ends at reel 4.
    EXPECT_EQ(machine().getSpinWin(), 25000);
    EXPECT_EQ(record().getCoins(), before + 25000) << "free spins cost nothing";
    nextFreeSpin();
    EXPECT_EQ(bigWildName(), "Big_Wild") << "one big Wild stays over the series";
    // A big Wild added anew by each free spin would make this 12 after the second one.
    EXPECT_EQ(machine().getReelWindow()->getChildrenCount(), 11u) << "5 strips, 5 reels, 1 big Wild";
}

TEST_F(RichbabyFeatureTest, EveryLandedEightAndNineIsAVoteThatFliesToThePanel) {
    openRichbaby(richgrids::kThreeScatters);
    startSeries(kBoy);
    // Reel 4 becomes 9, 8, 9, 1 from the top: two votes for the girl and one for the boy. kNoWin
    // itself holds neither an "8" nor a "9", so no other vote can slip in.
    planRichSpin(withVotes(richgrids::kNoWin, {"9", "8", "9"}));
    nextFreeSpin();
    EXPECT_EQ(record().voteCounts[DataCenter::kGirlVotes], 2);
    EXPECT_EQ(record().voteCounts[DataCenter::kBoyVotes], 1);
    // The flying items take consecutive tags, one for each vote, so three votes use offsets 0 to 2
    // and offset 3 must be free.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NE(machine().getChildByTag(GameRichbabyLayer::kFlyItemTag + k), nullptr) << "vote " << k;
    }
    EXPECT_EQ(machine().getChildByTag(GameRichbabyLayer::kFlyItemTag + 3), nullptr);
    advance(1.15);
    RichbabyVoteCountLayer* panel = richbaby().getVotePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getBoyLabel()->getString(), "1");
    EXPECT_EQ(panel->getGirlLabel()->getString(), "2");
    EXPECT_EQ(machine().getChildByTag(GameRichbabyLayer::kFlyItemTag), nullptr) << "the votes have arrived";

    // Votes add up over the series.
    planRichSpin(withVotes(richgrids::kNoWin, {"8", "8", "8", "9"}));
    // Three more for the boy and one more for the girl: 1 + 3 = 4 and 2 + 1 = 3.
    nextFreeSpin();
    advance(1.2);
    EXPECT_EQ(panel->getBoyLabel()->getString(), "4");
    EXPECT_EQ(panel->getGirlLabel()->getString(), "3");
}

TEST_F(RichbabyFeatureTest, ScattersDuringTheSeriesAddSpinsWithoutAnotherPick) {
    openRichbaby(richgrids::kThreeScatters);
    startSeries(kGirl);
    planRichSpin(richgrids::kThreeScatters);
    // Drops the posts of the paid spin, which announced its own free spins, so that the count
    // below belongs to this free spin alone.
    spy.clear();
    nextFreeSpin();
    // One of the five is used up and the new Scatters add five: 5 - 1 + 5 = 9.
    EXPECT_EQ(machine().getFreeSpinsLeft(), 4 + 5);
    EXPECT_EQ(record().freeSpinCount, 9);
    EXPECT_GE(spy.count("show_free_spin_num"), 2);
    // Longer than the 2.5 s after which the first pick opened, so a second pick would be on screen
    // by now.
    advance(3);
    EXPECT_EQ(choiceLayer(), nullptr);
    EXPECT_EQ(popupCount<FreeSpinNum>(), 0);
}

// Each row of the decision: who leads, the player's pick, what the series pays.
struct Decision {
    // Also the source of the test's name, so it must stay different from row to row even after its
    // spaces and commas have become underscores.
    const char* what;
    std::vector<std::string> votes; // on reel 4 of the first free spin
    int pick;
    // Names the baby that leads the votes, not the one picked; on a tie it is the picked baby, who
    // then counts as the winner.
    const char* layout;
    bool won;
    std::int64_t paid; // the series of 25,000, once or twice
    const char* shown;
};

// GoogleTest finds this by its name and signature and prints the row's description in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Decision& d, std::ostream* os) {
    *os << d.what;
}

class RichbabyDecisionTest : public RichbabyFeatureTest, public ::testing::WithParamInterface<Decision> {};

TEST_P(RichbabyDecisionTest, TheSeriesPaysOnceOrTwiceThroughTheWinPopup) {
    const Decision& d = GetParam();
    openRichbaby(richgrids::kThreeScatters);
    // Read before the paid spin, so every balance below is this value less the bet of 50,000 plus
    // what the series paid.
    const std::int64_t before = record().getCoins();
    startSeries(d.pick);
    planSeries(d.votes);
    nextFreeSpin();
    // The two babies have their own big Wild symbols, so the name shows which pick reached the
    // reels.
    EXPECT_EQ(bigWildName(), d.pick == kBoy ? "Big_Wild" : "Big_Wild_1");
    for (int spin = 2; spin <= 5; ++spin) {
        nextFreeSpin();
    }
    EXPECT_FALSE(machine().isFreeSpinMode());
    // The doubling is already in the record here, before any result is shown: a won row gives
    // -50,000 + 50,000 = 0 against the start, a lost one -50,000 + 25,000 = -25,000.
    EXPECT_EQ(record().getCoins(), before - 50000 + d.paid) << "settled with the spin that ended the series";

    // Nothing won on the last spin: the result 1.5 s after it.
    advance(1.3);
    EXPECT_EQ(resultLayer(), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return resultLayer() != nullptr; }, 0.5));
    RichbabyWinLayer& result = *resultLayer();
    EXPECT_STREQ(result.getLayoutName(), d.layout);
    EXPECT_EQ(result.hasPlayerWon(), d.won);
    ASSERT_NE(result.getResultLabel(), nullptr);
    EXPECT_EQ(result.getResultLabel()->getString(),
              d.won ? "You win! Get your freespinbonus x 200%" : "Good luck next time!");
    EXPECT_EQ(record().lastFeatureWin, d.paid);
    EXPECT_EQ(lastWinShown(), d.shown);
    EXPECT_EQ(record().getShownCoins(), before - 50000) << "the bar counts the series in with the pop-up";

    // 4.55 s and then 0.1 s enclose the 4.6 s between the result and the win pop-up. The result
    // has closed and the votes are cleared before the pop-up comes.
    advance(4.55);
    EXPECT_EQ(resultLayer(), nullptr);
    EXPECT_EQ(record().voteCounts[DataCenter::kGirlVotes], 0) << "votes cleared with the result";
    EXPECT_EQ(record().voteCounts[DataCenter::kBoyVotes], 0);
    EXPECT_EQ(winPopup(), nullptr);
    advance(0.1);
    ASSERT_NE(winPopup(), nullptr) << "the win pop-up 4.6 s after the result";
    EXPECT_EQ(winPopup()->getAmount(), d.paid);
    EXPECT_EQ(lastWinShown(), d.shown) << "the bar keeps what the series paid";
    EXPECT_EQ(record().lastSpinWin, d.paid) << "the double-up's stake";
    EXPECT_EQ(bigWildName(), "") << "the big Wild leaves with the series";
    // Once the pop-up has gone, the shown balance has caught up with the settled one, nothing is
    // left in the saved play, and the machine takes spins again.
    advance(3.1);
    EXPECT_EQ(winPopup(), nullptr);
    EXPECT_EQ(record().getCoins(), before - 50000 + d.paid);
    EXPECT_EQ(record().getShownCoins(), before - 50000 + d.paid);
    EXPECT_TRUE(record().play.idle());
    EXPECT_FALSE(record().popupOpen);
    EXPECT_TRUE(machine().isCanSpin());
}

// The rows cover each leader with each pick, and the ties. A tie goes to the player's pick, so
// {"9", "8"} pays twice for the girl and {"8", "9"} twice for the boy; no votes at all is a tie of
// 0 to 0.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, RichbabyDecisionTest,
    ::testing::Values(
        Decision{"girl ahead, girl picked", {"9", "9", "8"}, kGirl, "RichWinGirl", true, 50000, "50,000"},
        Decision{"girl ahead, boy picked", {"9", "9", "8"}, kBoy, "RichWinGirl", false, 25000, "25,000"},
        Decision{"boy ahead, boy picked", {"8", "9", "8"}, kBoy, "RichWinBoy", true, 50000, "50,000"},
        Decision{"boy ahead, girl picked", {"8", "8"}, kGirl, "RichWinBoy", false, 25000, "25,000"},
        Decision{"a tie, girl picked", {"9", "8"}, kGirl, "RichWinGirl", true, 50000, "50,000"},
        Decision{"a tie, boy picked", {"8", "9"}, kBoy, "RichWinBoy", true, 50000, "50,000"},
        Decision{"no votes, boy picked", {}, kBoy, "RichWinBoy", true, 50000, "50,000"}),
    [](const ::testing::TestParamInfo<Decision>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "a tie, girl
        // picked" turns into "a_tie__girl_picked". The cast is needed because std::isalnum is
        // undefined for negative char values.
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(RichbabyFeatureTest, AKillAfterTheLastFreeSpinIsDrawnLosesNoDoublingAndPaysItOnce) {
    openRichbaby(richgrids::kThreeScatters);
    const std::int64_t before = record().getCoins();
    startSeries(kGirl);
    planSeries({"9"});
    for (int spin = 1; spin <= 4; ++spin) {
        nextFreeSpin();
    }
    // Stops as soon as the fifth spin has been drawn, before its reels land. nextFreeSpin() would
    // also wait for the result, and the kill would then come too late for this case.
    ASSERT_TRUE(advanceUntil([&] { return machine().getFreeSpinsLeft() == 0; }, 12));
    killAndRelaunch();
    // The single "9" puts the picked girl ahead, so 25,000 x 2 = 50,000 covers exactly the bet of
    // the paid spin.
    EXPECT_EQ(record().getCoins(), before - 50000 + 50000);
    EXPECT_NE(record().takeCompletedPlayNotice(), "") << "the player is told what the last spin paid";
    EXPECT_TRUE(record().play.idle());

    // One grid only, for the reels on arrival: the series is over, so no free spin is expected to
    // draw another.
    planRichSpin(richgrids::kNoWin);
    showMachine("Richbaby");
    // Longer than the 1.5 s before a result plus the 4.6 s before its win pop-up, so a series
    // settled again on arrival would have changed the balance.
    advance(8);
    EXPECT_EQ(record().getCoins(), before - 50000 + 50000) << "paid once";
    EXPECT_EQ(record().getShownCoins(), before - 50000 + 50000);
    EXPECT_FALSE(machine().isFreeSpinMode());
    EXPECT_EQ(resultLayer(), nullptr);
}

TEST_F(RichbabyFeatureTest, ASeriesResumedAfterAKillKeepsItsPickAndItsVotes) {
    openRichbaby(richgrids::kThreeScatters);
    const std::int64_t before = record().getCoins();
    startSeries(kBoy);
    // The first free spin: three "7" (25,000) and two votes for the boy, one for the girl.
    planRichSpin(withVotes(richgrids::kTopSevens, {"8", "8", "9"}));
    nextFreeSpin();
    // Killed between two free spins: the win so far, the four spins left, the pick and the votes
    // all have to come back from the saved play.
    killAndRelaunch();
    EXPECT_EQ(record().getCoins(), before - 50000 + 25000);
    EXPECT_EQ(record().play.freeSpinsLeft, 4);
    EXPECT_EQ(record().play.babyPick, kBoy);

    // The girl gets two votes in what is left: 2 to 3 would be hers without the saved votes.
    planRichSpin(richgrids::kNoWin); // what the reels show on arrival
    planRichSpin(withVotes(richgrids::kNoWin, {"9", "9"}));
    for (int i = 0; i < 3; ++i) {
        planRichSpin(richgrids::kNoWin);
    }
    showMachine("Richbaby");
    EXPECT_EQ(record().voteCounts[DataCenter::kBoyVotes], 2) << "the votes came back with the series";
    EXPECT_EQ(record().voteCounts[DataCenter::kGirlVotes], 1);
    // Past the 2.5 s after which a new series would open its pick.
    advance(2.6);
    EXPECT_EQ(choiceLayer(), nullptr) << "no second pick";
    EXPECT_EQ(richbaby().getChosenBaby(), kBoy);
    for (int spin = 1; spin <= 4; ++spin) {
        nextFreeSpin();
    }
    // The saved 1 and 2 votes plus the girl's two new ones: 1 + 2 = 3 against 2 + 0 = 2.
    EXPECT_EQ(record().voteCounts[DataCenter::kGirlVotes], 3);
    EXPECT_EQ(record().voteCounts[DataCenter::kBoyVotes], 2);
    // 3 to 2 for the girl: the boy's pick is paid once.
    EXPECT_EQ(record().getCoins(), before - 50000 + 25000);
    ASSERT_TRUE(advanceUntil([&] { return resultLayer() != nullptr; }, 3));
    EXPECT_STREQ(resultLayer()->getLayoutName(), "RichWinGirl");
    EXPECT_FALSE(resultLayer()->hasPlayerWon());
}

TEST_F(RichbabyFeatureTest, LeavingForTheLobbyAfterTheLastSpinShowsTheDoublingThere) {
    openRichbaby(richgrids::kThreeScatters);
    const std::int64_t before = record().getCoins();
    startSeries(kBoy);
    planSeries({"8"});
    for (int spin = 1; spin <= 5; ++spin) {
        nextFreeSpin();
    }
    // Leaves before the 1.5 s to the result have passed, so neither the result nor the win pop-up
    // on the machine can bring the shown balance up to date.
    tapBarButton(GameMainLayer::kLobby);
    advance(5);
    // One vote puts the picked boy ahead, so the series pays 2 x 25,000. The record and the shown
    // balance must agree although the machine's own celebration was cut off.
    EXPECT_EQ(record().getCoins(), before - 50000 + 50000);
    EXPECT_EQ(record().getShownCoins(), before - 50000 + 50000);
}

} // namespace
} // namespace slot::test
