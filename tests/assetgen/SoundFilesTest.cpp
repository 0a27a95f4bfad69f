// The generated sounds through the decoder the game plays them with: their
// lengths, their loudness by tier (libebur128: the loudest 400 ms of an
// effect, the integrated loudness of a loop), their true peaks, and how the
// effects end.
#include "tests/assetgen/DecodedSounds.h"
#include "tools/assetgen/core/Loudness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace assetgen_test;

namespace {

constexpr int kRate = DecodedSounds::kRate;

// Both bounds are inclusive. The four ranges below meet at most at an end point (-14 LUFS, reel
// stop and win), so an effect within its tier is never louder than one within a higher tier.
struct Tier {
    const char* name;
    double quietest, loudest; // LUFS over the loudest 400 ms
};
constexpr Tier kTap{"tap", -20, -18};
constexpr Tier kReelStop{"reel stop", -16, -14};
constexpr Tier kWin{"win", -14, -11};
constexpr Tier kFanfare{"fanfare", -10, -8};

// Every effect the game plays, in its tier.
const std::map<std::string, Tier> kTiers = {
    {"sound_slots_click", kTap},
    {"spin", kTap},
    {"increase_bet", kTap},
    {"decrease_bet", kTap},
    {"auto_spin_active", kTap},
    {"cardstone", kTap},
    {"turntable", kTap},
    {"sound_double_point", kTap},
    {"music_lightcherry_link_count_3", kTap},
    {"reel_stop_1", kReelStop},
    {"reel_stop_2", kReelStop},
    {"reel_stop_3", kReelStop},
    {"reel_stop_4", kReelStop},
    {"reel_stop_5", kReelStop},
    {"music_lightcherry_reel_stop", kReelStop},
    {"bonus_two", kWin},
    {"scatter", kWin},
    {"music_lightcherry_last_win_1", kWin},
    {"music_lightcherry_last_win_4", kWin},
    {"sound_last_win_2", kWin},
    {"sound_last_win_3", kWin},
    {"music_winspin", kWin},
    {"daily_bonus", kWin},
    {"sound_daily_reward", kWin},
    {"music_windiamond", kWin},
    {"sound_double_fail", kWin},
    {"sound_double_win", kWin},
    {"sound_bonus_game_win_voice", kWin},
    {"sound_coin_add", kWin},
    {"sound_goldendragon_v2_bigwild", kWin},
    {"music_lightcherry_boom", kWin},
    {"music_lightcherry_link_frame", kWin},
    {"bonus", kFanfare},
    {"five_of_kind", kFanfare},
    {"sound_slots_levelup", kFanfare},
    {"sound_bigwin", kFanfare},
    {"music_lightcherry_link_over_win", kFanfare},
};

// The floor of 1e-9 keeps log10 away from zero, so digital silence reads as -180 dB. The sign is
// dropped: 0.001 and -0.001 both give -60.
double dbfs(float sample) {
    return 20 * std::log10(std::max(1e-9f, std::fabs(sample)));
}

class SoundFilesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test depends on what another one did
    // with this object.
    DecodedSounds sounds_;
};

} // namespace

TEST_F(SoundFilesTest, EverySoundDecodesToItsLength) {
    int count = 0;
    for (const auto& [key, path] : DecodedSounds::keys()) {
        ++count;
        // The cast comes before the division so that the fraction survives; an integer quotient
        // would turn a 0.3 s effect into 0.
        const double seconds = static_cast<double>(sounds_.samples(key).size()) / kRate;
        // Loops run sixteen bars or more, so that ten minutes on a machine do
        // not hear one short phrase go round a hundred times; effects are short.
        if (DecodedSounds::isLoop(key)) {
            EXPECT_GT(seconds, 30) << path;
            EXPECT_LT(seconds, 60) << path;
        } else {
            EXPECT_GT(seconds, 0.05) << path;
            EXPECT_LT(seconds, 4) << path;
        }
    }
    // Guards the loop itself: with an empty or shortened key list the checks above would pass
    // without having looked at much.
    EXPECT_GE(count, 47);
}

TEST_F(SoundFilesTest, EveryEffectIsAsLoudAsItsTierAndEndsInSilence) {
    for (const auto& [key, path] : DecodedSounds::keys()) {
        if (DecodedSounds::isLoop(key))
            continue;
        SCOPED_TRACE(path);
        const auto tier = kTiers.find(key);
        // ASSERT leaves the test here, because the lines below dereference the iterator. A new
        // effect therefore has to be entered in kTiers before the test can pass.
        ASSERT_NE(tier, kTiers.end()) << "an effect without a loudness tier";
        const std::vector<float> s = sounds_.samples(key);
        const double loudness = ag::loudest400ms(s, kRate);
        EXPECT_GE(loudness, tier->second.quietest) << tier->second.name;
        EXPECT_LE(loudness, tier->second.loudest) << tier->second.name;
        EXPECT_LE(ag::truePeak(s, kRate), -1.0);

        const size_t fiveMs = kRate / 200;
        // Keeps s.end() - fiveMs inside the buffer.
        ASSERT_GT(s.size(), fiveMs);
        // The comparison is by magnitude but max_element returns the sample with its sign, hence
        // the outer fabs: for 0.1 and -0.3 it picks -0.3, which becomes 0.3.
        const float lastFive = std::fabs(*std::max_element(
            s.end() - fiveMs, s.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_LT(dbfs(lastFive), -60) << "still sounding when the buffer ends: a click";
        // Steps back over the quiet tail, leaving audible just past the last sample at -60 dBFS or
        // louder. Together with the check above this bounds the tail on both sides: at least 5 ms
        // of quiet, but less than 100 ms. A wholly silent buffer ends at 0 and counts as all tail.
        size_t audible = s.size();
        while (audible > 0 && dbfs(s[audible - 1]) < -60)
            --audible;
        EXPECT_LT(static_cast<double>(s.size() - audible) / kRate, 0.1) << "trailing silence";
    }
}

TEST_F(SoundFilesTest, ReelStopsCarryOnAPhoneSpeaker) {
    for (const char* key : {"reel_stop_1", "reel_stop_3", "reel_stop_5", "music_lightcherry_reel_stop"}) {
        const std::vector<float> s = sounds_.samples(key);
        const double full = ag::loudest400ms(s, kRate);
        // Both measurements use the same 400 ms method, so the difference is the share that lies
        // in the bass. A stop at -15 LUFS that measures -17 after the filter loses 2 LU and
        // passes; one made mostly of low thump would lose far more.
        const double small = ag::loudest400ms(ag::highPassed(s, kRate, 250), kRate);
        EXPECT_LE(full - small, 3) << key << ": what a 250 Hz high-pass takes away, in LU";
    }
}

TEST_F(SoundFilesTest, WinsGrowWithTheirSizeAndTheBigWinIsTheLoudest) {
    const auto loudness = [&](const std::string& key) {
        return ag::loudest400ms(sounds_.samples(key), kRate);
    };
    // Under the bet, about the bet, two bets or more.
    EXPECT_LT(loudness("music_lightcherry_last_win_1"), loudness("music_lightcherry_last_win_4"));
    EXPECT_LT(loudness("music_lightcherry_last_win_4"), loudness("sound_last_win_2"));
    // Measured once and kept, since each of the other effects is compared with it.
    const double bigWin = loudness("sound_bigwin");
    for (const auto& [key, path] : DecodedSounds::keys()) {
        // The big win is left out because a strict comparison with itself would fail. The tier
        // check alone would not settle this order: another fanfare could sit at -8 LUFS while the
        // big win sat at -10.
        if (key != "sound_bigwin" && !DecodedSounds::isLoop(key)) {
            EXPECT_LT(loudness(key), bigWin) << path;
        }
    }
}

TEST_F(SoundFilesTest, LoopsShareOneLoudnessUnderTheEffects) {
    // Start values on the far side of the expected -20 LUFS, so the first loop measured replaces
    // both.
    double quietest = 0, loudest = -100;
    for (const auto& [key, path] : DecodedSounds::keys()) {
        if (!DecodedSounds::isLoop(key))
            continue;
        const std::vector<float> s = sounds_.samples(key);
        const double integrated = ag::integratedLoudness(s, kRate);
        EXPECT_NEAR(integrated, -20, 1) << path;
        EXPECT_LE(ag::truePeak(s, kRate), -1.0) << path;
        quietest = std::min(quietest, integrated);
        loudest = std::max(loudest, integrated);
    }
    // Loops that all pass the check above lie between -21 and -19 and so within 2 LU of each
    // other. EXPECT_NEAR does not stop the test, so when one strays this line still reports the
    // whole spread.
    EXPECT_LE(loudest - quietest, 2) << "LU between the quietest and the loudest loop";
}
