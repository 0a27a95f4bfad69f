#pragma once
// RecordingAudioPlayer: plays nothing, remembers every call and keeps the state a real player would
// report (music playing, volumes), so tests can check what a screen played.

#include "engine/platform/AudioPlayer.h"

#include <string>
#include <vector>

namespace eng {

class RecordingAudioPlayer : public AudioPlayer {
public:
    struct Call {
        enum class Kind {
            PlayEffect,
            StopEffect,
            SetEffectsVolume,
            PauseAllEffects,
            ResumeAllEffects,
            PlayMusic,
            StopMusic,
            PauseMusic,
            ResumeMusic,
            SetMusicVolume,
        };
        Kind kind = Kind::PlayEffect;
        std::string file; // PlayEffect, PlayMusic
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1;
        float volume = 0; // Set*Volume
        int id = 0;       // PlayEffect (the id returned), StopEffect
    };

    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }

    const std::vector<Call>& calls() const { return calls_; }
    // The files of every PlayEffect call, in order.
    std::vector<std::string> playedEffects() const;
    // The files of every PlayMusic call, in order.
    std::vector<std::string> playedMusic() const;
    const std::string& currentMusic() const { return currentMusic_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool areEffectsPaused() const { return effectsPaused_; }
    void clear() { calls_.clear(); }

private:
    Call& record(Call::Kind kind);

    std::vector<Call> calls_;
    int nextId_ = 1;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
    std::string currentMusic_;
};

} // namespace eng
