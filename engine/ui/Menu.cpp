/*
 * Connects a menu to the dispatcher through one swallowing listener and keeps the pressed item in
 * step with the finger. A claimed touch passes from onTouchBegan through onTouchMoved to
 * onTouchEnded or onTouchCancelled, with selected_ and state_ carrying the press between them.
 */
#include "engine/ui/Menu.h"

#include "engine/core/Director.h"
#include "engine/touch/EventDispatcher.h"

namespace eng {

bool Menu::init(const std::vector<MenuItem*>& items) {
    Layer::init();
    // Null items are skipped, so a button that MenuItemImage::create could not build is just left
    // out.
    for (MenuItem* item : items) {
        if (item) {
            addChild(item);
        }
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool Menu::isShownWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (state_ != State::Waiting || !enabled_ || !isShownWithAncestors()) {
        return false;
    }
    MenuItem* item = getItemForTouch(touch);
    if (!item) {
        return false;
    }
    selected_ = item;
    state_ = State::TrackingTouch;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* item = getItemForTouch(touch);
    // Also covers staying off every item, where both are null. Sliding from item A to item B moves
    // the selection, so lifting there activates B.
    if (item == selected_.get()) {
        return;
    }
    if (selected_) {
        selected_->unselected();
    }
    selected_ = item;
    if (selected_) {
        selected_->selected();
    }
}

void Menu::onTouchEnded(Touch*) {
    RefPtr<Menu> keep(this); // the handler may close the screen that holds the menu
    state_ = State::Waiting;
    // The selection is taken out and state_ reset before activate, so the handler finds the menu
    // idle, and the local reference keeps the item alive.
    if (RefPtr<MenuItem> item = std::move(selected_)) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*) {
    state_ = State::Waiting;
    if (RefPtr<MenuItem> item = std::move(selected_)) {
        item->unselected();
    }
}

MenuItem* Menu::getItemForTouch(const Touch* touch) const {
    sortAllChildren();
    const auto& children = getChildren();
    // Sorted children run from bottom to top, so the reverse walk meets the topmost item first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        if (Rect({0, 0}, item->getContentSize()).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::onExit() {
    // There is no touch to pass here, so an override of onTouchCancelled has to accept null.
    if (state_ == State::TrackingTouch) {
        onTouchCancelled(nullptr);
    }
    Layer::onExit();
}

} // namespace eng
