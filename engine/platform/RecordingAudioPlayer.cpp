/*
 * Stands in for a sound device by logging calls and tracking the volumes, the pause flags and the
 * music state. Each method updates that state and appends one entry through record, including
 * calls that change nothing, so the log shows what was asked for in order.
 */
#include "engine/platform/RecordingAudioPlayer.h"

namespace eng {

// The reference points into the vector, so fill it in before the next call is recorded: growth may
// move the entries.
RecordingAudioPlayer::Call& RecordingAudioPlayer::record(Call::Kind kind) {
    calls_.emplace_back();
    calls_.back().kind = kind;
    return calls_.back();
}

int RecordingAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Call& call = record(Call::Kind::PlayEffect);
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // Ids start at 1 and go on counting after clear(), which empties only the log.
    call.id = nextId_++;
    return call.id;
}

void RecordingAudioPlayer::stopEffect(int id) {
    record(Call::Kind::StopEffect).id = id;
}

void RecordingAudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    record(Call::Kind::SetEffectsVolume).volume = volume;
}

void RecordingAudioPlayer::pauseAllEffects() {
    effectsPaused_ = true;
    record(Call::Kind::PauseAllEffects);
}

void RecordingAudioPlayer::resumeAllEffects() {
    effectsPaused_ = false;
    record(Call::Kind::ResumeAllEffects);
}

void RecordingAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    currentMusic_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
    Call& call = record(Call::Kind::PlayMusic);
    call.file = file;
    call.loop = loop;
}

// The current music's name is kept after a stop, so it names the last track started; only the
// playing flag tells whether it still runs.
void RecordingAudioPlayer::stopBackgroundMusic() {
    musicPlaying_ = false;
    musicPaused_ = false;
    record(Call::Kind::StopMusic);
}

void RecordingAudioPlayer::pauseBackgroundMusic() {
    // A pause with no track started is logged but does not set the flag.
    if (musicPlaying_) {
        musicPaused_ = true;
    }
    record(Call::Kind::PauseMusic);
}

void RecordingAudioPlayer::resumeBackgroundMusic() {
    musicPaused_ = false;
    record(Call::Kind::ResumeMusic);
}

void RecordingAudioPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    record(Call::Kind::SetMusicVolume).volume = volume;
}

// Rebuilt from the log at each call, so clear() empties this too, and a file played twice appears
// twice.
std::vector<std::string> RecordingAudioPlayer::playedEffects() const {
    std::vector<std::string> files;
    for (const Call& call : calls_) {
        if (call.kind == Call::Kind::PlayEffect) {
            files.push_back(call.file);
        }
    }
    return files;
}

std::vector<std::string> RecordingAudioPlayer::playedMusic() const {
    std::vector<std::string> files;
    for (const Call& call : calls_) {
        if (call.kind == Call::Kind::PlayMusic) {
            files.push_back(call.file);
        }
    }
    return files;
}

} // namespace eng
