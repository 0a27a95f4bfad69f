#include "tools/assetgen/core/Mastering.h"

#include "tools/assetgen/core/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ag {

namespace {

constexpr float kAudible = 0.001f; // -60 dBFS
// More gain than this above the plain gain to the target would clip more
// than a sound takes without audibly squashing it (dB).
constexpr double kMostClipping = 6;
// The clipper leaves everything under this share of its ceiling untouched.
constexpr double kKnee = 0.5;

double dbToGain(double db) {
    return std::pow(10.0, db / 20);
}

void scale(std::vector<float>& samples, double gain) {
    for (float& s : samples)
        s = static_cast<float>(s * gain);
}

} // namespace

bool softClip(std::vector<float>& samples, double ceiling) {
    const double knee = ceiling * kKnee, room = ceiling - knee;
    bool bent = false;
    for (float& s : samples) {
        const double a = std::fabs(s);
        if (a > knee) {
            s = static_cast<float>(std::copysign(knee + room * std::tanh((a - knee) / room), s));
            bent = true;
        }
    }
    return bent;
}

void endInFade(std::vector<float>& samples, int sampleRate) {
    size_t last = samples.size();
    while (last > 0 && std::fabs(samples[last - 1]) < kAudible)
        --last;
    const size_t end = std::min(samples.size(), last + static_cast<size_t>(sampleRate / 100));
    const size_t fade = std::min(end, static_cast<size_t>(sampleRate * 3 / 100));
    for (size_t i = 0; i < fade; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(fade); // 0 at the start of the fade
        const double g = std::cos(std::numbers::pi / 2 * x);
        samples[end - fade + i] = static_cast<float>(samples[end - fade + i] * g * g);
    }
    samples.resize(end);
}

void master(std::vector<float>& samples, int sampleRate, const SoundLevel& level, double ceilingDb) {
    const auto loudness = [&](const std::vector<float>& v) {
        return level.loop ? integratedLoudness(v, sampleRate) : loudest400ms(v, sampleRate);
    };
    const double start = loudness(samples);
    if (start < -150)
        throw std::logic_error("the sound is silent");
    // The clipper takes back part of every gain step, so the gain is searched
    // for: loudness after clipping rises with the gain, and the plain gain to
    // the target is a lower bound. Secant steps until the target is
    // bracketed, then halving.
    const double ceiling = dbToGain(ceilingDb);
    double low = level.lufs - start, high = low + kMostClipping;
    double gain = low, lastGain = low - 1, lastLoudness = start - 1;
    for (int round = 0; round < 24; ++round) {
        std::vector<float> out = samples;
        scale(out, dbToGain(gain));
        // Where the clipper has nothing to do the plain gain lands on the target.
        const bool clipped = softClip(out, ceiling);
        const double now = clipped ? loudness(out) : level.lufs;
        const double off = level.lufs - now;
        if (std::fabs(off) < 0.05) {
            samples = std::move(out);
            if (!level.loop)
                endInFade(samples, sampleRate);
            return;
        }
        (off > 0 ? low : high) = gain;
        const double slope = std::max(0.2, (now - lastLoudness) / (gain - lastGain));
        lastGain = gain;
        lastLoudness = now;
        gain = std::clamp(gain + off / slope, low, high);
        if (gain == low || gain == high)
            gain = (low + high) / 2;
    }
    throw std::logic_error("cannot reach its loudness without clipping it by more than 6 dB");
}

} // namespace ag
