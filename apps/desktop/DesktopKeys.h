#pragma once
// DesktopKeys: the keyboard for desktop players. A key goes first to the screen's key listeners (the
// open pop-up answers it: Space spins what its SPIN would, Escape closes what its close would, Enter
// presses its confirm button). Else Space is a finger on the machine's spin button: down presses it, up
// lifts it, so holding it for a second starts auto-spin as a finger does; Escape taps the lobby (home)
// button of a machine screen; the arrows tap the bet buttons (up and right raise the bet, down and
// left lower it); F2 opens the comfort settings. Elsewhere the keys do nothing.
//
// While alive it is the director's key handler (EventDispatcher::setKeyHandler): the keys reach it from
// the window's driver or from a script's key commands, and it queues its touches with the director like
// any other input, on the main thread. One at a time.

#include "engine/core/Geometry.h"
#include "engine/touch/Key.h"

#include <optional>

class DesktopKeys {
public:
    // Touch id of the keyboard's finger, apart from the mouse's, real fingers' and scripts'.
    static constexpr int kTouchId = 2000;

    DesktopKeys();
    ~DesktopKeys();
    DesktopKeys(const DesktopKeys&) = delete;
    DesktopKeys& operator=(const DesktopKeys&) = delete;

    // One key going down or coming up.
    void handleKey(eng::Key key, bool down);

private:
    void pressSpin();
    void releaseSpin();
    void tapHome();
    void tapBet(int tag);

    std::optional<eng::Vec2> spinPress_; // where the Space finger is down
};
