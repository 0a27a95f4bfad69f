#pragma once
// Scene: the root of a screen's node tree, sized to the visible area. The director runs one at a time.

#include "engine/core/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create() { return createAutoreleased<Scene>(); }
    bool init() override;
};

} // namespace eng
