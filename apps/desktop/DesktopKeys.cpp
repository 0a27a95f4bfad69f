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
    SDL_AddEventWatch(&DesktopKeys::watch, this);
}

DesktopKeys::~DesktopKeys() {
    SDL_DelEventWatch(&DesktopKeys::watch, this);
}

int DesktopKeys::watch(void* self, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN || event->type == SDL_KEYUP) {
        static_cast<DesktopKeys*>(self)->handleKey(event->key.keysym.sym, event->type == SDL_KEYDOWN,
                                                   event->key.repeat != 0);
    }
    return 0;
}

namespace {

// The open pop-up (a key listener on the screen) answers first; true when one took the key.
bool offerToListeners(SDL_Keycode key) {
    eng::Director& director = *eng::Director::getInstance();
    if (director.isInTransition() || (key != SDLK_SPACE && key != SDLK_ESCAPE)) {
        return false;
    }
    return director.getEventDispatcher()->dispatchKey(key == SDLK_SPACE ? eng::Key::Space : eng::Key::Escape);
}

} // namespace

void DesktopKeys::handleKey(SDL_Keycode key, bool down, bool repeat) {
    if (repeat) {
        return;
    }
    if (down && !spinPress_ && offerToListeners(key)) {
        return;
    }
    if (key == SDLK_SPACE) {
        if (down) {
            pressSpin();
        } else {
            releaseSpin();
        }
    } else if (key == SDLK_ESCAPE && down) {
        tapHome();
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
