// The comfort settings and the play-time reminder in the lobby: larger amounts in its bar, kept when
// the lobby opens again, and a reminder that comes over the lobby as over a machine.

#include "Classes/Comfort/ComfortLayout.h"
#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Comfort/ComfortSettingsLayer.h"
#include "Classes/Comfort/PlayTimeReminder.h"
#include "Classes/Comfort/PlayTimeReminderLayer.h"
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "Classes/Store/OptionsLayer.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "tests/MainMenu/LobbyTest.h"

namespace slot::test {
namespace {

// Drives the lobby with simulated taps and game time to check the comfort settings and the
// play-time reminder there. The taps go from the lobby bar to the options and on to the comfort
// pop-up, whose choice is stored in ComfortSettings. The open bar takes its label scales from that
// stored state, and so does a bar built by a later visit. The reminder test runs the director's
// main loop for half an hour of game time and then ends the session with the break button.
class LobbyComfortTest : public LobbyTest {
protected:
    // The hook is static and would outlast the test, so it is cleared here to keep the extra
    // options button out of later tests.
    ~LobbyComfortTest() override { OptionsLayer::setMoreSettings(nullptr); }
    // The assertion returns from this helper only, so a missing node marks the test as failed but
    // the caller goes on. The step after the tap lets its effect reach the scene.
    void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        harness.tapNode(node);
        harness.step();
    }
};

TEST_F(LobbyComfortTest, TheOptionsMoreSettingsButtonOpensTheComfortSettings) {
    record().setDailyTime(kNow - 60);       // no daily bonus today
    ComfortSettingsLayer::offerInOptions(); // as the game does at launch
    openLobby();
    closeEntryOffers();
    tap(eng::findShownNode(bar(), "options"));
    auto* options = dynamic_cast<OptionsLayer*>(eng::findShownNode(*shownScene(), "OptionsLayer"));
    ASSERT_NE(options, nullptr);
    tap(eng::findShownDescendantWithTag(*options, OptionsLayer::kMoreSettingsTag));
    auto* comfort =
        dynamic_cast<ComfortSettingsLayer*>(eng::findShownNode(*shownScene(), "ComfortSettingsLayer"));
    ASSERT_NE(comfort, nullptr);
    tap(comfort->getButtons(ComfortSettingsLayer::kLargerAmounts).at(1));
    // Read back before the confirm button is tapped: the choice is stored by the tap on the row,
    // not by closing the pop-up.
    EXPECT_TRUE(ComfortSettings::load().largerAmounts);
    tap(comfort->getConfirmButton());
    EXPECT_EQ(eng::findShownNode(*shownScene(), "ComfortSettingsLayer"), nullptr);
    EXPECT_NE(eng::findShownNode(*shownScene(), "OptionsLayer"), nullptr) << "back to the options";
    EXPECT_TRUE(record().popupOpen) << "the options still cover the lobby";
}

TEST_F(LobbyComfortTest, LargerAmountsGrowTheLobbyBarsCoinsAndGems) {
    openLobby();
    // Scales at the standard setting, taken before the save, so the checks below hold whatever
    // scale the labels start from.
    const float coins = bar().getCoinLabel()->getScale();
    const float gems = bar().getGemLabel()->getScale();
    ComfortSettings larger;
    larger.largerAmounts = true;
    larger.save(); // as the comfort pop-up does
    harness.step();
    EXPECT_FLOAT_EQ(bar().getCoinLabel()->getScale(), coins * ComfortLayout::kLargerScale);
    EXPECT_FLOAT_EQ(bar().getGemLabel()->getScale(), gems * ComfortLayout::kLargerScale);

    leaveLobby();
    openLobby();
    // Compared with the scale of the first visit, so the factor must be applied once: a bar that
    // scaled an already larger label would show it squared.
    EXPECT_FLOAT_EQ(bar().getCoinLabel()->getScale(), coins * ComfortLayout::kLargerScale);
}

TEST_F(LobbyComfortTest, TheReminderComesOverTheLobbyToo) {
    record().setDailyTime(kNow - 60); // no daily bonus today
    openLobby();
    closeEntryOffers();
    ASSERT_FALSE(record().popupOpen);
    const eng::RefPtr<PlayTimeReminder> reminder = PlayTimeReminder::create();
    reminder->start();
    // 1,802 frames of one second, two more than the 1,800 of the thirty-minute interval, so
    // rounding at the boundary does not matter.
    for (int second = 0; second < 30 * 60 + 2; ++second) {
        eng::Director::getInstance()->mainLoop(1.0);
    }
    harness.step();
    auto* layer =
        dynamic_cast<PlayTimeReminderLayer*>(eng::findShownNode(*shownScene(), "PlayTimeReminderLayer"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getNetText(), "No coins won or lost this session.");
    harness.tapNode(layer->getBreakButton());
    harness.step();
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition()) << "a break in the lobby stays in the lobby";
    EXPECT_FALSE(record().popupOpen);
    // The count stood at about 1,800 seconds before the tap, so a value under 1 shows that the
    // break began a new session.
    EXPECT_LT(reminder->getSessionSeconds(), 1);
}

} // namespace
} // namespace slot::test
