/*
 * Shows the saved balance, asks GameUI to sell it, and closes itself once the sale is announced.
 * The credit and the new balance are already settled when purchaseSucceeded runs, so it only
 * stores the flag, plays the paid timeline and ends in hide. A failed purchase leaves the pop-up
 * open with its buttons working again, because GameUI clears the pending code before it
 * broadcasts.
 */
#include "Classes/Store/PiggyBank.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Store/GameUI.h"
#include "Classes/Store/StorePopup.h"
#include "Classes/Store/StoreProducts.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuKeys.h"

namespace {

constexpr char kPaidTimeline[] = "act_1";

} // namespace

PiggyBank* PiggyBank::create(eng::Node* /*parent*/) {
    PiggyBank* piggy = storepopup::read<PiggyBank>("PiggyBank", "piggybank_layer");
    if (piggy) {
        DataCenter::shared()->popupOpen = true;
    }
    return piggy;
}

bool PiggyBank::bindMember(std::string_view name, eng::Node* node) {
    return name == "label_coinnum" && bindNode(node, balance_);
}

eng::MenuItem::Callback PiggyBank::menuHandler(std::string_view selector) {
    if (selector != "button") {
        return {};
    }
    return [this](eng::Ref* sender) { buttonClick(sender); };
}

void PiggyBank::onLayoutLoaded(eng::Node*) {
    eng::MenuKeys::attach(*this, eng::MenuKeys::byTag(*this, {kCloseTag}),
                          eng::MenuKeys::byTag(*this, {kBuyTag}));
    storepopup::place(this, storepopup::coverScale());
    if (balance_) {
        // Read once at loading and not refreshed, so the label keeps showing the amount being sold
        // after the purchase has reset the balance.
        balance_->setString(cfg::formatTo3digitsValue(DataCenter::shared()->piggyCoins));
    }
}

void PiggyBank::onEnter() {
    Layer::onEnter();
    eng::NotificationCenter& centre = eng::NotificationCenter::getInstance();
    centre.addObserver(this, &PiggyBank::purchaseSucceeded, notify::kPurchaseSuccess);
    centre.addObserver(this, &PiggyBank::purchaseFailed, notify::kPurchaseFailure);
}

void PiggyBank::onExit() {
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    Layer::onExit();
}

void PiggyBank::buttonClick(eng::Ref* sender) {
    const auto* item = dynamic_cast<const eng::Node*>(sender);
    // Two locks in turn: isProcessing covers the wait for the host, hiding_ the time from success
    // until the pop-up is gone.
    if (!item || GameUI::isProcessing() || hiding_) {
        return;
    }
    if (item->getTag() == kBuyTag) {
        AudioManager::getInstance()->PlaySoundEffect("sound_slots_click");
        GameUI::buyFeature(shop::kPiggyBankCode);
    } else if (item->getTag() == kCloseTag) {
        storepopup::close(this);
        notify::post(notify::kShowRewardVideo, 1);
    }
}

void PiggyBank::purchaseSucceeded(eng::Ref*) {
    eng::UserDefault::shared().setBool(storekey::kPiggyBank, true);
    eng::UserDefault::shared().flush();
    // The purchase is no longer pending here, so without this a tap during the timeline could buy
    // again or close the pop-up a second time.
    hiding_ = true;
    eng::TimelinePlayer* timelines = eng::TimelinePlayer::of(this);
    // A layout without the timeline would never report its completion, so the pop-up is then
    // hidden at once.
    if (timelines && timelines->play(kPaidTimeline)) {
        timelines->setCompletionCallback([this](const std::string&) { hide(); });
    } else {
        hide();
    }
}

void PiggyBank::hide() {
    const eng::RefPtr<PiggyBank> keep(this); // removing it below must not free it mid-call
    if (eng::TimelinePlayer* timelines = eng::TimelinePlayer::of(this)) {
        timelines->setCompletionCallback(nullptr);
    }
    notify::post(notify::kUpdateCoinDiamondEffect);
    // Cleared before kClosePopup goes out, so its listeners already see the pop-up as closed.
    DataCenter::shared()->popupOpen = false;
    notify::post(notify::kClosePopup);
    removeFromParent();
    notify::post(notify::kShowRewardVideo, 1);
}
