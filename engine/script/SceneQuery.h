#pragma once
// SceneQuery: what scripts and state dumps ask of the running scene. Nodes are visited in tree order:
// a parent before its children, children in drawing order (back to front).

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The node's C++ class without its namespaces ("MenuItemImage", "SpinBtnNode").
std::string classNameOf(const Node& node);
// The node and every ancestor are visible.
bool isShown(const Node& node);
// The node's rectangle (0, 0, content size) in world space, design points.
Rect worldRectOf(const Node& node);
// A node the player can touch: a menu item, or a node with a touch listener (a menu itself is not: its
// items are).
bool isTouchable(const Node& node);
// A touchable node that would answer now: an enabled item of an enabled menu, or a node with an
// enabled listener.
bool isTouchEnabled(const Node& node);

// Calls `visit` for `root` and each shown descendant, in tree order; nodes under a hidden node are not
// visited. `visit` returns false to stop, and must not change the tree.
void forEachShownNode(Node& root, const std::function<bool(Node&)>& visit);
// The first shown node under `root` (itself included) whose name, bound member name, layout class name
// or C++ class name is `name`.
Node* findShownNode(Node& root, std::string_view name);
// The first shown descendant of `node` with the tag.
Node* findShownDescendantWithTag(Node& node, int tag);

} // namespace eng
