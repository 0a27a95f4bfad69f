/*
 * Turns key presses into touches on the buttons of the running scene. handleKey picks an action
 * per key; the action looks up its bar or button afresh, takes the centre of its rectangle and
 * queues touches there under the keyboard's own touch id. Space alone spreads its touch over key
 * down and key up, with spinPress_ remembering the point between them. F2 queues no touch and
 * opens a layer directly.
 */
#include "apps/desktop/DesktopKeys.h"

#include "Classes/Comfort/ComfortSettingsLayer.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/SpinBtnNode.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/script/SceneQuery.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

// The shown node of class T on the running scene, or null (also during a scene change).
template <class T> T* shown(const char* className) {
    eng::Director& director = *eng::Director::getInstance();
    eng::Scene* scene = director.isInTransition() ? nullptr : director.getRunningScene();
    return scene ? dynamic_cast<T*>(eng::findShownNode(*scene, className)) : nullptr;
}

void queue(eng::TouchPhase phase, eng::Vec2 point) {
    eng::Director::getInstance()->getEventDispatcher()->queueTouch(phase, DesktopKeys::kTouchId, point);
}

} // namespace

DesktopKeys::DesktopKeys() {
    eng::Director::getInstance()->getEventDispatcher()->setKeyHandler(
        [this](eng::Key key, bool down) { handleKey(key, down); });
}

DesktopKeys::~DesktopKeys() {
    // The installed handler captures this object, so it must be gone before the object is.
    eng::Director::getInstance()->getEventDispatcher()->setKeyHandler(nullptr);
}

void DesktopKeys::handleKey(eng::Key key, bool down) {
    switch (key) {
    case eng::Key::Space:
        down ? pressSpin() : releaseSpin();
        break;
    case eng::Key::Escape:
        if (down) {
            tapHome();
        }
        break;
    case eng::Key::Up:
    case eng::Key::Right:
        if (down) {
            tapBet(GameMainLayer::kBetUp);
        }
        break;
    case eng::Key::Down:
    case eng::Key::Left:
        if (down) {
            tapBet(GameMainLayer::kBetDown);
        }
        break;
    case eng::Key::F2:
        // Not while a pop-up is open, so the settings do not land on top of it.
        if (down && !DataCenter::shared()->popupOpen) {
            ComfortSettingsLayer::open();
        }
        break;
    case eng::Key::Enter:
        break; // only pop-ups have something to confirm
    }
}

void DesktopKeys::pressSpin() {
    const SpinBtnNode* button = shown<SpinBtnNode>("SpinBtnNode");
    // A set spinPress_ means the finger is already down, so a repeated key down queues no second
    // Began.
    if (spinPress_ || !button || !button->getButtonItem()) {
        return;
    }
    spinPress_ = eng::worldRectOf(*button->getButtonItem()).center();
    queue(eng::TouchPhase::Began, *spinPress_);
}

void DesktopKeys::releaseSpin() {
    // The lift uses the remembered point and does not look for the button again. A press is
    // therefore ended even if the button has moved or the scene has changed since; a key up
    // without a press does nothing.
    if (spinPress_) {
        queue(eng::TouchPhase::Ended, *spinPress_);
        spinPress_.reset();
    }
}

void DesktopKeys::tapHome() {
    const GameSceneTopUI* bar = shown<GameSceneTopUI>("GameSceneTopUI");
    const eng::Menu* menu = bar ? bar->getHomeMenu() : nullptr;
    // Covers both a screen without the bar and a menu without items, since front() needs at least
    // one child.
    if (!menu || menu->getChildren().empty()) {
        return;
    }
    const eng::Vec2 point = eng::worldRectOf(*menu->getChildren().front()).center();
    queue(eng::TouchPhase::Began, point);
    queue(eng::TouchPhase::Ended, point);
}

void DesktopKeys::tapBet(int tag) {
    const GameSceneBottomUI* bar = shown<GameSceneBottomUI>("GameSceneBottomUI");
    const eng::Node* button = nullptr;
    // The bar may hold several menus, so each is searched for the tag; if more than one has it,
    // the last wins. Without a bar the loop runs over an empty list and button stays null.
    for (const eng::Node* child : bar ? bar->getChildren() : std::vector<eng::Node*>{}) {
        if (dynamic_cast<const eng::Menu*>(child) && child->getChildByTag(tag)) {
            button = child->getChildByTag(tag);
        }
    }
    // A hidden button gets no touch, which could otherwise reach whatever lies at that point.
    if (!button || !eng::isShown(*button)) {
        return;
    }
    const eng::Vec2 point = eng::worldRectOf(*button).center();
    queue(eng::TouchPhase::Began, point);
    queue(eng::TouchPhase::Ended, point);
}
