#pragma once
// MenuKeys: the keyboard of a pop-up. Escape presses the pop-up's close button and Enter its confirm
// button, through the button itself (its own handler: the same sound, the same money path, the same
// pop-up flag handling as a tap); a button that is hidden, under a hidden parent or disabled is not
// pressed. Every key is taken while the pop-up shows, so none reaches the screen under it (Space must
// not spin under a pop-up).
//
// The buttons are looked up when the key arrives, so a pop-up whose buttons change (a Watch that gives
// way to a Collect) answers with the one on the screen.

#include <functional>
#include <initializer_list>
#include <vector>

namespace eng {

class MenuItem;
class Node;

class MenuKeys {
public:
    // Finds the button a key presses; null for none.
    using Find = std::function<MenuItem*()>;

    // Listens on `popup`'s behalf: only while it is on the running scene, and for as long as it lives
    // or until its listeners are removed.
    static void attach(Node& popup, Find close, Find confirm);
    // The first of `tags` (in that order) that tags a shown, enabled menu item under `root`.
    static Find byTag(Node& root, std::initializer_list<int> tags);
    // The button itself.
    static Find item(MenuItem* button);

    // Activates `button` as a tap does, when it is shown and enabled.
    static void press(MenuItem* button);
    static bool isPressable(const MenuItem& button);

private:
    static MenuItem* findTagged(Node& root, int tag);
};

} // namespace eng
