// Auto-spin as the player chose it: a number of spins, a feature, a single big win or a loss since the
// run began ends it, with exactly the spins it should have played and the spins left on the button.

#include "Classes/Game/AutoSpinChoice.h"
#include "Classes/Game/AutoSpinSettingsLayer.h"
#include "Classes/Game/SpinBtnNode.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/ui/MenuItem.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {
namespace {

// Every cell a "9": all 30 lines pay five of a kind, 180 bets.
const Cells kAllNines(15, "9");
// Three lines pay 30, 60 and 30 times the line bet: four bets.
const Cells kFourBets{"9", "5", "2", "8", "8", "9", "9", "9", "4", "9", "1", "2", "9", "5", "1"};

class AutoSpinChoiceTest : public MachineTest {
protected:
    // Paid spins the journal holds.
    int paidSpins() const {
        int spins = 0;
        for (const JournalEntry& entry : record().wallet().recent(500, true)) {
            spins += entry.what == "spin" ? 1 : 0;
        }
        return spins;
    }
    // Runs until auto-spin is over and the reels stand still; false when it is still on after `seconds`.
    bool runUntilAutoSpinEnds(double seconds) {
        return advanceUntil(
            [&] {
                return record().autoSpinState == 0 && !machine().isAutoSpin() &&
                       machine().getAutoSpinRun().state() == AutoSpinRun::State::Off &&
                       record().reelMotionState == DataCenter::kReelsStopped;
            },
            seconds);
    }
    SpinBtnNode& button() const {
        return *levelBg().getChildByTag<SpinBtnNode>(GameMainLayer::kSpinButtonTag);
    }
    // What the auto face shows under its word: the spins left, or nothing.
    std::string spinsLeftShown() const {
        const eng::Label* label = button().getAutoSpinsLeftLabel();
        return label && label->isVisible() && button().getAutoFace()->isVisible() ? label->getString() : "";
    }
    AutoSpinSettingsLayer* settings() const {
        for (eng::Node* child : levelBg().getChildren()) {
            if (auto* layer = dynamic_cast<AutoSpinSettingsLayer*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }
    void tapItem(const eng::Node* item) {
        harness.tapNode(item);
        step();
    }
};

TEST_F(AutoSpinChoiceTest, TenSpinsChosenInThePopupPlayTenAndCountDownOnTheButton) {
    openMachine();
    for (int i = 0; i < 12; ++i) {
        planSpin(grids::kNoWin);
    }
    const eng::Node* opener = eng::findShownNode(levelBg(), "auto_spin_settings");
    ASSERT_NE(opener, nullptr);
    tapItem(opener);
    ASSERT_NE(settings(), nullptr);
    EXPECT_TRUE(record().popupOpen);
    tapItem(settings()->getRow(0).front()); // 10
    EXPECT_EQ(AutoSpinChoice::load().spins, 10) << "kept as soon as it is tapped";
    tapItem(settings()->getStartButton());
    EXPECT_EQ(settings(), nullptr);
    EXPECT_EQ(record().autoSpinState, 1);
    EXPECT_EQ(spinsLeftShown(), "10");
    EXPECT_EQ(paidSpins(), 1);

    finishSpin();
    ASSERT_TRUE(advanceUntil([&] { return paidSpins() == 2; }, 3));
    EXPECT_EQ(spinsLeftShown(), "9");
    ASSERT_TRUE(advanceUntil([&] { return paidSpins() == 10; }, 60));
    EXPECT_EQ(spinsLeftShown(), "1");
    ASSERT_TRUE(runUntilAutoSpinEnds(10));
    advance(5);
    EXPECT_EQ(paidSpins(), 10);
    EXPECT_EQ(spinsLeftShown(), "");
    EXPECT_TRUE(button().getSpinFace()->isVisible()) << "the button is back to its spin face";
}

TEST_F(AutoSpinChoiceTest, NothingChosenKeepsTheHoldAsItWas) {
    openMachine();
    for (int i = 0; i < 20; ++i) {
        planSpin(grids::kNoWin);
    }
    holdSpin(1.05);
    EXPECT_EQ(spinsLeftShown(), "") << "until stopped: no count on the button";
    advance(60);
    EXPECT_GE(paidSpins(), 12) << "still spinning by itself";
    EXPECT_EQ(record().autoSpinState, 1);
}

struct StopCase {
    const char* name;
    AutoSpinChoice choice;
    std::vector<Cells> grids; // the first spin's, then the next ones'; the rest win nothing
    int paidSpins;
};

class AutoSpinStopTest : public AutoSpinChoiceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AutoSpinStopTest, EndsAfterExactlyTheSpinsItShould) {
    const StopCase& c = GetParam();
    c.choice.save();
    openMachine(c.grids.front());
    for (std::size_t i = 1; i < c.grids.size(); ++i) {
        planSpin(c.grids[i]);
    }
    for (int i = 0; i < 20; ++i) {
        planSpin(grids::kNoWin);
    }
    holdSpin(1.05);
    ASSERT_TRUE(runUntilAutoSpinEnds(120));
    advance(8);
    EXPECT_EQ(paidSpins(), c.paidSpins);
    EXPECT_EQ(record().autoSpinState, 0);
    EXPECT_EQ(spinsLeftShown(), "");
}

AutoSpinChoice choice(int spins, bool stopOnFeature, int winBets, int lossBets) {
    return {.spins = spins, .stopOnFeature = stopOnFeature, .winBets = winBets, .lossBets = lossBets};
}

INSTANTIATE_TEST_SUITE_P(
    Choices, AutoSpinStopTest,
    ::testing::Values(
        // 25 chosen, but the second spin's win of 180 bets is above 10 bets; the first's four bets is not.
        StopCase{"SingleWin", choice(25, true, 10, 0), {kFourBets, kAllNines}, 2},
        // 30,000 a spin: 10 bets are gone after the tenth.
        StopCase{"LossSinceItBegan", choice(0, true, 0, 10), {grids::kNoWin}, 10},
        // 20,000 won on the first spin puts the tenth bet's loss off to the eleventh spin.
        StopCase{"LossCountsTheWins", choice(0, true, 0, 10), {grids::kThreeSevens}, 11},
        // Free spins on the third spin end the run; the series plays, and no paid spin follows.
        StopCase{"FeatureStarts",
                 choice(25, true, 0, 0),
                 {grids::kNoWin, grids::kNoWin, grids::kThreeScatters},
                 3},
        StopCase{"CountReached", choice(10, true, 0, 0), {grids::kNoWin}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoSpinChoiceTest, ARunThatGoesOnThroughFeaturesResumesAfterTheFreeSpins) {
    choice(10, false, 0, 0).save();
    openMachine(grids::kNoWin);
    planSpin(grids::kThreeScatters);
    for (int i = 0; i < 5; ++i) {
        planSpin(grids::kNoWin, wildReelDraw(5)); // the free spins
    }
    for (int i = 0; i < 10; ++i) {
        planSpin(grids::kNoWin);
    }
    holdSpin(1.05);
    ASSERT_TRUE(advanceUntil([&] { return machine().isFreeSpinMode(); }, 10));
    EXPECT_EQ(paidSpins(), 2);
    EXPECT_EQ(machine().getAutoSpinRun().state(), AutoSpinRun::State::WaitingForFeature);
    ASSERT_TRUE(advanceUntil(
        [&] { return record().autoSpinState == 1 && !machine().isFreeSpinMode() && machine().isAutoSpin(); },
        60))
        << "auto-spin comes back once the series has paid";
    EXPECT_EQ(spinsLeftShown(), "9");
    ASSERT_TRUE(runUntilAutoSpinEnds(80));
    advance(5);
    EXPECT_EQ(paidSpins(), 10) << "the free spins are not counted in the ten";
}

TEST_F(AutoSpinChoiceTest, TheChoicesDoNotOpenWhileTheReelsTurn) {
    openMachine();
    const eng::Node* opener = eng::findShownNode(levelBg(), "auto_spin_settings");
    ASSERT_NE(opener, nullptr);
    tapSpin();
    advance(0.5);
    tapItem(opener);
    EXPECT_EQ(settings(), nullptr);
    finishSpin();
    advance(1);
    tapItem(opener);
    ASSERT_NE(settings(), nullptr);
    tapItem(settings()->getCloseButton());
    EXPECT_EQ(settings(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(record().autoSpinState, 0) << "closing starts nothing";
}

} // namespace
} // namespace slot::test
