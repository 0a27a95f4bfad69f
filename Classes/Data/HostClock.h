#pragma once
// HostClock: the host's own clock, the one Platform::unixTime asks. On the phone it was a static method
// of the host activity; the desktop host answers with the system time. A host that has no such method
// answers nothing.
//
// One process-wide host clock, replaced with installHostClock. Main thread only.

#include <memory>
#include <optional>

class HostClock {
public:
    virtual ~HostClock() = default;
    // Seconds since the Unix epoch, or nothing when the host cannot tell.
    virtual std::optional<int> unixTime() = 0;
};

// The desktop host: the system's time of day.
class DesktopHostClock : public HostClock {
public:
    std::optional<int> unixTime() override;
};

// The installed host clock (a DesktopHostClock until another is installed).
HostClock& hostClock();
// Replaces the host clock (null: back to the desktop one). Returns the installed one.
HostClock& installHostClock(std::unique_ptr<HostClock> clock);
