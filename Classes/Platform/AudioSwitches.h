#pragma once
// AudioSwitches: the player's music and sound switches (AudioManager::isMusicOn, isSoundOn) kept in the
// player's store, so a switch turned off stays off at the next start. Both are on until the player
// turns one off. Main thread only.

class AudioSwitches {
public:
    // The switches from the store.
    static void restore();
    // Stores both switches as they stand, and flushes.
    static void save();
};
