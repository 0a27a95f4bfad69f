#include "Classes/Platform/Host.h"

namespace {

std::unique_ptr<Host>& hostSlot() {
    // Never destroyed, like the other process-wide services.
    static auto* slot = new std::unique_ptr<Host>();
    return *slot;
}

} // namespace

Host* host() {
    return hostSlot().get();
}

Host* installHost(std::unique_ptr<Host> replacement) {
    // The old host goes first: a desktop host takes its dialog off the screen as it goes.
    hostSlot().reset();
    hostSlot() = std::move(replacement);
    return hostSlot().get();
}
