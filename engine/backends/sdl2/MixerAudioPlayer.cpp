/*
 * Plays effects and one music track through SDL_mixer and runs a limiter over the final mix.
 * playEffect takes a decoded chunk from the cache, starts it on a free channel and notes the new
 * id there; later calls by id go through channelOf, which searches the channels for it. Volumes
 * are kept as members, so a sound or track started later takes the current setting. The mixer's
 * callback holds a pointer into the player, which fixes the order of teardown.
 */
#include "engine/backends/sdl2/MixerAudioPlayer.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Rounds to SDL_mixer's whole steps of 0 to 128: 0.5 gives 64. The clamp is needed for effects,
// whose gain may lift the product above 1.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<MixerAudioPlayer> MixerAudioPlayer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logf(LogLevel::Warning, "audio", "no sound (%s); the game plays silently", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024) != 0) {
        logf(LogLevel::Warning, "audio", "no sound device (%s); the game plays silently", Mix_GetError());
        // No player exists yet whose destructor would do this, so what was started above is shut
        // down here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // The limiter turns its recovery time into a number of frames, so it needs the rate the mixer
    // really runs at.
    int rate = MIX_DEFAULT_FREQUENCY;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    // The player stays at one heap address when the pointer is handed on, so the limiter's address
    // given to the callback below holds until the destructor.
    std::unique_ptr<MixerAudioPlayer> player(new MixerAudioPlayer(rate));
    // SDL_mixer keeps the format it was asked for (it converts for the device), so the mix arrives
    // as stereo float frames.
    Mix_SetPostMix(
        [](void* limiter, Uint8* stream, int bytes) {
            static_cast<MixLimiter*>(limiter)->process(reinterpret_cast<float*>(stream),
                                                       static_cast<size_t>(bytes) / (2 * sizeof(float)));
        },
        &player->limiter_);
    return player;
}

MixerAudioPlayer::~MixerAudioPlayer() {
    // The callback goes first because it uses limiter_ from the audio thread. Chunks and music are
    // freed only after playback has halted, and before the mixer closes.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : effects_) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    if (music_) {
        Mix_FreeMusic(music_);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioPlayer::effectFor(const std::string& file) {
    // The null entry goes in before loading, so a failed file is remembered: the next call returns
    // null without searching or logging again.
    auto [it, inserted] = effects_.try_emplace(file, nullptr);
    if (!inserted) {
        return it->second;
    }
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        logf(LogLevel::Error, "audio", "%s: sound not found", file.c_str());
        return nullptr;
    }
    it->second = Mix_LoadWAV(path.c_str());
    if (!it->second) {
        logf(LogLevel::Error, "audio", "%s: cannot decode sound: %s", path.c_str(), Mix_GetError());
    }
    return it->second;
}

int MixerAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    (void)pitch;
    // An id is used up even when nothing sounds. It is then noted on no channel, so stopping it
    // later does nothing.
    const int id = nextId_++;
    Mix_Chunk* chunk = effectFor(file);
    if (!chunk) {
        return id;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        logf(LogLevel::Debug, "audio", "%s: every channel is busy; not played", file.c_str());
        return id;
    }
    channels_[channel] = {id, gain};
    applyVolume(channel);
    // Full volume on both sides undoes the panning a channel's previous sound may have set.
    const float right = std::clamp((pan + 1) / 2, 0.0f, 1.0f);
    const auto side = [](float share) {
        return static_cast<Uint8>(std::lround(std::min(1.0f, 2 * share) * 255));
    };
    // The nearer side stays at full and the other falls: pan 0 gives 255 and 255, pan 0.5 gives
    // 128 left and 255 right, pan -1 gives 255 and 0.
    Mix_SetPanning(channel, side(1 - right), side(right));
    return id;
}

int MixerAudioPlayer::channelOf(int id) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel keeps its last id after the sound ends, so the id alone is not enough.
        // Mix_Playing also counts paused channels, which isEffectPaused relies on.
        if (channels_[channel].effectId == id && Mix_Playing(channel)) {
            return channel;
        }
    }
    return -1;
}

void MixerAudioPlayer::applyVolume(int channel) {
    Mix_Volume(channel, mixerVolume(effectsVolume_ * channels_[channel].gain));
}

void MixerAudioPlayer::stopEffect(int id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

bool MixerAudioPlayer::isEffectPlaying(int id) const {
    return channelOf(id) >= 0;
}

bool MixerAudioPlayer::isEffectPaused(int id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Paused(channel);
}

void MixerAudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Sounds already playing follow too, each with its own gain: volume 0.5 and gain 0.8 give 0.4,
    // or 51 of 128.
    for (int channel = 0; channel < kChannels; ++channel) {
        applyVolume(channel);
    }
}

void MixerAudioPlayer::pauseAllEffects() {
    Mix_Pause(-1);
}

void MixerAudioPlayer::resumeAllEffects() {
    Mix_Resume(-1);
}

void MixerAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    Mix_HaltMusic();
    musicStarted_ = false;
    // Asking for the loaded track again skips the decoding and starts it from the beginning.
    if (file != musicFile_ || !music_) {
        if (music_) {
            Mix_FreeMusic(music_);
            music_ = nullptr;
        }
        musicFile_ = file;
        const std::string path = FileUtils::getInstance().fullPathForFilename(file);
        if (path.empty()) {
            logf(LogLevel::Error, "audio", "%s: music not found", file.c_str());
            return;
        }
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            logf(LogLevel::Error, "audio", "%s: cannot decode music: %s", path.c_str(), Mix_GetError());
            return;
        }
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel counts repeats, so there 0 is
    // once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        logf(LogLevel::Error, "audio", "%s: cannot play music: %s", file.c_str(), Mix_GetError());
        return;
    }
    musicStarted_ = true;
}

void MixerAudioPlayer::stopBackgroundMusic() {
    Mix_HaltMusic();
    musicStarted_ = false;
}

void MixerAudioPlayer::pauseBackgroundMusic() {
    Mix_PauseMusic();
}

void MixerAudioPlayer::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}

void MixerAudioPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

bool MixerAudioPlayer::isBackgroundMusicPlaying() const {
    // A track played once ends by itself; Mix_PlayingMusic counts a paused track as playing.
    return musicStarted_ && Mix_PlayingMusic();
}

} // namespace eng
