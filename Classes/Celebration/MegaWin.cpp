/*
 * Runs the big-win pop-up in stages: bindMember collects the layout's nodes, onLayoutLoaded fixes
 * the panel's place and starts the count, and onEnter starts the coins and the closing timer. The
 * count may therefore begin before the timer does.
 */
#include "Classes/Celebration/MegaWin.h"

#include "Classes/Celebration/AmountCountUp.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/nodes/Label.h"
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
    if (name == "lbl_win") {
        return bindNode(node, winLabel_);
    }
    if (name == "particleCoins") {
        return bindNode(node, layoutParticles_);
    }
    return name == "nodeParticle" && bindNode(node, particleHolder_);
}

void MegaWin::onLayoutLoaded(eng::Node* root) {
    RotateBgLayer::onLayoutLoaded(root);
    // Shrunk about its centre, which stays where the layout put it (the middle of the screen): moving
    // it to the middle of its own 1370 x 768 artwork would push it right and up on every screen.
    const eng::Size size = getContentSize();
    // Read before the anchor and scale change, because the sum below needs the layout's own
    // values. With anchor (0, 0), scale 1 and a width of 1370, the centre lies 685 points right of
    // the position; with a centred anchor the offset is zero.
    const eng::Vec2 anchor = getAnchorPoint();
    const eng::Vec2 centre = getPosition() + eng::Vec2((0.5f - anchor.x) * size.width * getScaleX(),
                                                       (0.5f - anchor.y) * size.height * getScaleY());
    setAnchorPoint({0.5f, 0.5f});
    setPosition(centre);
    setScale(kScale);
    AmountCountUp::start(winLabel_, DataCenter::shared()->lastSpinWin, kCountSeconds);
}

void MegaWin::onEnter() {
    RotateBgLayer::onEnter();
    coinFountain_ =
        PopupParticles::start(this, layoutParticles_, particleHolder_,
                              {"megawinParticle.plist", kParticleSeconds, kParticleDelay, kParticleRun});
    // The coins stop at 0.2 + 2.0 = 2.2 seconds, which leaves 0.3 seconds before closing. Once
    // removed, the callback touches shared state and no member of the pop-up.
    after(kShowSeconds, "close", [this] {
        removeFromParent();
        DataCenter::shared()->popupOpen = false;
        notify::post(notify::kShowRewardVideo, 1);
    });
}
