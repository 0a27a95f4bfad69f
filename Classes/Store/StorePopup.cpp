/*
 * Scales and centres the store's pop-ups and ends them through the shared popupOpen flag. Callers
 * usually pass coverScale's result to place, which may lower it to fit the width.
 */
#include "Classes/Store/StorePopup.h"

#include "Classes/Data/DataCenter.h"
#include "engine/core/Director.h"

#include <algorithm>

namespace storepopup {

namespace {

// What a pop-up keeps free of the screen's edges on each side, in screen points.
constexpr float kSideRoom = 16;

} // namespace

float coverScale() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    return std::max(visible.width / kArtworkWidth, visible.height / kArtworkHeight);
}

void place(eng::Node* popup, float scale, float contentWidth) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    popup->setAnchorPoint({0.5f, 0.5f});
    popup->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    // The side room counts twice, once per edge: at a visible width of 1402 and the default
    // contentWidth, (1402 - 32) / 1370 caps the scale at 1.
    popup->setScale(std::min(scale, (visible.width - 2 * kSideRoom) / contentWidth));
}

void close(eng::Node* popup) {
    DataCenter::shared()->popupOpen = false;
    popup->removeFromParent();
}

} // namespace shoppopup
