/*
 * Brackets the drawing of a node and its children between a clip pushed onto the draw list and its
 * matching pop.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace eng {

ClippingNode* ClippingNode::create(const Rect& clippingRect) {
    ClippingNode* node = create();
    node->setClippingRect(clippingRect);
    return node;
}

Rect ClippingNode::getClippingRect() const {
    // Worked out at each call, so while no rectangle is set the clip follows later changes of the
    // content size.
    return clippingRect_.value_or(Rect({0, 0}, getContentSize()));
}

void ClippingNode::visit(DrawList& list, const AffineTransform& parentToWorld, Color4B parentDisplayed) {
    if (!isVisible())
        return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    list.pushClip(toWorld.applyToRect(getClippingRect()));
    visitSelfAndChildren(list, toWorld, cascade(parentDisplayed));
    list.popClip();
}

} // namespace eng
