// The store's pop-ups from the real lobby on the keyboard: Escape presses each one's close button and
// Enter its confirm button (Buy, Open the store, Unlock, Watch then Collect), with the same click, the
// same purchase request and the same coins as the tap.

#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "Classes/Store/OptionsLayer.h"
#include "Classes/Store/PiggyBank.h"
#include "Classes/Store/RewardVideoLayer.h"
#include "Classes/Store/SaleFirstPurchase.h"
#include "Classes/Store/UnlockCharacterLayer.h"
#include "engine/core/Director.h"
#include "engine/script/SceneQuery.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/Data/Balances.h"
#include "tests/Store/StoreTest.h"

#include <algorithm>

namespace slot::test {
namespace {

using Kind = RecordingAdProvider::Request::Kind;

class StorePopupKeysTest : public StoreTest {
protected:
    void press(eng::Key key) {
        eng::EventDispatcher& dispatcher = *eng::Director::getInstance()->getEventDispatcher();
        dispatcher.dispatchKey(key, true);
        dispatcher.dispatchKey(key, false);
        harness.advance(0.3); // a pop-up that leaves after a short delay is gone
    }
    int clicks() {
        const std::vector<std::string> played = harness.audio().playedEffects();
        return static_cast<int>(std::count(played.begin(), played.end(), "sound_slots_click.mp3"));
    }
    // Opens one of the lobby's store pop-ups as the player does.
    void open(const char* which) {
        const std::string name = which;
        if (name == "store" || name == "sale" || name == "options") {
            harness.tapNode(eng::findShownNode(bar(), which));
        } else if (name == "piggy bank") {
            harness.tapNode(bar().getPiggyButton());
        } else if (name == "unlock") {
            record().selectedThemeIndex = 3; // Meow: 50 gems
            notify::post(notify::kUnlockNewLevel);
        } else if (name == "rewarded video") {
            notify::post(notify::kShowRewardVideo, 1);
        }
        harness.audio().clear();
    }
    static bool shows(const char* which) {
        const std::string name = which;
        if (name == "store") {
            return find<CoinStoreLayer>() != nullptr;
        }
        if (name == "sale") {
            return find<SaleFirstPurchase>() != nullptr;
        }
        if (name == "options") {
            return find<OptionsLayer>() != nullptr;
        }
        if (name == "piggy bank") {
            return find<PiggyBank>() != nullptr;
        }
        if (name == "unlock") {
            return find<UnlockCharacterLayer>() != nullptr;
        }
        return find<RewardVideoLayer>() != nullptr;
    }
};

TEST_F(StorePopupKeysTest, EscapeClosesEachPopupAsItsCloseButtonDoes) {
    setBalance(record(), 1000000, 5);
    record().piggyCoins = 12000000;
    openQuietLobby();
    ads->setHasRewardedVideo(true); // after the entry offers, whose piggy bank would offer it
    for (const char* which : {"store", "sale", "options", "piggy bank", "unlock", "rewarded video"}) {
        SCOPED_TRACE(which);
        open(which);
        ASSERT_TRUE(shows(which));
        ASSERT_TRUE(record().popupOpen);
        press(eng::Key::Space);
        press(eng::Key::Up);
        EXPECT_TRUE(shows(which)) << "other keys do nothing";
        press(eng::Key::Escape);
        EXPECT_FALSE(shows(which));
        EXPECT_LE(clicks(), 1) << "one click, as the tap";
        // Closing the piggy bank offers the rewarded video, as its close button does; that offer is
        // the last case.
        if (std::string(which) == "piggy bank") {
            ASSERT_TRUE(shows("rewarded video"));
            press(eng::Key::Escape);
        }
        EXPECT_FALSE(shows("rewarded video"));
        EXPECT_FALSE(record().popupOpen);
    }
    EXPECT_EQ(record().getCoins(), 1000000);
    EXPECT_EQ(record().getGems(), 5);
    EXPECT_FALSE(record().getLevelUnlock(3));
    EXPECT_TRUE(host->requests().empty()) << "nothing was bought";
}

TEST_F(StorePopupKeysTest, EnterBuysTheChosenPackOrTheOpenPiggyBank) {
    const struct {
        const char* which;
        Request asked;
    } cases[] = {
        {"store", purchase(13)}, // the fourth coin pack is chosen when the store opens
        {"piggy bank", purchase(9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.which);
        openQuietLobby();
        open(c.which);
        host->clear();
        press(eng::Key::Enter);
        EXPECT_EQ(host->requests(), std::vector<Request>{c.asked});
        EXPECT_EQ(clicks(), 1);
        press(eng::Key::Escape);
        EXPECT_TRUE(shows(c.which)) << "held while the purchase is pending";
        GameUI::setResult(); // the host never answers; the next case starts clean
        leaveLobby();
    }
}

TEST_F(StorePopupKeysTest, EnterOnTheSaleOfferOpensTheStore) {
    openQuietLobby();
    open("sale");
    press(eng::Key::Enter);
    EXPECT_FALSE(shows("sale"));
    EXPECT_TRUE(shows("store"));
    EXPECT_TRUE(record().popupOpen) << "the store covers the lobby";
}

TEST_F(StorePopupKeysTest, EnterUnlocksTheMachineForItsGems) {
    setGems(record(), 50);
    openQuietLobby();
    open("unlock");
    press(eng::Key::Enter);
    EXPECT_FALSE(shows("unlock"));
    EXPECT_TRUE(record().getLevelUnlock(3));
    EXPECT_EQ(record().getGems(), 0);
    EXPECT_EQ(storedGems(), 0);
    EXPECT_FALSE(record().popupOpen);
}

TEST_F(StorePopupKeysTest, EnterWatchesTheVideoThenCollectsItsRewardOnce) {
    setCoins(record(), 1000000);
    ads->setHasRewardedVideo(true);
    openQuietLobby();
    open("rewarded video");
    ads->clear();
    press(eng::Key::Enter);
    EXPECT_EQ(ads->kinds(), std::vector<Kind>{Kind::ShowRewardedVideo});
    EXPECT_EQ(record().getCoins(), 1000000);

    notify::post(notify::kFinishRewardVideo);
    EXPECT_EQ(record().getCoins(), 1010000) << "the lobby pays for the video at once";
    harness.advance(0.7); // "collect"
    press(eng::Key::Enter);
    EXPECT_EQ(record().getCoins(), 1020000);
    EXPECT_EQ(storedCoins(), 1020000);
    EXPECT_FALSE(shows("rewarded video"));
    EXPECT_FALSE(record().popupOpen);
    press(eng::Key::Enter);
    EXPECT_EQ(record().getCoins(), 1020000) << "once";
}

} // namespace
} // namespace slot::test
