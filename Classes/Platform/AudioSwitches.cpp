#include "Classes/Platform/AudioSwitches.h"

#include "Classes/Platform/AudioManager.h"
#include "engine/storage/UserDefault.h"

void AudioSwitches::restore() {
    const eng::UserDefault& store = eng::UserDefault::shared();
    AudioManager::isMusicOn = store.getBool(kMusicKey, true);
    AudioManager::isSoundOn = store.getBool(kSoundKey, true);
}

void AudioSwitches::save() {
    eng::UserDefault& store = eng::UserDefault::shared();
    store.setBool(kMusicKey, AudioManager::isMusicOn);
    store.setBool(kSoundKey, AudioManager::isSoundOn);
    store.flush();
}
