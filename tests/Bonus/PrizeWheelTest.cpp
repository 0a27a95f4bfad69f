/*
 * Plays the two prize wheels frame by frame through a test harness and checks where they rest,
 * which way they turn and what they announce. The first wheel knows its segment from the moment it
 * is created and starts when its button is tapped; the second gets a segment with each posted
 * request and is used again and again. The helpers read the rotation of the turning node and work
 * out the length of a spin from the wheel's own timing constants, so a change of timing carries
 * over to the waits. Sounds and notifications are counted afterwards, which shows that a spin
 * reports its end once.
 */
#include "Classes/Bonus/BonusRoulette.h"
#include "Classes/Bonus/BonusRouletteChooseAni.h"
#include "Classes/Bonus/MultipFunctionRolutette.h"
#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/ui/MenuItem.h"
#include "tests/Bonus/BonusTest.h"

#include <cmath>

using slot::test::BonusTest;

namespace {

// Where the turning part rests, 0 to 360.
float restAngle(const PrizeWheel& wheel) {
    // fmod keeps the sign of its input, so a rotation of -10 gives -10 here and 350 after the
    // correction below.
    const float angle = std::fmod(wheel.getTurningNode()->getRotation(), 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

// The whole spin: back-swing, pause and main turn, and a frame to spare.
double spinSeconds(const PrizeWheel::Motion& motion) {
    return PrizeWheel::kBackSwingSeconds + PrizeWheel::kPauseSeconds + motion.turnSeconds + 0.02;
}

// Steps frame by frame until the wheel stops (or `seconds` run out) and returns how far the turning
// part went forwards in all; fails when any frame after the back-swing turns it backwards.
float forwardTurnUntilStop(slot::test::EngineHarness& harness, const PrizeWheel& wheel, double seconds) {
    const eng::Node* turning = wheel.getTurningNode();
    const int frames = static_cast<int>(seconds * 60);
    // The back-swing turns backwards on purpose, so it is passed over before the first angle is
    // taken.
    harness.advance(PrizeWheel::kBackSwingSeconds);
    float previous = turning->getRotation();
    float forwards = 0;
    // The limit counts from after the back-swing although `seconds` includes it, which leaves some
    // spare frames. A wheel that still reports spinning after it has stopped runs through them
    // all, and they add nothing to the sum.
    for (int frame = 0; frame < frames && wheel.isSpinning(); ++frame) {
        harness.step();
        const float now = turning->getRotation();
        // Compares raw rotations, not angles within one turn: a wheel that jumped from 359 to 0
        // would fail here.
        EXPECT_GE(now, previous) << "turned backwards at frame " << frame;
        forwards += now - previous;
        previous = now;
    }
    return forwards;
}

class BonusRouletteTest : public BonusTest {
protected:
    BonusRoulette* open(int segment) { return show(BonusRoulette::create(segment)); }
    static eng::MenuItem* spinButton(BonusRoulette* wheel) {
        return dynamic_cast<eng::MenuItem*>(eng::findShownNode(*wheel, "spin"));
    }
    void spin(BonusRoulette* wheel) { harness.tapNode(spinButton(wheel)); }
};

class BonusRouletteRestTest : public BonusRouletteTest, public ::testing::WithParamInterface<int> {};

TEST_P(BonusRouletteRestTest, ComesToRestWithTheSegmentUnderThePointer) {
    const int segment = GetParam();
    BonusRoulette* wheel = open(segment);
    spin(wheel);
    EXPECT_TRUE(wheel->isSpinning());
    harness.advance(PrizeWheel::kBackSwingSeconds);
    EXPECT_NEAR(restAngle(*wheel), 350, 0.5); // the back-swing
    // The back-swing has already been played, so it is taken off to make one whole spin in all.
    harness.advance(spinSeconds(BonusRoulette::kMotion) - PrizeWheel::kBackSwingSeconds);
    // Twenty segments of 18 degrees: segment 3 rests at 54 and segment 19 at 342.
    EXPECT_NEAR(restAngle(*wheel), 18.0f * segment, 0.01);
    EXPECT_EQ(spy.count(notify::kUpdateDailyScene), 1);
    EXPECT_NE(slot::test::findOf<BonusRouletteChooseAni>(wheel), nullptr);
    // One tick every 0.15 s of the 2.5 s turn, and no more once it has stopped.
    EXPECT_EQ(soundCount("turntable"), 16);
    // Another second would have room for six more ticks, so an unchanged count shows that the
    // ticking ended with the turn.
    harness.advance(1.0);
    EXPECT_EQ(soundCount("turntable"), 16);
}

TEST_P(BonusRouletteRestTest, TurnsForwardsEveryFrameEvenFromWhereAnEarlierWheelStopped) {
    const int segment = GetParam();
    BonusRoulette* wheel = open(segment);
    wheel->getTurningNode()->setRotation(342); // left on segment 19, as a reused wheel would be
    spin(wheel);
    const float forwards = forwardTurnUntilStop(harness, *wheel, spinSeconds(BonusRoulette::kMotion));
    EXPECT_GE(forwards, 1440); // four whole turns at least
    // Beyond the four turns there is less than one more turn to reach the segment, plus the 10
    // degrees of the back-swing to make up.
    EXPECT_LT(forwards, 1440 + 360 + 10);
    EXPECT_NEAR(restAngle(*wheel), 18.0f * segment, 0.01);
}

INSTANTIATE_TEST_SUITE_P(BonusRouletteTest, BonusRouletteRestTest, ::testing::Values(0, 3, 19));

TEST_F(BonusRouletteTest, ShowsTheDailyTableOnItsSegments) {
    BonusRoulette* wheel = open(0);
    EXPECT_EQ(wheel->getSegmentLabel(0)->getString(), "2,000,000");
    EXPECT_EQ(wheel->getSegmentLabel(2)->getString(), "500,000");
    EXPECT_EQ(wheel->getSegmentLabel(19)->getString(), "4,000,000");
}

TEST_F(BonusRouletteTest, SpinsOnceOnly) {
    BonusRoulette* wheel = open(7);
    // Kept from before the spin, so the same button can be checked and handed to the handler
    // later.
    eng::MenuItem* button = spinButton(wheel);
    spin(wheel);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(soundCount("sound_slots_click"), 1);
    // The first spin is played to its end, so the second attempt is refused on a wheel at rest and
    // not just on a turning one.
    harness.advance(spinSeconds(BonusRoulette::kMotion));
    spin(wheel);
    wheel->spinMenuCall(button); // even a press that reaches the handler
    harness.advance(spinSeconds(BonusRoulette::kMotion));
    // This wheel still reports spinning after it has come to rest, so the flag cannot be used to
    // wait for its stop.
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(soundCount("sound_slots_click"), 1);
    EXPECT_EQ(spy.count(notify::kUpdateDailyScene), 1);
    // Still segment 7, at 7 x 18 degrees.
    EXPECT_NEAR(restAngle(*wheel), 126, 0.01);
}

class MultipFunctionRolutetteTest : public BonusTest {
protected:
    MultipFunctionRolutette* open() { return show(MultipFunctionRolutette::create(0)); }
};

// The wheel is not put back between spins, so each one starts from the angle the last one left.
TEST_F(MultipFunctionRolutetteTest, EverySpinMakesItsFullTurnsForwardsFromWhereTheLastOneStopped) {
    MultipFunctionRolutette* wheel = open();
    // 11 then 0 is the worst case (the old turn went 320 degrees backwards); 5 then 5 lands on itself;
    // 0 then 11 is the longest way round.
    for (int segment : {11, 0, 5, 5, 0, 11}) {
        notify::post(notify::kTouchSpinBtn, segment);
        const float forwards =
            forwardTurnUntilStop(harness, *wheel, spinSeconds(MultipFunctionRolutette::kMotion));
        EXPECT_FALSE(wheel->isSpinning());
        EXPECT_GE(forwards, 1080) << "segment " << segment; // three whole turns at least
        // With a back-swing of 10 degrees, going from 0 to 11 leads from -10 to 330, which is 340
        // on top of 1080, or 1420 in all. Going from 5 to 5 only makes up the back-swing: 1090.
        EXPECT_LT(forwards, 1080 + 360 + 10) << "segment " << segment;
        EXPECT_NEAR(restAngle(*wheel), 30.0f * segment, 0.01) << "segment " << segment;
    }
    EXPECT_EQ(spy.count(notify::kShowResult), 6);
    EXPECT_EQ(soundCount("daily_bonus"), 6);
}

TEST_F(MultipFunctionRolutetteTest, IgnoresSpinRequestsWhileItTurnsAndThoseWithoutASegment) {
    MultipFunctionRolutette* wheel = open();
    notify::post(notify::kTouchSpinBtn); // the machine's own spin button
    harness.advance(1.0);
    EXPECT_FALSE(wheel->isSpinning());

    notify::post(notify::kTouchSpinBtn, 4);
    harness.advance(1.0);
    // Arrives one second into the turn to segment 4 and must change neither the target nor the
    // number of results.
    notify::post(notify::kTouchSpinBtn, 9);
    harness.advance(spinSeconds(MultipFunctionRolutette::kMotion));
    EXPECT_EQ(wheel->getStopSegment(), 4);
    EXPECT_NEAR(restAngle(*wheel), 120, 0.01);
    EXPECT_EQ(spy.count(notify::kShowResult), 1);
}

// Covers three kinds of segment: an amount with the coin picture, a count with a different
// picture, and the losing one, which hides both its picture and its special text and shifts its
// label.
TEST_F(MultipFunctionRolutetteTest, DressesEachSegmentFromTheBonusTable) {
    MultipFunctionRolutette* wheel = open();
    EXPECT_EQ(wheel->getSegmentLabel(0)->getString(), "100M");
    EXPECT_EQ(wheel->getSegmentLabel(1)->getString(), "1M");
    EXPECT_TRUE(wheel->getPicture(0)->getTexture()->getPath().ends_with("roulette_coin.png"));
    EXPECT_EQ(wheel->getSegmentLabel(8)->getString(), "20");
    EXPECT_FALSE(wheel->getPicture(8)->getTexture()->getPath().ends_with("roulette_coin.png"));
    EXPECT_TRUE(wheel->getPicture(8)->isVisible());

    EXPECT_EQ(wheel->getSegmentLabel(5)->getString(), "You Lose");
    EXPECT_FALSE(wheel->getPicture(5)->isVisible());
    EXPECT_FALSE(wheel->getSpecialText(5)->isVisible());
    EXPECT_EQ(wheel->getSegmentLabel(5)->getAnchorPoint(), eng::Vec2(0.4f, 0.5f));
}

} // namespace
