#include "Classes/Data/HostClock.h"

#include <chrono>

namespace {

std::unique_ptr<HostClock>& clockSlot() {
    // Never destroyed, like the other process-wide services.
    static auto* slot = new std::unique_ptr<HostClock>(std::make_unique<DesktopHostClock>());
    return *slot;
}

} // namespace

std::optional<int> DesktopHostClock::unixTime() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // The host's answer is 32-bit, as the phone's was (good until 2038).
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

HostClock& hostClock() {
    return *clockSlot();
}

HostClock& installHostClock(std::unique_ptr<HostClock> clock) {
    clockSlot() = clock ? std::move(clock) : std::make_unique<DesktopHostClock>();
    return *clockSlot();
}
