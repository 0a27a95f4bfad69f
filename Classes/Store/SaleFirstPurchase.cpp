/*
 * Builds the sale offer and routes its two buttons. create reads the layout and marks a pop-up as
 * open; the "button" selector then leads presses to buttonClick, which tells the buttons apart by
 * tag. Both ways out clear that flag and remove the offer, going on to the store or, when chained,
 * to a notification.
 */
#include "Classes/Store/SaleFirstPurchase.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "Classes/Store/StorePopup.h"
#include "engine/core/RefPtr.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuKeys.h"

SaleFirstPurchase* SaleFirstPurchase::create(eng::Node* /*parent*/, bool chain) {
    SaleFirstPurchase* sale = storepopup::read<SaleFirstPurchase>("SaleFirstPurchase", "sale_store_layer");
    // A failed read leaves the flag alone; set without a pop-up, it would have nothing to clear
    // it.
    if (sale) {
        sale->chain_ = chain;
        DataCenter::shared()->popupOpen = true;
    }
    return sale;
}

eng::MenuItem::Callback SaleFirstPurchase::menuHandler(std::string_view selector) {
    if (selector != "button") {
        return {};
    }
    return [this](eng::Ref* sender) { buttonClick(sender); };
}

void SaleFirstPurchase::onLayoutLoaded(eng::Node*) {
    eng::MenuKeys::attach(*this, eng::MenuKeys::byTag(*this, {kCloseTag}),
                          eng::MenuKeys::byTag(*this, {kOpenStoreTag}));
    storepopup::place(this, storepopup::coverScale());
}

void SaleFirstPurchase::buttonClick(eng::Ref* sender) {
    const auto* item = dynamic_cast<const eng::Node*>(sender);
    if (!item) {
        return;
    }
    const eng::RefPtr<SaleFirstPurchase> keep(this); // removing it below must not free it mid-call
    if (item->getTag() == kOpenStoreTag) {
        AudioManager::getInstance()->PlaySoundEffect("sound_slots_click");
        DataCenter::shared()->popupOpen = false;
        eng::Node* parent = getParent();
        // A missing record reads as false, so before any first purchase bonusOpen is true and the
        // store gets 1.
        const bool bonusOpen = !eng::UserDefault::shared().getBool(storekey::kFirstPurchase, false);
        if (CoinStoreLayer* store =
                CoinStoreLayer::create(parent, bonusOpen ? 1 : 0, CoinStoreLayer::kCoinsTab)) {
            // In the offer's own place: above whatever the offer covered, in the lobby and on a machine.
            parent->addChild(store, getLocalZOrder());
        }
        // Runs even when no store could be made, so the offer goes away either way.
        removeFromParent();
    } else if (item->getTag() == kCloseTag) {
        storepopup::close(this);
        // chain_ is read after the removal, which works because keep still holds a reference.
        if (chain_) {
            notify::post(notify::kShowPiggy);
        }
    }
}
