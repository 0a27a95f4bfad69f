#pragma once
// AudioManager: the game's one front to the engine's audio player (eng::audio()). Screens name sounds
// and music by key ("sound_slots_click", "sound_map_bgm1"); the manager appends the file extension,
// honours the player's music and sound switches, and keeps track of the one background track, so that
// asking for the track that already plays does not restart it.
//
// A process-wide instance, created on first use and never destroyed. Main thread only.

#include <string>

class AudioManager {
public:
    static AudioManager* getInstance();

    // Player switches, on in a fresh process; AudioSwitches keeps them between runs. Switching music back on
    // does not restart it by itself: the options screen calls ResumeBackgroundMusic.
    static bool isMusicOn;
    static bool isSoundOn;

    // Plays key + sound extension once (or looping); returns the engine's effect id, or -1 (nothing
    // played) while sounds are off or the sounds volume is below 0.01.
    int PlaySoundEffect(const std::string& key, bool loop = false);
    void StopSoundEffect(int id);

    // Starts key + music extension looping, unless music is off (the key is then not remembered, unless
    // no track was asked for before) or the same key already plays. A different track playing is stopped
    // first. With the music volume at 0.01 or below the key is remembered but nothing plays.
    void PlayBackgroundMusic(const std::string& key);
    // Stops the track if one has been started.
    void StopBackgroundMusic();
    // Pauses the track if one has been started (it still counts as started).
    void PauseBackgroundMusic();
    // PlayBackgroundMusic with the last requested key: after a stop, the track starts from its beginning.
    // Nothing before any track was requested.
    void ResumeBackgroundMusic();

    void setSoundsVolume(float volume);
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }
    void setSoundsExtension(const std::string& extension) { soundExtension_ = extension; }
    void setMusicExtension(const std::string& extension) { musicExtension_ = extension; }

    // The key of the last requested track ("" before any).
    const std::string& getCurrentMusic() const { return currentMusic_; }
    bool isMusicStarted() const { return musicState_ != kNoMusic; }

    // Back to the state of a fresh process: switches on, volumes 1, ".mp3", no track (tests).
    void reset();

private:
    static constexpr int kNoMusic = -1;
    static constexpr int kMusicStarted = 0;

    AudioManager() = default;

    float soundsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::string soundExtension_ = ".mp3";
    std::string musicExtension_ = ".mp3";
    std::string currentMusic_;
    int musicState_ = kNoMusic;
};
