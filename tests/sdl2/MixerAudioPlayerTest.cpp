// SDL_mixer on SDL's dummy sound device (it mixes in real time and plays to nowhere): effect ids and
// channels, pause and resume, the music track, the game's own mp3 files, and silence for bad files.

#include "engine/backends/sdl2/MixerAudioPlayer.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

using namespace eng;

namespace {

// A WAV file of a 440 Hz tone: 16-bit mono, 22050 samples a second.
void writeTone(const std::string& path, double seconds) {
    // Samples are 16-bit mono, so `seconds` turns into 2 bytes a sample: the fixture's 5 seconds
    // give 110250 samples and 220500 bytes of sound data.
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the integer's bytes in the machine's own order, which matches a WAV
    // file's little-endian fields on a little-endian machine.
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte head: 36 bytes of header remain, then the samples,
    // so a 5-second tone stores 220536.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The six format fields that follow take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes; adding one means
    // changing this size and the 36 above.
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A peak of 8000 fits 16 bits with room to spare. The value goes through the signed type
        // first, because converting a negative double straight to an unsigned one is undefined.
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(i * 440.0 * 6.2831853 / rate))));
    }
}

class MixerAudioPlayerTest : public ::testing::Test {
protected:
    // The driver variable must be set before the player opens the device, and the tone and search
    // paths must be in place before a test plays by file name.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = harness_.makeTempDir();
        // Five seconds outlast the checks, so an effect that has gone quiet was stopped and did
        // not just run out.
        writeTone(folder_ + "tone.wav", 5);
        FileUtils::getInstance().setSearchPaths(
            {folder_, slot::test::EngineHarness::assetDir() + "/hd/base"});
        player_ = MixerAudioPlayer::open();
        ASSERT_TRUE(player_) << "the dummy sound device always opens";
    }
    // The player closes its device while the variable it was opened with is still set.
    void TearDown() override {
        player_.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    slot::test::EngineHarness harness_;
    std::string folder_;
    std::unique_ptr<MixerAudioPlayer> player_;
};

TEST_F(MixerAudioPlayerTest, AnIdStopsOnlyTheEffectItNamed) {
    const int first = player_->playEffect("tone.wav", true, 1, 0, 1);
    const int second = player_->playEffect("tone.wav", false, 1, -1, 0.5f);
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(player_->isEffectPlaying(first));
    EXPECT_TRUE(player_->isEffectPlaying(second));

    // Ids have to name one playing of a sound, not its file or its channel: both effects here come
    // from the same file.
    player_->stopEffect(first);
    EXPECT_FALSE(player_->isEffectPlaying(first));
    EXPECT_TRUE(player_->isEffectPlaying(second));

    // The next effect takes the channel the first one left; the old id must not stop it.
    const int third = player_->playEffect("tone.wav", false, 1, 0, 1);
    player_->stopEffect(first);
    EXPECT_TRUE(player_->isEffectPlaying(third));
}

TEST_F(MixerAudioPlayerTest, PauseAndResumeAllEffectsKeepThemSounding) {
    const int id = player_->playEffect("tone.wav", true, 1, 0, 1);
    // Paused and playing are not opposites: a paused effect still holds its place, so both checks
    // below are true at once.
    player_->pauseAllEffects();
    EXPECT_TRUE(player_->isEffectPaused(id));
    EXPECT_TRUE(player_->isEffectPlaying(id));
    player_->resumeAllEffects();
    EXPECT_FALSE(player_->isEffectPaused(id));
    // Volumes are clamped to 0..1: 1.5 reads back as 1 here, and -2 reads back as 0 for the music
    // in the next test.
    player_->setEffectsVolume(1.5f);
    EXPECT_EQ(player_->getEffectsVolume(), 1.0f);
}

TEST_F(MixerAudioPlayerTest, MusicPlaysPausesAndStops) {
    player_->playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    player_->pauseBackgroundMusic();
    EXPECT_TRUE(player_->isBackgroundMusicPlaying()); // paused counts as playing
    player_->resumeBackgroundMusic();
    player_->setBackgroundMusicVolume(-2);
    EXPECT_EQ(player_->getBackgroundMusicVolume(), 0.0f);
    player_->stopBackgroundMusic();
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
}

TEST_F(MixerAudioPlayerTest, TheGamesMp3FilesDecode) {
    // The mp3 names are found through the second search path, since the temporary folder holds
    // only the tone.
    const int click = player_->playEffect("sound_slots_click.mp3", false, 1, 0, 1);
    EXPECT_TRUE(player_->isEffectPlaying(click));
    player_->playBackgroundMusic("cndragon_bonus_bg.mp3", true);
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    // A file that fails to decode is logged, not thrown, so the log is checked as well as the
    // playing state.
    EXPECT_FALSE(harness_.log().hasError("audio"));
}

TEST_F(MixerAudioPlayerTest, AMissingOrBrokenFileLogsOnceAndPlaysSilence) {
    // Silenced messages are still recorded: the counts at the end of the test find them.
    harness_.log().silence("sound not found");
    harness_.log().silence("cannot decode");
    harness_.log().silence("music not found");
    // The unnamed stream closes at the end of this statement, so the broken file is complete on
    // disk before the first play.
    std::ofstream(folder_ + "broken.wav") << "RIFF, but no sound";
    // Three rounds tell a failure that is remembered from one that is reported at each play: the
    // counts below must be 1, not 3.
    for (int i = 0; i < 3; ++i) {
        const int missing = player_->playEffect("no_such_sound.mp3", false, 1, 0, 1);
        // A failed effect still gets a positive id, and stopping that id must do no harm, so
        // callers need no special case.
        EXPECT_GT(missing, 0);
        EXPECT_FALSE(player_->isEffectPlaying(missing));
        player_->stopEffect(missing);
        EXPECT_FALSE(player_->isEffectPlaying(player_->playEffect("broken.wav", false, 1, 0, 1)));
    }
    EXPECT_EQ(harness_.log().count(LogLevel::Error, "no_such_sound.mp3: sound not found"), 1);
    EXPECT_EQ(harness_.log().count(LogLevel::Error, "broken.wav: cannot decode sound"), 1);

    player_->playBackgroundMusic("no_such_music.mp3", true);
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
    EXPECT_TRUE(harness_.log().hasError("no_such_music.mp3: music not found"));
}

} // namespace
