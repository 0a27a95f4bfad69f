/*
 * Forwards three calls from the pieces over the reels to the functions that install last stored,
 * and logs a warning when the one needed is empty.
 */
#include "Classes/Game/MachineLayerLink.h"

#include "engine/core/Log.h"

namespace {

MachineLayerLink::Calls g_calls;

void noMachineLayer(const char* call) {
    eng::logf(eng::LogLevel::Warning, "LevelBgLayer", "%s: no machine layer to take the call", call);
}

} // namespace

void MachineLayerLink::install(Calls calls) {
    // The whole table is replaced: a call left empty here loses its former function and then only
    // logs.
    g_calls = std::move(calls);
}

void MachineLayerLink::onButtonClicked(eng::Ref* sender) {
    if (g_calls.onButtonClicked) {
        g_calls.onButtonClicked(sender);
    } else {
        noMachineLayer("onButtonClicked");
    }
}

void MachineLayerLink::presentWin(std::int64_t amount) {
    if (g_calls.presentWin) {
        g_calls.presentWin(amount);
    } else {
        noMachineLayer("presentWin");
    }
}

void MachineLayerLink::miniGameClose() {
    if (g_calls.miniGameClose) {
        g_calls.miniGameClose();
    } else {
        noMachineLayer("miniGameClose");
    }
}
