// Levelling a sound before it is encoded: the loudness measure against a tone
// of known level, the mastered loudness and ceiling, how an effect is cut and
// faded, and a loop's seam left alone.
#include "tools/assetgen/core/Mastering.h"
#include "tools/assetgen/core/Loudness.h"
#include "tools/assetgen/core/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 44100;

std::vector<float> tone(double seconds, double amplitude, double hz = 997) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / kRate));
    return s;
}

float peakOf(const std::vector<float>& s) {
    float p = 0;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

// A bell-like hit: loud at first, decaying for a second.
std::vector<float> hit(double seconds) {
    ag::Synth s(seconds);
    ag::Tone t;
    t.length = 0.01;
    t.env = {0.002, 1.0, 0.0, 0.2};
    t.partials = {{2.76, 0.5, 0.2}};
    s.add(t);
    return s.samples();
}

} // namespace

TEST(LoudnessTest, AFullScaleSineAt1kHzMeasuresMinus3Lufs) {
    // BS.1770 is calibrated so; -20 dBFS is then -23 LUFS.
    EXPECT_NEAR(ag::integratedLoudness(tone(2, 1.0), kRate), -3.01, 0.1);
    EXPECT_NEAR(ag::loudest400ms(tone(2, 1.0), kRate), -3.01, 0.1);
    EXPECT_NEAR(ag::integratedLoudness(tone(2, 0.1), kRate), -23.01, 0.1);
    EXPECT_NEAR(ag::truePeak(tone(2, 0.5), kRate), -6.02, 0.1);
}

TEST(LoudnessTest, AHighPassTakesTheBassAwayAndKeepsTheMiddle) {
    const auto loss = [](double hz) {
        const std::vector<float> s = tone(1, 0.5, hz);
        return ag::loudest400ms(s, kRate) - ag::loudest400ms(ag::highPassed(s, kRate, 250), kRate);
    };
    EXPECT_GT(loss(60), 20);
    EXPECT_LT(loss(2000), 0.5);
}

TEST(MasteringTest, BringsAnEffectToItsLoudnessUnderTheCeiling) {
    struct Case {
        double lufs, ceilingDb;
    };
    for (const Case c : {Case{-20, -2}, Case{-14, -2}, Case{-12, -3}}) {
        std::vector<float> s = hit(2.0);
        ag::master(s, kRate, {c.lufs}, c.ceilingDb);
        EXPECT_NEAR(ag::loudest400ms(s, kRate), c.lufs, 0.1) << c.lufs;
        EXPECT_LT(peakOf(s), std::pow(10.0, c.ceilingDb / 20)) << c.lufs;
    }
}

TEST(MasteringTest, RefusesWhatWouldTakeTooMuchClipping) {
    std::vector<float> s = hit(2.0);
    EXPECT_THROW(ag::master(s, kRate, {-3}, -2), std::logic_error);
    std::vector<float> silent(kRate, 0.f);
    EXPECT_THROW(ag::master(silent, kRate, {-20}, -2), std::logic_error);
}

TEST(MasteringTest, AnEffectEndsTenMillisecondsAfterItsLastAudibleSampleFadingOut) {
    // 0.3 s of tone cut hard, then 1.7 s of silence.
    std::vector<float> s = tone(0.3, 0.5);
    s.resize(2 * kRate, 0.f);
    ag::endInFade(s, kRate);
    EXPECT_NEAR(static_cast<double>(s.size()) / kRate, 0.31, 0.001);
    const float lastFiveMs = peakOf({s.end() - kRate / 200, s.end()});
    EXPECT_LT(lastFiveMs, 0.001f) << "under -60 dBFS";
    // The 30 ms before the end fall steadily instead of stopping.
    const size_t fade = kRate * 3 / 100;
    EXPECT_GT(peakOf({s.end() - fade, s.end() - fade + kRate / 200}), 0.4f);
    EXPECT_LT(peakOf({s.end() - fade / 2 - kRate / 400, s.end() - fade / 2 + kRate / 400}), 0.35f);
}

TEST(MasteringTest, ALoopKeepsItsLengthAndItsSeam) {
    std::vector<float> s = tone(1.0, 0.9, 441); // whole cycles: the loop closes on itself
    const std::vector<float> before = s;
    ag::master(s, kRate, {-20, true}, -2);
    ASSERT_EQ(s.size(), before.size());
    EXPECT_NEAR(ag::integratedLoudness(s, kRate), -20, 0.1);
    const double gain = s[25] / before[25];
    EXPECT_NEAR(s.back() / before.back(), gain, 1e-4) << "the same gain on both sides of the seam";
}
