/*
 * Copies the two audio switches between AudioManager's static flags and the player's store, under
 * one key each.
 */
#include "Classes/Platform/AudioSwitches.h"

#include "Classes/Data/StoreKeys.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/storage/UserDefault.h"

// Sets the flags and nothing else: no music starts or stops here.
void AudioSwitches::restore() {
    const eng::UserDefault& store = eng::UserDefault::shared();
    AudioManager::isMusicOn = store.getBool(storekey::kMusicOn, true);
    AudioManager::isSoundOn = store.getBool(storekey::kSoundOn, true);
}

void AudioSwitches::save() {
    eng::UserDefault& store = eng::UserDefault::shared();
    store.setBool(storekey::kMusicOn, AudioManager::isMusicOn);
    store.setBool(storekey::kSoundOn, AudioManager::isSoundOn);
    store.flush();
}
