// The store's pop-ups opened from the real lobby, driven by touches, with the recording host answering
// as the test says: the store's packs and tabs, the piggy bank, the sale offer, the unlock and the
// rewarded-video offer.

#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "Classes/Store/PiggyBank.h"
#include "Classes/Store/RewardVideoLayer.h"
#include "Classes/Store/SaleFirstPurchase.h"
#include "Classes/Store/UnlockCharacterLayer.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/storage/UserDefault.h"
#include "tests/Data/Balances.h"
#include "tests/Store/StoreTest.h"

namespace slot::test {
namespace {

using Kind = RecordingAdProvider::Request::Kind;

// Each test opens the lobby through StoreTest, raises one pop-up by a tap on the bar or by a
// posted notification, and then plays the host itself: HostBridge::provideSuccess answers the
// purchase the tap asked for. Balances are checked both in the record and in storage, since a
// credit that is only in memory would be lost.
class StorePopupsTest : public StoreTest {
protected:
    // Fails softly because a fatal ASSERT cannot be used in a function that returns a value. The
    // caller has to check the pointer itself before using it.
    CoinStoreLayer* openStore() {
        harness.tapNode(eng::findShownNode(bar(), "store"));
        CoinStoreLayer* store = find<CoinStoreLayer>();
        EXPECT_NE(store, nullptr);
        return store;
    }
    // A missing label turns into a text that matches no expected figure, so the comparison fails
    // with a readable message instead of reading through null.
    static std::string text(eng::Label* label) { return label ? label->getString() : "(none)"; }
};

// The first coin pack tripled is the thread of this test: 500,000 with + 200% is 500,000 +
// 1,000,000 = 1,500,000, and on top of the 1,000,000 held at the start it makes 2,500,000.
TEST_F(StorePopupsTest, AFreshPlayerSeesTheFirstPurchaseBonusUntilACoinPackIsBought) {
    setBalance(record(), 1000000, 5);
    openQuietLobby();
    CoinStoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_TRUE(store->isCoinPanelInFront());
    // Pack 3 is chosen as the store opens, so the tap on pack 0 below is a real change of choice.
    EXPECT_EQ(store->getSelectedPack(), 3);
    EXPECT_EQ(text(store->getCoinBase(0)), "500,000");
    EXPECT_EQ(text(store->getCoinBonus(0)), "+ 200%");
    EXPECT_EQ(text(store->getCoinTotal(0)), "1,500,000");
    EXPECT_EQ(text(store->getCoinTotal(5)), "1,950,000,000");
    // The bonus belongs to the coin packs; the gem packs show none even while it is open.
    EXPECT_EQ(text(store->getGemBonus(4)), "+ 0%");
    EXPECT_EQ(text(store->getGemTotal(4)), "250");

    harness.tapNode(store->getCoinFrame(0));
    EXPECT_EQ(store->getSelectedPack(), 0);
    tapItem(store, CoinStoreLayer::kBuyTag);
    EXPECT_EQ(host->requests(), std::vector<Request>{purchase(10)});

    // While the host works nothing in the store answers, close included.
    for (int tag : {CoinStoreLayer::kCloseTag, CoinStoreLayer::kGemTabTag, CoinStoreLayer::kBuyTag}) {
        // The purchase has been asked for and not answered yet, so each of these taps has to be
        // swallowed. The checks below would show a closed store, a changed tab, a second request
        // or another chosen pack.
        tapItem(store, tag);
    }
    harness.tapNode(store->getCoinFrame(2));
    EXPECT_EQ(find<CoinStoreLayer>(), store);
    EXPECT_TRUE(store->isCoinPanelInFront());
    EXPECT_EQ(store->getSelectedPack(), 0);
    EXPECT_EQ(host->requests().size(), 1u);

    // The first number of the answer is not the code that was asked for: request 10 is answered
    // with 10, but request 23 further down with 30.
    HostBridge::provideSuccess(10, 5);
    EXPECT_EQ(record().getCoins(), 1000000 + 1500000);
    EXPECT_EQ(storedCoins(), 1000000 + 1500000);
    // The first coin purchase uses the bonus up, and the store that is still open has to relabel
    // its packs at once, from + 200% to + 0%.
    EXPECT_TRUE(eng::UserDefault::shared().getBool(storekey::kFirstPurchase));
    EXPECT_EQ(text(store->getCoinBonus(0)), "+ 0%");
    EXPECT_EQ(text(store->getCoinTotal(0)), "500,000");
    EXPECT_EQ(bar().getCoinLabel()->getString(), "2,500,000");

    // Then a gem pack from the gem panel.
    tapItem(store, CoinStoreLayer::kGemTabTag);
    // The same tap on this tab was ignored while the purchase was pending; now that the host has
    // answered, it works again.
    EXPECT_FALSE(store->isCoinPanelInFront());
    harness.tapNode(store->getGemFrame(3));
    tapItem(store, CoinStoreLayer::kBuyTag);
    EXPECT_EQ(host->requests().back(), purchase(23));
    HostBridge::provideSuccess(30, 100);
    // The player started with 5 gems, so the pack adds 100.
    EXPECT_EQ(record().getGems(), 105);
    EXPECT_EQ(storedGems(), 105);
    EXPECT_EQ(bar().getGemLabel()->getString(), "105");

    tapItem(store, CoinStoreLayer::kCloseTag);
    EXPECT_EQ(find<CoinStoreLayer>(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(record().getCoins(), 2500000) << "nothing else moved";
}

// A drag is told from a tap by its length: 51 and 60 points are over the limit and pick nothing,
// while 30 points still counts as a tap on the pack under the finger.
TEST_F(StorePopupsTest, ADragOfMoreThanFiftyPointsPicksNoPack) {
    openQuietLobby();
    CoinStoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    const eng::Vec2 start = EngineHarness::centreOf(store->getCoinFrame(0));
    const struct {
        float distance;
        int selected;
    } drags[] = {{60, 3}, {51, 3}, {30, 0}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.distance);
        // Each drag starts from pack 3, so 3 afterwards means that nothing was picked and 0 means
        // that pack 0 was. Without this the result of one drag could pass for that of the next.
        store->sprInitFrame(3);
        harness.press(start);
        harness.move(start + eng::Vec2(d.distance, 0));
        harness.release(start + eng::Vec2(d.distance, 0));
        EXPECT_EQ(store->getSelectedPack(), d.selected);
    }
}

// The whole balance is paid out, 1,000,000 + 12,000,000 = 13,000,000, and the piggy bank goes back
// to 10,000,000 rather than to zero.
TEST_F(StorePopupsTest, ThePiggyBankPaysItsBalanceAndStartsAgainAtTenMillion) {
    setCoins(record(), 1000000);
    record().piggyCoins = 12000000;
    record().saveValues();
    openQuietLobby();
    harness.tapNode(bar().getPiggyButton());
    PiggyBank* piggy = find<PiggyBank>();
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(text(piggy->getBalanceLabel()), "12,000,000");

    tapItem(piggy, PiggyBank::kBuyTag);
    EXPECT_EQ(host->requests(), std::vector<Request>{purchase(9)});
    tapItem(piggy, PiggyBank::kCloseTag);
    EXPECT_EQ(find<PiggyBank>(), piggy) << "held while the purchase is pending";

    HostBridge::provideSuccess(10, 1);
    EXPECT_EQ(record().getCoins(), 13000000);
    EXPECT_EQ(storedCoins(), 13000000);
    EXPECT_EQ(record().piggyCoins, 10000000);
    EXPECT_EQ(lastJournalWhat(), "piggy bank");
    EXPECT_TRUE(eng::UserDefault::shared().getBool(storekey::kPiggyBank));
    // The pop-up stays for a moment after the payment, so the clock has to move on before it can
    // be found gone.
    harness.advance(1.1); // "act_1"
    EXPECT_EQ(find<PiggyBank>(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    // Once bought, the piggy bank is no longer offered on the bar.
    EXPECT_FALSE(bar().getPiggyButton()->isVisible());
    EXPECT_EQ(spy.count(notify::kClosePopup), 1);
    // Dropping the shared DataCenter makes the next read start from storage, so this checks what
    // was saved and not what was left in memory.
    DataCenter::purgeShared();
    EXPECT_EQ(record().piggyCoins, 10000000) << "saved";
}

TEST_F(StorePopupsTest, TheSaleOfferLeadsIntoTheStoreOrOnToThePiggyBank) {
    openQuietLobby();
    harness.tapNode(eng::findShownNode(bar(), "sale"));
    SaleFirstPurchase* sale = find<SaleFirstPurchase>();
    ASSERT_NE(sale, nullptr);
    // Opened from the bar the offer stands alone; the one shown on entry, below, is chained and
    // leads on to the piggy bank when closed.
    EXPECT_FALSE(sale->isChained());
    tapItem(sale, SaleFirstPurchase::kOpenStoreTag);
    EXPECT_EQ(find<SaleFirstPurchase>(), nullptr);
    CoinStoreLayer* store = find<CoinStoreLayer>();
    ASSERT_NE(store, nullptr);
    // The store remembers the way it was opened: 1 from the sale offer, 0 from the unlock pop-up.
    EXPECT_EQ(store->getOffer(), 1);
    EXPECT_TRUE(store->isCoinPanelInFront());
    EXPECT_TRUE(record().popupOpen);
    tapItem(store, CoinStoreLayer::kCloseTag);

    // Shown on entry, closing it opens the piggy bank.
    leaveLobby();
    // Opened with openLobby, since openQuietLobby would close the very offers that this part is
    // about.
    openLobby();
    harness.advance(0.5);
    // The first offer went with its pop-up, so the pointer is looked up afresh in the new lobby.
    sale = find<SaleFirstPurchase>();
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->isChained());
    tapItem(sale, SaleFirstPurchase::kCloseTag);
    EXPECT_NE(find<PiggyBank>(), nullptr);
}

// Both sides of the price are tried. With 50 gems for a price of 50 the machine opens and 0 are
// left; with 79 for a price of 80 nothing is spent and the store opens on its gem panel instead.
TEST_F(StorePopupsTest, ALockedMachineIsUnlockedWithEnoughGemsOrTheGemStoreOpens) {
    const struct {
        const char* what;
        int theme;
        int gems;
        bool unlocked;
        int gemsAfter;
    } cases[] = {
        {"exactly the price (Meow: 50 gems)", 3, 50, true, 0},
        {"one gem short (Pharaoh: 80 gems)", 4, 79, false, 79},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setGems(record(), c.gems);
        openQuietLobby();
        const int kTheme = c.theme;
        // The pop-up takes its machine from the selected theme, so this has to be set before the
        // notification is posted.
        record().selectedThemeIndex = kTheme;
        notify::post(notify::kUnlockNewLevel);
        UnlockCharacterLayer* unlock = find<UnlockCharacterLayer>();
        ASSERT_NE(unlock, nullptr);
        EXPECT_EQ(unlock->getTheme(), kTheme);
        harness.tapNode(eng::findShownNode(*unlock, "store_unlock"));
        EXPECT_EQ(find<UnlockCharacterLayer>(), nullptr);
        EXPECT_EQ(record().getLevelUnlock(kTheme), c.unlocked);
        EXPECT_EQ(record().getGems(), c.gemsAfter);
        EXPECT_EQ(storedGems(), c.gemsAfter);
        CoinStoreLayer* store = find<CoinStoreLayer>();
        // Exactly one of the two outcomes may happen: the machine is unlocked, or the store opens.
        EXPECT_EQ(store != nullptr, !c.unlocked);
        EXPECT_EQ(record().popupOpen, !c.unlocked) << "the store covers the lobby";
        if (store) {
            EXPECT_FALSE(store->isCoinPanelInFront());
            EXPECT_EQ(store->getOffer(), 0);
            EXPECT_EQ(store->getLocalZOrder(), 100);
        } else {
            EXPECT_EQ(lastJournalWhat(), "unlock");
            // Read again from storage, so an unlock that was never saved would show here.
            DataCenter::purgeShared();
            EXPECT_TRUE(record().getLevelUnlock(kTheme)) << "for good";
        }
        // The second case ends with the store still open; leaving the lobby takes it away before
        // another case starts.
        leaveLobby();
    }
}

TEST_F(StorePopupsTest, AStoreWithoutTheBonusStillCreditsTripleAndLeavesTheBonusOpen) {
    // With 0 gems the machine for 50 cannot be paid for, so the tap on unlock leads to the store,
    // this time opened without the offer.
    setBalance(record(), 1000000, 0);
    openQuietLobby();
    record().selectedThemeIndex = 3;
    notify::post(notify::kUnlockNewLevel);
    harness.tapNode(eng::findShownNode(*find<UnlockCharacterLayer>(), "store_unlock"));
    CoinStoreLayer* store = find<CoinStoreLayer>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(text(store->getCoinBonus(0)), "+ 0%");
    // The store opened on its gem panel, so the coin panel has to be brought to the front before
    // one of its packs can be tapped.
    tapItem(store, CoinStoreLayer::kCoinTabTag);
    harness.tapNode(store->getCoinFrame(0));
    tapItem(store, CoinStoreLayer::kBuyTag);
    EXPECT_EQ(host->requests(), std::vector<Request>{purchase(10)});
    HostBridge::provideSuccess(10, 5);
    EXPECT_EQ(record().getCoins(), 1000000 + 1500000);
    EXPECT_FALSE(eng::UserDefault::shared().getBool(storekey::kFirstPurchase)) << "the bonus stays open";
}

TEST_F(StorePopupsTest, ClosingTheUnlockChangesNothing) {
    // Exactly the price of theme 4, so an unlock set off by the close button would succeed and
    // show up as 0 gems.
    setGems(record(), 80);
    openQuietLobby();
    record().selectedThemeIndex = 4;
    notify::post(notify::kUnlockNewLevel);
    UnlockCharacterLayer* unlock = find<UnlockCharacterLayer>();
    ASSERT_NE(unlock, nullptr);
    harness.tapNode(eng::findShownNode(*unlock, "btn_close"));
    EXPECT_EQ(find<UnlockCharacterLayer>(), nullptr);
    EXPECT_FALSE(record().getLevelUnlock(4));
    EXPECT_EQ(record().getGems(), 80);
    EXPECT_FALSE(record().popupOpen);
}

// Two separate rewards of 10,000 are paid: one by the lobby when the video finishes, one by the
// collect button. That takes 1,000,000 to 1,010,000 and then to 1,020,000.
TEST_F(StorePopupsTest, TheRewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    setCoins(record(), 1000000);
    ads->setHasRewardedVideo(true);
    openQuietLobby();
    notify::post(notify::kShowRewardVideo, 1);
    auto* offer = dynamic_cast<RewardVideoLayer*>(bar().getChildByTag(RewardVideoLayer::kTag));
    ASSERT_NE(offer, nullptr);
    // The search has to include hidden items here. tapItem finds visible ones only, so the test
    // keeps this pointer to press the button directly before the video has finished.
    eng::MenuItem* collect = itemWithTag(offer, RewardVideoLayer::kCollectTag, false);
    ASSERT_NE(collect, nullptr);
    EXPECT_FALSE(collect->isVisible()) << "nothing to collect before the video";

    // Forgets the ad requests made while the lobby opened, so that the list below holds only what
    // the taps cause.
    ads->clear();
    tapItem(offer, RewardVideoLayer::kWatchTag);
    tapItem(offer, RewardVideoLayer::kWatchTag);
    EXPECT_EQ(ads->kinds(), std::vector<Kind>{Kind::ShowRewardedVideo}) << "once";
    // Dismissed early: no completion, so the collect button does nothing even if reached.
    offer->buttonClicked(collect);
    EXPECT_EQ(record().getCoins(), 1000000);

    notify::post(notify::kFinishRewardVideo);
    EXPECT_EQ(record().getCoins(), 1010000) << "the lobby pays for the video at once";
    EXPECT_EQ(text(offer->getCoinLabel()), "10,000");
    harness.advance(0.7); // "collect"
    EXPECT_TRUE(collect->isVisible());
    tapItem(offer, RewardVideoLayer::kCollectTag);
    EXPECT_EQ(record().getCoins(), 1020000);
    EXPECT_EQ(storedCoins(), 1020000);
    // The pop-up is still there at this point, as tapItem fails when it finds no visible button.
    // The second tap therefore tests the button itself and not a layer that has gone.
    tapItem(offer, RewardVideoLayer::kCollectTag);
    EXPECT_EQ(record().getCoins(), 1020000) << "once";
    harness.advance(0.3);
    EXPECT_EQ(bar().getChildByTag(RewardVideoLayer::kTag), nullptr);
    EXPECT_FALSE(record().popupOpen);
}

// No time passes between the end of the video and the close, so the collect step never comes: the
// balance stops at 1,010,000 instead of 1,020,000.
TEST_F(StorePopupsTest, ClosingRightAfterTheVideoLeavesOnlyTheLobbysReward) {
    setCoins(record(), 1000000);
    ads->setHasRewardedVideo(true);
    openQuietLobby();
    notify::post(notify::kShowRewardVideo, 1);
    auto* offer = dynamic_cast<RewardVideoLayer*>(bar().getChildByTag(RewardVideoLayer::kTag));
    ASSERT_NE(offer, nullptr);
    tapItem(offer, RewardVideoLayer::kWatchTag);
    notify::post(notify::kFinishRewardVideo);
    tapItem(offer, RewardVideoLayer::kCloseTag);
    harness.advance(0.3);
    EXPECT_EQ(bar().getChildByTag(RewardVideoLayer::kTag), nullptr);
    EXPECT_EQ(record().getCoins(), 1010000);
}

} // namespace
} // namespace slot::test
