#include "tools/assetgen/core/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace ag {

namespace {

constexpr double kSilence = -200; // what an empty or silent buffer measures, in LUFS and dBTP

struct StateDeleter {
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};

double orSilence(double level) {
    return std::isfinite(level) ? level : kSilence;
}

} // namespace

Loudness measureLoudness(const std::vector<float>& samples, int sampleRate) {
    std::unique_ptr<ebur128_state, StateDeleter> state(
        ebur128_init(1, static_cast<unsigned long>(sampleRate), EBUR128_MODE_M | EBUR128_MODE_I));
    if (!state)
        throw std::runtime_error("cannot start a loudness measurement");
    // Read the momentary loudness every 20 ms; 400 ms of silence after the
    // end lets a sound shorter than the window be measured too, after the
    // integrated loudness, which the silence would lower.
    const size_t hop = static_cast<size_t>(sampleRate / 50);
    double loudest = kSilence, integrated = kSilence;
    const auto feed = [&](const float* frames, size_t count) {
        for (size_t at = 0; at < count; at += hop) {
            ebur128_add_frames_float(state.get(), frames + at, std::min(hop, count - at));
            double momentary = kSilence;
            if (ebur128_loudness_momentary(state.get(), &momentary) == EBUR128_SUCCESS)
                loudest = std::max(loudest, orSilence(momentary));
        }
    };
    feed(samples.data(), samples.size());
    ebur128_loudness_global(state.get(), &integrated);
    const std::vector<float> silence(static_cast<size_t>(sampleRate) * 2 / 5, 0.f);
    feed(silence.data(), silence.size());
    return {loudest, orSilence(integrated)};
}

double truePeak(const std::vector<float>& samples, int sampleRate) {
    std::unique_ptr<ebur128_state, StateDeleter> state(
        ebur128_init(1, static_cast<unsigned long>(sampleRate), EBUR128_MODE_TRUE_PEAK));
    if (!state)
        throw std::runtime_error("cannot start a peak measurement");
    ebur128_add_frames_float(state.get(), samples.data(), samples.size());
    double peak = 0;
    ebur128_true_peak(state.get(), 0, &peak);
    return peak > 0 ? 20 * std::log10(peak) : kSilence;
}

std::vector<float> highPassed(const std::vector<float>& samples, int sampleRate, double hz) {
    // Two one-pole high-passes in a row: 12 dB an octave below `hz`.
    const double a = std::exp(-2 * std::numbers::pi * hz / sampleRate);
    std::vector<float> out = samples;
    for (int pass = 0; pass < 2; ++pass) {
        double in = 0, y = 0;
        for (float& s : out) {
            y = a * (y + s - in);
            in = s;
            s = static_cast<float>(y);
        }
    }
    return out;
}

} // namespace ag
