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

// A measurement in `modes` (EBUR128_MODE_*), deleted when it goes.
std::unique_ptr<ebur128_state, StateDeleter> start(int sampleRate, int modes) {
    std::unique_ptr<ebur128_state, StateDeleter> state(
        ebur128_init(1, static_cast<unsigned long>(sampleRate), modes));
    if (!state)
        throw std::runtime_error("cannot start a loudness measurement");
    return state;
}

} // namespace

double loudest400ms(const std::vector<float>& samples, int sampleRate) {
    const auto state = start(sampleRate, EBUR128_MODE_M);
    // The momentary loudness every 20 ms; 400 ms of silence after the end
    // lets a sound shorter than the window be measured too.
    const size_t hop = static_cast<size_t>(sampleRate / 50);
    std::vector<float> padded = samples;
    padded.resize(samples.size() + static_cast<size_t>(sampleRate) * 2 / 5, 0.f);
    double loudest = kSilence;
    for (size_t at = 0; at < padded.size(); at += hop) {
        ebur128_add_frames_float(state.get(), padded.data() + at, std::min(hop, padded.size() - at));
        double momentary = kSilence;
        if (ebur128_loudness_momentary(state.get(), &momentary) == EBUR128_SUCCESS)
            loudest = std::max(loudest, orSilence(momentary));
    }
    return loudest;
}

double integratedLoudness(const std::vector<float>& samples, int sampleRate) {
    const auto state = start(sampleRate, EBUR128_MODE_I);
    ebur128_add_frames_float(state.get(), samples.data(), samples.size());
    double integrated = kSilence;
    ebur128_loudness_global(state.get(), &integrated);
    return orSilence(integrated);
}

double truePeak(const std::vector<float>& samples, int sampleRate) {
    const auto state = start(sampleRate, EBUR128_MODE_TRUE_PEAK);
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
