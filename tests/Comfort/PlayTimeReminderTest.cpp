// The play-time reminder on the machine screen, in game time: it comes after the chosen interval with
// the session's length and its net coins as the journal has them, never while the reels turn, pauses
// auto-spin under it, and sends the player to the lobby on a break.

#include "Classes/Comfort/PlayTimeReminder.h"
#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Comfort/PlayTimeReminderLayer.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/ui/MenuItem.h"
#include "tests/Data/Balances.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {
namespace {

// Runs a reminder beside a real machine screen and compares what it shows with the wallet's
// journal. A test opens the machine, calls startSession, and then lets time pass with idle or
// plays spins that change the journal. The reminder's own net is checked against journalNet, which
// adds up the entries made after the number noted in startSession. The parameterized fixture below
// reuses all this with other stored intervals. Time is the director's frame time, so hours pass
// without waiting.
class PlayTimeReminderTest : public MachineTest {
protected:
    void startSession() {
        reminder = PlayTimeReminder::create();
        reminder->start();
        // Entries up to this number belong to the time before the session, such as anything the
        // set-up put in the journal. It must be read before the first spin, or that spin's stake
        // would be left out of journalNet.
        firstEntry = record().wallet().lastEntryNumber();
    }
    // Lets `seconds` of game time pass in frames of a second, with nothing happening on the screen.
    void idle(double seconds) {
        // The cast drops a fraction of a second, so idle(2.5) runs two frames.
        for (int i = 0; i < static_cast<int>(seconds); ++i) {
            eng::Director::getInstance()->mainLoop(1.0);
        }
        step();
    }
    // Looks only at the direct children of the running scene, where the reminder is put. Returns
    // null when no scene runs or no reminder is up, so tests use it for both presence and absence.
    // During a scene change the running scene is the transition, not the machine.
    PlayTimeReminderLayer* shownReminder() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        for (eng::Node* child : scene ? scene->getChildren() : std::vector<eng::Node*>{}) {
            if (auto* layer = dynamic_cast<PlayTimeReminderLayer*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }
    // The coins of every journal entry since the session began, as the wallet keeps them.
    std::int64_t journalNet() const {
        std::int64_t net = 0;
        for (const JournalEntry& entry : record().wallet().recent(1000, false)) {
            // Older entries add 0 instead of ending the loop, so the sum does not depend on the
            // order in which the wallet lists them.
            net += entry.number > firstEntry ? entry.coins : 0;
        }
        return net;
    }
    void tap(const eng::Node* button) {
        harness.tapNode(button);
        step();
    }

    // Empty until startSession; the reference keeps the reminder alive for the rest of the test.
    eng::RefPtr<PlayTimeReminder> reminder;
    std::int64_t firstEntry = 0;
};

TEST_F(PlayTimeReminderTest, ComesAfterThirtyMinutesWithTheJournalsNet) {
    openMachine(grids::kThreeSevens);
    startSession();
    spinAndStop(); // 30,000 staked, 20,000 won
    advance(3);
    planSpin(grids::kNoWin);
    spinAndStop();
    advance(3);
    // The first spin nets 20,000 - 30,000 = -10,000 and the second loses its whole 30,000 stake,
    // which makes -40,000.
    ASSERT_EQ(journalNet(), -40000);

    // 1,780 seconds on top of the time the two spins took must still be short of 1,800. The 25
    // seconds after that carry the session past 1,800 but not to 1,860, so the text says 30
    // minutes.
    idle(30 * 60 - 20);
    EXPECT_EQ(shownReminder(), nullptr) << "not before thirty minutes";
    idle(25);
    PlayTimeReminderLayer* layer = shownReminder();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_EQ(layer->getLengthText(), "You have played for 30 minutes.");
    EXPECT_EQ(layer->getNetText(), "You lost 40,000 coins this session.");
    EXPECT_EQ(reminder->getSessionNet(), journalNet());

    // Taken just before the tap: a spin that started would take its stake from this amount at
    // once.
    const std::int64_t coins = record().getCoins();
    tapSpin();
    EXPECT_EQ(record().getCoins(), coins) << "the spin button waits under the reminder";
    tap(layer->getConfirmButton()); // CONTINUE
    EXPECT_EQ(shownReminder(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    // 1,740 seconds after CONTINUE nothing may show; 65 more make 1,805 and bring the next
    // reminder. Its text says 1 hour because CONTINUE restarts the interval but not the session.
    idle(29 * 60);
    EXPECT_EQ(shownReminder(), nullptr) << "the next one is thirty minutes after this one";
    idle(65);
    ASSERT_NE(shownReminder(), nullptr);
    EXPECT_EQ(shownReminder()->getLengthText(), "You have played for 1 hour.");
}

TEST_F(PlayTimeReminderTest, WaitsForTheReelsToStandStill) {
    openMachine(grids::kThreeSevens);
    startSession();
    // One second short of the interval, so the due moment falls inside the spin that starts next.
    idle(30 * 60 - 1);
    tapSpin(); // the reminder falls due while the reels turn
    for (int frame = 0; frame < 60 * 2; ++frame) {
        step();
        ASSERT_EQ(shownReminder(), nullptr) << "not during the spin, frame " << frame;
    }
    // Once the reels may stop, the reminder has to follow shortly. The checks after this look at
    // the moment it appears, when the reels must already be at rest and the result landed, so the
    // net includes the 20,000 won: 20,000 - 30,000 = -10,000.
    ASSERT_TRUE(advanceUntil([&] { return shownReminder() != nullptr; }, 3));
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsStopped);
    EXPECT_TRUE(machine().hasLanded());
    EXPECT_EQ(shownReminder()->getNetText(), "You lost 10,000 coins this session.");
    EXPECT_EQ(reminder->getSessionNet(), journalNet());
}

TEST_F(PlayTimeReminderTest, AutoSpinPausesUnderItAndGoesOnAfterContinue) {
    openMachine();
    // Enough planned losing spins for the whole test. As no spin wins, coins can only fall, and a
    // lower balance later proves that a spin took place.
    for (int i = 0; i < 40; ++i) {
        planSpin(grids::kNoWin);
    }
    startSession();
    // Leaves five seconds, so that auto-spin is already running when the reminder falls due.
    idle(30 * 60 - 5);
    holdSpin(1.05);
    ASSERT_TRUE(advanceUntil([&] { return shownReminder() != nullptr; }, 10));
    // Auto-spin stays switched on while it waits; only its next spin is held back. That is how it
    // can go on after CONTINUE without another hold.
    EXPECT_EQ(record().autoSpinState, 1);
    const std::int64_t coins = record().getCoins();
    advance(10);
    EXPECT_EQ(record().getCoins(), coins) << "no spin under the reminder";
    tap(shownReminder()->getConfirmButton());
    advance(5);
    EXPECT_LT(record().getCoins(), coins) << "auto-spin goes on";
    EXPECT_EQ(record().autoSpinState, 1);
}

TEST_F(PlayTimeReminderTest, TakeABreakEndsAutoSpinAndGoesToTheLobby) {
    openMachine();
    for (int i = 0; i < 10; ++i) {
        planSpin(grids::kNoWin);
    }
    startSession();
    idle(30 * 60 - 5);
    holdSpin(1.05);
    ASSERT_TRUE(advanceUntil([&] { return shownReminder() != nullptr; }, 10));
    tap(shownReminder()->getBreakButton());
    // Unlike CONTINUE, a break switches auto-spin off, so it cannot start another spin while the
    // screen changes.
    EXPECT_EQ(record().autoSpinState, 0);
    // While the fade runs, the transition itself is the running scene, and the loading screen is
    // reached through the scene it brings in. The layer is expected as that scene's first child.
    auto* fade = dynamic_cast<eng::TransitionScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr) << "the loading screen fades in";
    auto* loading = dynamic_cast<LoadingLayer*>(fade->getInScene()->getChildren().front());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingLayer::kLobby);
    EXPECT_LT(reminder->getSessionSeconds(), 1) << "a new session begins";
    // The lost stakes are still in the journal, but the new session counts its net from here.
    EXPECT_EQ(reminder->getSessionNet(), 0);
}

struct IntervalCase {
    int minutes;
    double firstSeconds; // 0: never within two hours
};

class ReminderIntervalTest : public PlayTimeReminderTest,
                             public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(ReminderIntervalTest, ComesAfterTheChosenInterval) {
    ComfortSettings settings;
    settings.reminderMinutes = GetParam().minutes;
    // Saved before the machine opens and the session starts, so the whole session runs with the
    // chosen interval.
    settings.save();
    openMachine();
    startSession();
    const double first = GetParam().firstSeconds;
    // An interval of 0 turns the reminder off. Two hours, 7,200 frames, would be long enough for
    // either of the other cases to show one.
    if (first == 0) {
        idle(2 * 60 * 60);
        EXPECT_EQ(shownReminder(), nullptr);
        return;
    }
    // Brackets the due moment: for 15 minutes nothing shows at 895 seconds, and the reminder is up
    // by 902.
    idle(first - 5);
    EXPECT_EQ(shownReminder(), nullptr);
    idle(7);
    EXPECT_NE(shownReminder(), nullptr);
}

// The generated names are Every0, Every15 and Every60. GoogleTest needs them to be unique and made
// of letters, digits or underscores, so two cases may not share a number of minutes.
INSTANTIATE_TEST_SUITE_P(Settings, ReminderIntervalTest,
                         ::testing::Values(IntervalCase{0, 0}, IntervalCase{15, 15 * 60},
                                           IntervalCase{60, 60 * 60}),
                         [](const auto& info) { return "Every" + std::to_string(info.param.minutes); });

// Seconds are dropped, not rounded: 959 seconds still read as 15 minutes. A part that is zero is
// left out, one hour or minute takes the singular, and a loss is told by the verb instead of a
// minus sign.
TEST(PlayTimeReminderTexts, SayTheLengthAndTheNetInWords) {
    EXPECT_EQ(PlayTimeReminderLayer::lengthText(15 * 60 + 59), "You have played for 15 minutes.");
    EXPECT_EQ(PlayTimeReminderLayer::lengthText(60 * 60), "You have played for 1 hour.");
    EXPECT_EQ(PlayTimeReminderLayer::lengthText(2 * 60 * 60 + 60), "You have played for 2 hours 1 minute.");
    EXPECT_EQ(PlayTimeReminderLayer::netText(1234567), "You won 1,234,567 coins this session.");
    EXPECT_EQ(PlayTimeReminderLayer::netText(-20000), "You lost 20,000 coins this session.");
    EXPECT_EQ(PlayTimeReminderLayer::netText(0), "No coins won or lost this session.");
}

} // namespace
} // namespace slot::test
