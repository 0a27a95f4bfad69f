/*
 * Checks the calls that the audio manager sends to the engine's player, using a player that
 * records them instead of making sound. Each test drives the shared manager, then compares the
 * recorded kinds, files, volumes and ids in order. The manager keeps volumes, extensions and the
 * current track between calls, so it is reset around every test. The on and off switches are
 * static members that the tests flip directly.
 */
#include "Classes/Platform/AudioManager.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Call = eng::RecordingAudioPlayer::Call;
using Kind = Call::Kind;

// A fresh manager over the harness's recording player.
class AudioManagerTest : public ::testing::Test {
protected:
    // The harness is a member, so it already exists when SetUp runs and still exists in TearDown.
    // Both resets therefore happen while the recording player is alive.
    void SetUp() override { AudioManager::getInstance()->reset(); }
    void TearDown() override { AudioManager::getInstance()->reset(); }

    // Reduces the recorded calls to their kinds, for tests where the order matters and the
    // arguments do not.
    std::vector<Kind> kinds() {
        std::vector<Kind> kinds;
        for (const Call& call : harness_.audio().calls()) {
            kinds.push_back(call.kind);
        }
        return kinds;
    }

    AudioManager& audio_ = *AudioManager::getInstance();
    slot::test::EngineHarness harness_;
};

TEST_F(AudioManagerTest, SoundEffectPlaysTheKeysFileAtTheSoundsVolume) {
    audio_.setSoundsVolume(0.5f);
    // Drops whatever setting the volume recorded, so the SetEffectsVolume expected at index 0
    // comes from PlaySoundEffect itself.
    harness_.audio().clear();

    const int id = audio_.PlaySoundEffect("sound_slots_click");
    const int loopId = audio_.PlaySoundEffect("sound_reel_run", true);
    audio_.StopSoundEffect(loopId);

    const auto& calls = harness_.audio().calls();
    // The click takes indices 0 and 1, the looping sound plays at 3 and its stop is at 4. The
    // assertion stops the test here on a wrong size, before the indexing below could run past the
    // end.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, Kind::SetEffectsVolume);
    EXPECT_EQ(calls[0].volume, 0.5f);
    EXPECT_EQ(calls[1].kind, Kind::PlayEffect);
    EXPECT_EQ(calls[1].file, "sound_slots_click.mp3");
    EXPECT_FALSE(calls[1].loop);
    EXPECT_EQ(calls[1].pitch, 1.0f);
    EXPECT_EQ(calls[1].pan, 0.0f);
    EXPECT_EQ(calls[1].gain, 1.0f);
    EXPECT_EQ(calls[1].id, id);
    EXPECT_EQ(calls[3].file, "sound_reel_run.mp3");
    EXPECT_TRUE(calls[3].loop);
    EXPECT_EQ(calls[4].kind, Kind::StopEffect);
    // The id returned by PlaySoundEffect is the player's own id, so it can be handed straight to
    // StopSoundEffect.
    EXPECT_EQ(calls[4].id, loopId);
}

TEST_F(AudioManagerTest, SoundsOffOrTooQuietPlayNothing) {
    AudioManager::isSoundOn = false;
    // -1 means nothing was played; a sound that does play gets an id above 0.
    EXPECT_EQ(audio_.PlaySoundEffect("sound_slots_click"), -1);
    AudioManager::isSoundOn = true;
    audio_.setSoundsVolume(0.009f);
    harness_.audio().clear();
    EXPECT_EQ(audio_.PlaySoundEffect("sound_slots_click"), -1);
    EXPECT_TRUE(harness_.audio().calls().empty());

    // The limit for effects lets 0.01 through: 0.009 is silent, 0.01 plays. Music differs, as 0.01
    // is still too quiet for it.
    audio_.setSoundsVolume(0.01f);
    EXPECT_GT(audio_.PlaySoundEffect("sound_slots_click"), 0);
}

TEST_F(AudioManagerTest, TheTrackThatPlaysIsNotRestarted) {
    audio_.PlayBackgroundMusic("sound_map_bgm1");
    // The second request for the same key must add no call at all, not even a new volume.
    audio_.PlayBackgroundMusic("sound_map_bgm1");
    EXPECT_EQ(harness_.audio().playedMusic(), std::vector<std::string>{"sound_map_bgm1.mp3"});
    EXPECT_TRUE(harness_.audio().calls()[0].loop);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PlayMusic, Kind::SetMusicVolume}));

    audio_.PlayBackgroundMusic("music_windiamond");
    // The old track is stopped before the new one starts, and the volume is sent again after each
    // start. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PlayMusic, Kind::SetMusicVolume, Kind::StopMusic,
                                          Kind::PlayMusic, Kind::SetMusicVolume}));
    EXPECT_EQ(harness_.audio().currentMusic(), "music_windiamond.mp3");
    EXPECT_EQ(audio_.getCurrentMusic(), "music_windiamond");
}

TEST_F(AudioManagerTest, MusicOffForgetsNewTracksAndOnResumesTheLastOneFromItsStart) {
    audio_.PlayBackgroundMusic("sound_map_bgm1");
    AudioManager::isMusicOn = false; // what the options screen does
    audio_.StopBackgroundMusic();
    audio_.PlayBackgroundMusic("music_windiamond");
    // A track asked for while music is off does not replace the remembered one, so the resume
    // below plays sound_map_bgm1 and not music_windiamond.
    EXPECT_EQ(audio_.getCurrentMusic(), "sound_map_bgm1");
    EXPECT_FALSE(harness_.audio().isBackgroundMusicPlaying());

    AudioManager::isMusicOn = true;
    audio_.ResumeBackgroundMusic();
    // The file is listed twice because resuming after a stop is a new PlayMusic call, not a
    // continuation.
    EXPECT_EQ(harness_.audio().playedMusic(),
              (std::vector<std::string>{"sound_map_bgm1.mp3", "sound_map_bgm1.mp3"}));
    EXPECT_TRUE(audio_.isMusicStarted());
}

TEST_F(AudioManagerTest, StopThenResumeRestartsTheSameTrack) {
    audio_.ResumeBackgroundMusic();
    audio_.StopBackgroundMusic();
    EXPECT_TRUE(harness_.audio().calls().empty()) << "nothing to resume or stop before any track";

    audio_.PlayBackgroundMusic("sound_map_bgm1");
    audio_.StopBackgroundMusic();
    // The second stop finds nothing started and sends nothing, which is why only one StopMusic is
    // expected.
    audio_.StopBackgroundMusic();
    audio_.ResumeBackgroundMusic();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PlayMusic, Kind::SetMusicVolume, Kind::StopMusic,
                                          Kind::PlayMusic, Kind::SetMusicVolume}));
    EXPECT_EQ(harness_.audio().playedMusic(),
              (std::vector<std::string>{"sound_map_bgm1.mp3", "sound_map_bgm1.mp3"}));
}

TEST_F(AudioManagerTest, PausingKeepsTheTrackStarted) {
    audio_.PauseBackgroundMusic();
    EXPECT_TRUE(harness_.audio().calls().empty());

    audio_.PlayBackgroundMusic("sound_map_bgm1");
    audio_.PauseBackgroundMusic();
    // A paused track still counts as started, so asking for it again neither restarts nor resumes
    // it.
    audio_.PlayBackgroundMusic("sound_map_bgm1");
    EXPECT_TRUE(audio_.isMusicStarted());
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PlayMusic, Kind::SetMusicVolume, Kind::PauseMusic}));
}

TEST_F(AudioManagerTest, MusicVolumeAtOrBelowTheFloorRemembersTheTrackButPlaysNothing) {
    // 0.01 is itself below what music needs, unlike for effects. The key is still stored, which
    // lets a later resume find it.
    audio_.setMusicVolume(0.01f);
    audio_.PlayBackgroundMusic("sound_map_bgm1");
    EXPECT_TRUE(harness_.audio().calls().empty()) << "the volume is not applied before a track starts";
    EXPECT_EQ(audio_.getCurrentMusic(), "sound_map_bgm1");

    audio_.setMusicVolume(0.8f);
    audio_.ResumeBackgroundMusic();
    const auto& calls = harness_.audio().calls();
    // Raising the volume to 0.8 alone sends nothing; both calls come from the resume, which starts
    // the track and then applies the volume.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].kind, Kind::SetMusicVolume);
    EXPECT_EQ(calls[1].volume, 0.8f);
    // With a track started, a new volume goes to the player at once.
    audio_.setMusicVolume(0.3f);
    EXPECT_EQ(harness_.audio().getBackgroundMusicVolume(), 0.3f);
}

TEST_F(AudioManagerTest, ExtensionsNameTheFiles) {
    // The extension is joined to the key when a sound is played: "sound_slots_click" with ".ogg"
    // gives sound_slots_click.ogg. The two settings are independent of each other.
    audio_.setSoundsExtension(".ogg");
    audio_.setMusicExtension(".wav");
    audio_.PlaySoundEffect("sound_slots_click");
    audio_.PlayBackgroundMusic("sound_map_bgm1");
    EXPECT_EQ(harness_.audio().playedEffects(), std::vector<std::string>{"sound_slots_click.ogg"});
    EXPECT_EQ(harness_.audio().playedMusic(), std::vector<std::string>{"sound_map_bgm1.wav"});
}

} // namespace
