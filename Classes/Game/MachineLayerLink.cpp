#include "Classes/Game/MachineLayerLink.h"

#include "engine/core/Log.h"

namespace {

MachineLayerLink::Calls g_calls;

void noMachineLayer(const char* call) {
    eng::logf(eng::LogLevel::Warning, "LevelBgLayer", "%s: no machine layer to take the call", call);
}

} // namespace

void MachineLayerLink::install(Calls calls) {
    g_calls = std::move(calls);
}

void MachineLayerLink::onButtonClicked(eng::Ref* sender) {
    if (g_calls.onButtonClicked) {
        g_calls.onButtonClicked(sender);
    } else {
        noMachineLayer("onButtonClicked");
    }
}

void MachineLayerLink::updateCoinsLabel(std::int64_t coins) {
    if (g_calls.updateCoinsLabel) {
        g_calls.updateCoinsLabel(coins);
    } else {
        noMachineLayer("updateCoinsLabel");
    }
}

void MachineLayerLink::miniGameClose() {
    if (g_calls.miniGameClose) {
        g_calls.miniGameClose();
    } else {
        noMachineLayer("miniGameClose");
    }
}
