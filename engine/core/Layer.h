#pragma once
// Layer: a node sized to the visible area with its anchor at the bottom-left; screens and pop-ups
// derive from it. Touch handling is added with listeners (EventDispatcher) or by deriving from Menu.

#include "engine/core/Node.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create() { return createAutoreleased<Layer>(); }
    bool init() override;
};

} // namespace eng
