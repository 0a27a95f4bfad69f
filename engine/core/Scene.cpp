/*
 * Reads the visible size once, at init, and anchors the scene bottom-left.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace eng {

bool Scene::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

} // namespace eng
