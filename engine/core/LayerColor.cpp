/*
 * Stores the fill colour as the node's own colour and opacity, so draw emits one untextured quad
 * in the cascaded colour it is handed.
 */
#include "engine/core/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/DrawList.h"

namespace eng {

bool LayerColor::init(Color4B color) {
    const Size visible = Director::getInstance()->getVisibleSize();
    return init(color, visible.width, visible.height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    // Layer::init applies the visible size, so the requested size must follow it.
    Layer::init();
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) {
    list.addQuad(nullptr, nodeToWorld, Rect({0, 0}, getContentSize()), Rect(0, 0, 0, 0), false, displayed);
}

} // namespace eng
