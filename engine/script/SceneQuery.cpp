/*
 * Answers questions about the node tree by looking up through parents, down through children, or
 * at the listeners the event dispatcher holds for a node. Both finders pass a predicate to
 * findFirst, which runs forEachShownNode until the first match; visitShown does the recursion.
 * Nothing is remembered between calls, but a walk sorts the children of the nodes it enters.
 */
#include "engine/script/SceneQuery.h"

#include "engine/core/Director.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace eng {

std::string classNameOf(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter; on failure the
    // raw mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template names stay whole: in a::Box<b::Item> the last :: lies inside the argument, and
    // cutting there would leave Item>.
    if (const size_t last = name.rfind("::");
        last != std::string::npos && name.find('<') == std::string::npos) {
        name.erase(0, last + 2);
    }
    return name;
}

bool isShown(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

Rect worldRectOf(const Node& node) {
    return node.getNodeToWorldTransform().applyToRect(Rect({0, 0}, node.getContentSize()));
}

namespace {

// The node's listeners that take touches (a key listener does not make a node touchable).
std::vector<EventListener*> touchListenersOf(const Node& node) {
    std::vector<EventListener*> listeners =
        Director::getInstance()->getEventDispatcher()->getListenersForTarget(&node);
    std::erase_if(listeners, [](EventListener* listener) {
        return dynamic_cast<EventListenerKeyboard*>(listener) != nullptr;
    });
    return listeners;
}

} // namespace

bool isTouchable(const Node& node) {
    if (dynamic_cast<const MenuItem*>(&node)) {
        return true;
    }
    if (dynamic_cast<const Menu*>(&node)) {
        return false;
    }
    return !touchListenersOf(node).empty();
}

bool isTouchEnabled(const Node& node) {
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        // An item whose parent is not a Menu answers by its own flag alone.
        const auto* menu = dynamic_cast<const Menu*>(item->getParent());
        return item->isEnabled() && (!menu || menu->isEnabled());
    }
    for (const EventListener* listener : touchListenersOf(node)) {
        if (listener->isEnabled()) {
            return true;
        }
    }
    return false;
}

namespace {

// False means stop the whole walk. A hidden node returns true, so only its subtree is skipped and
// its siblings still get their turn.
bool visitShown(Node& node, const std::function<bool(Node&)>& visit) {
    if (!node.isVisible()) {
        return true;
    }
    if (!visit(node)) {
        return false;
    }
    node.sortAllChildren();
    for (Node* child : node.getChildren()) {
        if (!visitShown(*child, visit)) {
            return false;
        }
    }
    return true;
}

Node* findFirst(Node& root, const std::function<bool(const Node&)>& matches) {
    Node* found = nullptr;
    forEachShownNode(root, [&](Node& node) {
        if (matches(node)) {
            found = &node;
        }
        return found == nullptr;
    });
    return found;
}

} // namespace

// visitShown checks visibility from root downwards, so root's ancestors must be checked here
// first.
void forEachShownNode(Node& root, const std::function<bool(Node&)>& visit) {
    if (isShown(root)) {
        visitShown(root, visit);
    }
}

Node* findShownNode(Node& root, std::string_view name) {
    return findFirst(root, [name](const Node& node) {
        return node.getName() == name || node.getLayoutMemberName() == name ||
               node.getLayoutClassName() == name || classNameOf(node) == name;
    });
}

Node* findShownDescendantWithTag(Node& node, int tag) {
    // The walk starts at the given node itself, so it is excluded by address.
    return findFirst(node, [&node, tag](const Node& n) { return &n != &node && n.getTag() == tag; });
}

} // namespace eng
