// GameUI and Social over the recording host: one purchase at a time, what each answer credits, the
// first login's reward, and the log lines of every host call.

#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Platform/Host.h"
#include "Classes/Platform/Social.h"
#include "engine/storage/UserDefault.h"
#include "tests/Data/Balances.h"
#include "tests/Store/StoreTest.h"

namespace slot::test {
namespace {

class GameUITest : public StoreTest {};

// progressBuy holds the number of the one purchase under way. While it is set, a second purchase
// and a rating are both dropped before they reach the host, and the number of the first stays, so
// its answer is still matched to the right purchase.
TEST_F(GameUITest, ASecondPurchaseWhilePendingSendsNothingAndKeepsTheFirst) {
    GameUI::buyFeature(12);
    GameUI::buyFeature(23);
    EXPECT_EQ(host->requests(), std::vector<Request>{purchase(12)});
    EXPECT_EQ(GameUI::progressBuy, 12);
    EXPECT_TRUE(GameUI::isProcessing());
    GameUI::rateApp();
    EXPECT_EQ(host->requests().size(), 1u) << "no rating while a purchase is pending";

    // The answer ends the pending purchase, and the request for feature 23 that was dropped above
    // now goes through.
    HostBridge::provideSuccess(10, 30);
    EXPECT_FALSE(GameUI::isProcessing());
    GameUI::buyFeature(23);
    EXPECT_EQ(host->requests().back(), purchase(23));
}

// Kind 10 pays 100,000 coins per count, three times over before the first purchase: 5 gives
// 1,500,000, or 500,000 once a purchase has been made, and 6500 gives 650,000,000. Kind 30 pays
// gems one for one and is not tripled. With feature 9 pending the count is ignored and the bank's
// 12,000,000 are paid. Other kinds, and counts of zero or less, end as failures and change no
// balance.
TEST_F(GameUITest, EachAnswerCreditsWhatItShouldOnceAndSavesIt) {
    const struct {
        const char* what;
        bool firstPurchaseMade;
        int pending;
        int kind;
        int amount;
        std::int64_t coins;
        std::int64_t gems;
        bool succeeded;
        const char* journal;
    } cases[] = {
        {"a coin answer before any purchase: three times", false, 10, 10, 5, 1500000, 0, true, "purchase"},
        {"a coin answer with nothing pending", false, -1, 10, 5, 1500000, 0, true, "purchase"},
        {"a coin answer after the first purchase", true, 10, 10, 5, 500000, 0, true, "purchase"},
        {"the biggest pack", true, 15, 10, 6500, 650000000, 0, true, "purchase"},
        {"a gem answer", false, 22, 30, 40, 0, 40, true, "purchase"},
        {"the piggy bank: its balance, whatever the count", false, 9, 10, 5, 12000000, 0, true, "piggy bank"},
        {"kind 20 fails", false, 20, 20, 5, 0, 0, false, "test set-up"},
        {"a declined purchase", false, 10, 0, 0, 0, 0, false, "test set-up"},
        {"a count of nothing", false, 10, 10, 0, 0, 0, false, "test set-up"},
        {"a negative count never takes coins", false, 10, 10, -5, 0, 0, false, "test set-up"},
        {"a negative gem count never takes gems", false, 20, 30, -5, 0, 0, false, "test set-up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An answer can change the balance, the flag, the bank and the pending number, so all four
        // are set anew for each case; otherwise a case would depend on the ones before it.
        setBalance(record(), 1000000, 50);
        eng::UserDefault::shared().setBool(storekey::kFirstPurchase, c.firstPurchaseMade);
        record().piggyCoins = 12000000;
        record().saveValues();
        // Set directly and not through buyFeature, so that a case can pair any pending number with
        // any answer, even an answer nobody asked for.
        GameUI::progressBuy = c.pending;
        spy.clear();

        HostBridge::provideSuccess(c.kind, c.amount);
        EXPECT_EQ(record().getCoins(), 1000000 + c.coins);
        EXPECT_EQ(record().getGems(), 50 + c.gems);
        EXPECT_EQ(storedCoins(), 1000000 + c.coins);
        EXPECT_EQ(storedGems(), 50 + c.gems);
        // A failed answer adds no journal entry, so the last one is still that of this case's
        // set-up.
        EXPECT_EQ(lastJournalWhat(), c.journal);
        EXPECT_EQ(spy.count(notify::kPurchaseSuccess), c.succeeded ? 1 : 0);
        EXPECT_EQ(spy.count(notify::kPurchaseFailure), c.succeeded ? 0 : 1);
        EXPECT_EQ(GameUI::progressBuy, GameUI::kNoPurchase);
        // Success alone is not enough to empty the bank: it goes to 10,000,000 only if feature 9
        // was the purchase pending.
        const bool piggyPaid = c.pending == 9 && c.succeeded;
        EXPECT_EQ(record().piggyCoins, piggyPaid ? 10000000 : 12000000);
        // Dropping the shared record makes the next record() call read from the store, so the line
        // below checks the saved value and not the one in memory.
        DataCenter::purgeShared();
        EXPECT_EQ(record().piggyCoins, piggyPaid ? 10000000 : 12000000) << "saved";
    }
}

// In setFacebook the first number is the request, 11 for a log-in and 13 for a log-out, and the
// second is the outcome, 0 for success. The reward hangs on the stored login value: the first
// success sets it to 1, and from then on no login pays, neither in the same session nor after the
// record is read afresh.
TEST_F(GameUITest, TheFirstLoginPaysTwoHundredThousandOnce) {
    setCoins(record(), 1000000);
    GameUI::fbLogin();
    EXPECT_EQ(host->requests(), (std::vector<Request>{{Request::Kind::GetFacebook, 11, 0, ""}}));

    HostBridge::setFacebook(11, 1); // cancelled
    EXPECT_EQ(record().getCoins(), 1000000);
    HostBridge::setFacebook(11, 0);
    EXPECT_EQ(record().getCoins(), 1200000);
    EXPECT_EQ(storedCoins(), 1200000);
    EXPECT_EQ(lastJournalWhat(), "login reward");
    EXPECT_EQ(eng::UserDefault::shared().getInteger(storekey::kFbLogin), 1);
    EXPECT_EQ(spy.names(), (std::vector<std::string>{notify::kUpdateFb, notify::kUpdateCoinDiamondEffect}));

    HostBridge::setFacebook(11, 0);
    EXPECT_EQ(record().getCoins(), 1200000) << "once";
    DataCenter::purgeShared();
    HostBridge::setFacebook(11, 0);
    EXPECT_EQ(record().getCoins(), 1200000) << "once, across a restart";

    // The host marks a login with 2; a log-out brings it back to 1 and pays nothing.
    eng::UserDefault::shared().setInteger(storekey::kFbLogin, 2);
    // Cleared so that the names below come from the log-out alone: the button's update, and no
    // coin effect because no coins move.
    spy.clear();
    HostBridge::setFacebook(13, 0);
    EXPECT_EQ(eng::UserDefault::shared().getInteger(storekey::kFbLogin), 1);
    EXPECT_EQ(spy.names(), std::vector<std::string>{notify::kUpdateFb});
    HostBridge::setFacebook(11, 0);
    EXPECT_EQ(record().getCoins(), 1200000) << "logging in again pays nothing";
}

TEST_F(GameUITest, EveryHostCallIsLoggedWithItsStartAndEnd) {
    GameUI::contactEmail();
    GameUI::rateApp();
    GameUI::scheduleLocalNotification(1, 3600);
    // The purchase has to come last. It stays pending, as nothing answers it here, and a pending
    // purchase would hold back the rating.
    GameUI::buyFeature(20);
    for (const char* method : {"contactEmail", "rateApp", "sendNotify", "buyFeature"}) {
        SCOPED_TRACE(method);
        for (const char* end : {"() start", "() end"}) {
            EXPECT_EQ(harness.log().count(eng::LogLevel::Debug, std::string("Android : ") + method + end), 1);
        }
    }
    EXPECT_EQ(host->requests(), (std::vector<Request>{{Request::Kind::ContactEmail},
                                                      {Request::Kind::RateApp},
                                                      {Request::Kind::SendNotify, 1, 3600},
                                                      purchase(20)}));
}

TEST_F(GameUITest, WithoutAHostNothingStaysPending) {
    installHost(nullptr);
    GameUI::buyFeature(10);
    EXPECT_EQ(harness.log().count(eng::LogLevel::Debug, "Android : buyFeature() failed find class"), 1);
    EXPECT_FALSE(GameUI::isProcessing()) << "nothing could be asked, so the store is not held up";
    // Even a purchase already pending is given up when a later call, here the e-mail, finds no
    // host, since no answer could arrive to end it.
    GameUI::progressBuy = 10;
    GameUI::contactEmail();
    EXPECT_EQ(harness.log().count(eng::LogLevel::Debug, "Android : contactEmail() failed find class"), 1);
    EXPECT_FALSE(GameUI::isProcessing());
}

} // namespace
} // namespace slot::test
