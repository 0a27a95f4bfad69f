#include "Classes/Data/Platform.h"

#include "Classes/Data/HostClock.h"
#include "engine/core/Log.h"

int Platform::delta = 0;

namespace {

// 32-bit sums that wrap instead of overflowing (the host's clock is 32-bit too).
int wrappingSum(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

} // namespace

int Platform::unixTime() {
    const std::optional<int> hostTime = hostClock().unixTime();
    if (!hostTime) {
        eng::logDebug("Platform",
                      "Failed to find static method id of com.quillmoth.tools.Platform.unixTime()");
        return 0;
    }
    return wrappingSum(*hostTime, delta);
}

void Platform::setDeltaTime(int seconds) {
    delta = wrappingSum(delta, seconds);
}
