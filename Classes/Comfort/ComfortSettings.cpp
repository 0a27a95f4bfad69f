/*
 * Moves the comfort choices between the store and the running game. Reading replaces unusable
 * values with defaults, while saving writes the values, sets the audio levels and then tells
 * observers. Screens can therefore reload from the store when the notification arrives.
 */
#include "Classes/Comfort/ComfortSettings.h"

#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>

namespace {

int storedVolume(const char* key) {
    const int volume = eng::UserDefault::shared().getInteger(key, ComfortSettings::kFullVolume);
    // A value outside the range counts as unusable and is not clamped: both -3 and 14 read as 10.
    return volume >= 0 && volume <= ComfortSettings::kFullVolume ? volume : ComfortSettings::kFullVolume;
}

int storedReminder() {
    const int minutes = eng::UserDefault::shared().getInteger(storekey::kReminderMinutes,
                                                              ComfortSettings::kDefaultReminderMinutes);
    const auto& choices = ComfortSettings::kReminderChoices;
    // The value must be one of the offered choices, so that the settings panel can mark it; a
    // stored 20 reads as 30.
    return std::find(choices.begin(), choices.end(), minutes) != choices.end()
               ? minutes
               : ComfortSettings::kDefaultReminderMinutes;
}

float fraction(int tenths) {
    // The cast comes before the division, so 7 gives 0.7 instead of an integer 0.
    return static_cast<float>(tenths) / ComfortSettings::kFullVolume;
}

} // namespace

ComfortSettings ComfortSettings::load() {
    const eng::UserDefault& store = eng::UserDefault::shared();
    ComfortSettings settings;
    settings.musicVolume = storedVolume(storekey::kMusicVolume);
    settings.effectsVolume = storedVolume(storekey::kEffectsVolume);
    settings.reducedMotion = store.getBool(storekey::kReducedMotion);
    settings.largerAmounts = store.getBool(storekey::kLargerAmounts);
    settings.leftHanded = store.getBool(storekey::kLeftHanded);
    settings.reminderMinutes = storedReminder();
    return settings;
}

bool ComfortSettings::isMotionReduced() {
    return eng::UserDefault::shared().getBool(storekey::kReducedMotion);
}

void ComfortSettings::save() const {
    eng::UserDefault& store = eng::UserDefault::shared();
    // Here an excess is clamped, so 12 is stored as 10. The reminder below is stored as given and
    // checked on reading.
    store.setInteger(storekey::kMusicVolume, std::clamp(musicVolume, 0, kFullVolume));
    store.setInteger(storekey::kEffectsVolume, std::clamp(effectsVolume, 0, kFullVolume));
    store.setBool(storekey::kReducedMotion, reducedMotion);
    store.setBool(storekey::kLargerAmounts, largerAmounts);
    store.setBool(storekey::kLeftHanded, leftHanded);
    store.setInteger(storekey::kReminderMinutes, reminderMinutes);
    store.flush();
    applyVolumes();
    // Posted after the store is written, because observers such as ComfortLayout load the settings
    // again from there.
    notify::post(notify::kComfortChanged);
}

void ComfortSettings::applyVolumes() const {
    AudioManager& audio = *AudioManager::getInstance();
    // Sampled before the volumes change, so it describes the state the player is leaving. With a
    // new music volume of 0, nothing is resumed.
    const bool wasSilent = !audio.isMusicStarted();
    audio.setSoundsVolume(fraction(effectsVolume));
    audio.setMusicVolume(fraction(musicVolume));
    // Music brought up from silence starts the track the screen asked for.
    if (wasSilent && musicVolume > 0) {
        audio.ResumeBackgroundMusic();
    }
}
