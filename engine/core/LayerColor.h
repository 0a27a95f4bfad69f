#pragma once
// LayerColor: a layer that fills its rectangle with one colour (its colour and opacity, cascaded).

#include "engine/core/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    // Sized to the visible area.
    static LayerColor* create(Color4B color) { return createAutoreleased<LayerColor>(color); }
    static LayerColor* create(Color4B color, float width, float height) {
        return createAutoreleased<LayerColor>(color, width, height);
    }
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    void draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) override;
};

} // namespace eng
