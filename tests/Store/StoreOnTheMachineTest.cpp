// The store's pop-ups over a real machine screen: the bars' store, options, sale and piggy buttons
// open them over the reels, and a pack bought there shows in the top bar.

#include "Classes/Platform/Host.h"
#include "Classes/Platform/HostBridge.h"
#include "Classes/Platform/RecordingHost.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "Classes/Store/GameUI.h"
#include "Classes/Store/OptionsLayer.h"
#include "Classes/Store/PiggyBank.h"
#include "Classes/Store/SaleFirstPurchase.h"
#include "engine/core/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "tests/Data/Balances.h"
#include "tests/Game/MachineTest.h"

#include <functional>

namespace slot::test {
namespace {

class StoreOnTheMachineTest : public MachineTest {
protected:
    // The host has to be installed before GameUI connects to it, and its list is cleared last, so
    // that nothing sent while connecting counts among a test's requests. GameUI's state is static
    // and outlives a test, which is why setResult is called both here and in the destructor.
    StoreOnTheMachineTest() {
        preferGeneratedArt = true; // the real bars, with their store buttons
        host = static_cast<RecordingHost*>(installHost(std::make_unique<RecordingHost>()));
        GameUI::setResult();
        GameUI::connectToHost();
        host->clear();
    }
    ~StoreOnTheMachineTest() override {
        installHost(nullptr);
        GameUI::setResult();
    }
    // Looks only at the direct children of the level background and returns the first of the type,
    // or null. Finding a pop-up this way also shows that it was attached there.
    template <class T> T* popup() const {
        for (eng::Node* child : levelBg().getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    void tapItem(eng::Node* root, int tag) {
        eng::MenuItem* found = nullptr;
        // A std::function, since the lambda has to call itself by name. The walk goes on after a
        // match, but the test for !found keeps the first visible item with the tag, so a later one
        // never replaces it.
        std::function<void(eng::Node*)> down = [&](eng::Node* node) {
            for (eng::Node* child : node->getChildren()) {
                auto* item = dynamic_cast<eng::MenuItem*>(child);
                found = !found && item && item->getTag() == tag && item->isVisible() ? item : found;
                down(child);
            }
        };
        down(root);
        ASSERT_NE(found, nullptr) << "no button " << tag;
        harness.tapNode(found);
    }

    RecordingHost* host = nullptr;
};

TEST_F(StoreOnTheMachineTest, TheBarsButtonsOpenTheStorePopupsOverTheReels) {
    openMachine();
    const struct {
        const char* what;
        int button;
        // A function and not a pointer, because the layer exists only between the tap that opens
        // it and the tap that closes it; it is asked once after each.
        std::function<eng::Node*()> opened;
        int closeTag;
    } buttons[] = {
        {"store", GameMainLayer::kStore, [this] { return popup<CoinStoreLayer>(); },
         CoinStoreLayer::kCloseTag},
        {"options", GameMainLayer::kOptions, [this] { return popup<OptionsLayer>(); },
         OptionsLayer::kCloseTag},
        {"sale", GameMainLayer::kSaleOffer, [this] { return popup<SaleFirstPurchase>(); },
         SaleFirstPurchase::kCloseTag},
        {"piggy bank", GameMainLayer::kPiggyBank, [this] { return popup<PiggyBank>(); },
         PiggyBank::kCloseTag},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.what);
        tapBarButton(b.button);
        eng::Node* shown = b.opened();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getLocalZOrder(), GameMainLayer::kPopupZ);
        EXPECT_TRUE(record().popupOpen);
        // Each pop-up is closed before the next button is tapped, so the popupOpen flag is seen
        // going up and down once for every button.
        tapItem(shown, b.closeTag);
        EXPECT_EQ(b.opened(), nullptr);
        EXPECT_FALSE(record().popupOpen);
    }
}

TEST_F(StoreOnTheMachineTest, ACoinPackBoughtOnTheMachineShowsInTheTopBar) {
    openMachine();
    setCoins(record(), 1000000);
    tapBarButton(GameMainLayer::kSaleOffer);
    SaleFirstPurchase* sale = popup<SaleFirstPurchase>();
    ASSERT_NE(sale, nullptr);
    tapItem(sale, SaleFirstPurchase::kOpenStoreTag);
    CoinStoreLayer* store = popup<CoinStoreLayer>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getLocalZOrder(), GameMainLayer::kPopupZ) << "over the bars, where the offer was";
    EXPECT_EQ(store->getOffer(), 1);

    harness.tapNode(store->getCoinFrame(1));
    tapItem(store, CoinStoreLayer::kBuyTag);
    // Frame 1 of the coin tab asks for feature 11. The comparison takes the whole list, so opening
    // the sale and the store must have sent nothing.
    ASSERT_EQ(host->requests(),
              (std::vector<RecordingHost::Request>{{RecordingHost::Request::Kind::BuyFeature, 11}}));
    // 30 counts of 100,000 coins, three times over as the first purchase, make 9,000,000.
    HostBridge::provideSuccess(10, 30);
    EXPECT_EQ(record().getCoins(), 1000000 + 9000000);
    // The record holds the new balance at once, but the bar is read only after two seconds, which
    // gives its figure time to arrive at 1,000,000 + 9,000,000.
    advance(2);
    EXPECT_EQ(coinsShown(), "10,000,000");
}

} // namespace
} // namespace slot::test
