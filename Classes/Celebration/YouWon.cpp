/*
 * Shows a total and settles it when the timer runs out. The amount and kind travel from create
 * through init into members, which onLayoutLoaded reads for the display and close reads for the
 * payment.
 */
#include "Classes/Celebration/YouWon.h"

#include "Classes/Celebration/AmountCountUp.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Game/MachineLayerLink.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/nodes/Label.h"

YouWon* YouWon::create(eng::Node* parent, std::int64_t amount, int kind) {
    YouWon* popup = load<YouWon>("YouWon", parent,
                                 [amount, kind] { return eng::createAutoreleased<YouWon>(amount, kind); });
    AudioManager::getInstance()->PlaySoundEffect("sound_bonus_game_win_voice");
    AudioManager::getInstance()->PlaySoundEffect("sound_coin_add");
    return popup;
}

// Both values must be in place before onLayoutLoaded runs, since it starts the count and picks the
// look from them.
bool YouWon::init(std::int64_t amount, int kind) {
    amount_ = amount;
    kind_ = kind;
    return Layer::init();
}

bool YouWon::bindMember(std::string_view name, eng::Node* node) {
    if (RotateBgLayer::bindMember(name, node)) {
        return true;
    }
    if (name == "look_bonus_game") {
        return bindNode(node, bonusGameLook_);
    }
    if (name == "look_free_spins") {
        return bindNode(node, freeSpinsLook_);
    }
    return name == "lbl_won" && bindNode(node, amountLabel_);
}

void YouWon::onLayoutLoaded(eng::Node* root) {
    RotateBgLayer::onLayoutLoaded(root);
    AmountCountUp::start(amountLabel_, amount_, kCountSeconds);
    // A kind that is neither constant hides both looks.
    if (bonusGameLook_) {
        bonusGameLook_->setVisible(kind_ == kBonusGame);
    }
    if (freeSpinsLook_) {
        freeSpinsLook_->setVisible(kind_ == kFreeSpins);
    }
    // The count takes 1.6 of the 3.0 seconds, so the full amount stays readable for about 1.4
    // seconds.
    after(kShowSeconds, "close", [this] { close(); });
}

void YouWon::close() {
    // The payment goes out before the mini-game is ended.
    MachineLayerLink::presentWin(amount_);
    MachineLayerLink::miniGameClose();
    if (kind_ == kFreeSpins) {
        notify::post(notify::kShowRewardVideo, 1);
    } else {
        DataCenter::shared()->popupOpen = false;
    }
    // Comes last because removal may release the pop-up, and the steps above still read its
    // members.
    removeFromParent();
}
