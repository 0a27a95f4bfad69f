// The generated sounds together: every machine's loop with the big win over
// it, played the way the player mixes them (float, then its limiter), stays
// under -1 dBTP; and no two machines' loops sound alike.
#include "engine/backends/sdl2/MixLimiter.h"
#include "tests/assetgen/DecodedSounds.h"
#include "tools/assetgen/core/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

using namespace assetgen_test;

namespace {

constexpr int kRate = DecodedSounds::kRate;

const char* const kMachineLoops[] = {
    "GoldenDragon_v2_freespin_bg",
    "LightCherry_freespin_bg",
    "Richbaby_freespin_bg",
    "Circus_freespin_bg",
    "Meow_freespin_bg",
    "Pharaoh_freespin_bg",
    "Tarzan_freespin_bg",
    "LittleRidingHood_freespin_bg",
};

// The loop with the effects added from `start` seconds on (the loop going
// round under them), through the player's limiter; mono, as both channels.
std::vector<float> played(const std::vector<float>& loop, const std::vector<std::vector<float>>& effects,
                          double start) {
    // The longest effect decides how much of the loop is rendered.
    size_t length = 0;
    for (const auto& e : effects)
        length = std::max(length, e.size());
    const size_t from = static_cast<size_t>(start * kRate);
    // Interleaved left and right, all zero at first. The kLookAhead frames after the longest
    // effect stay silent on input, so that output lagging the input by that much still comes out
    // whole.
    std::vector<float> stereo(2 * (length + eng::MixLimiter::kLookAhead));
    for (size_t i = 0; i < length; ++i) {
        // The index wraps at the loop's end: in a loop of 10 samples entered at 8, the order is 8,
        // 9, 0, 1.
        float v = loop[(from + i) % loop.size()];
        // The plain sum may go beyond full scale; bringing it down is left to the limiter. An
        // effect that has ended adds zero.
        for (const auto& e : effects)
            v += i < e.size() ? e[i] : 0.f;
        stereo[2 * i] = stereo[2 * i + 1] = v;
    }
    // A new limiter for each rendering, so no gain reduction carries over from an earlier one.
    // process() is given frames, half the number of floats.
    eng::MixLimiter limiter(kRate);
    limiter.process(stereo.data(), stereo.size() / 2);
    // Both channels were fed the same values, so the left one is enough for the peak.
    std::vector<float> mono(stereo.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = stereo[2 * i];
    return mono;
}

// In place, radix 2; v.size() a power of two.
void fft(std::vector<std::complex<double>>& v) {
    const size_t n = v.size();
    // Puts the input into bit-reversed order, with j as the mirror of i: for n = 8, i = 1, 2, 3
    // gives j = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back later.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(v[i], v[j]);
    }
    // Joins transforms of len / 2 into transforms of len, doubling until one spans the whole
    // array. The step is one turn divided by len, for example -i at len 4.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                // Both values are copied first because the next two lines overwrite the places
                // they came from.
                const std::complex<double> a = v[i + k], b = v[i + k + len / 2] * w;
                v[i + k] = a + b;
                v[i + k + len / 2] = a - b;
            }
        }
    }
}

// The long-term spectrum: the power of 4096-sample Hann windows averaged over
// the loop, in sixth-octave bands from 60 Hz to 8 kHz, in dB.
std::vector<double> longTermSpectrum(const std::vector<float>& s) {
    constexpr size_t kWindow = 4096;
    // Bins 0 to 2048; for real input the upper half of the transform only mirrors these.
    std::vector<double> power(kWindow / 2 + 1, 0);
    // Windows do not overlap, and a last piece shorter than 4096 samples is dropped.
    for (size_t at = 0; at + kWindow <= s.size(); at += kWindow) {
        std::vector<std::complex<double>> frame(kWindow);
        for (size_t i = 0; i < kWindow; ++i)
            frame[i] = s[at + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kWindow));
        fft(frame);
        // The sum is not divided by the number of windows. That factor would move the bands by the
        // same number of dB, and correlation() takes such a shift out with the mean.
        for (size_t k = 0; k < power.size(); ++k)
            power[k] += std::norm(frame[k]);
    }
    const double binHz = static_cast<double>(kRate) / kWindow;
    std::vector<double> bands;
    // The first band runs from 60 to about 67.3 Hz and the last ends near 7680 Hz, 42 bands in
    // all; the next would pass 8000.
    for (double low = 60; low * std::pow(2.0, 1.0 / 6) <= 8000; low *= std::pow(2.0, 1.0 / 6)) {
        const double high = low * std::pow(2.0, 1.0 / 6);
        double sum = 0;
        int bins = 0;
        // A bin exactly on an edge goes to the upper band alone, so none is counted twice.
        for (size_t k = static_cast<size_t>(std::ceil(low / binHz)); k * binHz < high; ++k, ++bins)
            sum += power[k];
        if (bins == 0) { // narrower than a bin: between the two nearest
            const double at = (low + high) / 2 / binHz;
            const size_t k = static_cast<size_t>(at);
            // Linear between neighbours: at = 5.9 takes power[5] plus 0.9 of the step to power[6].
            // Without this a narrow band holding no bin would divide by zero.
            sum = power[k] + (power[k + 1] - power[k]) * (at - static_cast<double>(k));
            bins = 1;
        }
        // The mean per bin, so wide bands do not gain from their width. The tiny addend keeps the
        // logarithm finite: silence gives -200 dB.
        bands.push_back(10 * std::log10(sum / bins + 1e-20));
    }
    return bands;
}

// Pearson's coefficient, from -1 to 1, for two lists of equal length. Subtracting the means makes
// it compare the shape of two spectra and not their level: the same loop played 6 dB louder would
// still score about 1.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ma += a[i] / static_cast<double>(a.size());
        mb += b[i] / static_cast<double>(b.size());
    }
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

class SoundMixTest : public ::testing::Test {
protected:
    DecodedSounds sounds_;
};

} // namespace

TEST_F(SoundMixTest, TheBigWinOverAnyMachinesLoopStaysUnderTheCeiling) {
    const std::vector<float> bigWin = sounds_.samples("sound_bigwin");
    for (const char* key : kMachineLoops) {
        const std::vector<float> loop = sounds_.samples(key);
        const double seconds = static_cast<double>(loop.size()) / kRate;
        // Tries the effect against different passages, as a player may win at any moment. A loop
        // of 48 s is entered at 0, 8, 16, 24, 32 and 40 s.
        for (int k = 0; k < 6; ++k) {
            const double start = seconds * k / 6;
            EXPECT_LE(ag::truePeak(played(loop, {bigWin}, start), kRate), -1.0)
                << key << " from " << start << " s";
        }
    }
}

TEST_F(SoundMixTest, TwoWinsAtOnceOverTheBonusLoopStayUnderTheCeiling) {
    // The chest game's win: its own sound and the win pop-up's together.
    const std::vector<float> loop = sounds_.samples("cndragon_bonus_bg");
    // Both effects begin on the same sample, so their opening peaks add up before the limiter sees
    // them.
    const std::vector<std::vector<float>> wins = {sounds_.samples("sound_bonus_game_win_voice"),
                                                  sounds_.samples("sound_bigwin")};
    for (double start : {0.0, 7.3, 19.1})
        EXPECT_LE(ag::truePeak(played(loop, wins, start), kRate), -1.0) << "from " << start << " s";
}

TEST_F(SoundMixTest, NoTwoMachinesLoopsSoundAlike) {
    std::vector<std::vector<double>> spectra;
    for (const char* key : kMachineLoops)
        spectra.push_back(longTermSpectrum(sounds_.samples(key)));
    // Each pair is compared once, 28 for the eight loops, and no loop is compared with itself,
    // which would give 1.
    for (size_t a = 0; a < spectra.size(); ++a)
        for (size_t b = a + 1; b < spectra.size(); ++b)
            EXPECT_LT(correlation(spectra[a], spectra[b]), 0.9)
                << kMachineLoops[a] << " and " << kMachineLoops[b] << ": long-term spectra alike";
}
