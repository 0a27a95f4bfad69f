/*
 * Gives a pop-up a keyboard listener that turns Escape and Enter into button presses. attach
 * stores two finder functions and runs the matching one per key press; press then checks the found
 * button and activates it.
 */
#include "engine/ui/MenuKeys.h"

#include "engine/core/Director.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListener.h"
#include "engine/ui/MenuItem.h"

namespace eng {

void MenuKeys::attach(Node& popup, Find close, Find confirm) {
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [close = std::move(close), confirm = std::move(confirm)](Key key) {
        if (key == Key::Escape && close) {
            press(close());
        } else if (key == Key::Enter && confirm) {
            press(confirm());
        }
        return true; // no key reaches the screen under the pop-up
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, &popup);
}

MenuKeys::Find MenuKeys::byTag(Node& root, std::initializer_list<int> tags) {
    // The finder holds root by reference, so root has to outlive it. Tags are tried in order: with
    // {5, 7}, a hidden button 5 gives way to a shown button 7.
    return [&root, tags = std::vector<int>(tags)]() -> MenuItem* {
        for (int tag : tags) {
            if (MenuItem* button = findTagged(root, tag)) {
                return button;
            }
        }
        return nullptr;
    };
}

MenuKeys::Find MenuKeys::item(MenuItem* button) {
    // Holds a plain pointer, so the button has to live as long as the finder is used.
    return [button] { return button; };
}

void MenuKeys::press(MenuItem* button) {
    if (button && isPressable(*button)) {
        button->activate();
    }
}

bool MenuKeys::isPressable(const MenuItem& button) {
    if (!button.isEnabled()) {
        return false;
    }
    for (const Node* node = &button; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* MenuKeys::findTagged(Node& root, int tag) {
    for (Node* child : root.getChildren()) {
        auto* button = dynamic_cast<MenuItem*>(child);
        // A hidden or disabled match does not end the search; another button with the same tag may
        // still be found deeper or further on.
        if (button && button->getTag() == tag && isPressable(*button)) {
            return button;
        }
        if (MenuItem* below = findTagged(*child, tag)) {
            return below;
        }
    }
    return nullptr;
}

} // namespace eng
