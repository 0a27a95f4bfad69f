#pragma once
// Binding a layout node to a typed member (LayoutBindable::bindMember): the member takes the node when
// it is of the member's type, and the reader is told whether it was taken.

#include "engine/core/Node.h"

template <class T> bool bindNode(eng::Node* node, T*& member) {
    member = dynamic_cast<T*>(node);
    return member != nullptr;
}
