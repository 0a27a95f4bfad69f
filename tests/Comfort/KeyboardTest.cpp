// The desktop keyboard in the pop-ups and on the machine: Escape presses a pop-up's close button and
// Enter its confirm button, the arrows move the bet, F2 opens the comfort settings; all in --help.

#include "Classes/Comfort/ComfortSettingsLayer.h"
#include "Classes/Game/AutoSpinSettingsLayer.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "apps/desktop/DesktopKeys.h"
#include "apps/desktop/Options.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/script/SceneQuery.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {
namespace {

// Sends key codes through the engine's dispatcher, the way a real key press arrives, and reads the
// result from the record.
class KeyboardTest : public MachineTest {
protected:
    // Down and up each get a frame of their own, so whatever the key sets off has had time to
    // happen when the caller checks.
    void press(eng::Key code) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchKey(code, true);
        step();
        eng::Director::getInstance()->getEventDispatcher()->dispatchKey(code, false);
        step();
    }
    void openAutoSpinChoices() {
        harness.tapNode(eng::findShownNode(levelBg(), "auto_spin_settings"));
        step();
    }

    // The tests never use it by name: they send their keys to the dispatcher and not to this
    // object.
    DesktopKeys keys;
};

TEST_F(KeyboardTest, TheArrowsMoveTheBet) {
    record().setLevel(20); // a few bet steps open
    openMachine();
    const int first = record().getBet();
    press(eng::Key::Up);
    EXPECT_EQ(record().getBet(), first + 1);
    press(eng::Key::Right);
    EXPECT_EQ(record().getBet(), first + 2);
    EXPECT_EQ(betShown(), cfg::formatTo3digitsValue(Bet::getBetValue(first + 2))) << "the bar shows it";
    // Two steps up by Up and Right and two down by Down and Left must cancel out, which checks all
    // four arrows.
    press(eng::Key::Down);
    press(eng::Key::Left);
    EXPECT_EQ(record().getBet(), first);

    tapSpin();
    // Short enough that the reels are still turning when the key comes.
    advance(0.3);
    press(eng::Key::Up);
    EXPECT_EQ(record().getBet(), first) << "not while the reels turn";
}

TEST_F(KeyboardTest, EnterStartsTheChosenAutoSpinAndEscapeClosesTheChoices) {
    openMachine();
    openAutoSpinChoices();
    ASSERT_TRUE(record().popupOpen);
    press(eng::Key::Escape);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(record().autoSpinState, 0);
    // Escape also has a meaning outside pop-ups, so this checks that one press was not used twice.
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition())
        << "Escape closed the pop-up, not the machine";

    openAutoSpinChoices();
    press(eng::Key::Space);
    EXPECT_EQ(record().autoSpinState, 0) << "Space does not spin under the pop-up";
    press(eng::Key::Enter);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(record().autoSpinState, 1) << "Enter is START";
}

TEST_F(KeyboardTest, F2OpensTheComfortSettingsAndEnterOrEscapeClosesThem) {
    openMachine();
    // The settings are opened afresh for each closing key, which also shows that F2 works again
    // after a close.
    for (eng::Key closing : {eng::Key::Enter, eng::Key::Escape}) {
        press(eng::Key::F2);
        ASSERT_TRUE(record().popupOpen);
        press(eng::Key::Up);
        // The bet starts at step 0, so any arrow that got through would show as 1.
        EXPECT_EQ(record().getBet(), 0) << "the arrows do not reach the machine under the pop-up";
        press(closing);
        EXPECT_FALSE(record().popupOpen);
    }
}

TEST(KeyboardHelp, ListsEveryKey) {
    const std::string help = OptionParser::usage();
    // Paired arrows are looked for as one text, so the help must list them together in exactly
    // this spelling.
    for (const char* key : {"Space", "Escape", "Enter", "Up, Right", "Down, Left", "F2"}) {
        EXPECT_NE(help.find(key), std::string::npos) << key;
    }
}

} // namespace
} // namespace slot::test
