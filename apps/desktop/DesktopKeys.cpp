#include "apps/desktop/DesktopKeys.h"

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
    }
}

void DesktopKeys::pressSpin() {
    const SpinBtnNode* button = shown<SpinBtnNode>("SpinBtnNode");
    if (spinPress_ || !button || !button->getButtonItem()) {
        return;
    }
    spinPress_ = eng::worldRectOf(*button->getButtonItem()).center();
    queue(eng::TouchPhase::Began, *spinPress_);
}

void DesktopKeys::releaseSpin() {
    if (spinPress_) {
        queue(eng::TouchPhase::Ended, *spinPress_);
        spinPress_.reset();
    }
}

void DesktopKeys::tapHome() {
    const GameSceneTopUI* bar = shown<GameSceneTopUI>("GameSceneTopUI");
    const eng::Menu* menu = bar ? bar->getHomeMenu() : nullptr;
    if (!menu || menu->getChildren().empty()) {
        return;
    }
    const eng::Vec2 point = eng::worldRectOf(*menu->getChildren().front()).center();
    queue(eng::TouchPhase::Began, point);
    queue(eng::TouchPhase::Ended, point);
}
