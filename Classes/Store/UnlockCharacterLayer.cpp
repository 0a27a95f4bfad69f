/*
 * Sells access to a machine for gems. While the layout is read, bindMember collects the labels and
 * menuHandler hands out the button callbacks; create then has setTheme fill the labels from the
 * shared DataCenter record. Confirming looks the price up again in that record and either unlocks
 * and charges, or swaps this pop-up for the store. popupOpen is set in create, so each way out has
 * to leave it matching what is then on screen.
 */
#include "Classes/Store/UnlockCharacterLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "Classes/Store/StorePopup.h"
#include "engine/core/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/ui/MenuKeys.h"

#include <string>

UnlockCharacterLayer* UnlockCharacterLayer::create(eng::Node* /*parent*/, int theme) {
    UnlockCharacterLayer* layer =
        storepopup::read<UnlockCharacterLayer>("UnlockCharacterLayer", "unlock_layer");
    if (layer) {
        DataCenter::shared()->popupOpen = true;
        // Has to follow the read: setTheme writes into the labels bound during it.
        layer->setTheme(theme);
    }
    return layer;
}

bool UnlockCharacterLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "unlock_level1") {
        return bindNode(node, level1_);
    }
    if (name == "unlock_level2") {
        return bindNode(node, level2_);
    }
    if (name == "unlock_gems") {
        return bindNode(node, gems_);
    }
    return false;
}

eng::MenuItem::Callback UnlockCharacterLayer::menuHandler(std::string_view selector) {
    if (selector == "button_close") {
        return [this](eng::Ref* sender) { buttonCloseClick(sender); };
    }
    if (selector == "button_ok") {
        return [this](eng::Ref* sender) { buttonOkClick(sender); };
    }
    return {};
}

void UnlockCharacterLayer::onLayoutLoaded(eng::Node*) {
    eng::MenuKeys::attach(*this, eng::MenuKeys::byTag(*this, {kCloseTag}),
                          eng::MenuKeys::byTag(*this, {kOkTag}));
    storepopup::place(this, storepopup::coverScale());
}

void UnlockCharacterLayer::setTheme(int theme) {
    theme_ = theme;
    const DataCenter& record = *DataCenter::shared();
    const std::string level = std::to_string(record.getLevelInfo(theme));
    // The level is shown on two labels. One that the layout did not bind is still null and is
    // skipped.
    for (eng::Label* label : {level1_, level2_}) {
        if (label) {
            label->setString(level);
        }
    }
    if (gems_) {
        gems_->setString(std::to_string(record.getLevelGems(theme)));
    }
}

void UnlockCharacterLayer::buttonCloseClick(eng::Ref*) {
    AudioManager::getInstance()->PlaySoundEffect("sound_slots_click");
    storepopup::close(this);
}

void UnlockCharacterLayer::buttonOkClick(eng::Ref*) {
    AudioManager::getInstance()->PlaySoundEffect("sound_slots_click");
    DataCenter& record = *DataCenter::shared();
    // The price comes from the record and theme_, not from the label's text, so it holds even if
    // gems_ was never bound.
    const int price = record.getLevelGems(theme_);
    const eng::RefPtr<UnlockCharacterLayer> keep(this); // removing it below must not free it mid-call
    // Having exactly the price is enough: with 50 gems and a price of 50 the test is false and the
    // unlock goes ahead.
    if (record.getGems() < price) {
        eng::Node* parent = getParent();
        if (CoinStoreLayer* store = CoinStoreLayer::create(parent, 0, CoinStoreLayer::kGemsTab)) {
            parent->addChild(store, kStoreZ);
        } else {
            record.popupOpen = false; // nothing covers the lobby after all
        }
    } else {
        // Unlocked first, paid second: a kill in between leaves the machine open, never the gems spent
        // without it.
        record.setLevelUnlock(theme_);
        // The price is entered negated, so a price of 50 is settled as -50 gems.
        record.settle(JournalEntry{.what = "unlock", .gems = -price, .theme = cfg::getThemeName(theme_)});
        notify::post(notify::kUpdateCoinDiamondEffect);
        record.popupOpen = false;
    }
    // Reached from all branches. The parent was fetched earlier, while this layer was still
    // attached to it.
    removeFromParent();
}
