#include "Classes/Game/MachineLayerLink.h"

namespace {
MachineLayerLink::Calls g_calls;
}

void MachineLayerLink::install(Calls calls) {
    g_calls = std::move(calls);
}
void MachineLayerLink::onButtonClicked(eng::Ref* sender) {
    if (g_calls.onButtonClicked) {
        g_calls.onButtonClicked(sender);
    }
}
void MachineLayerLink::updateCoinsLabel(std::int64_t coins) {
    if (g_calls.updateCoinsLabel) {
        g_calls.updateCoinsLabel(coins);
    }
}
void MachineLayerLink::miniGameClose() {
    if (g_calls.miniGameClose) {
        g_calls.miniGameClose();
    }
}
