#pragma once
// The first node of a C++ type in a tree, for tests that look for a screen's pop-ups and parts.

#include "engine/core/Node.h"

namespace slot::test {

// `root` itself or its first descendant of type T (parents before children), or null.
template <class T> T* findOf(eng::Node* root) {
    if (auto* hit = dynamic_cast<T*>(root)) {
        return hit;
    }
    for (eng::Node* child : root->getChildren()) {
        if (T* hit = findOf<T>(child)) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace slot::test
