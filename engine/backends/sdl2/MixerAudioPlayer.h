#pragma once
// MixerAudioPlayer: the engine's audio service played through SDL_mixer on the sound device.
//
// Each effect plays on a free mixer channel; its id names that one playing, so stopping an id whose
// sound has ended (and whose channel now plays something else) stops nothing. Files are found through
// FileUtils' search paths and decoded once (effects stay loaded; the music track until another one
// replaces it). A file that is missing or cannot be decoded logs one line the first time and then
// plays silence. SDL_mixer cannot change pitch: the pitch argument is accepted and ignored.
// The device mixes in float, so sounds that add up past full scale do not clip there, and the mix
// goes through a MixLimiter on its way out: the game never distorts, at any volume.
// With no sound device (CI, a machine without audio) open() fails; the backend then keeps the
// recording player so the game runs on, silent.

#include "engine/backends/sdl2/MixLimiter.h"
#include "engine/platform/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class MixerAudioPlayer : public AudioPlayer {
public:
    static constexpr int kChannels = 32;

    // Opens the sound device; null (and one warning line) when there is none.
    static std::unique_ptr<MixerAudioPlayer> open();
    ~MixerAudioPlayer() override;
    MixerAudioPlayer(const MixerAudioPlayer&) = delete;
    MixerAudioPlayer& operator=(const MixerAudioPlayer&) = delete;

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
    bool isBackgroundMusicPlaying() const override;

    // True while the effect of that id sounds (a paused one counts).
    bool isEffectPlaying(int id) const;
    bool isEffectPaused(int id) const;

private:
    struct Channel {
        int effectId = 0; // the effect that last started on this channel
        float gain = 1;
    };
    explicit MixerAudioPlayer(int sampleRate) : channels_(kChannels), limiter_(sampleRate) {}
    Mix_Chunk* effectFor(const std::string& file);
    int channelOf(int id) const;
    void applyVolume(int channel);

    std::map<std::string, Mix_Chunk*> effects_; // by file name; null for files that failed
    std::vector<Channel> channels_;
    int nextId_ = 1;
    float effectsVolume_ = 1;

    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    bool musicStarted_ = false;
    float musicVolume_ = 1;

    MixLimiter limiter_;
};

} // namespace eng
