#pragma once
// JackpotData: the start moments of the jackpot meters. A meter grows with the wall clock from a start
// moment recorded the first time its machine is built on the device and kept in the store under the
// machine's name (a double of seconds since the epoch), so it keeps growing across runs and visits.
// The growth: Grand 11.1 and Major 1.1 a second, before the machine scales them by its bet. Nothing
// resets a start moment: a collected jackpot pays the meter as it stands, and the meter grows on.
//
// The moments live in a process-wide map; main thread only.

#include "Classes/Rules/JackpotMeters.h"

#include <cstdint>
#include <map>
#include <string>

inline std::map<std::string, std::int64_t> g_mapJackpot;

class JackpotData {
public:
    // The start moment of `key` from the store, or now (stored and flushed) when none is stored yet.
    static void firstData(const char* key);
    // The time-grown amounts at the wall clock's now: (now - start) x 11.1 and x 1.1. A key never
    // recorded counts from the epoch.
    static double getGrandData(const char* key);
    static double getMajorData(const char* key);
    // Both, as the rules take them.
    static JackpotGrowth growth(const char* key);
};
