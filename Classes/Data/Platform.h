#pragma once
// Platform: the time as the host tells it (HostClock), with an offset that can be added to it. The
// game's own timers read cfg::getNowTime instead; this is the host's view of the time.

class Platform {
public:
    // The host clock's seconds since the epoch plus delta; 0 (and a debug line under "Platform") when
    // the host has no clock.
    static int unixTime();
    // Adds to delta; calls accumulate.
    static void setDeltaTime(int seconds);

    // Seconds added to the host clock; 0 at start.
    static int delta;
};
