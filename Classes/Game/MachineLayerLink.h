#pragma once
// MachineLayerLink: the machine layer's operations that the pieces over the reels call back. The bars
// hand their button presses to it, the win pop-up shows its pay through it and ends the machine's mini-game.
// Normally the calls go to the running machine screen's machine layer; tests install their own calls
// to watch them.

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

class MachineLayerLink {
public:
    struct Calls {
        std::function<void(eng::Ref* sender)> onButtonClicked;
        std::function<void(std::int64_t amount)> presentWin;
        std::function<void()> miniGameClose;
    };

    // Replaces the calls; a call left empty goes to the machine layer.
    static void install(Calls calls);
    // Back to the machine layer for every call.
    static void reset() { install({}); }

    static void onButtonClicked(eng::Ref* sender);
    // A win the wallet has already paid is shown now: the top bar counts it in.
    static void presentWin(std::int64_t amount);
    // The bonus game is over: the machine may spin again.
    static void miniGameClose();
};
