#pragma once
// SaleFirstPurchase: the sale offer that advertises the first-purchase bonus. Its buy button opens the
// store (with the bonus while no coin pack has been bought with it yet) in its own place; closing it
// with `chain` set asks the lobby for the piggy bank next ("show_piggy").
//
// Read from the layout "SaleFirstPurchase" (drawn for 1370 x 768, scaled to cover the screen).

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

class SaleFirstPurchase : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kOpenStoreTag = 9;
    static constexpr int kCloseTag = 3;

    // Sets the pop-up open flag; null when the layout cannot be read. The caller adds it to `parent`.
    static SaleFirstPurchase* create(eng::Node* parent, bool chain);

    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;

    void buttonClick(eng::Ref* sender);
    bool isChained() const { return chain_; }

private:
    bool chain_ = false;
};
