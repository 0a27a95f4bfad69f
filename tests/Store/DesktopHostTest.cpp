// The desktop's sandbox host through the real lobby: purchases confirmed or declined over the game, a
// purchase approved just before the game was killed credited once at the next start, Facebook log-in
// and log-out, and the rating and support addresses.

#include "Classes/Platform/DesktopHost.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/MainMenu/GameApp.h"
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "Classes/Platform/Host.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "Classes/Store/OptionsLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/script/SceneQuery.h"
#include "engine/storage/UserDefault.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/Data/Balances.h"
#include "tests/Store/StoreTest.h"

#include <filesystem>

namespace slot::test {
namespace {

class DesktopHostTest : public StoreTest {
protected:
    DesktopHostTest() { useDesktopHost({}); }

    // sandbox does not own the host, it only points at the one installed last. Installing another
    // host makes the old pointer stale, so tests change hosts through this method, which refreshes
    // it.
    void useDesktopHost(DesktopHost::Settings settings) {
        sandbox = static_cast<DesktopHost*>(installHost(std::make_unique<DesktopHost>(std::move(settings))));
        host = nullptr; // the recording host is gone
    }
    // Returns null if the tap opened no store, so callers assert on the result before they use it.
    CoinStoreLayer* openStore() {
        harness.tapNode(eng::findShownNode(bar(), "store"));
        return find<CoinStoreLayer>();
    }
    // Picks a pack on a tab and presses buy: the sandbox asks.
    void buy(CoinStoreLayer& store, int tab, int pack) {
        // The tab has to be chosen first, since pack counts within a tab: pack 0 on the coin tab
        // and pack 0 on the gem tab are different goods.
        tapItem(&store,
                tab == CoinStoreLayer::kCoinsTab ? CoinStoreLayer::kCoinTabTag : CoinStoreLayer::kGemTabTag);
        harness.tapNode(tab == CoinStoreLayer::kCoinsTab ? store.getCoinFrame(pack)
                                                         : store.getGemFrame(pack));
        tapItem(&store, CoinStoreLayer::kBuyTag);
    }
    // The process dies here and the game starts again: the store as this moment's commits left it.
    void killAndRestart() {
        namespace fs = std::filesystem;
        const std::string database = dataDir + std::string(eng::UserDefault::kFileName);
        // The copies are made before anything is taken down, so that whatever the teardown still
        // writes cannot reach the restarted game. The write-ahead log is copied with the database
        // because SQLite keeps commits there until a checkpoint moves them into the main file;
        // without it the latest commits would be lost.
        for (const char* suffix : {"", "-wal"}) {
            if (fs::exists(database + suffix)) {
                fs::copy_file(database + suffix, database + suffix + ".killed",
                              fs::copy_options::overwrite_existing);
            }
        }
        // The order matters: the host and the lobby go first, then the shared record, and the
        // store is closed last, before its files are removed and replaced below.
        installHost(nullptr);
        leaveLobby();
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
        // All three files are removed even where there is no copy to put back, so a log written
        // during the teardown is never paired with the older database. The -shm file was not
        // copied because SQLite rebuilds it from the log.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(database + suffix);
            if (fs::exists(database + suffix + ".killed")) {
                fs::rename(database + suffix + ".killed", database + suffix);
            }
        }
        eng::UserDefault::openShared(database);
        // Store and host must both be in place before the launch, because a purchase left approved
        // is credited during start-up. useDesktopHost also points sandbox at the new host.
        useDesktopHost({});
        GameApp app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }

    // Sends the key down and then up, as a real press does, and runs one step so that the answer
    // has taken effect before the test looks.
    void pressKey(eng::Key key) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchKey(key, true);
        eng::Director::getInstance()->getEventDispatcher()->dispatchKey(key, false);
        harness.step();
    }

    DesktopHost* sandbox = nullptr;
};

// All three packs are bought in one open store, so the balances add up. Coins go 1,000,000, then
// 2,500,000, then 22,500,000, and gems go from 5 to 105 with the last pack. The dialog names
// 500,000 coins for the first pack, yet 1,500,000 arrive, because the first purchase pays three
// times; the second pack pays just what its dialog says.
TEST_F(DesktopHostTest, PacksBoughtInTheSandboxAreCreditedOnceAndSaved) {
    const struct {
        const char* what;
        int tab;
        int pack;
        std::vector<std::string> lines;
        std::int64_t coins;
        std::int64_t gems;
    } cases[] = {
        {"the first coin pack, with the first-purchase bonus",
         CoinStoreLayer::kCoinsTab,
         0,
         {"This is a test purchase. Nothing is charged.", "500,000 coins", "Price: $0.99"},
         1500000,
         0},
        {"a coin pack after that",
         CoinStoreLayer::kCoinsTab,
         2,
         {"This is a test purchase. Nothing is charged.", "20,000,000 coins", "Price: $19.99"},
         20000000,
         0},
        {"a gem pack",
         CoinStoreLayer::kGemsTab,
         3,
         {"This is a test purchase. Nothing is charged.", "100 gems", "Price: $9.99"},
         0,
         100},
    };
    setBalance(record(), 1000000, 5);
    openQuietLobby();
    CoinStoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    std::int64_t coins = 1000000, gems = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        buy(*store, c.tab, c.pack);
        SandboxDialog* dialog = sandbox->getDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLines(), c.lines);
        // The dialog swallows touches: the store under it does not answer.
        harness.tapNode(store->getCoinFrame(5));
        // Had the tap reached the store, pack 5 would now be selected.
        EXPECT_EQ(store->getSelectedPack(), c.pack);

        harness.tapNode(dialog->getConfirmButton());
        EXPECT_EQ(sandbox->getDialog(), nullptr);
        EXPECT_TRUE(GameUI::isProcessing()) << "until the payment is confirmed";
        // Confirming only approves the purchase; the credit follows after kConfirmDelay. The extra
        // tenth of a second takes the clock clearly past that moment.
        harness.advance(DesktopHost::kConfirmDelay + 0.1);
        coins += c.coins;
        gems += c.gems;
        EXPECT_FALSE(GameUI::isProcessing());
        EXPECT_EQ(record().getCoins(), coins);
        EXPECT_EQ(record().getGems(), gems);
        EXPECT_EQ(storedCoins(), coins);
        EXPECT_EQ(storedGems(), gems);
        // Whatever is on this list is credited at the next start, so an entry still there after
        // the credit would be paid a second time.
        EXPECT_TRUE(DesktopHost::approvedPurchases().empty());
        // Gives a repeated credit time to arrive before the balance is read again.
        harness.advance(2);
        EXPECT_EQ(record().getCoins(), coins) << "once";
    }
    EXPECT_TRUE(eng::UserDefault::shared().getBool(storekey::kFirstPurchase));
}

TEST_F(DesktopHostTest, ADeclinedPurchaseCreditsNothingAndEndsIt) {
    setBalance(record(), 1000000, 5);
    openQuietLobby();
    CoinStoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    buy(*store, CoinStoreLayer::kCoinsTab, 1);
    ASSERT_NE(sandbox->getDialog(), nullptr);
    harness.tapNode(sandbox->getDialog()->getRefuseButton());
    // A second passes so that a credit arriving late, despite the refusal, would show in the
    // checks below.
    harness.advance(1);
    EXPECT_FALSE(GameUI::isProcessing());
    EXPECT_EQ(record().getCoins(), 1000000);
    EXPECT_EQ(spy.count("purchase_failure"), 1);
    EXPECT_FALSE(eng::UserDefault::shared().getBool(storekey::kFirstPurchase)) << "the bonus stays";
    // The store still makes the offer it makes before any purchase, in step with the flag that
    // stayed unset.
    EXPECT_EQ(store->getOffer(), 1);
}

TEST_F(DesktopHostTest, EnterApprovesAPurchaseOnceAndEscapeDeclinesIt) {
    const struct {
        eng::Key key;
        std::int64_t coins;
        int failures;
    } cases[] = {
        {eng::Key::Enter, 1000000 + 1500000, 0}, // the first coin pack, with the first-purchase bonus
        {eng::Key::Escape, 1000000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key == eng::Key::Enter ? "Enter" : "Escape");
        // The balance is put back in each round, so both expected sums start from 1,000,000. The
        // first-purchase flag is not put back after Enter, which does not touch the Escape round,
        // as a declined purchase credits nothing.
        setBalance(record(), 1000000, 5);
        openQuietLobby();
        CoinStoreLayer* store = openStore();
        ASSERT_NE(store, nullptr);
        buy(*store, CoinStoreLayer::kCoinsTab, 0);
        ASSERT_NE(sandbox->getDialog(), nullptr);
        pressKey(c.key);
        EXPECT_EQ(sandbox->getDialog(), nullptr);
        EXPECT_NE(find<CoinStoreLayer>(), nullptr) << "the key answered the dialog, not the store under it";
        harness.advance(DesktopHost::kConfirmDelay + 0.1);
        EXPECT_FALSE(GameUI::isProcessing());
        EXPECT_EQ(record().getCoins(), c.coins);
        EXPECT_EQ(storedCoins(), c.coins);
        EXPECT_EQ(spy.count("purchase_failure"), c.failures);
        harness.advance(2);
        EXPECT_EQ(record().getCoins(), c.coins) << "once";
        // The same key that declined a purchase now reaches the store, because no dialog is left
        // to take it first.
        pressKey(eng::Key::Escape);
        EXPECT_EQ(find<CoinStoreLayer>(), nullptr) << "then Escape closes the store";
        EXPECT_FALSE(record().popupOpen);
        leaveLobby();
    }
}

TEST_F(DesktopHostTest, EnterLogsInToFacebookAndEscapeCancels) {
    setCoins(record(), 1000000);
    openQuietLobby();
    harness.tapNode(eng::findShownNode(bar(), "options"));
    OptionsLayer* options = find<OptionsLayer>();
    ASSERT_NE(options, nullptr);
    harness.tapNode(options->getFacebookButton());
    ASSERT_NE(sandbox->getDialog(), nullptr);
    pressKey(eng::Key::Escape);
    EXPECT_EQ(sandbox->getDialog(), nullptr);
    EXPECT_NE(find<OptionsLayer>(), nullptr) << "the options stay under the dialog";
    EXPECT_EQ(record().getCoins(), 1000000);

    // The layer found before the cancelled attempt is still open, so its button can be used again
    // without another search.
    harness.tapNode(options->getFacebookButton());
    ASSERT_NE(sandbox->getDialog(), nullptr);
    pressKey(eng::Key::Enter);
    // 1,000,000 and the first login's 200,000. Unlike a purchase, the reward needs no wait for
    // kConfirmDelay: it is there after the single step in pressKey.
    EXPECT_EQ(record().getCoins(), 1200000);
    EXPECT_EQ(storedCoins(), 1200000);
    // 2 stands for logged in. After a log-out the value is 1, which still tells that the reward
    // has been paid.
    EXPECT_EQ(eng::UserDefault::shared().getInteger(storekey::kFbLogin), 2);
}

// The kill falls between the approval, which is already in the store, and the credit, which waits
// for kConfirmDelay. The next start finds the approval, pays 500,000 coins three times over as the
// first purchase, and takes it off the list.
TEST_F(DesktopHostTest, APurchaseApprovedJustBeforeAKillIsCreditedOnceAtTheNextStart) {
    setBalance(record(), 1000000, 5);
    openQuietLobby();
    CoinStoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    buy(*store, CoinStoreLayer::kCoinsTab, 0);
    ASSERT_NE(sandbox->getDialog(), nullptr);
    harness.tapNode(sandbox->getDialog()->getConfirmButton());
    harness.step(); // approved, the credit still on its way

    killAndRestart();
    EXPECT_EQ(record().getCoins(), 1000000 + 1500000);
    EXPECT_EQ(storedCoins(), 1000000 + 1500000);
    EXPECT_EQ(lastJournalWhat(), "purchase");
    EXPECT_TRUE(DesktopHost::approvedPurchases().empty());

    // The second restart works from the store as the first one left it, so it shows that removing
    // the approval was saved along with the credit.
    killAndRestart();
    EXPECT_EQ(record().getCoins(), 1000000 + 1500000) << "never twice";
}

// The piggy bank pays its own balance and not a pack: 1,000,000 + 12,000,000 = 13,000,000.
// Afterwards it holds 10,000,000 again, not zero.
TEST_F(DesktopHostTest, APiggyBankApprovedJustBeforeAKillPaysTheBalanceAtTheNextStart) {
    setCoins(record(), 1000000);
    record().piggyCoins = 12000000;
    // The field is set only in memory, and killAndRestart drops the shared record. Without this
    // save the restarted game would not know of the 12,000,000.
    record().saveValues();
    openQuietLobby();
    // Feature 9 is the piggy bank. It is asked for directly, with no store layer open, so the
    // dialog does not depend on one.
    GameUI::buyFeature(9);
    ASSERT_NE(sandbox->getDialog(), nullptr);
    harness.tapNode(sandbox->getDialog()->getConfirmButton());
    killAndRestart();
    EXPECT_EQ(record().getCoins(), 13000000);
    EXPECT_EQ(record().piggyCoins, 10000000);
}

TEST_F(DesktopHostTest, FacebookLogsInWithTheFirstLoginRewardAndLogsOut) {
    setCoins(record(), 1000000);
    openQuietLobby();
    harness.tapNode(eng::findShownNode(bar(), "options"));
    OptionsLayer* options = find<OptionsLayer>();
    ASSERT_NE(options, nullptr);
    eng::MenuItemImage* facebook = options->getFacebookButton();
    ASSERT_NE(facebook, nullptr);
    // Kept to tell the button's two faces apart: the texture must differ once logged in and be
    // this very one again after the log-out.
    auto* connectImage = dynamic_cast<eng::Sprite*>(facebook->getNormalImage())->getTexture();

    harness.tapNode(facebook);
    ASSERT_NE(sandbox->getDialog(), nullptr);
    harness.tapNode(sandbox->getDialog()->getConfirmButton());
    EXPECT_EQ(record().getCoins(), 1200000);
    EXPECT_EQ(storedCoins(), 1200000);
    EXPECT_EQ(eng::UserDefault::shared().getInteger(storekey::kFbLogin), 2);
    EXPECT_NE(dynamic_cast<eng::Sprite*>(facebook->getNormalImage())->getTexture(), connectImage)
        << "the button offers the log-out at once";

    harness.tapNode(facebook);
    ASSERT_NE(sandbox->getDialog(), nullptr);
    harness.tapNode(sandbox->getDialog()->getConfirmButton());
    EXPECT_EQ(eng::UserDefault::shared().getInteger(storekey::kFbLogin), 1);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(facebook->getNormalImage())->getTexture(), connectImage);

    // A second login after a log-out. The stored value is 1 by now and not unset, which is what
    // holds back another 200,000.
    harness.tapNode(facebook);
    harness.tapNode(sandbox->getDialog()->getConfirmButton());
    EXPECT_EQ(record().getCoins(), 1200000) << "the reward is for the first login only";
}

TEST_F(DesktopHostTest, RatingAndSupportOpenTheHostsAddresses) {
    std::vector<std::string> opened;
    // The opener notes each address and returns true, as if a browser had taken it. It holds
    // opened by reference, so the vector is declared before the host and has to outlive the taps.
    useDesktopHost({.rateUrl = "https://example.com/rate-us",
                    .supportEmail = "help@example.com",
                    .openUrl = [&opened](const std::string& url) {
                        opened.push_back(url);
                        return true;
                    }});
    openQuietLobby();
    harness.tapNode(eng::findShownNode(bar(), "options"));
    OptionsLayer* options = find<OptionsLayer>();
    ASSERT_NE(options, nullptr);
    tapItem(options, OptionsLayer::kRateTag);
    tapItem(options, OptionsLayer::kEmailTag);
    // The addresses come in the order of the taps. The rating address is passed on unchanged,
    // while the support address gets the mailto: scheme in front.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/rate-us", "mailto:help@example.com"}));

    // The options layer opened under the former host stays open, and its next tap goes to the host
    // installed now. With default settings there is a rating address but nothing to open it with,
    // so the tap leaves one log line.
    useDesktopHost({}); // a desktop without an opener
    tapItem(options, OptionsLayer::kRateTag);
    EXPECT_EQ(harness.log().count(eng::LogLevel::Info,
                                  "no URL opener on this desktop: https://example.com/slot/rate"),
              1);
}

} // namespace
} // namespace slot::test
