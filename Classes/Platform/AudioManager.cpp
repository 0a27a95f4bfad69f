#include "Classes/Platform/AudioManager.h"

#include "engine/platform/Services.h"

bool AudioManager::isMusicOn = true;
bool AudioManager::isSoundOn = true;

AudioManager* AudioManager::getInstance() {
    static auto* instance = new AudioManager();
    return instance;
}

int AudioManager::PlaySoundEffect(const std::string& key, bool loop) {
    if (!isSoundOn || soundsVolume_ < 0.01f) {
        return -1;
    }
    eng::AudioPlayer& player = eng::audio();
    player.setEffectsVolume(soundsVolume_);
    return player.playEffect(key + soundExtension_, loop, 1.0f, 0.0f, 1.0f);
}

void AudioManager::StopSoundEffect(int id) {
    eng::audio().stopEffect(id);
}

void AudioManager::PlayBackgroundMusic(const std::string& key) {
    if (!isMusicOn) {
        // Kept only when no track is: a run that starts with the music switched off still has a track
        // to resume when it is switched on.
        if (currentMusic_.empty()) {
            currentMusic_ = key;
        }
        return;
    }
    if (key == currentMusic_ && musicState_ != kNoMusic) {
        return;
    }
    StopBackgroundMusic();
    currentMusic_ = key;
    if (musicVolume_ <= 0.01f) {
        return;
    }
    eng::AudioPlayer& player = eng::audio();
    player.playBackgroundMusic(key + musicExtension_, true);
    player.setBackgroundMusicVolume(musicVolume_);
    musicState_ = kMusicStarted;
}

void AudioManager::StopBackgroundMusic() {
    if (musicState_ == kNoMusic) {
        return;
    }
    eng::audio().stopBackgroundMusic();
    musicState_ = kNoMusic;
}

void AudioManager::PauseBackgroundMusic() {
    if (musicState_ != kNoMusic) {
        eng::audio().pauseBackgroundMusic();
    }
}

void AudioManager::ResumeBackgroundMusic() {
    // Before any track was asked for there is nothing to resume (and no file named ".mp3").
    if (!currentMusic_.empty()) {
        PlayBackgroundMusic(currentMusic_);
    }
}

void AudioManager::setSoundsVolume(float volume) {
    soundsVolume_ = volume;
    eng::audio().setEffectsVolume(volume);
}

void AudioManager::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (musicState_ != kNoMusic) {
        eng::audio().setBackgroundMusicVolume(volume);
    }
}

void AudioManager::reset() {
    isMusicOn = true;
    isSoundOn = true;
    *this = AudioManager();
}
