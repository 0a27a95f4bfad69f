#pragma once
// PiggyBank: sells the coins the player's paid spins have put into the piggy bank (product code 9).
// Once bought the balance goes back to 10,000,000, "piggy_bank" is stored (the piggy buttons hide from
// then on), the layout's "act_1" plays and the pop-up closes.
//
// Read from the layout "PiggyBank" (drawn for 1370 x 768, scaled to cover the screen). While a
// purchase is pending its buttons ignore the player.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

namespace eng {
class Label;
} // namespace eng

class PiggyBank : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kBuyTag = 1;
    static constexpr int kCloseTag = 2;

    // Sets the pop-up open flag; null when the layout cannot be read. The caller adds it to `parent`.
    static PiggyBank* create(eng::Node* parent);

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    void buttonClick(eng::Ref* sender);
    void hide();
    eng::Label* getBalanceLabel() const { return balance_; }

private:
    void purchaseSucceeded(eng::Ref*);
    void purchaseFailed(eng::Ref*) {}

    bool hiding_ = false;
    eng::Label* balance_ = nullptr; // in the layer's tree
};
