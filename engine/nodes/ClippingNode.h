#pragma once
// ClippingNode: a node whose children (and own drawing) show only inside a rectangle. The rectangle is
// in the node's space: its content rectangle unless set; on screen it clips to the axis-aligned box
// around that rectangle, so a rotated clipping node clips to its bounding box. Clipping nodes nest: the
// inner one clips within the outer one.

#include "engine/core/Node.h"

#include <optional>

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create() { return createAutoreleased<ClippingNode>(); }
    static ClippingNode* create(const Rect& clippingRect);
    bool init() override { return true; }

    void setClippingRect(const Rect& rect) { clippingRect_ = rect; }
    Rect getClippingRect() const;

    void visit(DrawList& list, const AffineTransform& parentToWorld, Color4B parentDisplayed) override;

private:
    std::optional<Rect> clippingRect_;
};

} // namespace eng
