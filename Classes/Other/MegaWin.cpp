/*
 * Shows a big-win pop-up for a fixed time. Creating it loads the layout and plays the sound, and
 * binding picks up the two particle nodes that onEnter needs for the coins. Entering also starts
 * the timer whose callback closes the pop-up, frees the pop-up flag and posts the reward video
 * notification.
 */
#include "Classes/Other/MegaWin.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/nodes/ParticleSystem.h"

MegaWin* MegaWin::create(eng::Node* parent) {
    MegaWin* popup = load<MegaWin>("MegaWin", parent, [] { return eng::createAutoreleased<MegaWin>(); });
    AudioManager::getInstance()->PlaySoundEffect("sound_bigwin");
    return popup;
}

bool MegaWin::bindMember(std::string_view name, eng::Node* node) {
    if (RotateBgLayer::bindMember(name, node)) {
        return true;
    }
    if (name == "particleCoins") {
        return bindNode(node, layoutParticles_);
    }
    return name == "nodeParticle" && bindNode(node, particleHolder_);
}

void MegaWin::onLayoutLoaded(eng::Node* root) {
    RotateBgLayer::onLayoutLoaded(root);
    // Shrunk about its centre, so it stays in the middle of the screen.
    const eng::Size size = getContentSize();
    setAnchorPoint({0.5f, 0.5f});
    setPosition(size.width / 2, size.height / 2);
    setScale(kScale);
}

void MegaWin::onEnter() {
    RotateBgLayer::onEnter();
    coinFountain_ =
        PopupParticles::start(this, layoutParticles_, particleHolder_,
                              {"megawinParticle.plist", kParticleSeconds, kParticleDelay, kParticleRun});
    after(kShowSeconds, "close", [this] {
        // Removal may destroy the pop-up, so the lines after it use shared objects only and no
        // member.
        removeFromParent();
        DataCenter::shared()->popupOpen = false;
        notify::post(notify::kShowRewardVideo, 1);
    });
}
