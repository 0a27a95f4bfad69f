#pragma once
// CoinStoreLayer: the store, six coin packs and six gem packs on two panels laid out alike, one in front
// of the other; tabs bring either to the front. The player picks a pack by tapping it (a drag of more
// than 50 points picks nothing) and buys it with the buy button, which sends the host the pack's product
// code (GameUI::buyFeature). While the first-purchase bonus is offered every coin pack shows "+ 200%"
// and three times its coins; buying a coin pack from the coin panel ends the offer for good.
//
// Read from the layout "VkCoinStoreLayer" (drawn for 1370 x 768, shown at 0.84). While a purchase is
// pending every button and pack ignores the player. The store swallows every touch while it is open.

#include "Classes/Store/StoreProducts.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/LayoutBindable.h"
#include "engine/touch/EventListener.h"

#include <array>

namespace eng {
class Label;
class Sprite;
} // namespace eng

class CoinStoreLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kBuyTag = 0;
    static constexpr int kCoinTabTag = 1;
    static constexpr int kGemTabTag = 2;
    static constexpr int kCloseTag = 3;
    static constexpr int kCoinsTab = 0;
    static constexpr int kGemsTab = 1;
    static constexpr float kScale = 0.84f;
    // Farther than this from where it went down, a finger picks nothing.
    static constexpr float kTapSlop = 50;
    static constexpr int kFirstSelected = 3;

    // `offer` 1 shows the first-purchase bonus; `tab` kCoinsTab or kGemsTab in front. Sets the pop-up
    // open flag; null when the layout cannot be read. The caller adds it to `parent`.
    static CoinStoreLayer* create(eng::Node* parent, int offer, int tab);

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    void buttonClick(eng::Ref* sender);
    void onBuy();
    void sprInitFrame(int pack);
    void updateLabels();
    void showPanel(int tab);

    bool isCoinPanelInFront() const;
    int getOffer() const { return offer_; }
    int getSelectedPack() const { return selected_; }
    eng::Sprite* getCoinPanel() const { return coinPanel_; }
    eng::Sprite* getGemPanel() const { return gemPanel_; }
    eng::Sprite* getCoinFrame(int pack) const { return coinFrames_[pack]; }
    eng::Sprite* getGemFrame(int pack) const { return gemFrames_[pack]; }
    eng::Label* getCoinTotal(int pack) const { return coin_.total[pack]; }
    eng::Label* getCoinBase(int pack) const { return coin_.base[pack]; }
    eng::Label* getCoinBonus(int pack) const { return coin_.bonus[pack]; }
    eng::Label* getGemTotal(int pack) const { return gem_.total[pack]; }
    eng::Label* getGemBonus(int pack) const { return gem_.bonus[pack]; }

private:
    struct PackLabels {
        std::array<eng::Label*, shop::kPackCount> base{};
        std::array<eng::Label*, shop::kPackCount> bonus{};
        std::array<eng::Label*, shop::kPackCount> total{};
    };

    void purchaseSucceeded(eng::Ref*);
    void purchaseFailed(eng::Ref*) {}
    void touchEnded(eng::Touch* touch);
    static bool bindPackMember(std::string_view name, eng::Node* node, const char* panel, PackLabels& labels,
                               std::array<eng::Sprite*, shop::kPackCount>& frames);

    int offer_ = 0;
    int selected_ = kFirstSelected;
    eng::RefPtr<eng::EventListenerTouchOneByOne> touches_;
    // In the layer's tree.
    eng::Sprite* coinPanel_ = nullptr;
    eng::Sprite* gemPanel_ = nullptr;
    eng::Sprite* coinBadge_ = nullptr;
    std::array<eng::Sprite*, shop::kPackCount> coinFrames_{};
    std::array<eng::Sprite*, shop::kPackCount> gemFrames_{};
    PackLabels coin_;
    PackLabels gem_;
};
