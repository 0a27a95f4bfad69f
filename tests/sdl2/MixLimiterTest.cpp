// The limiter on the game's final mix: untouched while the mix is quiet, never over its ceiling
// when sounds pile up, no steps in its gain, and the same output however the device cuts blocks.

#include "engine/backends/sdl2/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using eng::MixLimiter;

namespace {

constexpr int kRate = 44100;
constexpr size_t kDelay = MixLimiter::kLookAhead - 1;

// Interleaved stereo: a sine of `amplitude` at `hz`, the right channel at half the left.
std::vector<float> sine(double seconds, double hz, double amplitude) {
    const size_t frames = static_cast<size_t>(seconds * kRate);
    std::vector<float> out(2 * frames);
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * i / kRate));
        out[2 * i + 1] = out[2 * i] / 2;
    }
    return out;
}

std::vector<float> limited(std::vector<float> mix, size_t block = 1024) {
    MixLimiter limiter(kRate);
    for (size_t at = 0; at < mix.size() / 2; at += block)
        limiter.process(mix.data() + 2 * at, std::min(block, mix.size() / 2 - at));
    return mix;
}

float peakOf(const std::vector<float>& v, size_t fromFrame = 0, size_t toFrame = SIZE_MAX) {
    float peak = 0;
    for (size_t i = 2 * fromFrame; i < std::min(v.size(), 2 * toFrame); ++i)
        peak = std::max(peak, std::fabs(v[i]));
    return peak;
}

} // namespace

TEST(MixLimiterTest, AQuietMixOnlyComesOutDelayed) {
    const std::vector<float> in = sine(0.2, 440, 0.8);
    const std::vector<float> out = limited(in);
    for (size_t i = 0; i < 2 * kDelay; ++i)
        ASSERT_EQ(out[i], 0.f) << "the look-ahead starts silent";
    for (size_t i = 2 * kDelay; i < out.size(); ++i)
        ASSERT_EQ(out[i], in[i - 2 * kDelay]) << "sample " << i;
}

TEST(MixLimiterTest, SoundsThatAddUpPastFullScaleStayUnderTheCeiling) {
    // A fanfare at 0.9 over music at 0.9, then the music alone again.
    std::vector<float> mix = sine(1.5, 220, 0.6);
    const std::vector<float> fanfare = sine(0.5, 330, 0.9);
    for (size_t i = 0; i < fanfare.size(); ++i)
        mix[i + 2 * kRate / 4] += fanfare[i];
    ASSERT_GT(peakOf(mix), 1.3f);
    const std::vector<float> out = limited(mix);
    EXPECT_LE(peakOf(out), MixLimiter::kCeiling + 1e-6f); // to float rounding
    EXPECT_GT(peakOf(out, kRate / 2, kRate * 3 / 4), MixLimiter::kCeiling * 0.95f) << "turned down, not off";
    EXPECT_NEAR(peakOf(out, kRate * 5 / 4), 0.6f, 0.01f) << "back to full gain after the fanfare";
}

TEST(MixLimiterTest, TheGainGlidesIntoAPeakWithoutAStep) {
    // A steady 0.5 with one sample at 1.0: the samples around it come down gradually.
    std::vector<float> mix(2 * 4000, 0.5f);
    mix[2 * 2000] = 1.0f;
    const std::vector<float> out = limited(mix);
    EXPECT_LE(peakOf(out), MixLimiter::kCeiling + 1e-6f); // to float rounding
    float largestStep = 0;
    for (size_t i = 2 * (kDelay + 1); i < out.size(); i += 2)
        if (i != 2 * (2000 + kDelay) && i != 2 * (2001 + kDelay))
            largestStep = std::max(largestStep, std::fabs(out[i] - out[i - 2]));
    EXPECT_LT(largestStep, 0.005f);
}

TEST(MixLimiterTest, BlockSizesDoNotChangeTheOutput) {
    std::vector<float> mix = sine(0.3, 440, 1.4);
    const std::vector<float> whole = limited(mix, mix.size() / 2);
    for (size_t block : {1u, 17u, 512u})
        EXPECT_EQ(limited(mix, block), whole) << block << " frames a block";
}
