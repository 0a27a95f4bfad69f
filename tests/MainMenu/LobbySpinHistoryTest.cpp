// The spin history pop-up over the lobby: its button on the lobby bar, the empty history, and paging
// through the newest hundred spins of a long journal.

#include "Classes/Game/SpinHistoryLayer.h"
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "engine/script/SceneQuery.h"
#include "engine/ui/MenuItem.h"
#include "tests/MainMenu/LobbyTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slot::test {
namespace {

using Row = std::vector<std::string>;

class LobbySpinHistoryTest : public LobbyTest {
protected:
    // No daily bonus in front of the lobby: it was taken today; nor the sale offer shown instead.
    void openQuietLobby() {
        // The time is set before openLobby because the lobby chooses its entry pop-up as it opens.
        // A minute before 22:13:20 is still the same UTC day, so the bonus counts as taken.
        record().setDailyTime(kNow - 60);
        openLobby();
        closeEntryOffers();
    }
    // Returns null when no pop-up is shown after the tap, so each caller asserts on the result
    // before using it.
    SpinHistoryLayer* openHistory() {
        eng::Node* button = eng::findShownNode(bar(), "history");
        EXPECT_NE(button, nullptr);
        harness.tapNode(button);
        harness.step();
        return dynamic_cast<SpinHistoryLayer*>(eng::findShownNode(bar(), "SpinHistoryLayer"));
    }
    // Spins 1 to count, oldest first, each told apart by its bet: spin n stakes n coins.
    static void settleSpins(int count) {
        // Counting upwards makes the newest spin the one with the highest bet. After
        // settleSpins(105) the newest row must read 105.
        for (int n = 1; n <= count; ++n) {
            record().settle(JournalEntry{.what = "spin", .coins = -n, .theme = "Circus", .bet = n});
        }
    }
};

TEST_F(LobbySpinHistoryTest, AnEmptyHistorySaysSoAndCloses) {
    openQuietLobby();
    SpinHistoryLayer* history = openHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_EQ(harness.audio().playedEffects(), std::vector<std::string>{"sound_slots_click.mp3"});
    EXPECT_TRUE(history->isEmptyNoteShown());
    // Row(5) is five empty strings: the first row keeps its five columns but shows no text in
    // them.
    EXPECT_EQ(history->getRowTexts(0), Row(5));
    EXPECT_EQ(history->getPageText(), "");
    EXPECT_FALSE(history->getPreviousButton()->isVisible());
    EXPECT_FALSE(history->getNextButton()->isVisible());

    harness.tapNode(history->getCloseButton());
    harness.step();
    EXPECT_EQ(eng::findShownNode(bar(), "SpinHistoryLayer"), nullptr);
    EXPECT_FALSE(record().popupOpen);
}

TEST_F(LobbySpinHistoryTest, PagesThroughTheNewestHundredSpinsOnly) {
    settleSpins(105);
    // This entry is the newest of all, so if it were listed it would take the top row and push
    // spin 105 down to the second.
    record().settle(JournalEntry{.what = "daily bonus", .coins = 5000}); // not a spin: not listed
    openQuietLobby();
    SpinHistoryLayer* history = openHistory();
    ASSERT_NE(history, nullptr);

    const struct {
        const char* press; // the button pressed before looking; null for none
        const char* page;
        const char* topBet;
        const char* bottomBet;
    } steps[] = {
        {nullptr, "Page 1 of 10", "105", "96"},
        {"next", "Page 2 of 10", "95", "86"},
        {"previous", "Page 1 of 10", "105", "96"},
        {"next", "Page 2 of 10", "95", "86"},
    };
    // The steps build on each other and end on page 2, where the loop below goes on. Ten rows a
    // page means page 2 starts at 105 - 10 = 95 and ends at 86.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.page);
        if (s.press) {
            harness.tapNode(std::string(s.press) == "next" ? history->getNextButton()
                                                           : history->getPreviousButton());
        }
        EXPECT_EQ(history->getPageText(), s.page);
        // Column 2 holds the bet, which names the spin. Rows 0 and 9 are the ends of a full page.
        EXPECT_EQ(history->getRowTexts(0)[2], s.topBet);
        EXPECT_EQ(history->getRowTexts(9)[2], s.bottomBet);
    }
    // Eight presses lead from page 2 to page 10.
    for (int page = 3; page <= 10; ++page) {
        harness.tapNode(history->getNextButton());
    }
    EXPECT_EQ(history->getPageText(), "Page 10 of 10");
    // The hundredth newest of 105 is spin 105 - 99 = 6, so spins 1 to 5 are on no page. The time
    // is the standing clock's.
    EXPECT_EQ(history->getRowTexts(9), (Row{"11-14 22:13", "Circus", "6", "0", "-"})) << "the hundredth";
    EXPECT_FALSE(history->getNextButton()->isVisible());
    EXPECT_TRUE(history->getPreviousButton()->isVisible());
    // One click opened the history, three came from the steps with a button to press, and eight
    // from the loop.
    EXPECT_EQ(harness.audio().playedEffects().size(), 1u + 3u + 8u) << "every press clicks";
}

TEST_F(LobbySpinHistoryTest, TheLobbyUnderItTakesNoTouch) {
    openQuietLobby();
    ASSERT_NE(openHistory(), nullptr);
    eng::MenuItem* store = nullptr;
    // The callback returns false to end the walk. It must stop at the store button, since the next
    // node visited would set `store` back to null.
    eng::forEachShownNode(bar(), [&](eng::Node& node) {
        auto* item = dynamic_cast<eng::MenuItem*>(&node);
        store = item && item->getTag() == MainMenuSceneFixLayer::kStoreButton ? item : nullptr;
        return !store;
    });
    ASSERT_NE(store, nullptr);
    // Press and release are separate calls so that the button's selected state can be checked
    // while the finger is still down.
    harness.press(EngineHarness::centreOf(store));
    harness.step();
    EXPECT_FALSE(store->isSelected());
    harness.release(EngineHarness::centreOf(store));
    EXPECT_EQ(harness.audio().playedEffects().size(), 1u) << "only the history button's click";
}

} // namespace
} // namespace slot::test
