#pragma once
// Menu: a layer that routes a single touch to the menu item under it.
//
// Touch rules (each step an overridable member, so a button with its own behaviour can change one):
//   began:     the menu claims the touch (and swallows it) only when it is idle, visible (with every
//              ancestor), enabled, and the touch lands on a visible, enabled item; that item becomes the
//              selected item and gets its selected look; the menu is then tracking.
//   moved:     when the item under the touch changes, the old selected item loses its selected look and
//              the new one (if any) becomes selected and gets it. Off every item, nothing is selected.
//   ended:     the selected item loses its selected look and is activated (its handler gets the item
//              as the sender); the menu is idle again.
//   cancelled: the selected item loses its selected look; the menu is idle again.
// A menu that leaves the screen while tracking goes back to idle.
//
// The menu sits at its position with anchor (0, 0); items are placed in its space.

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/touch/EventListener.h"
#include "engine/ui/MenuItem.h"

#include <initializer_list>
#include <vector>

namespace eng {

class Menu : public Layer {
public:
    enum class State { Waiting, TrackingTouch };

    static Menu* create() { return createWithArray({}); }
    static Menu* create(std::initializer_list<MenuItem*> items) { return createWithArray(items); }
    static Menu* createWithArray(const std::vector<MenuItem*>& items) {
        return createAutoreleased<Menu>(items);
    }
    bool init() override { return init(std::vector<MenuItem*>{}); }
    bool init(const std::vector<MenuItem*>& items);

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    // The topmost visible, enabled item under the touch, or null.
    MenuItem* getItemForTouch(const Touch* touch) const;
    MenuItem* getSelectedItem() const { return selected_.get(); }
    // Makes an item the selected one without changing any item's look.
    void setSelectedItem(MenuItem* item) { selected_ = item; }
    State getState() const { return state_; }
    void setState(State state) { state_ = state; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void onExit() override;

private:
    bool isShownWithAncestors() const;

    RefPtr<MenuItem> selected_;
    State state_ = State::Waiting;
    bool enabled_ = true;
};

} // namespace eng
