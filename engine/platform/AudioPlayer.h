#pragma once
// AudioPlayer: the engine's sound service. Sound effects are short files played on their own channels
// and known by an id; there is one background-music track at a time. File names are found through
// FileUtils' search paths by the implementation. Volumes are 0..1.
//
// The SDL2 backend installs the real player (Services.h); tests and the headless driver use
// RecordingAudioPlayer, which plays nothing and remembers every call.

#include <string>

namespace eng {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // Returns the effect's id (ids are positive and never reused within a run).
    virtual int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    // True while a track has been started and not stopped (paused counts as playing).
    virtual bool isBackgroundMusicPlaying() const = 0;
};

} // namespace eng
