#pragma once
// LayoutBindable: what a class offers the layout reader to be bound to a layout. The reader binds to two
// targets: the document root's custom class (when it implements this) and the owner the caller passes
// in. Each node with a `member`, each menu item with a `handler` and each timeline call-back names its
// target; a target that does not know a name returns false or an empty function and the name is
// ignored.
//
// Lifetime: handlers are called while the layout's nodes live, so a handler may capture the target
// only if the target outlives them: the root does; an owner normally holds the layout as a child.

#include "engine/core/Node.h"
#include "engine/ui/MenuItem.h"

#include <functional>
#include <string_view>

namespace eng {

class LayoutBindable {
public:
    // A node whose `member` is `name`; true when the target took it (as a non-owning pointer: the node
    // belongs to the tree).
    virtual bool bindMember(std::string_view name, Node* node) {
        (void)name, (void)node;
        return false;
    }
    // The function a menu item's `handler` names; the item is the sender.
    virtual MenuItem::Callback menuHandler(std::string_view selector) {
        (void)selector;
        return {};
    }
    // The function a timeline call-back's `handler` names.
    virtual std::function<void()> timelineHandler(std::string_view selector) {
        (void)selector;
        return {};
    }
    // Called on the root's custom class once the whole tree is built and bound (and an autoplay
    // timeline has started).
    virtual void onLayoutLoaded(Node* root) { (void)root; }

protected:
    ~LayoutBindable() = default;
};

} // namespace eng
