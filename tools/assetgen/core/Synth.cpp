/*
 * Mixes tones sample by sample into a mono float buffer. For each tone, an oscillator or the noise
 * generator is summed with decaying sine partials, passed through the low-pass and then the
 * high-pass filter, scaled by gain and envelope, and added to what is already there. The later
 * steps (echo, wrapping, mixing in another synth) work on the whole buffer, so their order
 * relative to the tones matters. Samples may exceed 1 until pcm16 clamps them.
 */
#include "tools/assetgen/core/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The envelope's level over one note held for `held` seconds.
class EnvelopeCurve {
public:
    EnvelopeCurve(const Envelope& e, double held) : e_(e), held_(held), atRelease_(hold(held)) {}

    // The release starts from the level reached when the note ended, even in mid-attack, so there
    // is no jump. It falls as a squared curve: halfway through the release a quarter of that level
    // is left.
    double at(double t) const {
        if (t <= held_)
            return hold(t);
        const double r = (t - held_) / std::max(e_.release, 1e-4);
        return r >= 1 ? 0 : atRelease_ * (1 - r) * (1 - r);
    }

private:
    double hold(double t) const {
        if (t < e_.attack)
            return t / e_.attack;
        if (t < e_.attack + e_.decay)
            return 1 - (1 - e_.sustain) * (t - e_.attack) / e_.decay;
        return e_.sustain;
    }

    // Must stay declared before atRelease_, whose initialiser calls hold() and reads this
    // envelope.
    Envelope e_;
    double held_, atRelease_;
};

// sin(2 pi p) for p in [0, 1), from a table: the synth's hot loop calls it
// for every voice and partial of every sample.
constexpr int kSineSize = 4096;
const std::vector<double> kSineTable = [] {
    // One entry more than the table size, so that interpolating from the last step can read i + 1.
    std::vector<double> t(kSineSize + 1);
    for (int i = 0; i <= kSineSize; ++i)
        t[i] = std::sin(kTwoPi * i / kSineSize);
    return t;
}();

inline double sine(double p) {
    const double x = p * kSineSize;
    const int i = static_cast<int>(x);
    return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * (x - i);
}

// A phase that has just moved forward by less than a cycle, back into [0, 1):
// cheaper than floor() in the synth's inner loop.
inline double wrapped(double p) {
    while (p >= 1)
        p -= 1;
    return p;
}

// When the envelope has fallen silent for good, in seconds from the start.
double silentAfter(const Envelope& e, double held) {
    // With zero sustain a long note is already silent once its decay ends, so the rest need not be
    // computed. A note released before that point still has a level to fade from.
    if (e.sustain > 0 || held <= e.attack + e.decay)
        return held + e.release;
    return e.attack + e.decay;
}

double shape(Wave w, double p) {
    switch (w) {
    case Wave::Sine:
        return sine(p);
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square:
        return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw:
        return 0.8 * (2 * p - 1);
    // add() draws noise from the generator instead of calling this.
    case Wave::Noise:
        return 0;
    }
    return 0;
}

} // namespace

double noteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

// A zero seed becomes 1, because the xorshift generator in noise() would stay at zero for ever. A
// negative duration gives an empty buffer.
Synth::Synth(double seconds, int sampleRate, std::uint32_t seed)
    : rate_(sampleRate), state_(seed ? seed : 1),
      mix_(static_cast<size_t>(std::max(0.0, seconds) * sampleRate), 0.f) {}

// The state runs on from one tone to the next, so reordering noise tones changes their samples.
float Synth::noise() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 4294967295.0 * 2 - 1);
}

void Synth::add(const Tone& tone) {
    const double total = tone.length + tone.env.release;
    const long first = std::lround(tone.start * rate_);
    const long count = std::lround(std::min(total, silentAfter(tone.env, tone.length)) * rate_);
    const long sweepEnd = std::lround(std::max(tone.length, 1e-4) * rate_);
    // A constant factor per sample gives an exponential sweep: 440 to 880 Hz over 0.2 s at 44100
    // Hz is 8820 steps of 2^(1/8820). Without a sweep the factor is 1.
    const double sweepStep = tone.freqEnd > 0 ? std::pow(tone.freqEnd / tone.freq, 1.0 / sweepEnd) : 1;
    // Vibrato as a ratio close to 1: 2^(d/12) ~ 1 + d ln2 / 12 for the small depths used.
    const double vibrato = tone.vibratoDepth * std::numbers::ln2 / 12;
    // A coefficient of 1 makes the low-pass hand its input straight through, so the loop needs no
    // branch for it.
    const double lpA = tone.lowpass > 0 ? 1 - std::exp(-kTwoPi * tone.lowpass / rate_) : 1;
    const double hpA = tone.highpass > 0 ? std::exp(-kTwoPi * tone.highpass / rate_) : 0;
    struct PartialState {
        double ratio, amp, fade, phase;
    };
    std::vector<PartialState> partials;
    // Multiplying by this factor once per sample leaves 1/e of the gain after decay seconds.
    for (const Tone::Partial& p : tone.partials)
        partials.push_back({p.ratio, p.gain, std::exp(-1.0 / (p.decay * rate_)), 0});

    const EnvelopeCurve envelope(tone.env, tone.length);
    const double vibratoStep = tone.vibratoHz / rate_;
    double phase = 0, vibratoPhase = 0, f = tone.freq, lp = 0, hpIn = 0, hpOut = 0;
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        const double t = static_cast<double>(i) / rate_;
        double step = f;
        if (vibrato > 0) {
            step *= 1 + vibrato * sine(vibratoPhase);
            vibratoPhase = wrapped(vibratoPhase + vibratoStep);
        }
        if (i < sweepEnd)
            f *= sweepStep;
        double v = tone.wave == Wave::Noise ? noise() : shape(tone.wave, phase);
        // Phase is accumulated rather than computed from time, so sweeps and vibrato change the
        // pitch without a jump in the wave.
        phase = wrapped(phase + step / rate_);
        for (PartialState& p : partials) {
            v += p.amp * sine(p.phase);
            p.phase = wrapped(p.phase + step * p.ratio / rate_);
            p.amp *= p.fade;
        }
        lp += lpA * (v - lp);
        v = lp;
        if (hpA > 0) {
            hpOut = hpA * (hpOut + v - hpIn);
            hpIn = v;
            v = hpOut;
        }
        // The bounds are tested last so that phases, filters and noise advance for unheard samples
        // too; a tone with a negative start comes in partway through.
        if (at >= 0 && at < static_cast<long>(mix_.size()))
            mix_[static_cast<size_t>(at)] += static_cast<float>(v * tone.gain * envelope.at(t));
    }
}

void Synth::chord(Tone tone, std::initializer_list<double> midiNotes) {
    for (double n : midiNotes) {
        tone.freq = noteHz(n);
        add(tone);
    }
}

void Synth::mixIn(const Synth& other, double gain) {
    const size_t n = std::min(mix_.size(), other.mix_.size());
    for (size_t i = 0; i < n; ++i)
        mix_[i] += static_cast<float>(other.mix_[i] * gain);
}

void Synth::echo(double delay, double feedback, int repeats) {
    const size_t d = static_cast<size_t>(delay * rate_);
    if (d == 0)
        return;
    // Repeats are taken from this copy, so they do not echo one another. Feedback 0.5 gives gains
    // 0.5, 0.25 and 0.125; whatever passes the buffer's end is lost.
    const std::vector<float> dry = mix_;
    float g = 1;
    for (int r = 1; r <= repeats; ++r) {
        g *= static_cast<float>(feedback);
        for (size_t i = d * r; i < mix_.size(); ++i)
            mix_[i] += dry[i - d * r] * g;
    }
}

void Synth::wrapInto(double seconds) {
    const size_t n = static_cast<size_t>(seconds * rate_);
    for (size_t i = n; i < mix_.size(); ++i)
        mix_[i % n] += mix_[i];
    // Also pads with silence if the buffer was shorter than the loop.
    mix_.resize(n);
}

std::vector<std::int16_t> Synth::pcm16() const {
    std::vector<std::int16_t> out(mix_.size());
    // Scaling by 32767 keeps both ends in range: -1 becomes -32767.
    for (size_t i = 0; i < mix_.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix_[i], -1.f, 1.f) * 32767));
    return out;
}

} // namespace ag
