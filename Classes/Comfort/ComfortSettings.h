#pragma once
// ComfortSettings: the player's comfort choices, kept in the player's store (StoreKeys.h) so that they
// hold from one run to the next: the music and effects volumes apart, reduced motion (no coin bursts,
// no flashing, no turning lights; pop-ups fade in instead of bouncing), larger amounts in the bars, a
// left-handed layout (spin and bet controls mirrored) and the play-time reminder's interval.
//
// Screens read the settings when they are built (load()) and observe "comfort_changed" to apply a
// change at once. Main thread only.

#include <array>

struct ComfortSettings {
    // Volumes are counted in tenths: 0 is silent, kFullVolume is the game's full level.
    static constexpr int kFullVolume = 10;
    static constexpr std::array<int, 4> kReminderChoices{0, 15, 30, 60}; // minutes; 0: no reminder
    static constexpr int kDefaultReminderMinutes = 30;

    int musicVolume = kFullVolume;
    int effectsVolume = kFullVolume;
    bool reducedMotion = false;
    bool largerAmounts = false;
    bool leftHanded = false;
    int reminderMinutes = kDefaultReminderMinutes;

    // The stored settings; a value that is missing or out of its range reads as its default.
    static ComfortSettings load();
    // Stores and flushes the settings, sets the volumes, and posts "comfort_changed".
    void save() const;
    // Whether the player asked for reduced motion (what the effects ask before they start).
    static bool isMotionReduced();
    // Hands the two volumes to the audio manager (at launch, and on every change).
    void applyVolumes() const;

    bool operator==(const ComfortSettings&) const = default;
};
